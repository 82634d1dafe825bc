/*
 * Drives the choice of the starting dancer, from the opening camera move to the load of the first
 * level. Awake wires the scene and waits for the pair of avatars; their readiness starts the
 * camera blend, and its end fades in the UI and opens swipes, at once or after a tutorial. Swipes,
 * the toggle button, portraits and clicks on a dancer all end in TurnTo, whose tweens only change
 * angles, while Update places the dancers from them every frame. Delayed callbacks check the life
 * token before touching the menu.
 */
#include "character_menu/creation/CharacterCreationMenu.h"

#include "backend/user/PlayFabUserManager.h"
#include "character_menu/creation/DancerShardAndGenderView.h"
#include "dancers/views/CharactersPairView.h"
#include "dancers/views/PlayerAvatarCharacter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/helpers/TransformExtension.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/WarningPopupView.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/chapters/ChaptersMenu.h"
#include "menus/loading/SceneLoadingView.h"
#include "platform/avatar/DynamicAvatar.h"
#include "platform/rx/MainThreadScheduler.h"
#include "platform/tween/Tweens.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/dancers/Character.h"
#include "progression/levels/GameLevel.h"

#include <cmath>

namespace Marivel::CharacterCreation {

using Common::Container::ContainerManager;
using Common::EventsSystem::EventHolder;

namespace {

// How far the dancers stand from the platform's middle, as a share of the stage's width, and the
// turn that keeps them apart on screen.
constexpr float PlatformRadius = 0.22f;
constexpr float PlatformOffsetDegrees = 40.0f;
constexpr float Pi = 3.14159265f;

void PlaySound(const char* name) {
  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay, std::string(name));
}

// The shortest turn from `from` to `to`, in degrees (-180..180].
float ShortestTurn(float from, float to) {
  // fmod keeps the sign of the difference and leaves it within one full turn, so a single
  // correction is enough. From 350 to 10 the difference is -340, which becomes 20. A half turn
  // comes out as +180 in both directions: 0 to 180 and 180 to 0.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) {
    delta -= 360.0f;
  } else if (delta <= -180.0f) {
    delta += 360.0f;
  }
  return delta;
}

} // namespace

// Static and free of menu state: it works through the application object, the levels database and
// the account. Each early exit opens the main menu before any stage setting has been written, so a
// failed start leaves no half-set stage.
void CharacterCreationMenu::LoadFirstLevel() {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  const auto& chapters = LevelsDatabase::StoryChapters();
  // The emptiness checks must stay ahead of the front() calls below, which are undefined on an
  // empty container.
  if (app == nullptr || chapters.empty() || chapters.front().LevelsIds.empty()) {
    engine::Debug::LogError(
        "CharacterCreationMenu: no first story level (were the chapters loaded?); opening the main menu");
    Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::MainMenu, 0, true, false);
    return;
  }
  const auto first = LevelsDatabase::GetLevelById(chapters.front().LevelsIds.front());
  if (first == nullptr) {
    engine::Debug::LogError("CharacterCreationMenu: the first story level " +
                            std::to_string(chapters.front().LevelsIds.front()) +
                            " is not in the levels database; opening the main menu");
    Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::MainMenu, 0, true, false);
    return;
  }
  // The same stand-in as the chapters menu's: the family's tutorial level, or the first tutorial
  // level when the family has none.
  bool isTutorial = false;
  const auto played = MainMenu::ChaptersMenu::CheckLevelForTutorial(first, isTutorial);
  // SelectedStageId keeps the story level while StageId and DanceScene take the level that is
  // really played. The two ids differ when a tutorial level stands in.
  app->SelectedStageId = first->Id;
  app->IsTutorialMode = isTutorial;
  app->StageId = played->Id;
  app->DanceScene = played->Scene;
  if (const auto account = app->PlayerAccountAs<PlayerAccount>()) {
    account->ConsumeCurrentBuffs();
    // A new account has picked no team yet: its first dancers dance.
    if (account->CurrentCharacters.empty()) {
      std::vector<std::string> ids;
      for (const auto& dancer : account->GetStrongestCouple()) {
        ids.push_back(dancer->InstanceId);
      }
      if (!ids.empty()) {
        account->SetCurrentCharacters(ids);
      }
    }
  }
  app->CurrentGameMode = GameMode::Story;
  Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::GameInstaller, 0, true, false);
}

