/*
 * Fills a story battle's roster with bot rivals. A process-wide count, set through SetStoryRivals,
 * says how many; JoinStoryBattle reads it and replaces the roster with the result of Make. It must
 * therefore be set before the battle is joined. Make draws names and levels from a fixed table and
 * dancers from the catalog, without any randomness.
 */
#include "dancers/bots/StageCrowd.h"

#include "dancers/bots/StageBot.h"
#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationManager.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"
#include "foundation/tables/GameMode.h"

#include <algorithm>
#include <array>
#include <string>

namespace Marivel::Dancers {
namespace {

int& Rivals() {
  static int count = 0;
  return count;
}

// The constant exists for its initialiser, which registers the reset that puts the count back to
// 0.
[[maybe_unused]] const bool RESET = engine::StaticResets::Register("StageCrowd", [] { Rivals() = 0; });

struct RivalSlot {
  const char* name;
  BotDifficultyLevel level;
  std::int32_t seed;
};

// Names read the same in every language the game speaks; each rival rolls its own sequence.
constexpr std::array<RivalSlot, 3> SLOTS = {{
    {"Rival", BotDifficultyLevel::Medium1, 1234},
    {"Echo", BotDifficultyLevel::Easy2, 1251},
    {"Blaze", BotDifficultyLevel::Medium2, 1268},
}};

bool Picked(const BasePlayer& local, const std::string& itemId) {
  for (const auto& character : local.GetCurrentCharacters()) {
    if (character != nullptr && character->Id == itemId) {
      return true;
    }
  }
  return false;
}

// True for an empty roster as well, which lets the first story battle get its rivals. A null entry
// fails the cast and counts as not a rival, so such a roster is kept.
bool OnlyRivals(const std::vector<std::shared_ptr<BasePlayer>>& roster) {
  return std::all_of(roster.begin(), roster.end(), [](const std::shared_ptr<BasePlayer>& player) {
    return dynamic_cast<const StageBot*>(player.get()) != nullptr;
  });
}

} // namespace

std::vector<std::shared_ptr<BasePlayer>> StageCrowd::Make(const BasePlayer& local, int count) {
  // Dancers are dealt out in this list's order, the picked ones last. With two unpicked dancers
  // and three rivals, the third rival gets a picked one; once the list runs out it starts over.
  std::vector<std::string> dancers;
  std::vector<std::string> pickedDancers;
  for (const auto& record : ItemsCatalog::GetAllItemsOfType<CharacterInventoryItem>()) {
    const std::string& id = record->Item().ItemId;
    (Picked(local, id) ? pickedDancers : dancers).push_back(id);
  }
  // The player's own dancers only when the catalog has no other.
  dancers.insert(dancers.end(), pickedDancers.begin(), pickedDancers.end());
  std::vector<std::shared_ptr<BasePlayer>> bots;
  if (dancers.empty()) {
    if (count > 0) {
      engine::Debug::LogWarning("StageCrowd: the catalog has no dancer; the player dances alone");
    }
    return bots;
  }
  for (int i = 0; i < count; ++i) {
    const RivalSlot& slot = SLOTS[static_cast<std::size_t>(i) % SLOTS.size()];
    // From the second round on the index keeps names distinct: the fourth rival, at index 3, is
    // called Rival3.
    const std::string name = i < static_cast<int>(SLOTS.size()) ? slot.name : slot.name + std::to_string(i);
    bots.push_back(std::make_shared<StageBot>(name, slot.level, slot.seed + 17 * (i / static_cast<int>(SLOTS.size())),
                                              dancers[static_cast<std::size_t>(i) % dancers.size()]));
  }
  return bots;
}

void StageCrowd::SetStoryRivals(int count) { Rivals() = std::max(0, count); }

int StageCrowd::StoryRivals() { return Rivals(); }

void StageCrowd::JoinStoryBattle(Application::ApplicationManager& app) {
  if (app.CurrentGameMode != GameMode::Story || Rivals() == 0 || !OnlyRivals(app.MultiplayerPlayers)) {
    return;
  }
  const auto account = app.PlayerAccountAs<BasePlayer>();
  // Without an account the roster stays as it was.
  CHECK_OR_RETURN_VOID(account != nullptr);
  app.MultiplayerPlayers = Make(*account, Rivals());
}

} // namespace Marivel::Dancers
