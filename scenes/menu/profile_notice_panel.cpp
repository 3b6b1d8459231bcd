#include <string>

#include "game/menu/profile_notice.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::menu {

namespace {
// What is behind a dialog that must be read first: dimmed, and out of reach of taps.
constexpr eng::Color kDim{0, 0, 0, 0.6f};
}  // namespace

// Last on the menu's canvas, so it lies over every panel and the balance bar while it is open.
void buildProfileNotice(eng::Engine&, const MenuLayout& layout) {
  eng::Object& owner = addGroup(*layout.canvas.get(), "ProfileNotice");
  auto& notice = owner.add<::menu::ProfileNotice>();
  eng::Object& panel = addPanel(owner, "NoticePanel", kDim);
  panel.setActive(false);
  notice.panel = panel;
  addCard(panel, {0, -10, 760, 360});
  addLabel(panel, "Title", "无法保存进度", {0, -120, 700, 60}, 40);
  eng::Text& message = addLabel(panel, "Message", "", {0, -10, 680, 120}, 22);
  message.fit = eng::TextFit::Wrap;
  notice.message = message;
  mainAction(addButton(panel, "CloseButton", "知道了", {0, 110, 240, 72}, owner,
                       std::string(::menu::ProfileNotice::kTypeName), "_CloseButton"));
}

}  // namespace scenes::menu
