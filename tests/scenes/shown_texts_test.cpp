// Every caption, title and notice the scenes hold, and every value the options screen writes, has
// its form in both languages: a text left out of the table would show in English on a Chinese
// screen (or the other way round).
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "engine/engine.h"
#include "game/common/display_texts.h"
#include "game/controls/actions.h"
#include "game/options/option_items.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"
#include "scenes/scenes.h"

namespace {

// Words to put into a language: a word of two letters or more, or Chinese, beyond a weapon's
// name ("1280 x 720", "2x" and "x1.5" read alike in both).
bool needsBothForms(const std::string& text) {
  if (profile::findWeapon(text)) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) return true;
    if (i > 0 && std::isalpha(c) && std::isalpha(static_cast<unsigned char>(text[i - 1])))
      return true;
  }
  return false;
}

void collect(const eng::Object& object, std::set<std::string>& missing) {
  if (const eng::Text* label = object.get<eng::Text>();
      label && needsBothForms(label->text) && !game::inTable(label->text))
    missing.insert("\"" + label->text + "\" at " + object.path());
  for (const eng::Object* child : object.children()) collect(*child, missing);
}

TEST(ShownTexts, EveryTextTheScenesHoldIsInBothLanguages) {
  std::set<std::string> missing;
  for (const char* scene : {scenes::kBoot, scenes::kMainMenu, scenes::kGame}) {
    eng::Engine engine;
    scenes::registerAll(engine.scenes());
    engine.prefs().setInt(profile::keys::SelectedLevelIndex, 2);
    engine.scenes().load(scene);
    engine.applySceneLoad();
    engine.runFrame(1.0 / 60);
    for (const eng::Object* root : engine.roots()) collect(*root, missing);
  }
  for (const options::OptionItem& item : options::optionItems()) {
    if (!game::inTable(item.caption)) missing.insert(std::string(item.caption));
    // The language row names each language in its own words.
    if (item.id == "language") continue;
    for (const std::string& choice : item.choices)
      if (needsBothForms(choice) && !game::inTable(choice)) missing.insert(choice);
  }
  for (int a = 0; a < static_cast<int>(controls::Action::Count); ++a) {
    std::string name(controls::actionName(static_cast<controls::Action>(a)));
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!game::inTable(name)) missing.insert(name);
  }
  std::string all;
  for (const std::string& m : missing) all += m + "\n";
  EXPECT_TRUE(missing.empty()) << missing.size() << " texts without both forms:\n" << all;
}

}  // namespace
