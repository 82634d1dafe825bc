// Level files come from the content server; the game reads them into GameLevel and lists them.
#include "foundation/serialization/JsonSerializer.h"
#include "fuzz/FuzzSupport.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/levels/GameLevel.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Common::Serialization::JsonException;
  using Common::Serialization::JsonSerializer;
  fuzzing::Setup();
  try {
    auto level = std::make_shared<Marivel::GameLevel>(
        JsonSerializer::Deserialize<Marivel::GameLevel>(fuzzing::Text(data, size)));
    (void)level->ToString();
    for (const auto letter :
         {Marivel::RatingLetters::C, Marivel::RatingLetters::B, Marivel::RatingLetters::A, Marivel::RatingLetters::S}) {
      (void)level->GetUniqueRewardsByLetter(letter);
    }
    Marivel::LevelsDatabase::SetLevels({level});
    (void)Marivel::LevelsDatabase::GetLevelById(level->Id);
    // What was read writes back: a level is saved inside progress records too.
    (void)JsonSerializer::Serialize(*level, Common::Serialization::JsonFormat::Compressed);
  } catch (const JsonException&) {
    // A refused file: the documented answer.
  }
  fuzzing::ResetStatics();
  return 0;
}
