/*
 * Checks that wallet views ask the account for its balance on each read, follow a replaced set of
 * currencies, and answer zero after the account is gone.
 */
#include "progression/wallet/WalletBalanceView.h"

#include "progression/account/PlayerAccount.h"
#include "progression/backend/VirtualCurrencyRecharge.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using Marivel::PlayerAccount;

TEST(WalletBalanceView, ReadsTheAccountsBalanceOnEveryReadAndZeroOnceItIsGone) {
  auto account = std::make_shared<PlayerAccount>("Dancer");
  Marivel::WalletBalanceView soft(account, Marivel::ResourceType::SC);
  Marivel::WalletEnergyView energy(account, Marivel::EnergyType::PurpleEnergy);
  EXPECT_EQ(soft.ResourceTypeName(), "SC");
  EXPECT_EQ(energy.ResourceTypeName(), "PE");
  EXPECT_EQ(soft.Value(), 0);

  account->SetCurrencies({{"SC", 250}, {"PE", 12}}, {});
  EXPECT_EQ(soft.Value(), 250);
  account->SetCurrencies({{"SC", 90}, {"PE", 12}}, {});
  EXPECT_EQ(soft.Value(), 90);

  // Drops the test's own reference. The views were built from the shared pointer but must not keep
  // the account alive, or 90 would still be read.
  account.reset();
  EXPECT_EQ(soft.Value(), 0);
  EXPECT_EQ(energy.Value(), 0);
  EXPECT_EQ(energy.Cap(), 0);
}

} // namespace
