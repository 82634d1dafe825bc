#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform::playfab {

// Debug-build servers answer the cheat functions; release servers refuse them.
enum class ServerBuild { Release, Debug };

// Whether a level completion must come no sooner after the previous one than the level is danced.
// Off only where the game's clock runs faster than the server's (headless runs that dance a level
// as fast as the machine allows).
enum class DanceTimeCheck { On, Off };

struct LocalServerSettings {
  // The SQLite file; ":memory:" keeps everything in memory (tests).
  std::string DatabasePath = ":memory:";
  // Folder of the seed files (content/backend); read once, when the database is new.
  std::string ContentDirectory = "content/backend";
  // Root URL of the content server's files, handed to the game for level and QTE downloads; empty
  // means the parent of ContentDirectory as file:// (the shipped content folder).
  std::string ContentRootUrl;
  ServerBuild Build = ServerBuild::Release;
  DanceTimeCheck DanceTime = DanceTimeCheck::On;
  // Server clock in milliseconds since 1970; null means the system clock.
  std::function<std::int64_t()> Clock;
  // Seed of the reward draws; 0 draws a fresh seed.
  std::uint32_t RandomSeed = 0;
  // Turns a store sign-in's server auth code into the store account id, or nothing when the code
  // is not genuine. Without a verifier, store-account logins and links are refused.
  std::function<std::optional<std::string>(const std::string& serverAuthCode)> VerifyStoreAuthCode;
  // Checks a store receipt's signature. Without a verifier, every receipt is refused.
  std::function<bool(const std::string& receiptJson, const std::string& signature)> VerifyReceipt;
};

// The database file in the user's data folder ($XDG_DATA_HOME or ~/.local/share, then "Marivel").
// The folder is created when missing.
std::string DefaultServerDatabasePath();

} // namespace platform::playfab
