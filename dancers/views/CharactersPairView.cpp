/*
 * Shows a team as two avatars in fixed places and joins their separate builds into one event.
 * Build makes the avatars from a registered template and passes them to Setup; Show then picks a
 * character for each place, starts its avatar and waits for its signal. When the last one reports,
 * the stored name-plate and ready settings go on the main avatar before listeners hear that the
 * pair is done. Show can be called again for another team.
 */
#include "dancers/views/CharactersPairView.h"

#include "dancers/views/DancerAnimators.h"
#include "engine/render/TextMesh.h"
#include "dancers/views/PlayerAvatarCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "foundation/popups/ClickListener.h"
#include "platform/avatar/DynamicAvatar.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"
#include "progression/players/BasePlayer.h"

namespace Marivel::Dancers {
namespace {

// These index the arrays of two and must match the order in which Show fills the avatars list.
constexpr std::size_t FEMALE = 0;
constexpr std::size_t MALE = 1;
// Where the two stand inside their rectangle, as shares of its width.
constexpr float FEMALE_PLACE = 0.32f;
// The two shares lie evenly about the middle: a frame 1000 wide puts the dancers at 320 and 680.
constexpr float MALE_PLACE = 0.68f;

// A character without a record or custom data counts as None, and Show then gives it no place.
Sexes SexOf(const Marivel::Character& character) {
  const auto record = character.GetCharacterRecord();
  return record != nullptr && record->CustomData() != nullptr ? record->CustomData()->Sex : Sexes::None;
}

} // namespace

void CharactersPairView::RegisterTemplates() {
  if (engine::TemplateRegistry::Has(AVATAR_TEMPLATE)) {
    return;
  }
  engine::TemplateRegistry::Register(AVATAR_TEMPLATE, [](engine::GameObject& root) {
    engine::GameObject* bodyObject = engine::GameObject::Create("Avatar", &root);
    auto* animator = bodyObject->AddComponent<engine::Animator>();
    auto* body = bodyObject->AddComponent<platform::avatar::DynamicAvatar>();
    body->SetAnimator(animator);
    for (DanceType type : {DanceType::RockNRoll, DanceType::HipHop, DanceType::Latino}) {
      body->AddClips(DancerAnimators::Clips(type));
    }
    engine::GameObject* plateObject = engine::GameObject::Create("NamePlate", &root);
    auto* plate = plateObject->AddComponent<engine::TextMesh>();
    engine::GameObject* effects = engine::GameObject::Create("Effects", &root);
    engine::GameObject* marker = engine::GameObject::Create("ReadyMarker", &root);
    auto* view = root.AddComponent<PlayerAvatarCharacter>();
    view->Setup(body, plateObject->transform(), plate, effects->transform());
    view->SetReadyInLobbyMarker(marker);
    // Goes on the body's object, not the root, because Build looks for it there.
    bodyObject->AddComponent<ClickListener>();
  });
}

CharactersPairView* CharactersPairView::Build(engine::RectTransform& frame) {
  RegisterTemplates();
  auto* pair = frame.gameObject()->AddComponent<CharactersPairView>();
  std::array<PlayerAvatarCharacter*, 2> views{};
  std::array<ClickListener*, 2> clicks{};
  for (std::size_t i = 0; i < 2; ++i) {
    views[i] = engine::TemplateRegistry::Instantiate<PlayerAvatarCharacter>(AVATAR_TEMPLATE, frame.gameObject());
    if (views[i] == nullptr) {
      // Setup has not run on this pair, so its references stay empty and Show skips both places.
      return pair;
    }
    views[i]->Avatar()->SetFrame(&frame, i == FEMALE ? FEMALE_PLACE : MALE_PLACE);
    clicks[i] = views[i]->Avatar()->gameObject()->GetComponent<ClickListener>();
  }
  pair->Setup(views[FEMALE], views[MALE], clicks[FEMALE], clicks[MALE]);
  return pair;
}

void CharactersPairView::Setup(PlayerAvatarCharacter* female, PlayerAvatarCharacter* male, ClickListener* femaleClicks,
                               ClickListener* maleClicks) {
  femaleAvatarCharacter = female;
  maleAvatarCharacter = male;
  femaleClickListener = femaleClicks;
  maleClickListener = maleClicks;
}

PlayerAvatarCharacter* CharactersPairView::Avatar(Sexes sex) const {
  return sex == Sexes::Female ? femaleAvatarCharacter.Get() : maleAvatarCharacter.Get();
}

PlayerAvatarCharacter* CharactersPairView::MainAvatar() const {
  // With no player, or one whose sex is not Female, the male avatar is the main one.
  return player != nullptr && player->Sex() == Sexes::Female ? femaleAvatarCharacter.Get() : maleAvatarCharacter.Get();
}

void CharactersPairView::Show(const std::shared_ptr<BasePlayer>& shown,
                              const std::vector<std::shared_ptr<Marivel::Character>>& characters) {
  if (avatars.empty()) {
    // Both flags start true and Show clears one only for a place it fills, so a place empty from
    // the start does not hold back the pair event.
    avatars = {{femaleAvatarCharacter, true}, {maleAvatarCharacter, true}};
  }
  player = shown;
  std::array<std::shared_ptr<Marivel::Character>, 2> dancers{};
  for (const auto& character : characters) {
    if (character == nullptr) {
      continue;
    }
    const Sexes sex = SexOf(*character);
    // The first character of each sex takes the place: given one male and two females, the second
    // female is left out.
    if (sex == Sexes::Female && dancers[FEMALE] == nullptr) {
      dancers[FEMALE] = character;
    } else if (sex == Sexes::Male && dancers[MALE] == nullptr) {
      dancers[MALE] = character;
    }
  }
  for (std::size_t i = 0; i < 2; ++i) {
    // Both are dropped before either Init, so a signal raised while the avatars are set up anew
    // cannot run the previous Show's handler.
    avatarInitialized[i].Disconnect();
  }
  for (std::size_t i = 0; i < 2; ++i) {
    PlayerAvatarCharacter* avatar = avatars[i].first.Get();
    if (avatar == nullptr) {
      continue;
    }
    avatar->gameObject()->SetActive(dancers[i] != nullptr);
    if (dancers[i] == nullptr) {
      continue;
    }
    avatar->Init(player, dancers[i]);
    engine::Debug::Log("[Init]: " + (player != nullptr ? player->ToString() : std::string()) + " " +
                       dancers[i]->ToString());
    avatars[i].second = false;
    avatarInitialized[i] = avatar->CharacterInitialized.Connect([this, i] { OnAvatarInitialized(i); });
  }
  // Show may run many times, but the clicks are connected once; a second connection would report
  // each press twice.
  if (!listening) {
    listening = true;
    if (ClickListener* clicks = femaleClickListener.Get()) {
      clicked[FEMALE] = clicks->OnMouseDownEvent().Connect([this] { OnCharacterClickedEvent.Invoke(Sexes::Female); });
    }
    if (ClickListener* clicks = maleClickListener.Get()) {
      clicked[MALE] = clicks->OnMouseDownEvent().Connect([this] { OnCharacterClickedEvent.Invoke(Sexes::Male); });
    }
  }
}

void CharactersPairView::OnAvatarInitialized(std::size_t index) {
  avatarInitialized[index].Disconnect();
  PlayerAvatarCharacter* avatar = avatars[index].first.Get();
  avatars[index].second = true;

  bool anyInitializing = false;
  bool anyInitialized = false;
  bool allReady = true;
  for (const auto& [view, ready] : avatars) {
    if (view) {
      anyInitializing = anyInitializing || view->CurrentlyInitializing();
      anyInitialized = anyInitialized || view->IsInitialized();
    }
    allReady = allReady && ready;
  }
  // With both shown, the first to finish leaves the other's flag false and nothing is sent; the
  // second makes both true and the event goes out. A dancer shown alone from the start sends it
  // without waiting for a partner.
  if (!anyInitializing && anyInitialized && allReady) {
    if (PlayerAvatarCharacter* main = MainAvatar()) {
      main->SetNickNameVisible(isNickNameVisible);
      main->SetIsReady(isReady);
    }
    OnPairInitializedEvent.Invoke();
  }
  engine::Animator* animator =
      avatar != nullptr && avatar->Avatar() != nullptr ? avatar->Avatar()->GetAnimator() : nullptr;
  if (animator == nullptr) {
    engine::Debug::LogError("Could not find animator on " +
                            (avatar != nullptr ? avatar->gameObject()->GetName() : std::string("(none)")) +
                            ". Aborting");
    // The pair event, if due, has already gone out, so only the random idle start is given up.
    return;
  }
  // So that the two do not move in step.
  if (engine::Random::Range(0.0f, 1.0f) >= 0.5f) {
    animator->SetTrigger("idle");
  }
}

void CharactersPairView::SetNickNameVisible(bool value) {
  // Before the first Show the value is dropped. After it the value is kept, so one set during a
  // build is put on again when the pair is done.
  if (avatars.empty()) {
    return;
  }
  isNickNameVisible = value;
  if (player != nullptr && MainAvatar() != nullptr) {
    MainAvatar()->SetNickNameVisible(value);
  }
}

void CharactersPairView::SetIsReady(bool value) {
  if (avatars.empty()) {
    return;
  }
  isReady = value;
  if (player != nullptr && MainAvatar() != nullptr) {
    MainAvatar()->SetIsReady(value);
  }
}

void CharactersPairView::Deinit() {
  if (avatars.empty()) {
    return;
  }
  // The avatars list and the click connections stay, so a later Show can use them again.
  player = nullptr;
  for (auto& [view, ready] : avatars) {
    if (view) {
      view->Deinit();
    }
  }
}

void CharactersPairView::OnDestroy() {
  // The handlers hold a bare pointer to this pair, which does not own the listeners, so they must
  // not stay connected after it is gone.
  for (engine::Connection& click : clicked) {
    click.Disconnect();
  }
}

} // namespace Marivel::Dancers
