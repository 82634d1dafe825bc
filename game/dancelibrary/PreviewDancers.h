#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Marivel::Dancers {
class CharactersPairView;
}

namespace Marivel::Game {

// Dresses the dance library's two preview dancers when the scene wakes; a move's page shows them.
class PreviewDancers : public engine::Component {
public:
  void SetPairView(Dancers::CharactersPairView* view) { pairView = view; }

protected:
  void Awake() override;

private:
  engine::Ref<Dancers::CharactersPairView> pairView;
};

} // namespace Marivel::Game
