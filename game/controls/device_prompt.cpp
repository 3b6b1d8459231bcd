/*
 * Keeps a label showing the text for the device used last by checking that device on every update.
 */
#include "game/controls/device_prompt.h"

#include "game/common/scene_refs.h"

namespace controls {

void DevicePrompt::describe(eng::TypeBuilder<DevicePrompt>& t) {
  t.field("label", &DevicePrompt::label)
      .field("keyboardText", &DevicePrompt::keyboardText)
      .field("padText", &DevicePrompt::padText);
}

void DevicePrompt::onUpdate() {
  const bool pad = engine().input().lastDevice() == eng::Device::Gamepad;
  const std::string& wanted = pad ? padText : keyboardText;
  // Writes only when the text differs, so an unchanged prompt costs a comparison; with no label to
  // resolve, nothing happens.
  if (const eng::Text* text = label.get(); text && text->text != wanted)
    game::setText(label, wanted);
}

}  // namespace controls
