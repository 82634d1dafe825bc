/*
 * Creates a row of two-point lines beside a template object and gives the base class their evenly
 * spaced starting places.
 */
#include "hud/equalizers/DynamicLineEqualizer.h"

#include "engine/core/GameObject.h"
#include "hud/equalizers/AudioSpectrumSampler.h"

#include <algorithm>
#include <string>

namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers {

void DynamicLineEqualizer::OnCreated() {
  // The lines have to exist first: the next call sets points only on lines already in the list.
  InstantiateLines();
  SetInitialPointsPositions();
}

void DynamicLineEqualizer::InstantiateLines() {
  linesInScenes.clear();
  engine::LineRenderer* source = lineTemplate.Get();
  if (source == nullptr) {
    return;
  }
  source->SetPositionCount(2);
  // The same upper limit as the base class puts on the positions: 1500 requested lines give 1024,
  // and a negative amount gives none.
  const int amount = std::clamp(pointsAmount, 0, AudioSpectrumSampler::SPECTRUM_SIZE);
  engine::GameObject* parent = source->gameObject()->Parent();
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* copy = engine::GameObject::Create("Line" + std::to_string(i), parent);
    auto* line = copy->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    linesInScenes.emplace_back(line);
  }
  // The new lines are siblings of the template, not its children, so switching it off leaves them
  // on.
  source->gameObject()->SetActive(false);
}

std::array<engine::Vector3, 2> DynamicLineEqualizer::GetPointsInitialPosition(int lineIndex) {
  // Divides by the amount, not by one less, so the second point itself is not reached: 40 lines
  // from x = 0 to x = 20 stand 0.5 apart and end at 19.5.
  const float t = static_cast<float>(lineIndex) / static_cast<float>(pointsAmount);
  const engine::Vector3 base{firstPointPosition.x + (secondPointPosition.x - firstPointPosition.x) * t,
                             firstPointPosition.y + (secondPointPosition.y - firstPointPosition.y) * t,
                             firstPointPosition.z + (secondPointPosition.z - firstPointPosition.z) * t};
  // ApplySpectrum measures from this entry; left at zero, the moving ends would all gather at the
  // origin.
  initialPointsPositions[static_cast<std::size_t>(lineIndex)] = base;
  return {base, base};
}

} // namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers
