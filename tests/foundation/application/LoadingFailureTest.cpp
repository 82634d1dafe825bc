/*
 * Checks how a raw start-up failure becomes text short enough for a popup. The one test passes
 * three inputs through the same function: a reason with the content root and a line break in it, a
 * path without spaces, and a long text of two-byte letters. The content root is set as static
 * state, so the test ends by running the static resets.
 */
#include "foundation/application/install/LoadingFailure.h"

#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Marivel::Application::ApplicationConstants;
using Marivel::Application::Install::LoadingFailure;

TEST(LoadingFailure, PopupReasonFits) {
  ApplicationConstants::SetVintaroRoot("file:///home/player/games/marivel/content");
  // The root and the slash after it are cut from the file address, and the line break becomes a
  // space.
  const std::string shown = LoadingFailure::ForPopup(
      "start-up could not load the title file GameSettings from "
      "file:///home/player/games/marivel/content/QV_Title_Data/GameSettings.json: status 404\nline two");
  EXPECT_EQ(shown, "start-up could not load the title file GameSettings from QV_Title_Data/GameSettings.json: status "
                   "404 line two");

  const std::string path = "/very/long/path/without/any/space/in/it/at/all/to/break/on/anywhere";
  const std::string broken = LoadingFailure::ForPopup(path);
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const char c : broken) {
    run = c == ' ' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  // The loop measures the longest stretch of bytes between spaces; up to 8 bytes over LONG_WORD
  // are tolerated.
  EXPECT_LE(longest, LoadingFailure::LONG_WORD + 8) << broken;

  // A long reason is cut on a character boundary of a Russian text.
  std::string russian;
  while (russian.size() < 400) russian += "ошибка ";
  const std::string cut = LoadingFailure::ForPopup(russian);
  // The 3 extra bytes are the "..." added after the cut.
  EXPECT_LE(cut.size(), LoadingFailure::POPUP_REASON_LENGTH + 3);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  // Every two-byte letter is whole: as many lead bytes as continuation bytes.
  int leads = 0;
  int continuations = 0;
  for (const char c : cut) {
    const auto byte = static_cast<unsigned char>(c);
    // In UTF-8 "ш" is D1 88: D1 & E0 gives C0, a lead byte, and 88 & C0 gives 80, a continuation
    // byte. A letter cut in half would leave one lead too many.
    leads += (byte & 0xE0) == 0xC0 ? 1 : 0;
    continuations += (byte & 0xC0) == 0x80 ? 1 : 0;
  }
  EXPECT_EQ(leads, continuations) << cut;
  engine::StaticResets::RunAll();
}

} // namespace
