// The menu tells the player when the profile is played but will not be saved, and only then.
#include "game/menu/profile_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/ui_layout.h"
#include "scenes/scenes.h"

namespace {

// A profile in memory that says it was opened as access says; the menu reads nothing else of it.
class OpenedAs : public eng::PrefStore {
 public:
  explicit OpenedAs(eng::PrefAccess access) : access_(access) {}
  eng::PrefAccess access() const override { return access_; }
  int32_t getInt(std::string_view key, int32_t fallback) const override {
    return values_->getInt(key, fallback);
  }
  std::string getString(std::string_view key, std::string_view fallback) const override {
    return values_->getString(key, fallback);
  }
  void setInt(std::string_view key, int32_t value) override { values_->setInt(key, value); }
  void setString(std::string_view key, std::string_view value) override {
    values_->setString(key, value);
  }
  bool has(std::string_view key) const override { return values_->has(key); }
  void remove(std::string_view key) override { values_->remove(key); }
  void commit() override { values_->commit(); }
  const std::string& accessReason() const override { return reason; }
  const std::string& saveFailure() const override { return failure; }
  bool diskFull() const override { return full; }

  std::string reason, failure;  // what the test says the store met
  bool full = false;

 private:
  eng::PrefAccess access_;
  std::unique_ptr<eng::PrefStore> values_ = eng::PrefStore::inMemory();
};

constexpr eng::Vec2 kWindow{1280, 720};

struct MenuOn {
  eng::Engine engine;
  explicit MenuOn(eng::PrefAccess access)
      : engine(eng::EngineConfig{std::make_unique<OpenedAs>(access)}) {
    engine.prefs().setInt("FIRSTTIME", 1);  // a returning player: the main menu shows
    scenes::registerAll(engine.scenes());
    engine.scenes().load(scenes::kMainMenu);
    engine.applySceneLoad();
    engine.runFrame(1.0 / 60);
  }
  eng::Object& at(const std::string& path) {
    eng::Object* object = engine.findByPath(path);
    if (!object) throw std::runtime_error("no object at " + path);
    return *object;
  }
  bool noticeShown() { return at("Canvas/ProfileNotice/NoticePanel").activeInHierarchy(); }
  eng::Button* tapAtCentreOf(const std::string& path) {
    return eng::buttonAt(engine, kWindow, eng::layoutRect(at(path), kWindow)->center());
  }
};

TEST(ProfileNotice, ShownOnlyForAProfileThatIsPlayedButNotSaved) {
  struct Case {
    eng::PrefAccess access;
    bool shown;
    const char* says;  // a part of the message that names the reason
  };
  const Case kCases[] = {
      {eng::PrefAccess::Saved, false, ""},
      {eng::PrefAccess::Memory, false, ""},
      {eng::PrefAccess::NewerVersion, true, "更新版本"},
      {eng::PrefAccess::ReadOnly, true, "无法写入"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.access));
    MenuOn menu(c.access);
    EXPECT_EQ(menu.noticeShown(), c.shown);
    const std::string message =
        menu.at("Canvas/ProfileNotice/NoticePanel/Message").get<eng::Text>()->text;
    if (c.shown) {
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
      EXPECT_NE(message.find("不会被保存"), std::string::npos) << message;
    }
  }
}

// A profile that cannot be used at all (a folder in its place, say) is played in memory: the
// notice says so with the reason.
TEST(ProfileNotice, AProfileThatCannotBeUsedIsNamedWithItsReason) {
  auto store = std::make_unique<OpenedAs>(eng::PrefAccess::Unusable);
  store->reason = "not a regular file";
  eng::Engine engine(eng::EngineConfig{std::move(store)});
  engine.prefs().setInt("FIRSTTIME", 1);
  scenes::registerAll(engine.scenes());
  engine.scenes().load(scenes::kMainMenu);
  engine.applySceneLoad();
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(engine.findByPath("Canvas/ProfileNotice/NoticePanel")->activeInHierarchy());
  const std::string message =
      engine.findByPath("Canvas/ProfileNotice/NoticePanel/Message")->get<eng::Text>()->text;
  EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
  EXPECT_NE(message.find("不会被保存"), std::string::npos) << message;
}

// While open it covers the menu, so PLAY is not tapped by mistake before it is read; its button
// closes it and the menu is reached again.
TEST(ProfileNotice, CoversTheMenuUntilItsButtonClosesIt) {
  MenuOn menu(eng::PrefAccess::NewerVersion);
  const std::string play = "Canvas/mainMenuPanel/PlayButton";
  ASSERT_TRUE(menu.at(play).activeInHierarchy());
  EXPECT_NE(menu.tapAtCentreOf(play), menu.at(play).get<eng::Button>());

  eng::Button* close = menu.tapAtCentreOf("Canvas/ProfileNotice/NoticePanel/CloseButton");
  ASSERT_EQ(close, menu.at("Canvas/ProfileNotice/NoticePanel/CloseButton").get<eng::Button>());
  close->press();
  EXPECT_FALSE(menu.noticeShown());
  EXPECT_EQ(menu.tapAtCentreOf(play), menu.at(play).get<eng::Button>());
}

}  // namespace
