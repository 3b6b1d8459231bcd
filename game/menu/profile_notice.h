#pragma once
// The notice the menu shows over everything when the profile is played but cannot be saved: it
// was written by a newer version of the game, it lies on a folder or medium that cannot be
// written, or it cannot be used at all. The player reads why and closes it with its button; it
// comes back at every load of the menu, as long as nothing of this game is being saved.
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/pref_store.h"

namespace menu {

// What the notice says for a profile opened that way; empty when the profile is saved as usual
// (or when there is none to save, as in a throwaway run).
std::string_view profileNoticeText(eng::PrefAccess access);
// The same for the profile the game plays on; one that could not be used at all (a folder, a
// device, a link to nowhere in its place) is named with its reason.
std::string profileNoticeText(const eng::PrefStore& prefs);

class ProfileNotice : public eng::Behaviour<ProfileNotice> {
 public:
  static constexpr std::string_view kTypeName = "ProfileNotice";
  static void describe(eng::TypeBuilder<ProfileNotice>& t);

  // Set by the scene: the notice's panel, hidden until there is something to say, and its text.
  eng::ObjectRef panel;
  eng::ComponentRef<eng::Text> message;

  void onStart() override;

  void _CloseButton();
};

}  // namespace menu
