#pragma once

#include "foundation/widgets/BalanceView.h"
#include "foundation/widgets/ICurrencyModel.h"

#include <string>

namespace Marivel::GUI {

// An energy balance against its cap, "value/cap"; rewritten when the value changes (the cap is
// read at that moment).
class EnergyView : public BalanceView<EnergyView, IEnergyModel> {
public:
  static constexpr const char* FORMAT = "{0}/{1}";

  static std::string AmountText(const IEnergyModel* model, int value) {
    return std::to_string(value) + "/" + std::to_string(model != nullptr ? model->Cap() : 0);
  }
};

} // namespace Marivel::GUI
