/*
 * Spawns item views for the records and routes presses between the list and a single shared info
 * page: an item's press shows its record there, and the page's back signal hides it. Show can be
 * called repeatedly, since it replaces the button listeners and items of the call before.
 * ClearItemViews does the teardown for both Show and Hide.
 */
#include "dancers/library/DancingMovesListView.h"

#include "dancers/library/DancingMoveInfoScreenView.h"
#include "dancers/library/ICurrencyBar.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/ui/ViewSpawner.h"

namespace Marivel::GUI::DanceLibrary {

void DancingMovesListView::Setup(engine::Button* back, ICurrencyBar* currencies, DancingMoveInfoScreenView* infoScreen,
                                 Common::GUI::ViewSpawner* spawner) {
  backButton = back;
  topBarView = currencies;
  dancingMoveInfoScreenView = infoScreen;
  viewSpawner = spawner;
}

void DancingMovesListView::Show(const std::vector<DancingMoveInfoRecordPtr>& records) {
  BaseTargetViewer::Show(records);
  if (topBarView != nullptr) {
    topBarView->ShowCurrencies({ResourceType::SC, ResourceType::HC});
  }
  if (engine::Button* back = backButton.Get()) {
    back->OnClick().RemoveAllListeners();
    back->OnClick().AddListener([this] { BackButtonClicked.Invoke(); });
  }
  if (DancingMoveInfoScreenView* info = dancingMoveInfoScreenView.Get()) {
    // The page starts closed, so a fresh list isn't covered by the move opened last.
    info->Hide();
    infoBack = info->BackButtonClicked.Connect([this] {
      // Looked up again at press time, so a page destroyed meanwhile is skipped.
      if (DancingMoveInfoScreenView* shown = dancingMoveInfoScreenView.Get()) {
        shown->Hide();
      }
    });
  }
  // Clearing comes before the spawner check, so a missing spawner leaves an empty list instead of
  // stale items.
  ClearItemViews();
  Common::GUI::ViewSpawner* spawner = viewSpawner.Get();
  CHECK_OR_RETURN_VOID(spawner != nullptr);
  for (DancingMoveListItemView* item : spawner->Spawn<DancingMoveInfoRecordPtr, DancingMoveListItemView>(records)) {
    listItemViews.emplace_back(item);
    itemConnections.push_back(item->ButtonClicked.Connect([this](const DancingMoveInfoRecordPtr& record) {
      if (DancingMoveInfoScreenView* info = dancingMoveInfoScreenView.Get()) {
        info->Show(record);
      }
    }));
  }
}

void DancingMovesListView::Hide() {
  BaseTargetViewer::Hide();
  infoBack.Disconnect();
  ClearItemViews();
}

void DancingMovesListView::ClearItemViews() {
  itemConnections.clear();
  for (const auto& item : listItemViews) {
    if (!item) {
      continue;
    }
    // Items go back through the spawner that made them, and are destroyed directly only when it is
    // gone.
    if (Common::GUI::ViewSpawner* spawner = viewSpawner.Get()) {
      spawner->DestroyItem(item->gameObject());
    } else {
      engine::Object::Destroy(item->gameObject());
    }
  }
  listItemViews.clear();
}

void DancingMovesListView::OnDestroy() {
  itemConnections.clear();
  infoBack.Disconnect();
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::GUI::DanceLibrary
