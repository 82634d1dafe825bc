#pragma once

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tables/Sexes.h"
#include "foundation/ui/ViewSpawner.h"
#include "platform/tween/Tweener.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

#include <memory>
#include <vector>

namespace Marivel {
class PlayerAccount;
class GameLevel;
namespace Tutorial {
class TutorialManager;
}
namespace Dancers {
class CharactersPairView;
class PlayerAvatarCharacter;
} // namespace Dancers
} // namespace Marivel

namespace Marivel::GUI {
class DancerShardAndGenderView;
}

namespace Marivel::CharacterCreation {

// A new account's first scene: its female and male starting dancers stand on a turning platform;
// the player turns it by a swipe, the toggle button or a portrait and accepts the dancer in front.
// Accepting fixes the sex, names the player, saves the account and starts the first story level.
class CharacterCreationMenu : public engine::Component {
public:
  static constexpr const char* MUSIC = "Teamwork_for_Multiplayer";
  static constexpr const char* PLAYER_NAME = "Dancer";

  // The first story level set up and loaded, or the tutorial level the chapters menu would play
  // in its place.
  static void LoadFirstLevel();

  struct Scene {
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* uiCanvasGroup = nullptr;
    engine::Button* toggleCharacterButton = nullptr;
    engine::Button* acceptButton = nullptr;
    Common::GUI::ViewSpawner* portraitsSpawner = nullptr;
    Dancers::CharactersPairView* pairView = nullptr;
    engine::Transform* charactersRotationPivot = nullptr;
    // Where the female and the male dancer stand; the platform's turn moves and scales them.
    engine::RectTransform* femaleSpot = nullptr;
    engine::RectTransform* maleSpot = nullptr;
    engine::RectTransform* spotlight = nullptr;
    // The opening move: the brain blends from the first camera to the second.
    platform::vcam::CameraBrain* cameraBrain = nullptr;
    platform::vcam::VirtualCamera* firstBlendCamera = nullptr;
    platform::vcam::VirtualCamera* secondBlendCamera = nullptr;
  };
  void Setup(const Scene& value) { scene = value; }

  float platformRotationSpeed = 0.6f;
  float uiFadeDuration = 1.0f;
  float swipeThreshold = 70.0f;
  engine::Vector3 malePlatformRotation{0.0f, 180.0f, 0.0f};
  engine::Vector3 femalePlatformRotation{0.0f, 0.0f, 0.0f};

  Sexes SelectedSex() const;
  float PlatformAngle() const { return platformAngle; }
  bool IsBlockedByTutorial() const { return isBlockedByTutorial; }
  bool AvatarsReady() const { return avatarsReady; }
  void ToggleCharacter();
  void TurnTo(Sexes sex);
  void OnAcceptClicked();

protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

private:
  void OnAvatarsReady();
  void OnCameraBlended();
  void OnTutorialCompleted(int id);
  void PlaceDancers();
  Dancers::PlayerAvatarCharacter* AvatarOf(Sexes sex) const;
  engine::GameObject* MakeHolder(const char* name, Dancers::PlayerAvatarCharacter* avatar);

  Scene scene;
  std::shared_ptr<PlayerAccount> player;
  std::shared_ptr<Tutorial::TutorialManager> tutorialManager;
  Sexes selectedCharacter = Sexes::Female;
  std::vector<GUI::DancerShardAndGenderView*> dancerAvatars;
  bool isBlockedByTutorial = true;
  bool avatarsReady = false;
  bool saving = false;
  platform::tween::TweenerPtr<float> characterRotator;
  platform::tween::TweenerPtr<float> platformTurn;
  // The platform's turn about the vertical axis, in degrees; the pivot shows it.
  float platformAngle = 0.0f;
  // The holders' turn, in degrees: the tween reads the angle it writes.
  float holderAngle = 0.0f;
  engine::Ref<engine::GameObject> malePivotParent;
  engine::Ref<engine::GameObject> femalePivotParent;
  engine::Vector2 startDragPosition{};
  engine::Connection pairReady;
  engine::Connection tutorialListener;
  std::vector<engine::Connection> portraitClicks;
  engine::Connection avatarClicks;
  int toggleListener = 0;
  int acceptListener = 0;
  engine::LifeToken life;
};

} // namespace Marivel::CharacterCreation
