#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/widgets/ICurrencyModel.h"
#include "platform/rx/CompositeDisposable.h"

#include <memory>

namespace Marivel::GUI {

// The balance of one currency with its icon; the label follows the model from frame to frame.
class CurrencyView : public Common::GUI::BaseTargetViewer<std::shared_ptr<const ICurrencyModel>> {
public:
  static constexpr const char* FORMAT = "{0}";

  void SetIcon(engine::Image* value) { icon = value; }
  void SetAmountText(engine::Text* value) { amountText = value; }

  void Show(const std::shared_ptr<const ICurrencyModel>& model) override;
  void Hide() override;
  void Dispose();

protected:
  void OnDestroy() override;

private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> amountText;
  std::unique_ptr<platform::rx::CompositeDisposable> disposables = std::make_unique<platform::rx::CompositeDisposable>();
};

} // namespace Marivel::GUI
