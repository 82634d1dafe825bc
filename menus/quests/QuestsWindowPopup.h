#pragma once

#include "engine/core/Connection.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "foundation/dialogs/BaseDialogData.h"
#include "foundation/tables/QuestType.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/NewMarker.h"
#include "menus/quests/QuestView.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "menus/topbar/TopBarView.h"
#include "progression/quests/QuestModel.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Marivel {
class ClickPreventerPopup;
} // namespace Marivel

namespace Marivel::GUI {

// The quests in two tabs, regular and daily, with their progress; one finished quest or all of a
// tab are claimed here and the rewards shown. Its data is the live list of active quests: read
// again on every rebuild, so claimed quests drop out.
class QuestsWindowPopup : public BaseDialogData<std::function<std::vector<std::shared_ptr<QuestModel>>()>> {
public:
  using QuestPtr = std::shared_ptr<QuestModel>;
  using QuestType = Data::TableDatabase::Records::QuestType;

  // The active quests of the registered quests service, as the window reads them.
  static DataType ActiveQuests();

  struct Widgets {
    TopBarView* topBarView = nullptr;
    Common::GUI::ViewSpawner* questViewsSpawner = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* claimAllButton = nullptr;
    engine::GameObject* claimAllEnabledObject = nullptr;
    engine::GameObject* claimAllDisabledObject = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    std::array<engine::Toggle*, 2> tabButtons{};
    std::array<NewMarker*, 2> newMarkers{};
  };
  void SetWidgets(const Widgets& value);

  void SelectTab(QuestType type);
  QuestType CurrentTab() const { return currentTabType; }
  void OnClaimAllClicked();
  void OnBackClicked();
  // The quests of the current tab as rows, done ones first.
  std::vector<QuestPtr> TabQuests() const;
  std::vector<QuestView*> Rows() const;
  engine::Button* ClaimAllButton() const { return claimAllButton.Get(); }
  engine::Button* BackButton() const { return backButton.Get(); }
  engine::ScrollRect* Scroll() const { return scrollRect.Get(); }

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  std::vector<QuestPtr> DoneNotRewarded() const;
  void BuildRows();
  void RefreshNewMarkers();
  void RefreshClaimAllButton();
  void OnQuestClaimed(const QuestPtr& quest);
  void ShowReceivedItems(const std::vector<GameLevelReward>& rewards);
  void ListenToTutorials();
  void CloseBlocker();

  engine::Ref<TopBarView> topBarView;
  engine::Ref<Common::GUI::ViewSpawner> questViewsSpawner;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> claimAllButton;
  engine::Ref<engine::GameObject> claimAllEnabledObject;
  engine::Ref<engine::GameObject> claimAllDisabledObject;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::array<engine::Ref<engine::Toggle>, 2> tabButtons{};
  std::array<engine::Ref<NewMarker>, 2> newMarkers{};
  QuestType currentTabType = QuestType::Regular;
  std::vector<engine::Connection> rowConnections;
  engine::Connection tutorialListener;
  int tutorialRegistrations = 0;
  engine::Ref<ClickPreventerPopup> clickPreventerPopup;
  std::vector<engine::Ref<ReceivedItemsPopup>> receivedItemsPopups;
  bool claimingAll = false;
  bool selectingTab = false;
  engine::LifeToken life;
};

} // namespace Marivel::GUI
