/*
 * Shows an energy balance as value over cap, with its icon. Each Show replaces the watch of the
 * one before, and a null model leaves nothing watched.
 */
#include "foundation/widgets/EnergyView.h"

#include "foundation/helpers/AddressableHelper.h"
#include "platform/rx/FrameStreams.h"

#include <string>

namespace Marivel::GUI {

void EnergyView::Show(const std::shared_ptr<const IEnergyModel>& model) {
  BaseTargetViewer::Show(model);
  Dispose();
  // Dispose has just ended the old container, so the new watch gets a fresh one.
  disposables = std::make_unique<platform::rx::CompositeDisposable>();
  if (model == nullptr) {
    return;
  }
  AddressableHelper::LoadSprite(model->ResourceTypeName(), icon.Get());
  std::weak_ptr<const IEnergyModel> watched = model;
  engine::Ref<engine::Text> label = amountText;
  disposables->Add(platform::rx::FrameStreams::EveryValueChanged<int>(
      [watched] {
        auto current = watched.lock();
        return current != nullptr ? current->Value() : 0;
      },
      [label, watched](const int& value) {
        auto current = watched.lock();
        if (label) {
          // A value of 3 with a cap of 10 reads 3/10; once the model is released, the cap falls
          // back to 0.
          label->SetText(std::to_string(value) + "/" + std::to_string(current != nullptr ? current->Cap() : 0));
        }
      },
      this));
}

void EnergyView::Hide() {
  Dispose();
  BaseTargetViewer::Hide();
}

void EnergyView::Dispose() {
  if (disposables != nullptr) {
    disposables->Dispose();
  }
}

void EnergyView::OnDestroy() { Hide(); }

} // namespace Marivel::GUI
