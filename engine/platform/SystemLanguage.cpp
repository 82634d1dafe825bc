/*
 * Maps locale text to a language and a language to its English name through one constant table
 * that both functions scan from the top. No state is kept, so the calls are independent.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

struct Row {
  SystemLanguage language;
  std::string_view code;
  std::string_view name;
};

// A new language needs a row here and a matching array size; without one, its locale maps to
// Unknown and its name to "Unknown".
constexpr std::array<Row, 14> rows{{
    {SystemLanguage::Unknown, "", "Unknown"},
    {SystemLanguage::English, "en", "English"},
    {SystemLanguage::Russian, "ru", "Russian"},
    {SystemLanguage::Ukrainian, "uk", "Ukrainian"},
    {SystemLanguage::German, "de", "German"},
    {SystemLanguage::French, "fr", "French"},
    {SystemLanguage::Spanish, "es", "Spanish"},
    {SystemLanguage::Italian, "it", "Italian"},
    {SystemLanguage::Portuguese, "pt", "Portuguese"},
    {SystemLanguage::Polish, "pl", "Polish"},
    {SystemLanguage::Turkish, "tr", "Turkish"},
    {SystemLanguage::Chinese, "zh", "Chinese"},
    {SystemLanguage::Japanese, "ja", "Japanese"},
    {SystemLanguage::Korean, "ko", "Korean"},
}};

} // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    // Only the leading letters count: "ru_RU.UTF-8" stops at the underscore and gives "ru", while
    // "C" gives "c", which matches no row.
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      break;
    }
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  for (const auto& row : rows) {
    if (!row.code.empty() && row.code == code) {
      return row.language;
    }
  }
  return SystemLanguage::Unknown;
}

std::string_view SystemLanguageName(SystemLanguage language) {
  for (const auto& row : rows) {
    if (row.language == language) {
      return row.name;
    }
  }
  // Reached only for a value that has no row.
  return "Unknown";
}

} // namespace engine
