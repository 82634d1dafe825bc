/*
 * Gives the rules of one call their working tools: stored tables read as JSON, level and unlock
 * lookups, payments, rewards, remembered answers and open runs. Table reads go through a parse
 * cache shared by the whole process; level lookups build on those reads, and unlock checks build
 * on the lookups and the player's completed levels. Payments total the prices, check them all and
 * then take them. The context keeps references to the database, store, settings and generator, so
 * these must outlive it.
 */
#include "platform/playfab/local/CloudScriptContext.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "platform/http/UrlEncoding.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform::playfab {

namespace wire {

std::optional<int> ParseLetter(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto text = value.get<std::string>();
  if (text == "C") return 1;
  if (text == "B") return 2;
  if (text == "A") return 3;
  if (text == "S") return 4;
  // The two-character limit keeps std::stoi within range. "04" gives 4, while "12" is parsed and
  // then refused for being above 4.
  if (!text.empty() && text.size() <= 2 &&
      std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    const int number = std::stoi(text);
    if (number >= 0 && number <= 4) return number;
  }
  return std::nullopt;
}

const char* LetterName(int letter) {
  switch (letter) {
  case 1: return "C";
  case 2: return "B";
  case 3: return "A";
  case 4: return "S";
  default: return "";
  }
}

int DifficultyOf(const nlohmann::json& difficulty) {
  // An integer passes through unchecked, so 7 comes back as 7; a caller that indexes by the result
  // must check the range itself.
  if (difficulty.is_number_integer()) return difficulty.get<int>();
  if (difficulty.is_string()) {
    const auto name = difficulty.get<std::string>();
    if (name == "Easy") return 0;
    if (name == "Medium") return 1;
    if (name == "Hard") return 2;
  }
  return -1;
}

std::optional<std::int64_t> IntIn(const nlohmann::json& object, const char* key, std::int64_t low, std::int64_t high) {
  // The order matters: reading a missing key of a const object with [] is undefined, so contains()
  // has to come first. A number written as 5.0 is a float and is refused, and both bounds are
  // inclusive.
  if (!object.is_object() || !object.contains(key) || !object[key].is_number_integer()) return std::nullopt;
  const auto value = object[key].get<std::int64_t>();
  if (value < low || value > high) return std::nullopt;
  return value;
}

} // namespace wire

namespace {

// Unlike ParseLetter, takes a JSON integer as it stands, and turns anything unreadable into 0,
// which ranks below "C".
int LetterValue(const nlohmann::json& letter) {
  if (letter.is_number_integer()) return letter.get<int>();
  return wire::ParseLetter(letter).value_or(0);
}

} // namespace

CloudScriptContext::CloudScriptContext(SqliteDatabase& db, PlayerStore& player, const LocalServerSettings& settings,
                                       std::mt19937& random)
    : db(db), player(player), settings(settings), random(random) {}

std::string CloudScriptContext::ContentRootUrl() const {
  std::string root = settings.ContentRootUrl;
  if (root.empty()) {
    // The content folder beside the seed folder, read as files.
    std::error_code error;
    // For "content/backend" the parent is "content", made absolute against the working directory
    // for use in a file URL. The error_code overload reports a failure without throwing.
    auto folder = std::filesystem::absolute(std::filesystem::path(settings.ContentDirectory).parent_path(), error);
    root = platform::http::UrlEncoding::FileUrl(folder.lexically_normal());
  }
  // Adds the slash when it is missing, so callers can append a relative path directly.
  if (root.empty() || root.back() != '/') root += '/';
  return root;
}

