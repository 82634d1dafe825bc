#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Marivel::Multiplayer {

// A vertical list whose tiles wrap around: the content's position may run any number of laps and
// the tiles always fill the visible area in list order, repeating after the last. It lays out the
// content's active children itself (top to bottom, `spacing` apart) and shows only those that
// fall inside the visible area, so a spin of many laps never draws outside it.
class InfiniteScroll : public engine::Component {
public:
  void SetParts(engine::RectTransform* content, engine::RectTransform* visibleArea, float spacing);
  // Takes the content's active children, in sibling order, as the tiles; their common height is
  // the first one's. Run again after the tiles change.
  void Init();
  float Step() const { return step; }
  int Count() const { return count; }
  float Spacing() const { return spacing; }
  // The content's vertical position: tile k is at the top of the visible area when it is
  // Step() * (k + m * Count()) for any whole m.
  float Position() const { return position; }
  void SetPosition(float value);
  // Off: a plain list that stops at both ends (no laps).
  void SetWrap(bool value);
  // Moves without wrapping (a plain list): the first tile at the top for 0, the last at the
  // bottom for MaxPlainPosition().
  float MaxPlainPosition() const;
  float VisibleHeight() const;

protected:
  void Awake() override;

private:
  void Apply();

  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::RectTransform> visibleArea;
  std::vector<engine::Ref<engine::RectTransform>> tiles;
  float spacing = 0.0f;
  float step = 0.0f;
  int count = 0;
  float position = 0.0f;
  bool wrap = true;
};

} // namespace Marivel::Multiplayer
