// QTE files come from the content server: any bytes must give events or a refusal, never a crash.
#include "battle/qte/QTEFileReader.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Setup();
  const auto result = Marivel::QTEFileReader::Read(fuzzing::Text(data, size), "fuzz input");
  // What is handed on is checked: every event is there and danceable.
  for (const auto& e : result.Events) {
    if (e == nullptr || e->Lives() < 1) {
      std::abort();
    }
  }
  if (!result.Ok() && !result.Events.empty()) {
    std::abort();
  }
  fuzzing::ResetStatics();
  return 0;
}
