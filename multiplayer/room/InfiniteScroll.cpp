/*
 * Lays out a vertical list that can scroll endlessly. Init collects the tiles and measures the
 * step between them; later changes of position or wrapping go through Apply, which works out each
 * tile's place from scratch and hides those outside the visible area. SetParts only stores the
 * references, so Init must run after it.
 */
#include "multiplayer/room/InfiniteScroll.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Marivel::Multiplayer {

void InfiniteScroll::SetParts(engine::RectTransform* contentRect, engine::RectTransform* area, float gap) {
  content = contentRect;
  visibleArea = area;
  spacing = gap;
}

void InfiniteScroll::Awake() { Init(); }

void InfiniteScroll::Init() {
  tiles.clear();
  count = 0;
  step = 0.0f;
  engine::RectTransform* rect = content.Get();
  if (rect == nullptr) {
    return;
  }
  engine::GameObject* parent = rect->gameObject();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i);
    auto* tile = child != nullptr ? child->GetComponent<engine::RectTransform>() : nullptr;
    if (tile == nullptr || !child->ActiveSelf()) {
      continue;
    }
    if (tiles.empty()) {
      step = tile->SizeDelta().y + spacing;
    }
    tiles.emplace_back(tile);
  }
  count = static_cast<int>(tiles.size());
  Apply();
}

void InfiniteScroll::SetWrap(bool value) {
  wrap = value;
  Apply();
}

void InfiniteScroll::SetPosition(float value) {
  position = value;
  Apply();
}

float InfiniteScroll::VisibleHeight() const {
  const engine::RectTransform* area = visibleArea.Get();
  return area != nullptr ? area->SizeDelta().y : 0.0f;
}

// Five tiles of 100 with a gap of 10 in an area of 300 give 550 - 10 - 300 = 240. The result is
// negative when the list is shorter than the area.
float InfiniteScroll::MaxPlainPosition() const { return static_cast<float>(count) * step - spacing - VisibleHeight(); }

void InfiniteScroll::Apply() {
  engine::RectTransform* rect = content.Get();
  // A zero step would make the lap zero, and fmod by zero yields NaN positions.
  if (rect == nullptr || count == 0 || step <= 0.0f) {
    return;
  }
  const float top = VisibleHeight() * 0.5f;
  const float lap = static_cast<float>(count) * step;
  // The second fmod brings negative positions into range: with a lap of 500, -30 becomes 470 and
  // tile 0 lands 30 below the top.
  const float offset = wrap ? std::fmod(std::fmod(position, lap) + lap, lap) : position;
  for (int k = 0; k < count; ++k) {
    engine::RectTransform* tile = tiles[static_cast<std::size_t>(k)].Get();
    if (tile == nullptr) {
      continue;
    }
    const float height = tile->SizeDelta().y;
    float fromTop = static_cast<float>(k) * step - offset;
    if (wrap) {
      // Tiles that scrolled off the top come round below the last one.
      while (fromTop < -step * 0.5f) {
        fromTop += lap;
      }
      while (fromTop >= lap - step * 0.5f) {
        fromTop -= lap;
      }
    }
    const float y = top - height * 0.5f - fromTop;
    tile->SetAnchoredPosition({tile->AnchoredPosition().x, y});
    // Half a unit of slack keeps a tile flush with an edge visible despite rounding.
    const bool inside = y + height * 0.5f <= top + 0.5f && y - height * 0.5f >= -top - 0.5f;
    tile->gameObject()->SetActive(inside);
  }
}

} // namespace Marivel::Multiplayer
