/*
 * Fills the library scene when it wakes: gives the canvas its camera, hides the chat, hands the
 * move table's records to the list and schedules the hiding of the loading view. Setup has to come
 * before Awake, which reads everything it stores. The back subscription and the timer outlast
 * Awake, and OnDestroy releases both.
 */
#include "dancers/library/DanceLibraryManager.h"

#include "dancers/library/DancingMovesListView.h"
#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/application/install/IChatView.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/tables/DancingMoveInfoRecord.h"
#include "foundation/tables/TDB.h"
#include "platform/rx/MainThreadScheduler.h"

#include <vector>

namespace Marivel::GUI::DanceLibrary {

using Common::Container::ContainerManager;
using Data::TableDatabase::Records::DancingMoveInfoRecord;

void DanceLibraryManager::Setup(engine::Canvas* sceneCanvas, DancingMovesListView* list,
                                Application::Install::IChatView* chat) {
  canvas = sceneCanvas;
  dancingMovesListView = list;
  chatView = chat;
}

void DanceLibraryManager::Awake() {
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  if (engine::Canvas* own = canvas.Get(); own != nullptr && app != nullptr) {
    own->SetWorldCamera(app->UICamera());
  }
  if (chatView != nullptr) {
    chatView->Hide();
  }
  // Without a table the list is still shown, with no records, so that its back button gets wired.
  std::vector<DancingMoveInfoRecordPtr> records;
  if (const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<DancingMoveInfoRecord>()) {
    records.assign(table->Records().begin(), table->Records().end());
  } else {
    engine::Debug::LogError("DanceLibraryManager: there is no dance move table; the library is empty", this);
  }
  if (DancingMovesListView* list = dancingMovesListView.Get()) {
    list->Show(records);
    back = list->BackButtonClicked.Connect([this] { OnBack(); });
  }
  if (timer) {
    timer->Dispose();
  }
  // The callback captures nothing and looks the loading view up when it fires, so it doesn't
  // depend on this object being alive.
  timer = platform::rx::MainThreadScheduler::Schedule(LOADING_VIEW_HIDE_DELAY, [] {
    if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>()) {
      loading->Hide();
    }
  });
}

void DanceLibraryManager::OnBack() {
  // Disconnecting first means a second press can't request the previous scene again.
  back.Disconnect();
  Application::Services::ScenesLoader::LoadPreviousScene(0, true);
}

void DanceLibraryManager::OnDestroy() {
  back.Disconnect();
  if (timer) {
    timer->Dispose();
    timer.reset();
  }
}

} // namespace Marivel::GUI::DanceLibrary
