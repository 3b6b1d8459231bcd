/*
 * Turns the profile's access state into a Chinese message and, when the menu starts, shows the
 * notice panel only if that message is not empty.
 */
#include "game/menu/profile_notice.h"

#include <string>

#include "game/common/scene_refs.h"
#include "game/shell/sound_effects.h"

namespace menu {

std::string profileNoticeText(const eng::PrefStore& prefs) {
  // Unusable with an empty reason falls through to the other overload, whose default case returns
  // no text, so no notice appears.
  if (prefs.access() == eng::PrefAccess::Unusable && !prefs.accessReason().empty())
    return "存档无法使用（" + prefs.accessReason() + "）。本次游戏的进度不会被保存。";
  return std::string(profileNoticeText(prefs.access()));
}

std::string_view profileNoticeText(eng::PrefAccess access) {
  switch (access) {
    case eng::PrefAccess::NewerVersion:
      return "这份存档来自更新版本的游戏，将保持原样不被改动。本次游戏的进度不会被保存。";
    case eng::PrefAccess::ReadOnly:
      return "存档所在的文件夹或磁盘无法写入。你可以继续使用已有进度游戏，但本次游戏的进度不会被保"
             "存。";
    default:
      return {};
  }
}

void ProfileNotice::describe(eng::TypeBuilder<ProfileNotice>& t) {
  t.field("panel", &ProfileNotice::panel).field("message", &ProfileNotice::message);
  t.handler("_CloseButton", &ProfileNotice::_CloseButton);
}

void ProfileNotice::onStart() {
  const std::string text = profileNoticeText(engine().prefs());
  if (!text.empty()) game::setText(message, text);
  // Also hides the panel when there is no text, so one left visible in the scene does not stay up.
  game::setShown(panel, !text.empty());
}

void ProfileNotice::_CloseButton() {
  shell::playButtonSound();
  game::setShown(panel, false);
}

}  // namespace menu
