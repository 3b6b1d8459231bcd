/*
 * Reads the painted icon atlas back pixel by pixel to check its packing, its names and its shapes.
 * A name looked up in the atlas gives an IconPlace, a page and a rectangle on it, and alphaAt
 * turns a point inside that rectangle into an opacity from 0 to 1. The ink and silhouette checks
 * count pixels over half opaque. The tests share one atlas, and the last builds a second to
 * compare with it.
 */
#include "render/icons/icon_atlas.h"

#include <gtest/gtest.h>

#include <set>

namespace render::icons {
namespace {

const IconAtlas& atlas() {
  // Painted on the first call and kept until the program ends, so later tests reuse the pages and
  // references into the atlas outlive the test that took them.
  static const IconAtlas built(allIcons());
  return built;
}

float alphaAt(const IconPlace& place, int x, int y) {
  const auto& page = atlas().pages()[place.page];
  // Pixels lie row by row, four bytes each with alpha last: on a page 1024 wide, the pixel at (10,
  // 2) starts at byte (2 * 1024 + 10) * 4 = 8232 and its alpha is byte 8235. Nothing checks x and
  // y against the place, so a caller must keep them inside its width and height.
  return page[((static_cast<size_t>(place.y + y) * atlas().pageSize()) + place.x + x) * 4 + 3] /
         255.0f;
}

// Share of the icon's pixels that are mostly opaque.
float inkShare(const IconPlace& place) {
  int inked = 0;
  for (int y = 0; y < place.height; ++y)
    for (int x = 0; x < place.width; ++x) inked += alphaAt(place, x, y) > 0.5f;
  return static_cast<float>(inked) / static_cast<float>(place.width * place.height);
}

TEST(IconAtlasTest, EveryIconIsPaintedAndPackedApart) {
  const std::vector<IconSpec> icons = allIcons();
  std::set<std::string> names;
  // Icons are found by name alone, so a name used twice would leave two icons sharing one lookup;
  // insert reports the repeat.
  for (const IconSpec& icon : icons) EXPECT_TRUE(names.insert(icon.name).second) << icon.name;
  ASSERT_EQ(atlas().size(), icons.size());

  std::vector<const IconPlace*> placed;
  for (const IconSpec& icon : icons) {
    const IconPlace* place = atlas().find(icon.name);
    ASSERT_NE(place, nullptr) << icon.name;
    EXPECT_EQ(place->width, icon.width);
    EXPECT_LE(place->x + place->width, atlas().pageSize());
    EXPECT_LE(place->y + place->height, atlas().pageSize());
    // For a 64 by 64 icon, 0.5% of 4096 pixels means at least 21 must be inked.
    EXPECT_GT(inkShare(*place), 0.005f) << icon.name << " is blank";
    for (const IconPlace* other : placed) {
      // Rectangles on one page are apart when one begins at or past the other's far edge, so icons
      // that merely touch pass: x 0 with width 64 beside x 64.
      const bool apart = other->page != place->page || other->x >= place->x + place->width ||
                         place->x >= other->x + other->width ||
                         other->y >= place->y + place->height ||
                         place->y >= other->y + other->height;
      EXPECT_TRUE(apart) << icon.name;
    }
    placed.push_back(place);
  }
  EXPECT_EQ(atlas().find("no_such_icon"), nullptr);
}

TEST(IconAtlasTest, TheIconsTheInterfaceNamesAreThere) {
  for (const char* name : {"icon_cash",
                           "icon_gold",
                           "icon_energy",
                           "grenade_icon",
                           "icon_health_kit",
                           "star_filled",
                           "star_empty",
                           "icon_lock",
                           "level_lock",
                           "icon_pause",
                           "icon_settings",
                           "icon_music_on",
                           "icon_music_off",
                           "icon_sound_on",
                           "icon_sound_off",
                           "icon_play",
                           "icon_back",
                           "arrow_left",
                           "arrow_right",
                           "crosshair",
                           "hit_marker",
                           "damage_arc",
                           "loading_spinner",
                           "wheel_pointer",
                           "scope_frame",
                           "promo_desert_sniper",
                           "promo_zombie_frontier",
                           "promo_tank_assault",
                           "login_qq",
                           "login_wechat",
                           "host_video_picture"}) {
    EXPECT_NE(atlas().find(name), nullptr) << name;
  }
  for (const char* weapon :
       {"MP5", "AK47", "M4", "C46", "MK16", "AS50", "S32A", "KSR29", "DragonOv", "MSR"}) {
    EXPECT_NE(atlas().find(std::string("weapon_") + weapon), nullptr) << weapon;
  }
  for (const char* sniper : {"AS50", "S32A", "KSR29", "DragonOv", "MSR"}) {
    EXPECT_NE(atlas().find(std::string("scope_") + sniper), nullptr) << sniper;
  }
}

// Told apart by silhouette: any two weapons differ in a good share of their pixels' coverage.
TEST(IconAtlasTest, EachWeaponHasASilhouetteOfItsOwn) {
  const char* weapons[] = {"MP5",  "AK47", "M4",    "C46",      "MK16",
                           "AS50", "S32A", "KSR29", "DragonOv", "MSR"};
  for (size_t i = 0; i < std::size(weapons); ++i) {
    for (size_t j = i + 1; j < std::size(weapons); ++j) {
      const IconPlace& a = *atlas().find(std::string("weapon_") + weapons[i]);
      const IconPlace& b = *atlas().find(std::string("weapon_") + weapons[j]);
      int differing = 0;
      // Both icons are walked by the first one's size, so the weapon icons must share their
      // dimensions for the pixels to correspond.
      for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
          differing += (alphaAt(a, x, y) > 0.5f) != (alphaAt(b, x, y) > 0.5f);
      // One pixel in fifty, rounded down: at 256 by 128 the limit is 655, so 656 must differ.
      EXPECT_GT(differing, a.width * a.height / 50) << weapons[i] << " and " << weapons[j];
    }
  }
}

// The frame is black round a clear lens; a reticle is clear but for its fine lines.
TEST(IconAtlasTest, TheScopeFrameLeavesTheLensClear) {
  const IconPlace& frame = *atlas().find("scope_frame");
  EXPECT_NEAR(alphaAt(frame, 5, 5), 1, 0.01);
  EXPECT_NEAR(alphaAt(frame, frame.width / 2 + frame.width / 8, frame.height / 2), 0, 0.01);
  const IconPlace& reticle = *atlas().find("scope_AS50");
  EXPECT_LT(inkShare(reticle), 0.05f);
  EXPECT_GT(alphaAt(reticle, reticle.width / 2, reticle.height / 2 + 1), 0.5f);  // on the cross
}

// The icons are painted on several threads at once: painted again, every page is the same to
// the byte, each icon where its place says.
TEST(IconAtlasTest, PaintingOnManyThreadsGivesTheSamePagesEachTime) {
  const IconAtlas again(allIcons());
  // Equal page counts are required first, since the loop indexes both atlases by the same number.
  ASSERT_EQ(again.pages().size(), atlas().pages().size());
  for (size_t page = 0; page < again.pages().size(); ++page)
    EXPECT_TRUE(again.pages()[page] == atlas().pages()[page]) << "page " << page;
}

}  // namespace
}  // namespace render::icons