// Gives null for a sex other than male or female, which is also logged, and when the scene has no
// pair view. TurnTo uses this as its test for whether a turn is possible.
Dancers::PlayerAvatarCharacter* CharacterCreationMenu::AvatarOf(Sexes sex) const {
  if (sex != Sexes::Male && sex != Sexes::Female) {
    engine::Debug::LogError("CharacterCreationMenu: no dancer of the sex " + Common::EnumName(sex), this);
    return nullptr;
  }
  return scene.pairView != nullptr ? scene.pairView->Avatar(sex) : nullptr;
}

Sexes CharacterCreationMenu::SelectedSex() const { return selectedCharacter; }

void CharacterCreationMenu::Awake() {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  if (scene.canvas != nullptr && app != nullptr && app->UICamera() != nullptr) {
    scene.canvas->SetWorldCamera(app->UICamera());
  }
  player = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  tutorialManager = ContainerManager::Find<Tutorial::TutorialManager>();
  if (scene.acceptButton != nullptr) {
    acceptListener = scene.acceptButton->OnClick().AddListener([this] { OnAcceptClicked(); });
  }
  if (scene.pairView != nullptr) {
    // Ready once both dancers are built, however many dancers the account owns.
    pairReady = scene.pairView->OnPairInitializedEvent.Connect([this] { OnAvatarsReady(); });
    avatarClicks = scene.pairView->OnCharacterClickedEvent.Connect([this](Sexes sex) { TurnTo(sex); });
    if (player != nullptr) {
      scene.pairView->Show(player, player->Characters);
    }
    for (Sexes sex : {Sexes::Female, Sexes::Male}) {
      Dancers::PlayerAvatarCharacter* avatar = scene.pairView->Avatar(sex);
      engine::RectTransform* spot = sex == Sexes::Female ? scene.femaleSpot : scene.maleSpot;
      if (avatar != nullptr && avatar->Avatar() != nullptr && spot != nullptr) {
        avatar->Avatar()->SetFrame(spot, 0.5f);
      }
    }
  }
  // Selection and angle have to start in agreement: the platform begins at the female rotation, so
  // the first TurnTo has a correct angle to start from.
  selectedCharacter = Sexes::Female;
  platformAngle = femalePlatformRotation.y;
  if (scene.toggleCharacterButton != nullptr) {
    toggleListener = scene.toggleCharacterButton->OnClick().AddListener([this] { ToggleCharacter(); });
  }
  // Transparent and inactive until OnCameraBlended, which activates the group and fades it in from
  // this zero alpha.
  if (scene.uiCanvasGroup != nullptr) {
    scene.uiCanvasGroup->SetAlpha(0.0f);
    scene.uiCanvasGroup->gameObject()->SetActive(false);
  }
  if (scene.portraitsSpawner != nullptr && player != nullptr) {
    std::vector<std::shared_ptr<CharacterInventoryItem>> items;
    for (const auto& dancer : player->Characters) {
      // Dancers without a catalog record get no portrait, so there may be fewer portraits than
      // dancers.
      if (dancer != nullptr && dancer->GetCharacterRecord() != nullptr) {
        items.push_back(dancer->GetCharacterRecord());
      }
    }
    dancerAvatars =
        scene.portraitsSpawner->Spawn<std::shared_ptr<CharacterInventoryItem>, GUI::DancerShardAndGenderView>(items);
    for (GUI::DancerShardAndGenderView* portrait : dancerAvatars) {
      portraitClicks.push_back(portrait->ButtonClicked.Connect([this](Sexes sex) { TurnTo(sex); }));
    }
  }
  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::MusicPlay, std::string(MUSIC), false);
  // Swipes stay closed until the camera blend ends or, when tutorial 4 is shown, until that is
  // completed.
  isBlockedByTutorial = true;
  PlaceDancers();
}

// Creates an empty object beside the dancer, at its "Position" child if it has one and otherwise
// at the dancer itself. Without an avatar the holder goes under the menu's own object and keeps
// its initial position.
engine::GameObject* CharacterCreationMenu::MakeHolder(const char* name, Dancers::PlayerAvatarCharacter* avatar) {
  engine::GameObject* dancer = avatar != nullptr ? avatar->gameObject() : nullptr;
  engine::GameObject* parent = dancer != nullptr && dancer->transform()->ParentTransform() != nullptr
                                   ? dancer->transform()->ParentTransform()->gameObject()
                                   : gameObject();
  engine::GameObject* holder = engine::GameObject::Create(name, parent);
  if (dancer != nullptr) {
    if (engine::Transform* position = TransformExtension::FindChildByRecursive(*dancer->transform(), "Position")) {
      holder->transform()->SetPosition(position->Position());
    } else {
      holder->transform()->SetPosition(dancer->transform()->Position());
    }
  }
  // The dancers are drawn flat from the front, so they stay where they are; the holder carries the
  // turn the dancers make about their own axes while the platform turns.
  return holder;
}