namespace {

// Parsed values of the title and server data, each kept with the text it was read from. The level
// rules look levels up several times in one call and "Levels" is tens of kilobytes of JSON;
// parsing it each time was most of the cost of a level completion. A changed text is parsed
// again, so an answer can never come from stale data.
struct ParsedValue {
  std::string text;
  std::shared_ptr<const nlohmann::json> value; // null: the text is not JSON
};

// The mutex guards the map alone. Parsed values are const and held by shared_ptr, so a reader can
// go on using one after the lock is released, even if the slot is replaced or the cache cleared.
struct ParseCache {
  std::mutex mutex;
  std::map<std::string, ParsedValue> values; // by "table/key"
};

ParseCache& Cache() {
  static ParseCache cache;
  // A static initialiser runs once, so the reset is registered a single time however often Cache()
  // is called. The lambda needs no capture because `cache` is static too.
  static const bool registered = engine::StaticResets::Register("LocalServer.ParsedData", [] {
    std::lock_guard lock(cache.mutex);
    cache.values.clear();
  });
  (void)registered;
  return cache;
}

// `table` is one of the two data tables, never outside input.
std::optional<std::shared_ptr<const nlohmann::json>> StoredJson(SqliteDatabase& db, const char* table,
                                                                const std::string& key) {
  // SQL cannot bind a table name as a parameter, so it is joined into the text; the key is bound.
  auto query = db.Prepare(std::string("SELECT value FROM ") + table + " WHERE key = ?1");
  query.Bind(1, key);
  // No row gives nullopt, while a row with unreadable text gives a null pointer, so callers test
  // both.
  if (!query.Step()) return std::nullopt;
  std::string text = query.Text(0);
  ParseCache& cache = Cache();
  // The table name keeps equal keys of the two tables apart, as in "title_data/Levels" and
  // "server_data/Levels".
  const std::string slot = std::string(table) + "/" + key;
  {
    std::lock_guard lock(cache.mutex);
    const auto found = cache.values.find(slot);
    if (found != cache.values.end() && found->second.text == text) return found->second.value;
  }
  // Parsing happens outside the lock so that a long text does not hold up other readers. Two
  // threads may then parse the same text, and the later one simply replaces an equal value. The
  // last argument turns exceptions off, so bad text yields a discarded value.
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  std::shared_ptr<const nlohmann::json> value =
      parsed.is_discarded() ? nullptr : std::make_shared<const nlohmann::json>(std::move(parsed));
  std::lock_guard lock(cache.mutex);
  // Unreadable text is stored as well, with a null value, so it is not parsed again until it
  // changes.
  cache.values[slot] = ParsedValue{std::move(text), value};
  return value;
}

} // namespace

// Returns a copy the caller may change. The fallback covers a missing row and text that is not
// JSON; a stored JSON null or a value of another type comes back as it is, so callers still check
// the type.
nlohmann::json CloudScriptContext::TitleJson(const std::string& key, nlohmann::json fallback) {
  const auto stored = StoredJson(db, "title_data", key);
  return stored && *stored ? **stored : fallback;
}

nlohmann::json CloudScriptContext::ServerJson(const std::string& key, nlohmann::json fallback) {
  const auto stored = StoredJson(db, "server_data", key);
  return stored && *stored ? **stored : fallback;
}

nlohmann::json CloudScriptContext::FindLevel(int levelId) {
  // Read in place: a copy of every level for each lookup would cost nearly what parsing did.
  if (const auto stored = StoredJson(db, "server_data", "Levels"); stored && *stored) {
    for (const auto& level : **stored) {
      if (level.is_object() && level.value("Id", -1) == levelId) return level;
    }
  }
  // The tutorial data may be an array or an object wrapping one. For an object, the first member
  // in key order that holds an array is used.
  auto tutorials = TitleJson("TutorialLevels", nlohmann::json::array());
  if (tutorials.is_object()) {
    for (const auto& [key, value] : tutorials.items()) {
      if (value.is_array()) {
        // The assignment copies `value` before the old object is destroyed. The loop must end
        // right after it, since `value` and the iterators pointed into that object.
        tutorials = value;
        break;
      }
    }
  }
  if (tutorials.is_array()) {
    for (const auto& level : tutorials) {
      if (level.is_object() && level.value("Id", -1) == levelId) return level;
    }
  }
  return nullptr;
}

// An id listed in the server's "Levels" counts as regular even if the tutorials list it too; an id
// found in neither is no tutorial either.
bool CloudScriptContext::IsTutorialLevel(int levelId) {
  if (const auto stored = StoredJson(db, "server_data", "Levels"); stored && *stored) {
    for (const auto& level : **stored) {
      if (level.is_object() && level.value("Id", -1) == levelId) return false;
    }
  }
  return !FindLevel(levelId).is_null();
}

