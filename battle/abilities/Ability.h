#pragma once

#include "engine/math/Color.h"
#include "foundation/localization/FormatArgument.h"
#include "progression/dancers/ICharacterAbility.h"

#include <string>
#include <utility>
#include <vector>

namespace Marivel {

// A dancer's battle ability. The asset (Abilities/<type>.json) sets the accent colour and the effect
// template; every dancer owns a copy initialised with its ability level and rarity. The texts
// come from the localization keys "<KindName>_Name", "_Description" and "_Format".
class IAbilityHost;

class Ability : public ICharacterAbility {
public:
  ~Ability() override = default;

  // Stores both values, then lets the kind derive its numbers.
  void Init(int lvl, int rarity) final;
  // "Ability Type: " + Name; each kind appends its numbers.
  std::string ToString() const override;
  // The localized info line: the "_Format" text filled with the accent colour (RRGGBB) and the
  // kind's numbers.
  virtual std::string InfoText() const = 0;
  virtual std::vector<Localization::FormatArgument> GetDescriptionArguments() const = 0;
  // Switches the ability's effect on for that player in the battle `host` (the one that
  // activated it). Const because the ability's numbers do not change; a timed kind only re-arms
  // its pending switch-off.
  virtual void Use(IAbilityHost& host, const std::string& playerId) const = 0;

  // The kind's class name, the start of its localization keys ("HealAbility").
  virtual const char* KindName() const = 0;

  std::string Name() const override;
  std::string Description() const override;
  std::string Format() const;

  // The template name of the particle effect; empty for none.
  const std::string& GetEffect() const { return effectTemplate; }
  engine::Color AccentColor() const { return accentColor; }
  int Level() const { return level; }
  int Rarity() const { return rarity; }

  // Set from the asset.
  void SetAccentColor(engine::Color color) { accentColor = color; }
  void SetEffectTemplate(std::string templateName) { effectTemplate = std::move(templateName); }

  // "FFD23F": the colour's red, green and blue as two upper-case hex digits each, for rich text.
  static std::string ToHexRGB(engine::Color color);

protected:
  Ability() = default;
  Ability(const Ability&) = default;
  Ability& operator=(const Ability&) = default;

  virtual void OnInit() = 0;

  // The "_Format" text filled with the accent colour followed by `arguments`.
  std::string FormatInfo(std::vector<Localization::FormatArgument> arguments) const;
  // A float for the players' texts, to its seven significant digits: 6.4f is 6.4, not
  // 6.400000095..., and 1.9000001f is 1.9.
  static Localization::FormatArgument FloatArgument(float value);
  // The shortest text of a float ("6.4", "7"), as the ability log lines write numbers.
  static std::string FloatText(float value);

  int level = 0;
  int rarity = 0;

private:
  engine::Color accentColor = engine::Color::White();
  std::string effectTemplate;
};

} // namespace Marivel
