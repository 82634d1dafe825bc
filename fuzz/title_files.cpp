// Title files come from the backend's title data. Every input is read as each of them, then used
// the way login uses it.
#include "foundation/serialization/JsonSerializer.h"
#include "fuzz/FuzzSupport.h"
#include "progression/chapters/ChaptersObject.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/currencies/CurrencyRechargeRate.h"
#include "progression/qualifications/QualificationsManager.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/timed_rewards/TimedReward.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Common::Serialization::JsonException;
using Common::Serialization::JsonSerializer;

// Deserialize<T> is Parse, then the conversion of the tree. The text is parsed once per input
// and the tree converted to every title record, so each input costs one parse, not six.
template <typename T, typename Use>
void Read(const Common::Serialization::Json& tree, Use use) {
  try {
    T value{};
    Common::Serialization::detail::FromJson(tree, value, Common::Serialization::detail::JsonPath{});
    use(std::move(value));
  } catch (const JsonException&) {
    // Refused: the documented answer.
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Q = Marivel::Assets::InternalAssets::Scripts::Character::Qualifications;
  namespace T = Marivel::Assets::InternalAssets::Scripts::TimedRewards;
  fuzzing::Setup();
  Common::Serialization::Json text;
  try {
    text = JsonSerializer::Parse(fuzzing::Text(data, size));
  } catch (const JsonException&) {
    fuzzing::ResetStatics();
    return 0;
  }

  Read<Marivel::ChaptersObject>(text, [](Marivel::ChaptersObject chapters) {
    Marivel::LevelsDatabase::SetChapters(std::move(chapters));
    for (const auto& chapter : Marivel::LevelsDatabase::StoryChapters()) {
      (void)Marivel::LevelsDatabase::GetChapterByLevelId(chapter.Id);
      (void)Marivel::LevelsDatabase::GetAllLevelsForChapter(chapter);
    }
  });
  Read<std::vector<std::shared_ptr<Marivel::QuestModel>>>(
      text, [](std::vector<std::shared_ptr<Marivel::QuestModel>> quests) {
        Marivel::QuestsDatabase::SetQuests(std::move(quests));
        for (const auto& quest : Marivel::QuestsDatabase::Quests()) {
          if (quest != nullptr) {
            (void)Marivel::QuestsDatabase::GetQuestById(quest->Id);
            (void)Marivel::QuestsDatabase::GetQuestByQuestId(quest->QuestId);
          }
        }
      });
  Read<T::TimedRewardsManagerData>(text, [](const T::TimedRewardsManagerData& chain) { (void)chain.ToString(); });
  Read<Q::QualificationsManager>(text, [](const Q::QualificationsManager& table) {
    (void)table.ToString();
    for (int rarity = -1; rarity <= 6; ++rarity) {
      for (int step = -1; step <= 8; ++step) {
        (void)table.GetQualification(rarity, step);
      }
    }
  });
  Read<std::vector<Marivel::CurrencyRechargeRate>>(text, [](const std::vector<Marivel::CurrencyRechargeRate>& rates) {
    for (const auto& rate : rates) {
      (void)rate.ToString();
      (void)rate.SecondsForUnitRestoration();
    }
  });
  Read<std::vector<std::string>>(text, [](const std::vector<std::string>&) {});
  fuzzing::ResetStatics();
  return 0;
}
