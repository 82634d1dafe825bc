#pragma once

#include "engine/core/Object.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "foundation/common/Event.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/chapters/ChapterView.h"
#include "progression/chapters/Chapter.h"

#include <vector>

namespace Marivel::MainMenu {

// The horizontal carousel of chapter cards: a drag longer than the threshold turns one page, the
// container glides to the page, and the page is reported once the container is nearly there.
// Dragged by mouse or finger through the event system (the cards' presses bubble up to it).
class PagingScroll : public Common::GUI::BaseTargetViewer<std::vector<Chapter>>,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
  using BaseTargetViewer::Show;

  Common::Event<int> OnPageScrolledEvent;

  float offset = -0.3f;
  float scrollEndThreshold = 80.0f;
  float scrollThreshold = 100.0f;
  float scaleFactor = 1.0f;

  void Show(const std::vector<Chapter>& chapters) override;
  // The carousel's shown object again, the cards as they are.
  void Show();
  const std::vector<ChapterView*>& ChaptersViews() const { return chaptersViews; }
  int SelectedPage() const { return selectedPage; }
  engine::RectTransform* PagesParent() const { return pagesParent.Get(); }
  void SetParts(engine::RectTransform* container, Common::GUI::ViewSpawner* spawner) {
    pagesParent = container;
    chaptersSpawner = spawner;
  }

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Layout();
  void SelectPage(int page);
  // While tutorials run, dragging waits for the end of the first-level block.
  static bool BlockedByTutorial();

  int selectedPage = 0;
  engine::Vector2 movementTarget{};
  float lerpTime = 0.0f;
  bool isDragging = false;
  bool wasScrolled = false;
  std::vector<engine::Vector2> pagesRects;
  std::vector<ChapterView*> chaptersViews;
  engine::Ref<engine::RectTransform> pagesParent;
  engine::Ref<Common::GUI::ViewSpawner> chaptersSpawner;
};

} // namespace Marivel::MainMenu
