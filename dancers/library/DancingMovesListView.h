/*
 * Declares a list view that keeps its spawned items and its subscriptions to them side by side, so
 * that both can be dropped together when the list is refilled or hidden.
 */
#pragma once

#include "dancers/library/DancingMoveListItemView.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseTargetViewer.h"

#include <vector>

namespace engine {
class Button;
}
namespace Common::GUI {
class ViewSpawner;
}

namespace Marivel::GUI::DanceLibrary {

class DancingMoveInfoScreenView;
class ICurrencyBar;

// The library's list of moves; a move's press opens its page over the list, the page's back
// button closes it again.
class DancingMovesListView : public Common::GUI::BaseTargetViewer<std::vector<DancingMoveInfoRecordPtr>> {
public:
  engine::Signal<> BackButtonClicked;

  void Setup(engine::Button* back, ICurrencyBar* currencies, DancingMoveInfoScreenView* infoScreen,
             Common::GUI::ViewSpawner* spawner);
  // Replaces the whole list; nothing is merged with the records shown before.
  void Show(const std::vector<DancingMoveInfoRecordPtr>& records) override;
  void Hide() override;

  // Refers to the live member, which Show and Hide empty, so copy it to keep the entries across
  // those calls.
  const std::vector<engine::Ref<DancingMoveListItemView>>& ItemViews() const { return listItemViews; }
  engine::Button* BackButton() const { return backButton.Get(); }

protected:
  void OnDestroy() override;

private:
  void ClearItemViews();

  engine::Ref<engine::Button> backButton;
  // A plain pointer, unlike the Refs around it: it can't tell that the bar was destroyed, so the
  // bar must outlive its use in Show.
  ICurrencyBar* topBarView = nullptr;
  engine::Ref<DancingMoveInfoScreenView> dancingMoveInfoScreenView;
  engine::Ref<Common::GUI::ViewSpawner> viewSpawner;
  std::vector<engine::Ref<DancingMoveListItemView>> listItemViews;
  std::vector<engine::Connection> itemConnections;
  engine::Connection infoBack;
};

} // namespace Marivel::GUI::DanceLibrary
