// Cloud-script answers come from the backend; the game reads them into its result records. The
// first byte picks the record, the rest is the answer's text.
#include "backend/records/DailyRewardAndStreakData.h"
#include "backend/records/DailyRewardCheckData.h"
#include "backend/records/FireBasePlayerData.h"
#include "backend/records/FriendRequestResult.h"
#include "backend/records/RaiseCharacterQualificationResult.h"
#include "backend/records/RefreshDailyQuestsResult.h"
#include "backend/records/RefreshFriendsCharacterUsageResult.h"
#include "backend/records/StartArenaBattleResult.h"
#include "backend/records/StartLevelResult.h"
#include "backend/records/TimedRewardResultJson.h"
#include "backend/records/UnlockDanceValleyChapterResult.h"
#include "foundation/serialization/JsonSerializer.h"
#include "fuzz/FuzzSupport.h"
#include "progression/levels/GameLevelReward.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace {

using Common::Serialization::JsonSerializer;

// Read as the gateway reads (any exception is a refused answer), then write back.
template <typename T>
void ReadAndWrite(const std::string& text) {
  try {
    T record = JsonSerializer::Deserialize<T>(text);
    (void)JsonSerializer::Serialize(record, Common::Serialization::JsonFormat::Compressed);
  } catch (const std::exception&) {
    // Refused: the caller's failure path.
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  fuzzing::Setup();
  const std::string text = fuzzing::Text(data + 1, size - 1);
  using namespace Marivel;
  switch (data[0] % 12) {
  case 0: ReadAndWrite<DailyRewardAndStreakData>(text); break;
  case 1: ReadAndWrite<DailyRewardCheckData>(text); break;
  case 2: ReadAndWrite<FireBasePlayerData>(text); break;
  case 3: ReadAndWrite<FriendRequestResult>(text); break;
  case 4: ReadAndWrite<RaiseCharacterQualificationResult>(text); break;
  case 5: ReadAndWrite<RefreshDailyQuestsResult>(text); break;
  case 6: ReadAndWrite<RefreshFriendsCharacterUsageResult>(text); break;
  case 7: ReadAndWrite<StartArenaBattleResult>(text); break;
  case 8: ReadAndWrite<StartLevelResult>(text); break;
  case 9: ReadAndWrite<UnlockDanceValleyChapterResult>(text); break;
  case 10: ReadAndWrite<Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult>(text); break;
  default: ReadAndWrite<std::vector<GameLevelReward>>(text); break;
  }
  fuzzing::ResetStatics();
  return 0;
}
