#pragma once
// An engine on the headless platform, run frame by frame through the frame loop every front end
// runs (poll, the engine's frame, present, pace), so a figure includes what the loop costs.
#include "app/frame_loop.h"
#include "engine/engine.h"
#include "platform/headless/headless_platform.h"

struct LoopedEngine {
  platform::HeadlessPlatform platform{1.0 / 60};
  eng::Engine engine{eng::EngineConfig{nullptr, &platform.host(), &platform.audio()}};
  app::FrameLoop loop{platform, engine};

  void frame() { loop.runFrame(); }
};
