/*
 * Tests the asset check from both sides: the game's full registry must pass through the command
 * line, and a registry cut down to three kinds must fail and name what it lacks.
 */
#include "app/asset_check.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/strike_command.h"

namespace {

TEST(AssetCheck, EveryNameTheScenesUseIsInTheGamesRegistry) {
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(app::runStrike({"--check-assets"}, in, out, err), 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("asset names the scenes use is defined"), std::string::npos)
      << out.str();
  // The word is searched for in the whole output, so even a success summary must not contain it.
  EXPECT_EQ(out.str().find("missing"), std::string::npos) << out.str();
}

TEST(AssetCheck, NamesTheRegistryLacksAreListedWithWhereTheyAreUsed) {
  // The game's registry without the synthesiser's sounds and the icon painter's sprites.
  eng::AssetRegistry partial;
  for (eng::AssetKind kind :
       {eng::AssetKind::Font, eng::AssetKind::Material, eng::AssetKind::Skybox})
    for (const auto& [name, source] : app::gameAssets().ofKind(kind))
      partial.define(kind, name, source);
  std::ostringstream out;
  EXPECT_EQ(app::checkAssets(partial, out), 1);
  const std::string text = out.str();
  // The samples cover names held in a component's field, an audio source, a picture and a list of
  // sprites, across a menu and a level.
  for (const char* line :
       {"missing sound \"button\" (MainMenu: MusicController MusicController.buttonAudioClip)\n",
        "missing sound \"menu_music\" (MainMenu: BackgroundMusic)\n",
        "missing sprite \"star_filled\" (MainMenu: Canvas/levelSelectionPanel/TotalStarsIcon)\n",
        "missing sprite \"scope_MSR\" (Game level 1: GameManager GameManager.scopeSprites)\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "in:\n" << text;
  EXPECT_EQ(text.find("missing font"), std::string::npos) << text;
  EXPECT_EQ(text.find("missing material"), std::string::npos) << text;
  // Each missing name once, at its first use.
  EXPECT_EQ(text.find("\"star_filled\""), text.rfind("\"star_filled\"")) << text;
  // The leading space leaves the count before it unchecked, so adding assets does not break the
  // test.
  EXPECT_NE(text.find(" asset names the scenes use are missing from the registry\n"),
            std::string::npos);
}

}  // namespace
