#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/widgets/LoadingIcon.h"
#include "multiplayer/room/StickerView.h"
#include "progression/players/BasePlayer.h"

#include <functional>
#include <memory>
#include <string>

namespace Marivel::Multiplayer {

// One member's card in the lobby's strip: avatar, name, multiplayer score (a bot's is 0, shown
// after a short pretend wait) and, on the local player's own card outside Release builds, the
// sticker button.
class MultiplayerPlayerPreviewItem : public Common::GUI::BaseTargetViewer<std::shared_ptr<BasePlayer>> {
public:
  static constexpr const char* TEMPLATE = "Multiplayer/PlayerPreviewItem";
  static void BuildTemplate(engine::GameObject& root);
  static void RegisterTemplate();

  struct Parts {
    engine::Image* avatar = nullptr;
    engine::GameObject* dataGroup = nullptr;
    LoadingIcon* loadingIcon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::Button* stickerButton = nullptr;
    StickerView* stickerView = nullptr;
  };
  void SetParts(const Parts& value);
  // What the sticker button does (the strip opens the picker).
  void SetStickerHandler(std::function<void(MultiplayerPlayerPreviewItem&)> handler);

  void Show(const std::shared_ptr<BasePlayer>& member) override;
  void ShowScore(int score);
  const std::string& PlayerId() const { return playerId; }

  StickerView* Sticker() const { return stickerView.Get(); }
  engine::Button* StickerButton() const { return stickerButton.Get(); }
  engine::Text* ScoreText() const { return scoreText.Get(); }
  engine::Text* NameText() const { return nameText.Get(); }
  engine::GameObject* DataGroup() const { return dataGroup.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  bool IsLocalPlayer(const BasePlayer& member) const;

  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::GameObject> dataGroup;
  engine::Ref<LoadingIcon> loadingIcon;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Button> stickerButton;
  engine::Ref<StickerView> stickerView;
  std::function<void(MultiplayerPlayerPreviewItem&)> stickerHandler;
  bool stickerBound = false;
  std::string playerId;
};

} // namespace Marivel::Multiplayer
