#pragma once

#include "foundation/widgets/BalanceView.h"
#include "foundation/widgets/ICurrencyModel.h"

#include <string>

namespace Marivel::GUI {

// The balance of one currency with its icon; the label follows the model from frame to frame.
class CurrencyView : public BalanceView<CurrencyView, ICurrencyModel> {
public:
  static constexpr const char* FORMAT = "{0}";

  static std::string AmountText(const ICurrencyModel*, int value) { return std::to_string(value); }
};

} // namespace Marivel::GUI
