/*
 * Checks the registry that ties an asset's kind and name to how it is made, and the walk that
 * lists the asset names a live engine refers to. The first test fills a bare registry and looks
 * its entries up again. The second builds a small object tree and compares the whole list, order
 * included. Jukebox supplies names held in described fields, to be found beside those in the
 * engine's own components.
 */
#include "engine/assets.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

using eng::AssetKind;

// Keeps names it plays later, marked for the asset check, beside a text that names nothing.
class Jukebox : public eng::Behaviour<Jukebox> {
 public:
  static constexpr std::string_view kTypeName = "Jukebox";
  // Only fields marked with naming() count as asset names. title is described without the mark, so
  // its text must stay out of the list.
  static void describe(eng::TypeBuilder<Jukebox>& t) {
    t.field("clip", &Jukebox::clip).naming(AssetKind::Sound);
    t.field("covers", &Jukebox::covers).naming(AssetKind::Sprite);
    t.field("title", &Jukebox::title);
  }
  std::string clip = "chime";
  // The empty middle entry names nothing, so the expected list goes from cover_a straight to
  // cover_b.
  std::vector<std::string> covers{"cover_a", "", "cover_b"};
  std::string title = "not an asset";
};

TEST(AssetRegistry, DefinesEachKindAndNameOnce) {
  eng::AssetRegistry registry;
  registry.define(AssetKind::Sprite, "star", eng::AssetSource::generated("icon painter", "96x96"));
  registry.define(AssetKind::Sound, "star", eng::AssetSource::generated("synthesiser"));
  registry.define(AssetKind::Font, "Body", eng::AssetSource::systemFont("Noto Sans CJK SC"));
  // Kind and name together are the key: a sound "star" was accepted beside the sprite, but a
  // second sprite "star" throws although its source differs. The lookups below find the first
  // definition still in place.
  EXPECT_THROW(registry.define(AssetKind::Sprite, "star", eng::AssetSource::generated("other")),
               std::logic_error);

  const eng::AssetSource* star = registry.find(AssetKind::Sprite, "star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->generator, "icon painter");
  EXPECT_EQ(star->recipe, "96x96");
  const eng::AssetSource* font = registry.find(AssetKind::Font, "Body");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->made, eng::AssetSource::Made::SystemFont);
  EXPECT_EQ(font->recipe, "Noto Sans CJK SC");
  // A name defined under other kinds is not found under this one, and a mere prefix does not
  // match.
  EXPECT_EQ(registry.find(AssetKind::Material, "star"), nullptr);
  EXPECT_EQ(registry.find(AssetKind::Sprite, "sta"), nullptr);
  EXPECT_EQ(registry.size(), 3u);
  ASSERT_EQ(registry.ofKind(AssetKind::Sound).size(), 1u);
  EXPECT_EQ(registry.ofKind(AssetKind::Sound)[0].first, "star");
}

TEST(AssetsInUse, ListsEveryNamedAssetOfTheLiveObjectsHiddenOnesIncluded) {
  eng::Engine engine;
  engine.render().skybox = "Dusk";
  eng::Object& canvas = engine.createObject("Canvas");
  eng::Object& icon = engine.createObject("Icon", &canvas);
  icon.add<eng::Image>().sprite = "coin";
  icon.setActive(false);  // hidden now, drawn later: still a name the scene uses
  engine.createObject("Plain", &canvas).add<eng::Image>();  // no picture: names nothing
  engine.createObject("Label", &canvas).add<eng::Text>().font = "Body";
  eng::Object& crate = engine.createObject("Crate");
  crate.add<eng::MeshRenderer>().material = "Wood";
  crate.add<eng::AudioSource>().clip = eng::AudioClip{"creak"};
  crate.add<Jukebox>();

  std::vector<std::string> uses;
  for (const eng::AssetUse& use : eng::assetsInUse(engine))
    uses.push_back(std::string(eng::assetKindName(use.kind)) + " " + use.name + " @ " + use.where);
  // The order is part of the check: the skybox, then the objects as they were made, and within
  // Crate its components as they were added. A described field adds its type and field name to the
  // object's path.
  EXPECT_EQ(uses, (std::vector<std::string>{
                      "skybox Dusk @ the scene's skybox",
                      "sprite coin @ Canvas/Icon",
                      "font Body @ Canvas/Label",
                      "material Wood @ Crate",
                      "sound creak @ Crate",
                      "sound chime @ Crate Jukebox.clip",
                      "sprite cover_a @ Crate Jukebox.covers",
                      "sprite cover_b @ Crate Jukebox.covers",
                  }));
}

}  // namespace
