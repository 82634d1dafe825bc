/*
 * Keeps a pool of hidden ban marks on a tile and turns them on one by one. AddTo builds the
 * template and its parent, SpawnBans fills the pool, and after that only active flags change:
 * Clear hides the marks and ShowOneMore reveals the next. Those flags are the only record of how
 * many bans are shown.
 */
#include "multiplayer/room/SongBanHolder.h"

#include "foundation/popups/PopupLayout.h"

namespace Marivel::Multiplayer {

namespace {
constexpr float MARK = 56.0f;
}

SongBanHolder* SongBanHolder::AddTo(engine::GameObject& tile) {
  // A second call on the same tile returns the holder it already has, so no second set of marks is
  // built.
  if (auto* existing = tile.GetComponent<SongBanHolder>()) {
    return existing;
  }
  engine::GameObject* marks = PopupLayout::Rect(tile, "BanMarks", {130.0f, 60.0f}, {3.0f * MARK, MARK})->gameObject();
  auto* mark =
      PopupLayout::Rect(*marks, "BanMark", {0.0f, 0.0f}, {MARK, MARK})->gameObject()->AddComponent<engine::Image>();
  mark->SetSprite("Multiplayer/BanMark");
  mark->SetRaycastTarget(false);
  auto* holder = tile.AddComponent<SongBanHolder>();
  holder->SetParts(mark, marks);
  // Awake cannot hide a template it has not been given yet, so it is hidden here too.
  mark->gameObject()->SetActive(false);
  return holder;
}

void SongBanHolder::SetParts(engine::Image* markTemplate, engine::GameObject* marksParent) {
  banTemplate = markTemplate;
  parent = marksParent;
}

void SongBanHolder::Awake() {
  if (engine::Image* mark = banTemplate.Get()) {
    mark->gameObject()->SetActive(false);
  }
}

void SongBanHolder::SpawnBans(int amount) {
  engine::Image* mark = banTemplate.Get();
  engine::GameObject* holder = parent.Get();
  if (mark == nullptr || holder == nullptr) {
    return;
  }
  for (int i = 0; i < amount; ++i) {
    // Three marks land at -56, 0 and 56, centred in the parent, which is three marks wide.
    const float x = (static_cast<float>(marks.size()) - 1.0f) * MARK;
    auto* copy = PopupLayout::Rect(*holder, "Ban" + std::to_string(marks.size()), {x, 0.0f}, {MARK, MARK})
                     ->gameObject()
                     ->AddComponent<engine::Image>();
    copy->SetSprite(mark->Sprite());
    copy->SetRaycastTarget(false);
    copy->gameObject()->SetActive(false);
    marks.emplace_back(copy->gameObject());
  }
}

void SongBanHolder::Clear() {
  for (const auto& mark : marks) {
    if (engine::GameObject* object = mark.Get()) {
      object->SetActive(false);
    }
  }
}

void SongBanHolder::ShowOneMore() {
  // When all marks are on, nothing changes, so the pool size caps the count shown.
  for (const auto& mark : marks) {
    if (engine::GameObject* object = mark.Get(); object != nullptr && !object->ActiveSelf()) {
      object->SetActive(true);
      return;
    }
  }
}

int SongBanHolder::ShownCount() const {
  int shown = 0;
  for (const auto& mark : marks) {
    if (const engine::GameObject* object = mark.Get(); object != nullptr && object->ActiveSelf()) {
      ++shown;
    }
  }
  return shown;
}

} // namespace Marivel::Multiplayer
