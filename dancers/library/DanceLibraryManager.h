#pragma once

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "platform/rx/IDisposable.h"

namespace engine {
class Canvas;
}
namespace Marivel::Application::Install {
class IChatView;
}

namespace Marivel::GUI::DanceLibrary {

class DancingMovesListView;

// The dance library scene's controller: shows every move of the table in the list, takes the
// loading curtain down, and goes back to the scene the player came from.
class DanceLibraryManager : public engine::Component {
public:
  static constexpr float LOADING_VIEW_HIDE_DELAY = 0.1f;

  void Setup(engine::Canvas* sceneCanvas, DancingMovesListView* list, Application::Install::IChatView* chat);
  DancingMovesListView* ListView() const { return dancingMovesListView.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void OnBack();

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<DancingMovesListView> dancingMovesListView;
  Application::Install::IChatView* chatView = nullptr;
  engine::Connection back;
  platform::rx::DisposablePtr timer;
};

} // namespace Marivel::GUI::DanceLibrary