nlohmann::json CloudScriptContext::FindStoryChapterOfLevel(int levelId) {
  const auto chapters = TitleJson("Chapters", nlohmann::json::object());
  if (!chapters.is_object() || !chapters.contains("StoryChapters") || !chapters["StoryChapters"].is_array())
    return nullptr;
  // The first chapter in array order wins if several list the same level.
  for (const auto& chapter : chapters["StoryChapters"]) {
    for (const char* list : {"LevelsIds", "HeroicLevelsIds"}) {
      if (chapter.contains(list) && chapter[list].is_array()) {
        for (const auto& id : chapter[list]) {
          if (id.is_number_integer() && id.get<int>() == levelId) return chapter;
        }
      }
    }
  }
  return nullptr;
}

bool CloudScriptContext::IsLevelPassed(int levelId) {
  const auto level = FindLevel(levelId);
  // An unknown level, or one without LetterToPass, needs 1, which is a "C".
  const int toPass = level.is_object() && level.contains("LetterToPass") ? LetterValue(level["LetterToPass"]) : 1;
  for (const auto& entry : player.ReadOnlyJson("CompletedLevels", nlohmann::json::array())) {
    // With LetterToPass "B" (2), a record with R "C" (1) fails and one with "A" (3) passes. The
    // max() lifts an unreadable LetterToPass from 0 to 1, so an unreadable R, also 0, does not
    // count as a pass.
    if (entry.is_object() && entry.value("Id", -1) == levelId && entry.contains("R") &&
        LetterValue(entry["R"]) >= std::max(1, toPass)) {
      return true;
    }
  }
  return false;
}

bool CloudScriptContext::IsStoryLevelUnlocked(int levelId) {
  const auto chapter = FindStoryChapterOfLevel(levelId);
  if (chapter.is_null()) return false;
  // Regular and heroic lists share one rule: position p needs the regular level at p - 1 passed.
  for (const char* list : {"LevelsIds", "HeroicLevelsIds"}) {
    // With LevelsIds [11, 12] and HeroicLevelsIds [21, 22], level 22 sits at position 1 and needs
    // 11 passed, just as 12 does, while 11 and 21 are open from the start.
    const auto ids = chapter.value(list, nlohmann::json::array());
    for (std::size_t p = 0; p < ids.size(); ++p) {
      if (!ids[p].is_number_integer() || ids[p].get<int>() != levelId) continue;
      if (p == 0) return true;
      const auto regular = chapter.value("LevelsIds", nlohmann::json::array());
      // A heroic list may be longer than the regular one; a position with no regular level before
      // it stays locked.
      if (p - 1 >= regular.size() || !regular[p - 1].is_number_integer()) return false;
      const int previous = regular[p - 1].get<int>();
      // A previous level that has no record does not block the next one.
      return FindLevel(previous).is_null() || IsLevelPassed(previous);
    }
  }
  return false;
}

int CloudScriptContext::PlayerLevel() {
  std::int64_t experience = 0;
  if (const auto current = player.UserValue("E")) {
    // std::stoll throws on text that is no number and on one too large for 64 bits; both count as
    // no experience.
    try {
      experience = std::stoll(*current);
    } catch (const std::exception&) {
      experience = 0;
    }
  }
  int level = 1;
  for (const auto& row : TitleJson("PlayersLevelsTable", nlohmann::json::array())) {
    // Takes the highest Id among the rows reached, so row order does not matter. With rows 1 at 0,
    // 2 at 100 and 3 at 250, an experience of 180 gives level 2.
    if (row.is_object() && row.value("RequiredExperience", std::int64_t{0}) <= experience) {
      level = std::max(level, row.value("Id", 1));
    }
  }
  return level;
}

nlohmann::json CloudScriptContext::CustomData(const std::string& itemId) {
  const auto item = player.CatalogEntry(itemId);
  if (!item) return nlohmann::json::object();
  auto parsed = nlohmann::json::parse(item->CustomData, nullptr, false);
  // An array or a plain value also becomes an empty object, so callers can look up keys without
  // checking the type.
  return parsed.is_object() ? parsed : nlohmann::json::object();
}

