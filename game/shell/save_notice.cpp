#include "game/shell/save_notice.h"

#include "game/common/scene_refs.h"

namespace shell {

namespace {

struct NoticeText {
  std::string_view english, chinese;
};
constexpr NoticeText kDiskFull{"PROGRESS CANNOT BE SAVED: DISK FULL", "无法保存进度：磁盘已满"};
constexpr NoticeText kNotSaved{"PROGRESS CANNOT BE SAVED", "无法保存进度"};

}  // namespace

std::string saveNoticeText(const eng::PrefStore& prefs) {
  if (prefs.saveFailure().empty()) return {};
  const NoticeText& text = prefs.diskFull() ? kDiskFull : kNotSaved;
  return std::string(text.english) + "\n" + std::string(text.chinese);
}

void SaveNotice::describe(eng::TypeBuilder<SaveNotice>& t) {
  t.field("message", &SaveNotice::message);
}

void SaveNotice::refresh() {
  const std::string text = saveNoticeText(engine().prefs());
  eng::Text* label = message.get();
  if (!label) return;
  if (!text.empty() && label->text != text) game::setText(message, text);
  if (label->object().activeSelf() != !text.empty()) label->object().setActive(!text.empty());
}

}  // namespace shell