void CharacterCreationMenu::OnAvatarsReady() {
  // The opening runs once; a second signal would create another pair of holders and schedule the
  // blend callback again.
  if (avatarsReady) {
    return;
  }
  avatarsReady = true;
  pairReady = {};
  malePivotParent = MakeHolder("MalePivotParent", AvatarOf(Sexes::Male));
  femalePivotParent = MakeHolder("FemalePivotParent", AvatarOf(Sexes::Female));
  if (const auto loading = ContainerManager::Find<MainMenu::SceneLoadingView>()) {
    loading->Hide();
  }
  // The opening camera move: the second camera outranks the first, so the brain blends to it; the
  // choice opens once the blend has had its time, whatever the game's time scale.
  float blendTime = 0.0f;
  if (scene.firstBlendCamera != nullptr && scene.secondBlendCamera != nullptr) {
    scene.secondBlendCamera->SetPriority(scene.firstBlendCamera->Priority() + 1);
  }
  if (scene.cameraBrain != nullptr) {
    const platform::vcam::CameraBlendDefinition& blend = scene.cameraBrain->DefaultBlend();
    // A cut takes no time, so it counts as zero, as does a missing brain; the next stage is still
    // reached through the scheduler.
    blendTime = blend.IsCut() ? 0.0f : blend.time;
  }
  // The menu can be destroyed during the wait, so the callback asks the watcher before it uses
  // this.
  const auto watch = life.Watcher();
  platform::rx::MainThreadScheduler::Schedule(
      blendTime,
      [this, watch] {
        if (watch.Alive()) {
          OnCameraBlended();
        }
      },
      platform::rx::TimeKind::Realtime);
}

void CharacterCreationMenu::OnCameraBlended() {
  if (engine::CanvasGroup* group = scene.uiCanvasGroup) {
    group->gameObject()->SetActive(true);
    // The fade can outlive the group, so both callbacks go through the reference. Once the group
    // is gone the getter answers 1, the end value, and the setter does nothing.
    engine::Ref<engine::CanvasGroup> ref(group);
    platform::tween::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 1.0f; },
                                       [ref](float alpha) {
                                         if (ref) {
                                           ref->SetAlpha(alpha);
                                         }
                                       },
                                       1.0f, uiFadeDuration)
        ->SetTarget(group);
  }
  // When tutorial 4 is shown, the method returns with swipes still blocked, and
  // OnTutorialCompleted opens them. Otherwise they open right here.
  if (tutorialManager != nullptr && tutorialManager->ShowTutorial(4)) {
    const auto watch = life.Watcher();
    tutorialListener = tutorialManager->TutorialCompleted.Connect([this, watch](int id) {
      if (watch.Alive()) {
        OnTutorialCompleted(id);
      }
    });
    return;
  }
  // Input opens from the pointer's current place, so a release whose press came before this moment
  // is not measured against an old position.
  startDragPosition = engine::Input::PointerPosition();
  isBlockedByTutorial = false;
}

// Carries the tutorial chain on: completing 4 opens swipes and shows 5, and completing 5 shows 6.
// It listens again only if 5 was really shown.
void CharacterCreationMenu::OnTutorialCompleted(int id) {
  // Ended before the branches, because the one for 4 stores a new connection in the same field;
  // clearing it afterwards would drop that one.
  tutorialListener = {};
  if (tutorialManager == nullptr) {
    return;
  }
  if (id == 5) {
    tutorialManager->ShowTutorial(6);
  } else if (id == 4) {
    startDragPosition = engine::Input::PointerPosition();
    isBlockedByTutorial = false;
    if (tutorialManager->ShowTutorial(5)) {
      const auto watch = life.Watcher();
      tutorialListener = tutorialManager->TutorialCompleted.Connect([this, watch](int next) {
        if (watch.Alive()) {
          OnTutorialCompleted(next);
        }
      });
    }
  }
}