// Sums the prices per currency because separate checks could each succeed on the same balance: two
// prices of 60 against a balance of 100 must fail as 120. One unreadable entry or a sum above
// MaxAmount voids the whole list, while an empty array gives no totals and is therefore payable.
std::optional<std::map<std::string, std::int64_t>> CloudScriptContext::PriceTotals(const nlohmann::json& prices) {
  std::map<std::string, std::int64_t> totals;
  if (!prices.is_array()) return std::nullopt;
  for (const auto& price : prices) {
    const auto amount = wire::IntIn(price, "Amount", 0, PlayerStore::MaxAmount);
    if (!amount || !price.contains("Name") || !price["Name"].is_string()) return std::nullopt;
    auto& total = totals[price["Name"].get<std::string>()];
    total += *amount;
    if (total > PlayerStore::MaxAmount) return std::nullopt;
  }
  return totals;
}

bool CloudScriptContext::CanPay(const nlohmann::json& prices) {
  const auto totals = PriceTotals(prices);
  if (!totals) return false;
  for (const auto& [code, amount] : *totals) {
    // When Balance gives nothing, -1 stands in, so even a price of 0 in that currency is refused.
    if (player.Balance(code).value_or(-1) < amount) return false;
  }
  return true;
}

bool CloudScriptContext::Pay(const nlohmann::json& prices) {
  // Every currency is checked before the first one is taken, so a false result means nothing was
  // spent.
  if (!CanPay(prices)) return false;
  const auto totals = PriceTotals(prices);
  for (const auto& [code, amount] : *totals) {
    if (!player.Spend(code, amount)) {
      // Checked just above inside the same transaction; a failure here is a broken store.
      throw std::logic_error("could not take " + code + " after checking the balance");
    }
  }
  return true;
}

void CloudScriptContext::AddExperience(std::int64_t amount) {
  const auto current = player.UserValue("E");
  std::int64_t experience = 0;
  if (current) {
    try {
      experience = std::stoll(*current);
    } catch (const std::exception&) {
      experience = 0;
    }
  }
  // A negative amount cannot take the total below 0, and a large one stops at MaxBalance.
  experience = std::clamp<std::int64_t>(experience + amount, 0, PlayerStore::MaxBalance);
  int level = 1;
  // Same rule as in PlayerLevel, applied to the new total before it is saved; a change to one has
  // to be made in both, or "L" drifts from what PlayerLevel computes.
  for (const auto& row : TitleJson("PlayersLevelsTable", nlohmann::json::array())) {
    if (row.is_object() && row.value("RequiredExperience", std::int64_t{0}) <= experience) {
      level = std::max(level, row.value("Id", 1));
    }
  }
  player.SetUserValue("E", std::to_string(experience), UserDataPermission::Public);
  player.SetUserValue("L", std::to_string(level), UserDataPermission::Public);
}

// The id decides the path: "exp" in any letter case adds experience, digits alone name a catalog
// item, and anything else is tried as a currency code. Failures return null, so a caller handing
// out several rewards can go on with the rest.
nlohmann::json CloudScriptContext::GrantReward(const nlohmann::json& reward, int source) {
  if (!reward.is_object() || !reward.contains("Id") || !reward["Id"].is_string()) return nullptr;
  const auto id = reward["Id"].get<std::string>();
  const auto amount = wire::IntIn(reward, "Amount", 1, PlayerStore::MaxAmount);
  if (!amount) {
    engine::Debug::LogWarning("[LocalServer] Reward " + id + " has no usable amount; skipped");
    return nullptr;
  }
  // The lower-case copy serves the "exp" comparison; item and currency ids are passed on in their
  // own case.
  std::string lower = id;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  bool granted = false;
  if (lower == "exp") {
    AddExperience(*amount);
    granted = true;
  } else if (!id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); })) {
    // The amount is cut to 100 before it is narrowed to int, so 250 is passed on as 100.
    granted = !player.GrantItem(id, static_cast<int>(std::min<std::int64_t>(*amount, 100))).empty();
  } else {
    granted = player.Add(id, *amount);
  }
  if (!granted) {
    engine::Debug::LogWarning("[LocalServer] Reward " + id + " could not be granted; skipped");
    return nullptr;
  }
  // The order must match wire::ResourceSource, since `source` is the index: 2 gives "SocialHub". A
  // number outside 0..7 is written as the number itself.
  static const char* SourceNames[] = {"Story",        "DanceValley", "SocialHub",   "Market",
                                      "RegularQuest", "DailyQuest",  "DailyReward", "TimedReward"};
  const nlohmann::json sourceValue =
      source >= 0 && source < 8 ? nlohmann::json(SourceNames[source]) : nlohmann::json(source);
  return nlohmann::json{{"Id", id}, {"Amount", *amount}, {"Source", sourceValue}};
}

