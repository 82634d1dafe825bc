/*
 * Turns an ability's JSON asset into a ready-made ability object. Load reads the file, picks the
 * concrete class through CreateKind and then applies the optional colour and effect. A missing
 * file or a bad Kind ends the load with nullptr, while a bad optional field only costs that field
 * and a warning.
 */
#include "battle/abilities/AbilityLoader.h"

#include "battle/abilities/Ability.h"
#include "battle/abilities/ComboMultiplierAbility.h"
#include "battle/abilities/HPShieldAbility.h"
#include "battle/abilities/HealAbility.h"
#include "battle/abilities/NotMissAbility.h"
#include "battle/abilities/PerfectAbility.h"
#include "battle/abilities/ScoreMultiplierAbility.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

#include <charconv>

namespace Marivel {

// The match is exact and case-sensitive. A new ability class needs its own line here before an
// asset can name it.
std::unique_ptr<Ability> AbilityLoader::CreateKind(std::string_view kindName) {
  if (kindName == "NotMissAbility") return std::make_unique<NotMissAbility>();
  if (kindName == "PerfectAbility") return std::make_unique<PerfectAbility>();
  if (kindName == "HPShieldAbility") return std::make_unique<HPShieldAbility>();
  if (kindName == "ScoreMultiplierAbility") return std::make_unique<ScoreMultiplierAbility>();
  if (kindName == "ComboMultiplierAbility") return std::make_unique<ComboMultiplierAbility>();
  if (kindName == "HealAbility") return std::make_unique<HealAbility>();
  return nullptr;
}

std::optional<engine::Color> AbilityLoader::ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
  }
  // Accepting just these two lengths keeps the loop below on whole digit pairs and within the four
  // channels.
  if (text.size() != 6 && text.size() != 8) {
    return std::nullopt;
  }
  // Alpha starts at 1, so a six-digit colour comes out opaque: "7CFC8A" gives 124/255, 252/255,
  // 138/255 and 1.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i * 2 < text.size(); ++i) {
    unsigned value = 0;
    const char* first = text.data() + i * 2;
    const auto result = std::from_chars(first, first + 2, value, 16);
    // Both tests are needed: "G1" fails with an error code, but "1G" parses as 1 and is caught
    // only because the pointer stops one character early.
    if (result.ec != std::errc() || result.ptr != first + 2) {
      return std::nullopt;
    }
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::shared_ptr<const ICharacterAbility> AbilityLoader::Load(const std::string& assetName) {
  // Resources refuses unsafe paths and logs missing files itself.
  const auto json = engine::Resources::LoadJson(assetName);
  if (!json.has_value()) {
    return nullptr;
  }
  // The order matters: Kind is looked up only in an object that contains it, and read as text only
  // once it is known to be a string.
  if (!json->is_object() || !json->contains("Kind") || !(*json)["Kind"].is_string()) {
    engine::Debug::LogError("Ability asset '" + assetName + "' names no ability kind");
    return nullptr;
  }
  const std::string kind = (*json)["Kind"].get<std::string>();
  auto ability = CreateKind(kind);
  if (ability == nullptr) {
    engine::Debug::LogError("Ability asset '" + assetName + "' names an unknown kind '" + kind + "'");
    return nullptr;
  }
  // A missing AccentColor is silent, but an explicit null counts as bad and warns, unlike a null
  // EffectTemplate below.
  if (const auto color = json->find("AccentColor"); color != json->end()) {
    const auto parsed = color->is_string() ? ParseHexColor(color->get<std::string>()) : std::nullopt;
    if (parsed.has_value()) {
      ability->SetAccentColor(*parsed);
    } else {
      engine::Debug::LogWarning("Ability asset '" + assetName + "' has a bad AccentColor; white is used");
    }
  }
  if (const auto effect = json->find("EffectTemplate"); effect != json->end() && !effect->is_null()) {
    if (effect->is_string()) {
      ability->SetEffectTemplate(effect->get<std::string>());
    } else {
      engine::Debug::LogWarning("Ability asset '" + assetName + "' has a bad EffectTemplate; no effect is used");
    }
  }
  return ability;
}

} // namespace Marivel
