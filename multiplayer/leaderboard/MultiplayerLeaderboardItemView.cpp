/*
 * Builds and fills one leaderboard row. Show writes the values of the entry at once, then requests
 * the player's user data; the answer goes through PickedDancers and ShowDancers, which turn it
 * into tiles. The loading icon stands in for the dancers area until that answer arrives. A row can
 * be given a new entry while a request is pending, so the stored `entry` tells whether an answer
 * still belongs here. Hide removes the click listener and deactivates the row.
 */
#include "multiplayer/leaderboard/MultiplayerLeaderboardItemView.h"

#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/serialization/JsonException.h"
#include "foundation/serialization/JsonSerializer.h"
#include "menus/market/EconomyLayout.h"
#include "progression/rewards/ItemsUtil.h"

#include <algorithm>
#include <sstream>

namespace Marivel::Multiplayer {

namespace {

// Side of a square tile: four of them with three gaps of 8 take 4 * 84 + 3 * 8 = 360 of the area's
// width of 420.
constexpr float DANCER_TILE = 84.0f;

// "{0:n0}": whole number with grouped thousands.
std::string Grouped(long long value) {
  // The sign is kept out of the digits, or -123456 would become "-,123,456". For 1234567 commas go
  // in from the right at 4 and then 1, giving "1,234,567"; the loop stops before 0, so 123 gets
  // none.
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) {
    digits.insert(static_cast<std::size_t>(i), ",");
  }
  return value < 0 ? "-" + digits : digits;
}

} // namespace

void MultiplayerLeaderboardItemView::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({1180.0f, 110.0f});
  root.AddComponent<engine::Image>()->SetSprite("MultiplayerMatch/LeaderboardRow");
  auto* view = root.AddComponent<MultiplayerLeaderboardItemView>();
  view->positionText = PopupLayout::Label(root, "Position", {-530.0f, 0.0f}, {100.0f, 80.0f}, 46.0f);
  engine::Text* name = nullptr;
  view->nameButton = PopupLayout::ButtonWithCaption(root, "NameButton", {-300.0f, 0.0f}, {320.0f, 80.0f}, &name);
  if (auto* image = view->nameButton->gameObject()->GetComponent<engine::Image>()) {
    image->SetSprite("MultiplayerMatch/LeaderboardName");
  }
  view->nameText = name;
  engine::RectTransform* dancers = PopupLayout::Rect(root, "Dancers", {120.0f, 0.0f}, {420.0f, 96.0f});
  auto* layout = dancers->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(8.0f);
  view->dancersArea = dancers->gameObject();
  // Placed at the same spot as the dancers area; Show has one of the two active at a time.
  view->loadingIcon = EconomyLayout::Spinner(root, "Loading", {120.0f, 0.0f}, 64.0f);
  view->scoreText = PopupLayout::Label(root, "Score", {460.0f, 0.0f}, {240.0f, 70.0f}, 40.0f);
}

void MultiplayerLeaderboardItemView::Show(const platform::playfab::PlayerLeaderboardEntry& value) {
  entry = value;
  gameObject()->SetActive(true);
  // Positions count from 0, so the first player is shown as place 1.
  if (engine::Text* text = positionText.Get()) text->SetText(StringExtensions::PadZero(entry.Position + 1));
  if (engine::Text* text = scoreText.Get()) text->SetText(Grouped(entry.StatValue));
  if (engine::Text* text = nameText.Get()) text->SetText(entry.DisplayName);
  if (engine::Button* button = nameButton.Get()) {
    // Removes just this view's own listener from an earlier Show, or a click would start the
    // friend request for the previous player too.
    if (listener >= 0) button->OnClick().RemoveListener(listener);
    const std::string id = entry.PlayFabId;
    const std::string name = entry.DisplayName;
    listener = button->OnClick().AddListener([id, name] {
      if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
        dialogs->StartFriendRequestFlow(id, name);
      }
    });
  }
  // Takes away the tiles of the previous player before the new data is asked for.
  ShowDancers({});
  if (engine::GameObject* area = dancersArea.Get()) area->SetActive(false);
  if (LoadingIcon* icon = loadingIcon.Get()) {
    icon->gameObject()->SetActive(true);
    icon->Animate();
  }
  engine::Ref<MultiplayerLeaderboardItemView> self(this);
  const std::string shownId = entry.PlayFabId;
  PlayFabUserManager::GetUserData(
      [self, shownId](const PlayFabUserManager::UserData& data) {
        MultiplayerLeaderboardItemView* view = self.Get();
        // If the row went from player A to player B, A's late answer is dropped here and B's own
        // answer ends the loading.
        if (view == nullptr || view->entry.PlayFabId != shownId) {
          return; // the row shows someone else by now
        }
        std::map<std::string, std::string> values;
        for (const auto& [key, record] : data) values[key] = record.Value;
        if (LoadingIcon* icon = view->loadingIcon.Get()) {
          icon->StopAnimating();
          icon->gameObject()->SetActive(false);
        }
        if (engine::GameObject* area = view->dancersArea.Get()) area->SetActive(true);
        view->ShowDancers(PickedDancers(values));
      },
      entry.PlayFabId);
}

