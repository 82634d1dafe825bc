/*
 * Shows the combo level and multiplier with a fade and a pulse, and starts the stage effect that
 * belongs to the combo. The list of used effects carries over from one Show to the next, so an
 * effect already started is not restarted until Hide clears the list. Hide and OnDestroy stop the
 * running fade, since Show and Hide both animate the same group.
 */
#include "hud/widgets/EventComboView.h"

#include "battle/effects/ComboEffectsManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/CompositeFormat.h"
#include "hud/widgets/WidgetTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <string>

namespace Marivel::GUI {
namespace {

namespace tw = platform::tween;
using Common::Container::ContainerManager;

std::shared_ptr<ComboEffectsManager> Effects() { return ContainerManager::Find<ComboEffectsManager>(); }

} // namespace

void EventComboView::Show(const EventComboViewData& data) {
  BaseTargetViewer::Show(data);
  // A counter already at full alpha is left alone, so updates during a combo do not flicker. Below
  // that, a running fade is stopped and the fade-in begins again from 0.
  if (engine::CanvasGroup* group = gfx.Get(); group != nullptr && group->Alpha() < 1.0f) {
    tw::Tweens::Kill(group);
    group->SetAlpha(0.0f);
    WidgetTweens::Fade(group, 1.0f, fadeInDuration);
  }
  if (engine::Text* count = comboCountText.Get()) {
    engine::Transform* label = count->transform();
    // Completing the old pulse first brings the label back to scale 1, so quick updates do not
    // start from a half-grown size.
    tw::Tweens::Kill(label, tw::CompleteFirst::Yes);
    auto pulse = tw::Tweens::CreateSequence();
    // Growing takes half the fade time less the 0.05 spent shrinking: 0.3 gives 0.1. Fade times
    // under 0.1 would go negative, hence the floor at 0.
    pulse->Append(tw::TransformTweens::Scale(label, 1.5f, std::max(fadeInDuration * 0.5f - 0.05f, 0.0f)));
    pulse->Append(tw::TransformTweens::Scale(label, 1.0f, 0.05f));
    pulse->SetTarget(label);
    count->SetText(std::to_string(data.ComboLevel));
  }
  if (engine::Text* lower = lowerDigit.Get()) {
    lower->SetText(Localization::CompositeFormat::TryFormat("{0:0.0}", {data.Multiplier}).value_or(""));
  }
  StartEffect(data.ParticlesIndex);
}

void EventComboView::StartEffect(int particlesIndex) {
  const auto effects = Effects();
  // A negative index, a missing manager or an index past the last holder means no effect.
  if (particlesIndex < 0 || effects == nullptr || particlesIndex >= effects->EffectHoldersCount()) {
    return;
  }
  EffectHolder* holder = effects->GetEffectHolder(particlesIndex);
  if (holder == nullptr) {
    return;
  }
  const bool used = std::any_of(usedEffects.begin(), usedEffects.end(),
                                [holder](const engine::Ref<EffectHolder>& ref) { return ref.Get() == holder; });
  if (used) {
    return;
  }
  holder->Stop();
  holder->Play();
  usedEffects.emplace_back(holder);
}

void EventComboView::Hide() {
  // The counter stays active: only its look fades, so the next combo can fade it back in.
  if (engine::CanvasGroup* group = gfx.Get()) {
    tw::Tweens::Kill(group);
    WidgetTweens::Fade(group, 0.0f, fadeInDuration);
  }
  if (const auto effects = Effects()) {
    effects->StopAllEffects();
    effects->PlayDefault();
  }
  // Lets the next combo start the same effects again.
  usedEffects.clear();
}

void EventComboView::OnDestroy() {
  if (engine::CanvasGroup* group = gfx.Get()) {
    tw::Tweens::Kill(group);
  }
  if (engine::Text* count = comboCountText.Get()) {
    tw::Tweens::Kill(count->transform());
  }
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::GUI
