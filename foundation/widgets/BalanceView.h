#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/FrameStreams.h"

#include <memory>
#include <string>

namespace Marivel::GUI {

// A wallet balance with its icon: the icon is the picture named after the balance's resource
// code, the label follows the model's value from frame to frame and reads Derived::AmountText
// (given null once the model is gone).
// CurrencyView and EnergyView differ only in that text.
template <typename Derived, typename TModel>
class BalanceView : public Common::GUI::BaseTargetViewer<std::shared_ptr<const TModel>> {
  using Base = Common::GUI::BaseTargetViewer<std::shared_ptr<const TModel>>;

public:
  void SetIcon(engine::Image* value) { icon = value; }
  void SetAmountText(engine::Text* value) { amountText = value; }

  void Show(const std::shared_ptr<const TModel>& model) override {
    Base::Show(model);
    Dispose();
    disposables = std::make_unique<platform::rx::CompositeDisposable>();
    if (model == nullptr) {
      return;
    }
    if (icon) {
      icon->SetSprite(model->ResourceTypeName());
    }
    std::weak_ptr<const TModel> watched = model;
    engine::Ref<engine::Text> label = amountText;
    disposables->Add(platform::rx::FrameStreams::EveryValueChanged<int>(
        [watched] {
          auto current = watched.lock();
          return current != nullptr ? current->Value() : 0;
        },
        [label, watched](const int& value) {
          auto current = watched.lock();
          if (label) {
            label->SetText(Derived::AmountText(current.get(), value));
          }
        },
        this));
  }

  void Hide() override {
    Dispose();
    Base::Hide();
  }

  // Ends the label's subscription.
  void Dispose() {
    if (disposables != nullptr) {
      disposables->Dispose();
    }
  }

protected:
  void OnDestroy() override { Hide(); }

private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> amountText;
  std::unique_ptr<platform::rx::CompositeDisposable> disposables =
      std::make_unique<platform::rx::CompositeDisposable>();
};

} // namespace Marivel::GUI
