#pragma once

#include "foundation/widgets/ICurrencyModel.h"
#include "progression/common/ResourceType.h"
#include "progression/wallet/EnergyType.h"

#include <memory>
#include <string>

namespace Marivel {

class PlayerAccount;

// What a currency widget reads of one balance of the account's wallet. It looks the balance up
// on every read, so it stays right when the account refills or replaces its wallet, and answers 0
// once the account is gone or holds no such balance.
class WalletBalanceView : public GUI::ICurrencyModel {
public:
  WalletBalanceView(std::weak_ptr<PlayerAccount> owner, Marivel::ResourceType type)
      : account(std::move(owner)), resourceType(type) {}

  int Value() const override;
  std::string ResourceTypeName() const override;

private:
  std::weak_ptr<PlayerAccount> account;
  Marivel::ResourceType resourceType = Marivel::ResourceType::None;
};

// The same for an energy, with its refill maximum.
class WalletEnergyView : public GUI::IEnergyModel {
public:
  WalletEnergyView(std::weak_ptr<PlayerAccount> owner, EnergyType type) : account(std::move(owner)), energyType(type) {}

  int Value() const override;
  int Cap() const override;
  std::string ResourceTypeName() const override;

private:
  std::weak_ptr<PlayerAccount> account;
  EnergyType energyType = EnergyType::PurpleEnergy;
};

} // namespace Marivel
