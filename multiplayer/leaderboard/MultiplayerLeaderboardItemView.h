#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/LoadingIcon.h"
#include "platform/playfab/client/SocialModels.h"
#include "progression/dancers/CharacterSaveData.h"

#include <map>
#include <string>
#include <vector>

namespace Marivel::Multiplayer {

// One leaderboard entry: position, name (a button to ask for friendship), score and the listed
// player's picked dancers, read from that player's public user data.
class MultiplayerLeaderboardItemView : public engine::Component {
public:
  static void BuildTemplate(engine::GameObject& root);

  void Show(const platform::playfab::PlayerLeaderboardEntry& entry);
  void Hide();

  // The picked dancers of the player's data: the "PlayerCharacters" records whose instance id is
  // one of the blank-separated "PlayerCurrentCharacters", in stored order. Empty when either key is
  // missing or unreadable.
  static std::vector<Social::SaveData::CharacterSaveData>
  PickedDancers(const std::map<std::string, std::string>& userData);

  engine::Text* PositionText() const { return positionText.Get(); }
  engine::Text* NameText() const { return nameText.Get(); }
  engine::Text* ScoreText() const { return scoreText.Get(); }
  engine::Button* NameButton() const { return nameButton.Get(); }
  engine::GameObject* DancersArea() const { return dancersArea.Get(); }
  int ShownDancers() const;

protected:
  void OnDestroy() override;

private:
  void ShowDancers(const std::vector<Social::SaveData::CharacterSaveData>& dancers);

  platform::playfab::PlayerLeaderboardEntry entry;
  engine::Ref<engine::Text> positionText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Button> nameButton;
  engine::Ref<engine::GameObject> dancersArea;
  engine::Ref<LoadingIcon> loadingIcon;
  int listener = -1;
};

} // namespace Marivel::Multiplayer