std::vector<Social::SaveData::CharacterSaveData>
MultiplayerLeaderboardItemView::PickedDancers(const std::map<std::string, std::string>& userData) {
  const auto picked = userData.find(PlayFabUserManager::PLAYER_CURRENT_CHARACTERS);
  const auto all = userData.find(PlayFabUserManager::PLAYER_CHARACTERS);
  if (picked == userData.end() || all == userData.end()) {
    return {};
  }
  std::vector<std::string> ids;
  std::istringstream words(picked->second);
  // Extraction skips runs of blanks, so an empty value yields no ids and thus no dancers.
  for (std::string id; words >> id;) ids.push_back(id);
  std::vector<Social::SaveData::CharacterSaveData> characters;
  try {
    characters = Common::Serialization::JsonSerializer::Deserialize<std::vector<Social::SaveData::CharacterSaveData>>(
        all->second);
  } catch (const Common::Serialization::JsonException& error) {
    // Another player's data: unreadable records show no dancers.
    engine::Debug::LogWarning(std::string("MultiplayerLeaderboardItemView: unreadable dancers: ") + error.what());
    return {};
  }
  // With picked ids "a1 c3" and stored records a1, b2 and c3, this erases b2. A picked id without
  // a record has no effect.
  std::erase_if(characters, [&ids](const Social::SaveData::CharacterSaveData& c) {
    return std::find(ids.begin(), ids.end(), c.InstanceId) == ids.end();
  });
  return characters;
}

void MultiplayerLeaderboardItemView::ShowDancers(const std::vector<Social::SaveData::CharacterSaveData>& dancers) {
  engine::GameObject* area = dancersArea.Get();
  if (area == nullptr) return;
  while (area->ChildCount() > 0) {
    engine::GameObject* child = area->GetChild(0);
    // Detaching lowers ChildCount at once, so the loop ends and ShownDancers is right even if
    // Destroy acts later.
    child->SetParent(nullptr);
    engine::Object::Destroy(child);
  }
  for (std::size_t i = 0; i < dancers.size(); ++i) {
    std::string name;
    std::string icon;
    ItemsUtil::GetNameAndIconAddressable(dancers[i].Id, name, icon);
    engine::RectTransform* tile =
        PopupLayout::Rect(*area, "Dancer_" + std::to_string(i), {0.0f, 0.0f}, {DANCER_TILE, DANCER_TILE});
    auto* image = tile->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(icon.empty() ? "MultiplayerMatch/RankingAvatar" : icon);
    engine::Text* level = PopupLayout::Label(*tile->gameObject(), "Level", {0.0f, -30.0f}, {DANCER_TILE, 30.0f}, 22.0f);
    level->SetText(std::to_string(dancers[i].Level));
  }
}

// Counts the children of the area, which ShowDancers keeps to one tile for each dancer; 0 while
// the data is loading.
int MultiplayerLeaderboardItemView::ShownDancers() const {
  engine::GameObject* area = dancersArea.Get();
  return area != nullptr ? area->ChildCount() : 0;
}

void MultiplayerLeaderboardItemView::Hide() {
  if (engine::Button* button = nameButton.Get(); button != nullptr && listener >= 0) {
    button->OnClick().RemoveListener(listener);
  }
  // Marks the listener as removed, so the Hide in OnDestroy does not remove it a second time.
  listener = -1;
  gameObject()->SetActive(false);
}

void MultiplayerLeaderboardItemView::OnDestroy() { Hide(); }

} // namespace Marivel::Multiplayer
