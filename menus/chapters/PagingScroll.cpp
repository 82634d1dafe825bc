/*
 * Lays chapter cards out in a row inside one container and then moves the container, not the
 * cards. Show spawns the cards and Layout computes one container position per page; the drag
 * handlers move the container directly and pick a page on release, after which Update glides
 * towards movementTarget and reports the page. isDragging keeps Update off the container during a
 * drag, and lerpTime restarts with each new glide.
 */
#include "menus/chapters/PagingScroll.h"

#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Screen.h"
#include "menus/chapters/MenuTutorials.h"

#include <algorithm>
#include <cmath>

namespace Marivel::MainMenu {

void PagingScroll::Awake() {
  BaseTargetViewer::Awake();
  // On screens wider than 720 pixels pointer travel counts half: OnDrag divides it by 2, and with
  // the default threshold a page turn needs 200 pixels instead of 100.
  if (engine::Screen::Width() > 720) {
    scaleFactor = 2.0f;
    scrollThreshold = 2.0f * scrollThreshold;
  }
}

void PagingScroll::OnDestroy() {
  OnPageScrolledEvent.Clear();
  BaseTargetViewer::OnDestroy();
}

void PagingScroll::Show(const std::vector<Chapter>& chapters) {
  BaseTargetViewer::Show(chapters);
  chaptersViews.clear();
  if (Common::GUI::ViewSpawner* spawner = chaptersSpawner.Get()) {
    chaptersViews = spawner->Spawn<Chapter, ChapterView>(chapters);
  }
  for (std::size_t i = 0; i < chaptersViews.size(); ++i) {
    chaptersViews[i]->gameObject()->SetName("ChapterView" + std::to_string(i));
  }
  // The page goes back to 0 before Layout, which reads pagesRects at selectedPage; an old index
  // could lie past the end of a shorter list.
  selectedPage = 0;
  lerpTime = 0.0f;
  wasScrolled = false;
  isDragging = false;
  Layout();
}

void PagingScroll::Show() {
  if (engine::GameObject* shown = objectToHide.Get()) {
    shown->SetActive(true);
  }
}

void PagingScroll::Layout() {
  pagesRects.clear();
  engine::RectTransform* container = pagesParent.Get();
  if (container == nullptr || chaptersViews.empty()) {
    movementTarget = {};
    return;
  }
  auto* first = chaptersViews.front()->gameObject()->GetComponent<engine::RectTransform>();
  const float w = first != nullptr ? first->SizeDelta().x : 0.0f;
  const float width = container->SizeDelta().x;
  // With offset -0.3 and cards 1000 wide the step is 700, so neighbours overlap by 300 and page 2
  // needs the container at x = -1400.
  const float step = (1.0f + offset) * w;
  for (std::size_t i = 0; i < chaptersViews.size(); ++i) {
    const float index = static_cast<float>(i);
    if (auto* card = chaptersViews[i]->gameObject()->GetComponent<engine::RectTransform>()) {
      // Measured from the container's left edge, so card 0 stands in the middle.
      card->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
      card->SetPivot({0.0f, 0.5f});
      card->SetAnchoredPosition({width / 2.0f - w / 2.0f + step * index, 0.0f});
    }
    pagesRects.push_back({-step * index, 0.0f});
  }
  movementTarget = pagesRects[static_cast<std::size_t>(selectedPage)];
}

void PagingScroll::Update() {
  engine::RectTransform* container = pagesParent.Get();
  if (isDragging || container == nullptr) {
    return;
  }
  lerpTime += engine::Time::DeltaTime();
  const float factor = std::clamp(lerpTime, 0.0f, 1.0f);
  const engine::Vector2 current = container->AnchoredPosition();
  // The factor applies to the distance still left, and the container lands exactly on the target
  // once lerpTime reaches 1 second.
  const engine::Vector2 next{current.x + (movementTarget.x - current.x) * factor,
                             current.y + (movementTarget.y - current.y) * factor};
  container->SetAnchoredPosition(next);
  const float dx = movementTarget.x - next.x;
  const float dy = movementTarget.y - next.y;
  // wasScrolled limits this to one report per glide. It is set only when someone listens, so a
  // late subscriber still hears of the page.
  if (!wasScrolled && std::sqrt(dx * dx + dy * dy) < scrollEndThreshold && OnPageScrolledEvent.HasSubscribers()) {
    wasScrolled = true;
    OnPageScrolledEvent.Invoke(selectedPage);
  }
}

bool PagingScroll::BlockedByTutorial() { return !MenuTutorials::BlockOver({23, 60, 137, 59}); }

void PagingScroll::OnBeginDrag(engine::PointerEventData&) {
  if (BlockedByTutorial()) {
    return;
  }
  wasScrolled = false;
  isDragging = true;
}

void PagingScroll::OnDrag(engine::PointerEventData& eventData) {
  engine::RectTransform* container = pagesParent.Get();
  if (BlockedByTutorial() || container == nullptr) {
    return;
  }
  const engine::Vector2 position = container->AnchoredPosition();
  container->SetAnchoredPosition({position.x + eventData.delta.x / scaleFactor, position.y});
}

void PagingScroll::OnEndDrag(engine::PointerEventData& eventData) {
  if (BlockedByTutorial()) {
    return;
  }
  // Positive when the pointer moved left, which asks for the next page: pressed at 500 and
  // released at 350 gives 150, over the default threshold of 100. After a short drag, or at either
  // end of the row, the page stays and the container glides back.
  const float a = eventData.pressPosition.x - eventData.position.x;
  const int pages = static_cast<int>(chaptersViews.size());
  if (a > scrollThreshold && selectedPage < pages - 1) {
    SelectPage(selectedPage + 1);
  } else if (a < -scrollThreshold && selectedPage > 0) {
    SelectPage(selectedPage - 1);
  }
  isDragging = false;
  lerpTime = 0.0f;
}

void PagingScroll::SelectPage(int page) {
  lerpTime = 0.0f;
  selectedPage = page;
  if (page >= 0 && static_cast<std::size_t>(page) < pagesRects.size()) {
    movementTarget = pagesRects[static_cast<std::size_t>(page)];
  }
}

} // namespace Marivel::MainMenu
