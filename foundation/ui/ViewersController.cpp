/*
 * Routes displayer events to the viewers found below the controller's object. Init must run first:
 * it registers a new displayer in the container, indexes target viewers by value type and plain
 * viewers by concrete class, then subscribes. Each event handler looks up its key in those maps
 * and calls the viewer, ignoring unknown keys and viewers whose component is gone. OnDestroy takes
 * the displayer out again if it is still the registered one.
 */
#include "foundation/ui/ViewersController.h"

#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/helpers/SceneObjectExtensions.h"
#include "foundation/ui/Displayer.h"

namespace Common::GUI {

using Common::Container::ContainerManager;

void ViewersController::Init() {
  if (ContainerManager::Contains<IDisplayer>()) {
    if (auto previous = ContainerManager::Get<IDisplayer>()) {
      previous->Dispose();
    }
    ContainerManager::Remove<IDisplayer>();
  }
  // Drops the connections of an earlier Init, which would otherwise stay in the list next to the
  // new ones.
  Unsubscribe();
  displayer = std::make_shared<Displayer>();
  ContainerManager::Add<IDisplayer>(displayer);

  for (ITargetViewer* viewer :
       Extensions::SceneObjectExtensions::GetGenericComponentsInChildren<ITargetViewer>(*gameObject())) {
    // A second viewer for the same value type is not indexed, yet its hide flag below is still
    // applied.
    targetViewers.try_emplace(viewer->TargetType(),
                              Entry<ITargetViewer>{dynamic_cast<engine::Component*>(viewer), viewer});
    if (viewer->HideOnAwake()) {
      viewer->Hide();
    }
  }
  for (IViewer* viewer : Extensions::SceneObjectExtensions::GetGenericComponentsInChildren<IViewer>(*gameObject())) {
    // typeid of the dereferenced pointer yields the concrete class, so DisplayViewer must be given
    // that class and not a base.
    simlpeViewers.try_emplace(std::type_index(typeid(*viewer)),
                              Entry<IViewer>{dynamic_cast<engine::Component*>(viewer), viewer});
    if (viewer->HideOnAwake()) {
      viewer->Hide();
    } else {
      viewer->Show();
    }
  }

  subscriptions.Add(displayer->DisplayTargetViewer().Connect(
      [this](const std::any& target, const IViewerTarget* viewerTarget, std::type_index type) {
        OnDisplayTargetViewer(target, viewerTarget, type);
      }));
  subscriptions.Add(displayer->Hided().Connect([this](std::type_index type) { OnHided(type); }));
  subscriptions.Add(displayer->DisplayViewer().Connect([this](std::type_index type) { OnDisplayViewer(type); }));
  subscriptions.Add(displayer->TargetHided().Connect([this](const std::any& target) { OnTargetHided(target); }));
}

void ViewersController::OnDestroy() {
  auto registered = ContainerManager::Find<IDisplayer>();
  if (registered == nullptr) {
    return;
  }
  // Only our own displayer is ours to end; a later controller's stays.
  if (registered == displayer) {
    Unsubscribe();
    registered->Dispose();
    ContainerManager::Remove<IDisplayer>();
  }
  displayer.reset();
}

void ViewersController::Unsubscribe() {
  if (displayer == nullptr) {
    return;
  }
  subscriptions.DisconnectAll();
}

void ViewersController::OnDisplayTargetViewer(const std::any& target, const IViewerTarget* viewerTarget,
                                              std::type_index targetType) {
  std::any shown = target;
  std::type_index key = targetType;
  // A record's own key and value replace the event's: DisplayViewerWithTarget sends an empty box,
  // and the real value comes from Target().
  if (viewerTarget != nullptr) {
    key = viewerTarget->TargetType();
    shown = viewerTarget->Target();
  }
  if (auto found = targetViewers.find(key); found != targetViewers.end() && found->second.Get() != nullptr) {
    found->second.Get()->ShowObject(shown);
  }
}

void ViewersController::OnDisplayViewer(std::type_index viewerType) {
  if (auto found = simlpeViewers.find(viewerType); found != simlpeViewers.end() && found->second.Get() != nullptr) {
    found->second.Get()->Show();
  }
}

void ViewersController::OnHided(std::type_index type) {
  if (auto found = targetViewers.find(type); found != targetViewers.end()) {
    if (ITargetViewer* viewer = found->second.Get()) {
      viewer->Hide();
    }
    // Target viewers take precedence: a match ends the search even when its component is gone.
    return;
  }
  if (auto found = simlpeViewers.find(type); found != simlpeViewers.end() && found->second.Get() != nullptr) {
    found->second.Get()->Hide();
  }
}

void ViewersController::OnTargetHided(const std::any& target) {
  if (!target.has_value()) {
    return;
  }
  // A boxed int, for example, looks up the viewer whose TargetType is int.
  if (auto found = targetViewers.find(std::type_index(target.type()));
      found != targetViewers.end() && found->second.Get() != nullptr) {
    found->second.Get()->Hide();
  }
}

} // namespace Common::GUI
