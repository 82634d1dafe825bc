#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/helpers/BehaviourExtensions.h"
#include "foundation/helpers/TransformExtensions.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/BaseViewer.h"

#include <vector>

namespace Common::GUI {

// The grid part shared by the two viewers that fill a grid with child views. Copies are made
// from the template object as it stands (its builder is re-run through its template name when it
// has one, otherwise it cannot be copied and nothing is made).
template <typename TViewerTemplate>
class ViewerGrid {
public:
  void SetViewerTemplate(TViewerTemplate* value) { viewerTemplate = value; }
  void SetGrid(engine::GridLayoutGroup* value) { grid = value; }
  void SetTemplateName(std::string value) { templateName = std::move(value); }
  const std::vector<TViewerTemplate*>& Viewers() const { return viewers; }

protected:
  void CheckFields(const engine::Component& owner) {
    Extensions::BehaviourExtensions::Check(owner, "cueViewerTemplate", static_cast<bool>(viewerTemplate));
    Extensions::BehaviourExtensions::Check(owner, "grid", static_cast<bool>(grid));
  }
  // Makes `count` copies under the grid; never removes views.
  void MakeViewers(int count) {
    if (count <= 0 || !viewerTemplate || !grid || templateName.empty()) {
      return;
    }
    for (int i = 0; i < count; ++i) {
      TViewerTemplate* copy = engine::TemplateRegistry::Instantiate<TViewerTemplate>(templateName, grid->gameObject());
      if (copy == nullptr) {
        return;
      }
      Extensions::TransformExtensions::ResetLocal(*copy->transform());
      viewers.push_back(copy);
    }
  }

  engine::Ref<TViewerTemplate> viewerTemplate;
  engine::Ref<engine::GridLayoutGroup> grid;
  std::string templateName;
  std::vector<TViewerTemplate*> viewers;
};

template <typename TViewerTemplate>
class BaseViewerWithViewers : public BaseViewer, public ViewerGrid<TViewerTemplate> {
public:
  void CreateViewers(int count) { this->MakeViewers(count); }

protected:
  void Awake() override {
    BaseViewer::Awake();
    this->CheckFields(*this);
  }
};

template <typename TTarget, typename TViewerTemplate>
class BaseTargetViewerWithViewers : public BaseTargetViewer<TTarget>, public ViewerGrid<TViewerTemplate> {
public:
  void CreateViewers(int count) { this->MakeViewers(count); }

protected:
  void Awake() override {
    BaseTargetViewer<TTarget>::Awake();
    this->CheckFields(*this);
  }
};

} // namespace Common::GUI