std::optional<nlohmann::json> CloudScriptContext::RecentAnswer(const std::string& function,
                                                               const nlohmann::json& argument) {
  // Without a rule the window is 30 seconds, or 30000 ms; the LL suffix makes the product 64-bit.
  const std::int64_t windowMs = ServerJson("Rules", nlohmann::json::object()).value("ReplayWindowSeconds", 30) * 1000LL;
  auto query = db.Prepare("SELECT argument, answer, at FROM answers WHERE player_id = ?1 AND function = ?2");
  query.Bind(1, player.PlayerId()).Bind(2, function);
  if (!query.Step()) return std::nullopt;
  // Arguments are compared as dumped text, and nlohmann's default objects keep their keys sorted,
  // so member order makes no difference. An answer exactly 30000 ms old still counts under the
  // default window, one of 30001 ms does not, and one dated after Now() is ignored, as can happen
  // once a clock is set back.
  if (query.Text(0) != argument.dump() || Now() - query.Int(2) > windowMs || Now() < query.Int(2)) return std::nullopt;
  auto answer = nlohmann::json::parse(query.Text(1), nullptr, false);
  if (answer.is_discarded()) return std::nullopt;
  return answer;
}

// Holds one answer per player and function, so a call with another argument replaces it, and
// repeating the earlier call then runs as new. The upsert depends on a unique key over player_id
// and function.
void CloudScriptContext::RememberAnswer(const std::string& function, const nlohmann::json& argument,
                                        const nlohmann::json& answer) {
  db.Prepare("INSERT INTO answers(player_id, function, argument, answer, at) VALUES (?1, ?2, ?3, ?4, ?5) "
             "ON CONFLICT(player_id, function) DO UPDATE SET argument = excluded.argument, answer = excluded.answer, "
             "at = excluded.at")
      .Bind(1, player.PlayerId())
      .Bind(2, function)
      .Bind(3, argument.dump())
      .Bind(4, answer.dump())
      .Bind(5, Now())
      .Run();
}

// After this an identical call finds no stored answer and runs again; deleting a row that is not
// there does no harm.
void CloudScriptContext::ForgetAnswer(const std::string& function) {
  db.Prepare("DELETE FROM answers WHERE player_id = ?1 AND function = ?2")
      .Bind(1, player.PlayerId())
      .Bind(2, function)
      .Run();
}

std::optional<std::pair<nlohmann::json, std::int64_t>> CloudScriptContext::OpenRun(const std::string& kind) {
  auto query = db.Prepare("SELECT detail, started FROM open_runs WHERE player_id = ?1 AND kind = ?2");
  query.Bind(1, player.PlayerId()).Bind(2, kind);
  if (!query.Step()) return std::nullopt;
  auto detail = nlohmann::json::parse(query.Text(0), nullptr, false);
  // A run whose detail cannot be read counts as not open.
  if (detail.is_discarded()) return std::nullopt;
  return std::make_pair(detail, query.Int(1));
}

// Opening a run of a kind that is already open replaces its detail and restarts its time, so at
// most one run per player and kind exists.
void CloudScriptContext::OpenRunSet(const std::string& kind, const nlohmann::json& detail) {
  db.Prepare("INSERT INTO open_runs(player_id, kind, detail, started) VALUES (?1, ?2, ?3, ?4) "
             "ON CONFLICT(player_id, kind) DO UPDATE SET detail = excluded.detail, started = excluded.started")
      .Bind(1, player.PlayerId())
      .Bind(2, kind)
      .Bind(3, detail.dump())
      .Bind(4, Now())
      .Run();
}

// Closing a kind that has no open run changes nothing.
void CloudScriptContext::CloseRun(const std::string& kind) {
  db.Prepare("DELETE FROM open_runs WHERE player_id = ?1 AND kind = ?2").Bind(1, player.PlayerId()).Bind(2, kind).Run();
}

} // namespace platform::playfab
