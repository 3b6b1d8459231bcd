#pragma once
// Where a UI object sits on the screen. Every UI object carries one RectTransform, measured
// within its parent's rectangle; a Canvas at the root of a UI tree stands for the whole window.
//
// Coordinates are reference units of the canvas (its reference size scaled by the window's
// height), x right and y down. The anchors are fractions of the parent's rectangle (0,0 its top
// left, 1,1 its bottom right): when min and max meet, the object keeps its size and follows that
// point; when they differ, it stretches with the parent. The pivot is the point of the object's
// own rectangle (as fractions) that `position` places, relative to the anchors.
#include "engine/component.h"
#include "engine/math.h"

namespace eng {

class RectTransform : public Behaviour<RectTransform> {
 public:
  static constexpr std::string_view kTypeName = "RectTransform";

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;  // the pivot's offset from its place between the anchors
  Vec2 size;      // added to the span of the anchors: the whole size when they meet

  // Pinned to one point of the parent: the pivot (by default the centre) at position from it.
  RectTransform& pin(Vec2 anchor, Vec2 at, Vec2 extent, Vec2 pivotPoint = {0.5f, 0.5f});
  // Stretched over the parent, inset by the given margins (left, top, right, bottom).
  RectTransform& stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  // This rectangle within a parent rectangle; scale converts reference units to the parent's.
  Rect within(const Rect& parent, float scale) const;
};

// Marks a part of the interface that belongs to play (a heads-up display): while a cinematic
// camera draws (see Camera::cinematic) it is not laid out, so it neither shows nor takes taps.
// Its object keeps its active state.
class PlayInterface : public Behaviour<PlayInterface> {
 public:
  static constexpr std::string_view kTypeName = "PlayInterface";
};

// The root of a UI tree. Canvases draw in ascending sort order (creation order among equals), and
// within a canvas in tree order, parents before children, so what comes later is on top.
class Canvas : public Behaviour<Canvas> {
 public:
  static constexpr std::string_view kTypeName = "Canvas";
  static void describe(TypeBuilder<Canvas>& t);

  Vec2 referenceSize{1280, 720};  // the frame the layout is authored against
  int sortOrder = 0;

  // Window pixels per reference unit: the window's height over the reference height, times the
  // engine's interface scale.
  float scaleFor(Vec2 window) const;
};

}  // namespace eng
