/*
 * Shows the result of a training by replaying it. OnInitialize fills the fixed parts, sets the
 * displayed experience back by the gain and starts a routine that counts up to the present value.
 * Each step goes through FillStep, which redraws the slider and the remaining amount and lets
 * TryRefreshTargetLevel decide whether a pulse is due. Update animates the pulse and the arrow
 * from timers which the other methods start. BuildTemplate creates the widgets, and the popup's
 * data must be set before OnInitialize reads it.
 */
#include "character_menu/leveling/CharacterLevelingResultPopup.h"

#include "character_menu/menu/CharacterMenuLayout.h"
#include "engine/core/Time.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/helpers/EventCallbackExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/common/ResourceType.h"
#include "progression/dancers/Character.h"

#include <algorithm>
#include <cmath>

namespace Marivel {

using Layout = CharacterMenuLayout;
using Localization::LocalizationManager;

void CharacterLevelingResultPopup::BuildTemplate(engine::GameObject& root) {
  engine::Button* overlay = nullptr;
  engine::GameObject& panel = Layout::DialogFrame(root, {1100.0f, 860.0f}, &overlay);
  auto* popup = root.AddComponent<CharacterLevelingResultPopup>();
  popup->overlayButton = overlay;
  popup->avatarImage = Layout::Picture(panel, "Avatar", {-330.0f, 120.0f}, {300.0f, 300.0f}, "");
  popup->nameText = Layout::Label(panel, "Name", {-330.0f, -70.0f}, {380.0f, 60.0f}, 44.0f);
  engine::Text* levelWord = Layout::Label(panel, "LevelWord", {170.0f, 290.0f}, {500.0f, 60.0f}, 40.0f);
  levelWord->SetText(LocalizationManager::GetLocalizedString("CHARACTERLEVELINGRESULTPOPUP_CHARACTERLEVELTEXT"));
  popup->oldLevelText = Layout::Label(panel, "OldLevel", {40.0f, 200.0f}, {160.0f, 100.0f}, 84.0f);
  engine::RectTransform* arrow =
      Layout::Picture(panel, "TransitionArrow", {170.0f, 200.0f}, {90.0f, 90.0f}, "UI/Attributes/Arrow")
          ->GetRectTransform();
  popup->transitionArrow = arrow->gameObject();
  popup->arrows.emplace_back(arrow);
  popup->newLevelText = Layout::Label(panel, "NewLevel", {300.0f, 200.0f}, {160.0f, 100.0f}, 84.0f);
  popup->levelRaisedScaleObjects.emplace_back(popup->newLevelText->GetRectTransform());
  popup->levelRaisedScaleObjects.emplace_back(popup->oldLevelText->GetRectTransform());
  popup->gainedText = Layout::Label(panel, "Gained", {170.0f, 105.0f}, {500.0f, 60.0f}, 40.0f);
  // Needed for the sprite tag that OnInitialize writes after the gained amount.
  popup->gainedText->SetRichText(true);
  popup->experienceSlider = Layout::ProgressBar(panel, "ExperienceSlider", {170.0f, 45.0f}, {560.0f, 32.0f});
  popup->experienceToNextLevelText =
      Layout::Label(panel, "ExperienceToNextLevel", {170.0f, 0.0f}, {560.0f, 50.0f}, 32.0f);
  popup->comparedDanceAttributesView =
      ComparedDanceAttributesView::Build(panel, "ComparedDanceAttributesView", {170.0f, -150.0f});
  engine::Text* caption = nullptr;
  popup->closeButton = Layout::Button(panel, "CloseButton", {0.0f, -345.0f}, {380.0f, 110.0f}, &caption);
  caption->SetText(LocalizationManager::GetLocalizedString("QUALIFICATIONUPPOPUP_OKBUTTONTEXT"));
  // Entries pair up by index with those in arrows. Update offsets from this rest position and not
  // from the current one, so the movement cannot drift.
  popup->arrowHomes.push_back(arrow->AnchoredPosition());
}

void CharacterLevelingResultPopup::OnInitialize() {
  // The overlay closes the popup just as the button does. Both are hooked before the null check
  // below, so a popup without a character can still be closed.
  for (const auto& button : {closeButton, overlayButton}) {
    if (engine::Button* shown = button.Get()) {
      EventCallbackExtensions::ReplaceListeners(shown->OnClick(), [this] { OnCloseButtonClicked(); });
    }
  }
  const auto& character = data.Character;
  if (character == nullptr) {
    return;
  }
  const auto record = character->GetCharacterRecord();
  if (engine::Image* avatar = avatarImage.Get()) {
    // The avatar stays transparent unless the record names a portrait; OnCharacterPortraitLoaded
    // then sets the sprite and opaque white.
    avatar->SetSprite("");
    avatar->SetColor(Application::ApplicationConstants::TRANSPARENT_WHITE);
  }
  if (record != nullptr && record->CustomData() != nullptr && !record->CustomData()->PortraitAddressable.empty()) {
    OnCharacterPortraitLoaded(record->CustomData()->PortraitAddressable);
  }
  if (engine::Text* name = nameText.Get()) {
    name->SetText(record != nullptr ? record->LocalizedDisplayName() : character->Id);
  }
  if (engine::Text* old = oldLevelText.Get()) {
    old->SetText(std::to_string(data.OldLevel));
  }
  if (engine::Text* gained = gainedText.Get()) {
    gained->SetText("+" + std::to_string(data.ExperienceGained) +
                    " <sprite=" + std::to_string(static_cast<int>(ResourceType::Exp)) + ">");
  }
  if (engine::GameObject* arrow = transitionArrow.Get()) {
    // The arrow and the new level stay hidden until TryRefreshTargetLevel meets a level other than
    // the old one, so a training that gains no level never shows them.
    arrow->SetActive(false);
  }
  if (engine::Text* level = newLevelText.Get()) {
    level->gameObject()->SetActive(false);
  }
  if (ComparedDanceAttributesView* compared = comparedDanceAttributesView.Get()) {
    compared->Show(data.OldDanceAttributes);
  }
  endExperience = character->ExperienceModel.Experience;
  // The dancer already holds the final experience, so the start is worked back: 1500 now after a
  // gain of 600 starts at 900.
  startExperience = endExperience - data.ExperienceGained;
  // A gain of 600 at a speed of 300 takes 2 seconds. A negative gain or a speed that is not
  // positive gives 0, which PlayExperienceSliderFillAnimation treats as finished after one frame.
  fillDuration =
      sliderFillSpeed > 0.0f ? static_cast<float>(std::max(0, data.ExperienceGained)) / sliderFillSpeed : 0.0f;
  fillTime = 0.0f;
  filling = true;
  // Draws the starting state at once, because the routine waits a frame before its first step.
  FillStep(startExperience);
  StopRoutine(fillRoutine);
  fillRoutine = StartRoutine(PlayExperienceSliderFillAnimation());
}

void CharacterLevelingResultPopup::OnCharacterPortraitLoaded(const std::string& sprite) {
  if (engine::Image* avatar = avatarImage.Get()) {
    avatar->SetSprite(sprite);
    avatar->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  }
}

engine::Routine CharacterLevelingResultPopup::PlayExperienceSliderFillAnimation() {
  // Linear from the old experience to the new one at sliderFillSpeed; a gain of 0 ends on the
  // next frame. The arrows start bobbing once the slider has settled.
  float share = 0.0f;
  do {
    co_await engine::NextFrame{};
    fillTime += engine::Time::DeltaTime();
    // Capped at 1, so the last step covers the whole difference however long the frame was.
    // Halfway from 900 to 1501, the share of 300.5 rounds to 301 and the step shows 1201.
    share = fillDuration > 0.0f ? std::min(1.0f, fillTime / fillDuration) : 1.0f;
    FillStep(startExperience +
             static_cast<int>(std::lround(share * static_cast<float>(endExperience - startExperience))));
  } while (share < 1.0f);
  filling = false;
  EnableArrowsAnimations(true);
}

void CharacterLevelingResultPopup::Update() {
  const float dt = engine::Time::DeltaTime();
  // A negative time means that no pulse is running.
  if (pulseTime >= 0.0f) {
    pulseTime += dt;
    const float half = levelRaisedScaleAnimationDuration / 2.0f;
    // Rises from 0 to 1 and falls back: for a duration of 0.4 it is 0.5 at 0.1, 1 at 0.2 and 0.5
    // at 0.3. Past the end it turns negative, which the max calls below hold at 0.
    const float t = half > 0.0f ? std::min(1.0f, pulseTime < half ? pulseTime / half : 2.0f - pulseTime / half) : 0.0f;
    const engine::Vector3 scale{1.0f + (levelRaisedScale.x - 1.0f) * std::max(0.0f, t),
                                1.0f + (levelRaisedScale.y - 1.0f) * std::max(0.0f, t), 0.0f};
    for (const auto& object : levelRaisedScaleObjects) {
      if (engine::RectTransform* rect = object.Get()) {
        // The last frame sets a scale of exactly 1 in x and y, so no remainder of the pulse stays
        // on the labels.
        rect->SetLocalScale(pulseTime >= levelRaisedScaleAnimationDuration ? engine::Vector3{1.0f, 1.0f, 0.0f} : scale);
      }
    }
    if (pulseTime >= levelRaisedScaleAnimationDuration) {
      pulseTime = -1.0f;
    }
  }
  if (arrowsOn) {
    arrowTime += dt;
    // Wraps the running time into one loop. With a duration of 1 and a time of 2.75, loop is 0.75
    // and t is 0.5, which puts the arrow half the offset away from home.
    const float loop = arrowLoopAnimationDuration > 0.0f ? std::fmod(arrowTime, arrowLoopAnimationDuration) : 0.0f;
    const float half = arrowLoopAnimationDuration / 2.0f;
    const float t = half > 0.0f ? (loop < half ? loop / half : 2.0f - loop / half) : 0.0f;
    for (std::size_t i = 0; i < arrows.size() && i < arrowHomes.size(); ++i) {
      if (engine::RectTransform* rect = arrows[i].Get()) {
        rect->SetAnchoredPosition(
            {arrowHomes[i].x - arrowAnimationOffset.x * t, arrowHomes[i].y - arrowAnimationOffset.y * t});
      }
    }
  }
}

// Tells whether a pulse should start. currentTargetLevel holds the level after the one the
// experience lies in, or 0 before the first call, so steps within the same level return early. If
// one frame jumps over several levels, only the last is shown, with a single pulse.
bool CharacterLevelingResultPopup::TryRefreshTargetLevel(int experience) {
  const auto& character = data.Character;
  if (character == nullptr) {
    return false;
  }
  const int level = character->ExperienceModel.GetLevelByExperience(experience);
  if (level + 1 == currentTargetLevel) {
    return false;
  }
  // Must be read before the next line overwrites the 0 that marks the first call.
  const bool first = currentTargetLevel == 0;
  currentTargetLevel = level + 1;
  if (level == data.OldLevel) {
    // The opening pulse marks a training that gains no level; a level gained has its own pulse.
    return first && character->ExperienceModel.Level == data.OldLevel;
  }
  if (engine::GameObject* arrow = transitionArrow.Get()) {
    arrow->SetActive(true);
  }
  if (engine::Text* label = newLevelText.Get()) {
    label->gameObject()->SetActive(true);
    label->SetText(std::to_string(level));
  }
  if (ComparedDanceAttributesView* compared = comparedDanceAttributesView.Get()) {
    // The comparison follows the counter: each level shown brings the dancer's default attributes
    // for that level.
    compared->SetAttributesToCompare(character->GetDefaultDanceAttributesForLevel(level));
  }
  return true;
}

void CharacterLevelingResultPopup::FillStep(int experience) {
  // Must come first: it updates currentTargetLevel, from which both thresholds below are taken.
  if (TryRefreshTargetLevel(experience)) {
    PlayLevelRaisedAnimations();
  }
  const auto& character = data.Character;
  if (character == nullptr) {
    return;
  }
  const auto& model = character->ExperienceModel;
  const int a = model.GetRequiredExperienceForLevel(currentTargetLevel);
  const int b = model.GetRequiredExperienceForLevel(currentTargetLevel - 1);
  // Either the target lies past the highest possible level or its threshold is negative, meaning
  // there is none. Otherwise, with thresholds of 300 and 500 and an experience of 350, the slider
  // shows 50/200 = 0.25 and the label 150.
  const bool atTheTop = currentTargetLevel == model.GetMaxPossibleLevel() + 1 || a < 0;
  if (engine::Slider* slider = experienceSlider.Get()) {
    // The last row has no level after it: the bar stays full.
    slider->SetValueWithoutNotify(atTheTop || a <= b ? 1.0f
                                                     : static_cast<float>(experience - b) / static_cast<float>(a - b));
  }
  if (engine::Text* left = experienceToNextLevelText.Get()) {
    left->SetText(atTheTop ? LocalizationManager::GetLocalizedString("GENERAL_MAX") : std::to_string(a - experience));
  }
}

void CharacterLevelingResultPopup::PlayLevelRaisedAnimations() {
  ++pulseCount;
  // Starting again from 0 cuts short a pulse still running when the next level is reached.
  pulseTime = 0.0f;
}

void CharacterLevelingResultPopup::EnableArrowsAnimations(bool on) {
  arrowsOn = on;
  // Restarting the time makes the movement begin at the arrow's home position.
  arrowTime = 0.0f;
}

void CharacterLevelingResultPopup::OnDestroy() {
  // The routine writes to this popup's members and widgets every frame, so it has to stop before
  // they go away.
  StopRoutine(fillRoutine);
  filling = false;
  arrowsOn = false;
  for (const auto& button : {closeButton, overlayButton}) {
    if (engine::Button* shown = button.Get()) {
      shown->OnClick().RemoveAllListeners();
    }
  }
}

} // namespace Marivel
