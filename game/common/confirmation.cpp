/*
 * Puts a question between a button and its handler: _Ask stores the id in asking and shows the
 * panel, _No drops both, and _Yes finds the id again and calls the handler.
 */
#include "game/common/confirmation.h"

#include "game/common/scene_refs.h"
#include "game/shell/sound_effects.h"

namespace game {

void Confirmation::describe(eng::TypeBuilder<Confirmation>& t) {
  t.field("panel", &Confirmation::panel)
      .field("questionText", &Confirmation::questionText)
      .field("asking", &Confirmation::asking);
  t.handler("_Ask", &Confirmation::_Ask)
      .handler("_Yes", &Confirmation::_Yes)
      .handler("_No", &Confirmation::_No);
}

void Confirmation::_Ask(const std::string& id) {
  for (const Question& q : questions) {
    if (q.id != id) continue;
    shell::playButtonSound();
    asking = id;
    setText(questionText, q.text);
    setShown(panel, true);
    return;
  }
}

void Confirmation::_Yes() {
  // asking is emptied and the panel hidden before the handler runs, so a handler that asks another
  // question does not have it wiped.
  const std::string id = std::exchange(asking, {});
  setShown(panel, false);
  for (const Question& q : questions)
    if (q.id == id)
      if (eng::Object* target = q.target.get()) eng::callHandler(*target, q.type, q.handler, {});
}

void Confirmation::_No() {
  shell::playButtonSound();
  asking.clear();
  setShown(panel, false);
}

}  // namespace game
