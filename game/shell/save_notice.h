#pragma once
// The line shown over every scene while the player's progress cannot be saved (the disk is full,
// the file stopped taking writes): the store keeps what was not saved and tries again at every
// frame, and the line goes as soon as a save succeeds.
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/pref_store.h"

namespace shell {

// What the line says ("PROGRESS CANNOT BE SAVED: DISK FULL"); empty while saves succeed.
std::string saveNoticeText(const eng::PrefStore& prefs);

class SaveNotice : public eng::Behaviour<SaveNotice> {
 public:
  static constexpr std::string_view kTypeName = "SaveNotice";
  static void describe(eng::TypeBuilder<SaveNotice>& t);

  // Set by the scene: the plate the line lies on, hidden until there is something to say, and
  // the line.
  eng::ObjectRef panel;
  eng::ComponentRef<eng::Text> message;

  void onStart() override { refresh(); }
  void onUpdate() override { refresh(); }

 private:
  void refresh();
};

}  // namespace shell
