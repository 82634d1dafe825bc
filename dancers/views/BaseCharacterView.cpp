/*
 * Drives one avatar body through a build that finishes in two steps. Init(player, character)
 * checks its input, clears the old state, sets race and clothes, listens for the body's update and
 * starts the build. That update leads to OnCharacterCreated, which hangs the name plate and marks
 * the view initialized; separately, a timer rebuilds and tints the body and raises
 * CharacterInitialized. Setup must have supplied the body before any of this has an effect, and
 * Deinit returns the view to a state from which Init can run again.
 */
#include "dancers/views/BaseCharacterView.h"

#include "dancers/effects/CharacterEffectHolder.h"
#include "dancers/views/DancerAnimators.h"
#include "engine/render/TextMesh.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "foundation/tables/TDB.h"
#include "foundation/tables/WardrobeRecord.h"
#include "platform/avatar/DynamicAvatar.h"
#include "platform/avatar/RecipeLibrary.h"
#include "platform/rx/MainThreadScheduler.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"
#include "progression/players/BasePlayer.h"

#include <algorithm>

namespace Marivel::Dancers {

using platform::avatar::DynamicAvatar;
using platform::avatar::HumanBone;

// The timer's callback captures this, so it must not outlive the view.
BaseCharacterView::~BaseCharacterView() { DisposeTimer(); }

void BaseCharacterView::Setup(DynamicAvatar* body, engine::Transform* namePlateParent, engine::TextMesh* namePlate,
                              engine::Transform* effectsRoot) {
  avatar = body;
  playerNameTextParent = namePlateParent;
  playerNameText = namePlate;
  effectsParent = effectsRoot;
}

void BaseCharacterView::DisposeTimer() {
  if (timer != nullptr) {
    timer->Dispose();
    timer = nullptr;
  }
}

void BaseCharacterView::Dress(const Marivel::Character& character) {
  DynamicAvatar* body = avatar.Get();
  const auto record = character.GetCharacterRecord();
  const CharacterItemJson* data = record != nullptr ? record->CustomData() : nullptr;
  if (body == nullptr || data == nullptr) {
    return;
  }
  // Slots are emptied first, so nothing from the previous outfit stays on where the new one leaves
  // a slot unset.
  body->ClearSlots();
  if (const auto* look = platform::avatar::RecipeLibrary::Settings(data->CharacterViewAddressable)) {
    for (const std::string& recipe : look->recipes) {
      body->SetSlot(recipe);
    }
    for (const auto& [name, color] : look->colors) {
      body->SetColor(name, color);
    }
  }
  // What the dancer has bought is worn over the dancer's own look.
  for (const int wardrobeId : data->Wardrobe) {
    const auto item =
        Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetRecord<Data::TableDatabase::Records::WardrobeRecord>(
            wardrobeId);
    if (item == nullptr) {
      engine::Debug::LogWarning("Unknown wardrobe item " + std::to_string(wardrobeId), this);
      // An unknown id costs only that one item; the rest of the wardrobe is still put on.
      continue;
    }
    body->SetSlot(item->ItemName());
  }
}

void BaseCharacterView::Init(const std::shared_ptr<BasePlayer>& player,
                             const std::shared_ptr<Marivel::Character>& character) {
  if (character == nullptr) {
    return;
  }
  const auto record = character->GetCharacterRecord();
  const CharacterItemJson* data = record != nullptr ? record->CustomData() : nullptr;
  if (data == nullptr) {
    engine::Debug::LogError("Character is null!", this);
    return;
  }
  // The checks all come before Deinit, so a refused call leaves the current body, playerId and
  // flags as they were.
  if (data->Sex == Sexes::None) {
    engine::Debug::LogError("Character's sex is none!", this);
    return;
  }
  playerId = player != nullptr ? player->PlayerId() : std::string();
  // Must precede the flag below, which Deinit resets, and the Init() call further down, whose
  // listener it would remove.
  Deinit();
  currentlyInitializing = true;

  DynamicAvatar* body = avatar.Get();
  const std::string race = record->AvatarRace();
  if (body != nullptr) {
    if (!additionalRecipes.empty()) {
      const auto match = std::find_if(additionalRecipes.begin(), additionalRecipes.end(),
                                      [&race](const RaceAdditionalRecipes& entry) { return entry.raceName == race; });
      // A race without an entry gets an empty list, which keeps the extra recipes of the previous
      // race from carrying over.
      body->SetAdditionalRecipes(match != additionalRecipes.end() ? match->additionalRecipes
                                                                  : std::vector<std::string>{});
    }
    // A record that names no race falls back on the sex: Female gives HumanFemale, any other value
    // left after the check above gives HumanMale.
    body->ChangeRace(race.empty() ? std::string(data->Sex == Sexes::Female ? "HumanFemale" : "HumanMale") : race);
    Dress(*character);
  }
  // Connects the update listener before BuildCharacter, so the build cannot finish unheard. It
  // also empties the name plate, which is why SetName comes after it.
  Init();
  // Without a player or an experience model the level shown is 1.
  const int level = player != nullptr && player->ExperienceModel != nullptr ? player->ExperienceModel->Level : 1;
  SetName(player != nullptr ? player->PlayerName() : std::string(), level);
  SetNickNameVisible(false);
  if (body != nullptr) {
    body->BuildCharacter();
    if (engine::Animator* animator = body->GetAnimator()) {
      animator->SetRuntimeAnimatorController(DancerAnimators::ForSex(data->Sex));
    }
  }

  DisposeTimer();
  // Read now and captured by value, so the callback does not depend on the character's data still
  // being there when the delay is over.
  const engine::Color tint = data->GetSkinColorTint();
  timer = platform::rx::MainThreadScheduler::Schedule(FINISH_DELAY, [this, tint] {
    // Cleared first because a CharacterInitialized listener may call Init again and schedule a new
    // timer; clearing it afterwards would lose the handle to that one.
    timer = nullptr;
    if (DynamicAvatar* built = avatar.Get()) {
      built->BuildCharacter();
    }
    // Applied after the rebuild so the freshly built body gets the tint, and before the signal so
    // listeners see the finished look.
    SetSkinColorTint(tint);
    CharacterInitialized.Invoke();
  });
}

void BaseCharacterView::Init() {
  if (DynamicAvatar* body = avatar.Get()) {
    created = body->CharacterUpdated.Connect([this] { OnCharacterCreated(); });
  }
  if (engine::TextMesh* plate = playerNameText.Get()) {
    plate->SetText(std::string());
  }
}

void BaseCharacterView::OnCharacterCreated() {
  DynamicAvatar* body = avatar.Get();
  if (body == nullptr) {
    return;
  }
  // Only the first update after Init() counts. If the listener stayed, a later one, such as from
  // the timer's rebuild, would put a second holder on the head. Clear drops every listener on the
  // signal, not just this view's.
  body->CharacterUpdated.Clear();
  created = engine::Connection();
  if (!raceAnimators.empty()) {
    const auto match = std::find_if(raceAnimators.begin(), raceAnimators.end(),
                                    [body](const RaceAnimator& entry) { return entry.raceName == body->ActiveRace(); });
    if (engine::Animator* animator = body->GetAnimator()) {
      // Once raceAnimators has entries, a race missing from it gets a null controller. With an
      // empty list the animator keeps what it has.
      animator->SetRuntimeAnimatorController(match != raceAnimators.end() ? match->animatorController : nullptr);
      // Off and on again, so the animator starts over with its new controller.
      animator->gameObject()->SetActive(false);
      animator->gameObject()->SetActive(true);
    }
  }
  engine::Transform* head = body->Bone(HumanBone::Head);
  if (head == nullptr) {
    // A rig without a head still dances; it only has nowhere to hang the name plate.
    engine::Debug::LogWarning("No head bone was found; the name plate stays where it is", this);
  } else if (engine::Transform* plate = playerNameTextParent.Get()) {
    auto* holder = head->gameObject()->AddComponent<Effects::CharacterEffectHolder>();
    // No extra rotation, raised by nameOffset, with rotation locked and the Y position left free.
    holder->Init(plate, engine::Vector3{}, nameOffset, true, false);
    nameTextEffectHolder = holder;
  }
  // The new body takes the stored tint here, even where the tint was set before the body existed.
  ApplySkinColor();
  effects.clear();
  isCharacterCreated = true;
  currentlyInitializing = false;
}

// The body survives this call and is used again, so the holders on its bones are destroyed one by
// one, unlike in OnDestroy. Calling it on a view that was never initialized does no harm, since
// empty references are skipped.
void BaseCharacterView::Deinit() {
  DisposeTimer();
  currentlyInitializing = false;
  isCharacterCreated = false;
  if (nameTextEffectHolder) {
    engine::Object::Destroy(nameTextEffectHolder.Get());
  }
  nameTextEffectHolder.Reset();
  for (const auto& holder : effects) {
    if (holder) {
      engine::Object::Destroy(holder.Get());
    }
  }
  effects.clear();
  if (DynamicAvatar* body = avatar.Get()) {
    body->CharacterCreated.Clear();
    body->CharacterUpdated.Clear();
    created = engine::Connection();
    body->ClearSlots();
  }
}

void BaseCharacterView::OnDestroy() {
  // The holders sit on the body's bones and go with it; only what reaches outside is ended here.
  DisposeTimer();
  // The body may outlive this component, and the connected lambda holds this.
  if (platform::avatar::DynamicAvatar* body = avatar.Get()) {
    body->CharacterCreated.Clear();
    body->CharacterUpdated.Clear();
  }
  nameTextEffectHolder.Reset();
  effects.clear();
}

void BaseCharacterView::SetName(const std::string& name, int level) {
  if (engine::TextMesh* plate = playerNameText.Get()) {
    // Name "Nova" at level 3 shows as "Nova [3]".
    plate->SetText(name + " [" + std::to_string(level) + "]");
  }
}

void BaseCharacterView::SetName(const std::string& name) {
  if (engine::TextMesh* plate = playerNameText.Get()) {
    plate->SetText(name);
  }
}

void BaseCharacterView::SetNickNameVisible(bool visible) {
  if (engine::TextMesh* plate = playerNameText.Get()) {
    plate->gameObject()->SetActive(visible);
  }
}

void BaseCharacterView::SetSkinColorTint(engine::Color color) {
  // The stored tint is what ApplySkinColor uses again after the next build, so white here also
  // removes an earlier tint.
  skinColorTint = color == engine::Color(0.0f, 0.0f, 0.0f, 0.0f) ? engine::Color::White() : color;
  ApplySkinColor();
}

void BaseCharacterView::ApplySkinColor() {
  if (DynamicAvatar* body = avatar.Get()) {
    body->SetColor(DynamicAvatar::SKIN_COLOR, skinColorTint);
    body->UpdateColors();
  }
}

// Needs a body whose bones exist, and returns null if the bone is not found. The holder is
// remembered in effects so that Deinit can destroy it.
Effects::CharacterEffectHolder* BaseCharacterView::AddEffect(engine::Transform* effect, HumanBone bone,
                                                             engine::Vector3 rotationOffset, engine::Vector3 offset,
                                                             bool lockRotation, bool lockYPosition) {
  DynamicAvatar* body = avatar.Get();
  engine::Transform* boneTransform = body != nullptr ? body->Bone(bone) : nullptr;
  if (boneTransform == nullptr) {
    engine::Debug::LogError("Could not find " + std::string(platform::avatar::BoneName(bone)) + " in " +
                                (gameObject() != nullptr ? gameObject()->GetName() : std::string("(none)")) +
                                ". Aborting!",
                            this);
    return nullptr;
  }
  auto* holder = boneTransform->gameObject()->AddComponent<Effects::CharacterEffectHolder>();
  holder->Init(effect, rotationOffset, offset, lockRotation, lockYPosition);
  effects.emplace_back(holder);
  return holder;
}

Effects::CharacterEffectHolder* BaseCharacterView::AddEffect(const CharacterEffectData& data, Autoplay autoplay) {
  // Data without a template is a normal case and is passed over without a log entry.
  if (data.IsEmpty() || data.Template().empty()) {
    return nullptr;
  }
  // The copy starts under effectsParent, or under the view's own object if none was wired in; the
  // holder then ties it to the bone.
  engine::GameObject* made = engine::TemplateRegistry::Instantiate(
      data.Template(), effectsParent ? effectsParent->gameObject() : gameObject());
  if (made == nullptr) {
    return nullptr;
  }
  if (autoplay == Autoplay::Yes) {
    // Looks for a particle system on the copy's root only; playing that one also plays those below
    // it.
    if (auto* particles = made->GetComponent<engine::ParticleSystem>()) {
      particles->Play(engine::WithChildren::Yes);
    }
  }
  return AddEffect(made->transform(), data.RootBone(), data.RotationOffset(), data.Offset(), data.LockRotation(),
                   data.LockYPosition());
}

} // namespace Marivel::Dancers
