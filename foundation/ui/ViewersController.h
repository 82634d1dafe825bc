#pragma once

#include "engine/core/Component.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/Object.h"
#include "foundation/ui/IDisplayer.h"
#include "foundation/ui/ITargetViewer.h"
#include "foundation/ui/IViewer.h"

#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Common::GUI {

// The battle scene's router: collects the viewers below its object and answers the displayer.
class ViewersController : public engine::Component {
public:
  // Replaces any registered displayer with a fresh one and collects the viewers (first found per
  // key wins; viewers that hide on awake are hidden). The maps are never pruned or refilled.
  void Init();

protected:
  void OnDestroy() override;

private:
  void OnDisplayTargetViewer(const std::any& target, const IViewerTarget* viewerTarget, std::type_index targetType);
  void OnDisplayViewer(std::type_index viewerType);
  void OnHided(std::type_index type);
  void OnTargetHided(const std::any& target);
  void Unsubscribe();

  // The component is held as well, so a viewer destroyed before the controller is skipped.
  template <typename TViewer>
  struct Entry {
    engine::Ref<engine::Component> owner;
    TViewer* viewer = nullptr;
    TViewer* Get() const { return owner ? viewer : nullptr; }
  };

  std::unordered_map<std::type_index, Entry<ITargetViewer>> targetViewers;
  std::unordered_map<std::type_index, Entry<IViewer>> simlpeViewers;
  std::shared_ptr<IDisplayer> displayer;
  engine::ConnectionList subscriptions;
};

} // namespace Common::GUI
