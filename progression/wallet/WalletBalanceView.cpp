/*
 * Serves each widget read by locking the weak account, finding the balance there and copying out
 * one number.
 */
#include "progression/wallet/WalletBalanceView.h"

#include "progression/account/PlayerAccount.h"
#include "progression/wallet/EnergyModel.h"

namespace Marivel {

int WalletBalanceView::Value() const {
  // The locked pointer lives until the return, so the account cannot be destroyed while its raw
  // balance pointer is read.
  const auto owner = account.lock();
  const CurrencyModel* balance = owner != nullptr ? owner->GetCurrencyByItemType(resourceType) : nullptr;
  return balance != nullptr ? balance->Value : 0;
}

std::string WalletBalanceView::ResourceTypeName() const { return std::string(Common::EnumName(resourceType)); }

int WalletEnergyView::Value() const {
  const auto owner = account.lock();
  const EnergyModel* energy = owner != nullptr ? owner->GetEnergy(energyType) : nullptr;
  return energy != nullptr ? energy->Value : 0;
}

// A 0 can also mean that the energy exists but has not been refreshed yet.
int WalletEnergyView::Cap() const {
  const auto owner = account.lock();
  const EnergyModel* energy = owner != nullptr ? owner->GetEnergy(energyType) : nullptr;
  return energy != nullptr ? energy->Cap : 0;
}

std::string WalletEnergyView::ResourceTypeName() const {
  // The name comes from the resource code, so BlueEnergy is reported under the name of BE.
  return std::string(Common::EnumName(EnergyModel::ToResourceType(energyType)));
}

} // namespace Marivel
