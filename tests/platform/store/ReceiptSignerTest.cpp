/*
 * Checks that a receipt signature is accepted only for the same key and the same text, and that
 * the signing key is kept in a file. The key is created on first use and read back afterwards, so
 * signatures stay verifiable between runs.
 */
#include "platform/store/ReceiptSigner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace platform::store {
namespace {

TEST(ReceiptSigner, Verify) {
  const std::string data = R"({"orderId":"A","productId":"7201"})";
  const std::string signature = ReceiptSigner::Sign("key-1", data);
  EXPECT_EQ(signature.size(), 64u);
  EXPECT_TRUE(ReceiptSigner::Verify("key-1", data, signature));
  struct Case {
    std::string key, data, signature;
  };
  // Each case departs from the valid triple. One added space or one dropped signature character is
  // enough to fail, so both the data and the signature must match in full.
  for (const auto& c :
       {Case{"key-2", data, signature}, Case{"key-1", data + " ", signature}, Case{"key-1", data, signature.substr(1)},
        Case{"", data, ReceiptSigner::Sign("", data)}, Case{"key-1", data, ""}}) {
    EXPECT_FALSE(ReceiptSigner::Verify(c.key, c.data, c.signature)) << c.key << " " << c.data << " " << c.signature;
  }
}

TEST(ReceiptSigner, KeyFile) {
  const auto folder = std::filesystem::temp_directory_path() / ("marivel-receipt-key-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const auto file = folder / "store-receipt.key";
  // The folder was just removed, so this call has to create it as well as the key file.
  const auto first = ReceiptSigner::LoadOrCreateKey(file);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size(), 64u);
  EXPECT_EQ(ReceiptSigner::LoadOrCreateKey(file), first);
  // The mask keeps only the group and other bits. None may be set, leaving access to the file's
  // owner.
  const auto perms = std::filesystem::status(file).permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  std::filesystem::remove_all(folder);
}

} // namespace
} // namespace platform::store