void CharacterCreationMenu::Update() {
  // Runs before the block check, so the dancers follow the platform's angle even while swipes are
  // closed.
  PlaceDancers();
  if (isBlockedByTutorial) {
    return;
  }
  if (engine::Input::GetPointerDown()) {
    startDragPosition = engine::Input::PointerPosition();
  }
  if (engine::Input::GetPointerUp()) {
    // Only the horizontal distance counts, in either direction. With the default threshold of 70 a
    // drag of 80 toggles, while one of exactly 70 does not.
    const float travel = std::fabs(engine::Input::PointerPosition().x - startDragPosition.x);
    if (travel > swipeThreshold) {
      ToggleCharacter();
    }
  }
}

// Derives the whole layout from platformAngle and the selection, so it can run at any time and
// needs no earlier frame. The dancers stand half a turn apart, which puts one in front whenever
// the other is behind.
void CharacterCreationMenu::PlaceDancers() {
  // Each dancer stands on the platform's rim; the one nearer the front is drawn larger and last.
  const auto place = [this](engine::RectTransform* spot, float degrees) -> float {
    // At platform angle 0 the female is at 40 degrees: depth is about 0.77, the horizontal anchor
    // about 0.64 and the scale about 0.95. The male, at 220 degrees, gets about -0.77, 0.36 and
    // 0.61. At 180 they trade places.
    const float radians = (degrees + PlatformOffsetDegrees) * Pi / 180.0f;
    const float depth = std::cos(radians);
    if (spot != nullptr) {
      spot->SetAnchors({0.5f + PlatformRadius * std::sin(radians), 0.0f},
                       {0.5f + PlatformRadius * std::sin(radians), 1.0f});
      // Depth runs from -1 to 1, so the scale stays between 0.56 at the back and 1 at the front.
      const float scale = 0.78f + 0.22f * depth;
      spot->transform()->SetLocalScale({scale, scale, 1.0f});
    }
    return depth;
  };
  const float female = place(scene.femaleSpot, -platformAngle);
  const float male = place(scene.maleSpot, 180.0f - platformAngle);
  engine::RectTransform* front = female >= male ? scene.femaleSpot : scene.maleSpot;
  if (front != nullptr) {
    // Later siblings are drawn over earlier ones, so the front dancer covers the other where they
    // overlap. On equal depth the female goes in front.
    front->gameObject()->SetAsLastSibling();
  }
  if (scene.spotlight != nullptr && scene.femaleSpot != nullptr && scene.maleSpot != nullptr) {
    // The light follows the selection, not the depth: it moves to the newly chosen dancer as soon
    // as a turn starts and travels with that spot. Both anchors were set by place above.
    const engine::RectTransform* selected = selectedCharacter == Sexes::Male ? scene.maleSpot : scene.femaleSpot;
    scene.spotlight->SetAnchors({selected->AnchorMin().x, 0.0f}, {selected->AnchorMin().x, 0.0f});
  }
  if (scene.charactersRotationPivot != nullptr) {
    scene.charactersRotationPivot->SetLocalEulerAngles({0.0f, platformAngle, 0.0f});
  }
}

void CharacterCreationMenu::ToggleCharacter() {
  TurnTo(selectedCharacter == Sexes::Male ? Sexes::Female : Sexes::Male);
  // Swipes and the toggle button come through here and complete tutorial 5; portraits and clicks
  // on a dancer call TurnTo directly and do not.
  if (tutorialManager != nullptr) {
    tutorialManager->CompleteTutorial(5);
  }
}

