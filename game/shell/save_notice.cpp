/*
 * The store's save state is turned into a text, and that text alone decides both the label and
 * whether the plate shows.
 */
#include "game/shell/save_notice.h"

#include "game/common/scene_refs.h"

namespace shell {

std::string saveNoticeText(const eng::PrefStore& prefs) {
  if (prefs.saveFailure().empty()) return {};
  // Stored in English; the display table shows it in the player's language.
  return prefs.diskFull() ? "PROGRESS CANNOT BE SAVED: DISK FULL" : "PROGRESS CANNOT BE SAVED";
}

void SaveNotice::describe(eng::TypeBuilder<SaveNotice>& t) {
  t.field("panel", &SaveNotice::panel).field("message", &SaveNotice::message);
}

void SaveNotice::refresh() {
  const std::string text = saveNoticeText(engine().prefs());
  eng::Text* label = message.get();
  eng::Object* plate = panel.get();
  if (!label || !plate) return;
  // Both writes happen only on a difference. Once saves succeed the label keeps its old words, out
  // of sight under the hidden plate.
  if (!text.empty() && label->text != text) game::setText(message, text);
  if (plate->activeSelf() != !text.empty()) plate->setActive(!text.empty());
}

}  // namespace shell
