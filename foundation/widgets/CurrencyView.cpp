/*
 * Shows a currency's icon and keeps its amount label in step with the model. Show drops the
 * previous subscription, sets the icon, then watches the value; Hide and destruction end the
 * watch.
 */
#include "foundation/widgets/CurrencyView.h"

#include "foundation/helpers/AddressableHelper.h"
#include "platform/rx/FrameStreams.h"

#include <string>

namespace Marivel::GUI {

void CurrencyView::Show(const std::shared_ptr<const ICurrencyModel>& model) {
  BaseTargetViewer::Show(model);
  Dispose();
  disposables = std::make_unique<platform::rx::CompositeDisposable>();
  if (model == nullptr) {
    return;
  }
  engine::Ref<engine::Image> image = icon;
  // Pictures are named by their keys: the front end draws the icon even where no loader knows it.
  if (image) {
    image->SetSprite(model->ResourceTypeName());
  }
  AddressableHelper::LoadObject(model->ResourceTypeName(), [image](std::shared_ptr<const engine::Asset> asset) {
    // Without an asset, or with the image gone by then, the sprite set above is left as it is.
    if (asset != nullptr && image) {
      image->SetSprite(asset->key);
    }
  });
  // Held weakly so that the watch does not keep the model alive; a released model reads as 0.
  std::weak_ptr<const ICurrencyModel> watched = model;
  engine::Ref<engine::Text> label = amountText;
  disposables->Add(platform::rx::FrameStreams::EveryValueChanged<int>(
      [watched] {
        auto current = watched.lock();
        return current != nullptr ? current->Value() : 0;
      },
      [label](const int& value) {
        if (label) {
          label->SetText(std::to_string(value));
        }
      },
      this));
}

void CurrencyView::Hide() {
  Dispose();
  BaseTargetViewer::Hide();
}

void CurrencyView::Dispose() {
  if (disposables != nullptr) {
    disposables->Dispose();
  }
}

void CurrencyView::OnDestroy() { Hide(); }

} // namespace Marivel::GUI
