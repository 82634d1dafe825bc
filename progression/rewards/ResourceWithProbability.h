/*
 * Holds one reward entry that may or may not be granted: the resource, its amount and two values
 * that describe how likely it is. Callers read it through the getters, the first three of which
 * serve any IResource user; Fields maps the same members to their serialized keys. After
 * construction none of the methods here changes an object, so a sum is a new one.
 */
#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/rewards/IResource.h"

#include <string>
#include <tuple>
#include <utility>

namespace Marivel {

// A reward with its chance; FirstTimeGuaranteed makes it certain on the first completion.
class ResourceWithProbability : public IResource {
public:
  ResourceWithProbability() = default;
  ResourceWithProbability(ResourceType type_, std::string itemId_, int amount_, bool firstTimeGuaranteed_,
                          float chance_)
      : type(type_), itemId(std::move(itemId_)), amount(amount_), firstTimeGuaranteed(firstTimeGuaranteed_),
        chance(chance_) {}

  ResourceType Type() const override { return type; }
  const std::string& ItemId() const override { return itemId; }
  int Amount() const override { return amount; }
  bool FirstTimeGuaranteed() const { return firstTimeGuaranteed; }
  float Chance() const { return chance; }

  // The checks and messages of Resource; guaranteed only when both are, the mean chance.
  friend ResourceWithProbability operator+(const ResourceWithProbability& a, const ResourceWithProbability& b);

  // The strings are the keys of the serialized form; renaming one breaks reading data already
  // written with it.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using R = ResourceWithProbability;
    return std::make_tuple(Field("type", &R::type), Field("itemId", &R::itemId), Field("amount", &R::amount),
                           Field("firstTimeGuaranteed", &R::firstTimeGuaranteed), Field("chance", &R::chance));
  }

private:
  ResourceType type = ResourceType::None;
  std::string itemId;
  int amount = 0;
  bool firstTimeGuaranteed = false;
  float chance = 0.0f;
};

} // namespace Marivel