// Asking for the dancer already selected, or for one without an avatar, changes nothing and leaves
// a running turn alone.
void CharacterCreationMenu::TurnTo(Sexes sex) {
  if (AvatarOf(sex) == nullptr || sex == selectedCharacter) {
    return;
  }
  const float target = (sex == Sexes::Male ? malePlatformRotation : femalePlatformRotation).y;
  // Two live tweens would both write platformAngle, so the old one is stopped before the new one
  // starts from the angle reached.
  if (platformTurn) {
    platformTurn->Kill();
  }
  // The end is relative to the present angle and may leave the 0 to 360 range: from 180 to the
  // female's 0 it is 360. Reversed at 90 on the way to 180, it is 0. Sine and cosine in
  // PlaceDancers make the extra turns harmless.
  const float to = platformAngle + ShortestTurn(platformAngle, target);
  platformTurn = platform::tween::Tweens::To<float>(
      [this] { return platformAngle; }, [this](float value) { platformAngle = value; }, to, platformRotationSpeed);
  platformTurn->SetTarget(this);
  if (characterRotator) {
    characterRotator->Kill();
  }
  // The dancers turn about their own axes while the platform turns; the tween starts from the
  // angle the holders show now, so a second turn carries on from where the first one stopped.
  engine::Ref<engine::GameObject> male = malePivotParent;
  engine::Ref<engine::GameObject> female = femalePivotParent;
  characterRotator =
      platform::tween::Tweens::To<float>([this] { return holderAngle; },
                                         [this, male, female](float value) {
                                           holderAngle = value;
                                           for (const auto& holder : {male, female}) {
                                             if (holder) {
                                               holder->transform()->SetLocalEulerAngles({0.0f, value, 0.0f});
                                             }
                                           }
                                         },
                                         target, platformRotationSpeed);
  characterRotator->SetTarget(this);
  // Changed at the start of the turn, not at its end, so a toggle during the turn goes back and an
  // accept takes the dancer being turned to.
  selectedCharacter = sex;
}

void CharacterCreationMenu::OnAcceptClicked() {
  // One save per scene: a second press while the first is on its way does nothing.
  if (saving || player == nullptr) {
    return;
  }
  // Stays set after a successful save, since the scene is about to change; only the failure
  // callback clears it.
  saving = true;
  if (tutorialManager != nullptr) {
    tutorialManager->CompleteTutorial(7);
  }
  if (scene.acceptButton != nullptr) {
    scene.acceptButton->SetInteractable(false);
  }
  // Sex and name are written to the account before the save call below.
  player->SetSex(selectedCharacter == Sexes::Male ? Sexes::Male : Sexes::Female);
  player->SetPlayerName(PLAYER_NAME);
  PlaySound("click1");
  const auto watch = life.Watcher();
  // The steps are chained: the save, then the refresh of the current characters, then the
  // tutorials' commit, then the first level. The commit is outside the life check and so happens
  // even if the menu is gone by then; loading the level needs the menu alive.
  PlayFabUserManager::SaveNewlyCreatedAccount(
      [watch] {
        PlayFabUserManager::RefreshUserCurrentCharacters([watch] {
          if (const auto tutorials = ContainerManager::Find<Tutorial::TutorialManager>()) {
            tutorials->CommitTutorials();
          }
          if (watch.Alive()) {
            LoadFirstLevel();
          }
        });
      },
      [this, watch] {
        if (!watch.Alive()) {
          return;
        }
        engine::Debug::LogWarning("CharacterCreationMenu: the new account was not saved; accept is open again", this);
        // Both locks set above are released together, so the player can press accept again.
        saving = false;
        if (scene.acceptButton != nullptr) {
          scene.acceptButton->SetInteractable(true);
        }
        // A refused name has its own warning already; any other failure gets this one.
        const auto dialogs = ContainerManager::Find<DialogManager>();
        if (dialogs != nullptr && dialogs->GetDialog<WarningPopupView>() == nullptr) {
          using Localization::LocalizationManager;
          dialogs->OpenWarningPopupView(
              LocalizationManager::GetLocalizedString("CHARACTER_CREATION_SAVE_FAILED_TITLE"),
              LocalizationManager::GetLocalizedString("CHARACTER_CREATION_SAVE_FAILED_MESSAGE"), true, true);
        }
      });
}

void CharacterCreationMenu::OnDestroy() {
  // Comes first, so that a pending blend, tutorial or save callback finds the menu no longer
  // alive.
  life.Invalidate();
  // The tweens read and write this menu's angles, so they must not run on after it.
  if (platformTurn) {
    platformTurn->Kill();
  }
  if (characterRotator) {
    characterRotator->Kill();
  }
  portraitClicks.clear();
  avatarClicks = {};
  pairReady = {};
  tutorialListener = {};
  // The buttons belong to the scene and their callbacks capture this, so each is removed by the id
  // kept in Awake, leaving other listeners in place.
  if (scene.toggleCharacterButton != nullptr) {
    scene.toggleCharacterButton->OnClick().RemoveListener(toggleListener);
  }
  if (scene.acceptButton != nullptr) {
    scene.acceptButton->OnClick().RemoveListener(acceptListener);
  }
}

} // namespace Marivel::CharacterCreation
