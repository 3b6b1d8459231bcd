#include "game/sound/clip_assets.h"

#include "game/sound/clip_catalogue.h"

namespace sound {

// The catalogue names its clips as it renders them, so listing them costs one synthesis (a
// fraction of a second), the same one the game runs at start-up.
void registerClips(eng::AssetRegistry& registry) {
  for (const SynthesisedClip& clip : synthesiseClips()) {
    const char* what = clip.bus() == Bus::Music ? "music" : "effect";
    registry.define(eng::AssetKind::Sound, clip.name,
                    eng::AssetSource::generated(kSynthesiser,
                                                std::string(what) + (clip.loop ? ", looped" : "")));
  }
}

}  // namespace sound
