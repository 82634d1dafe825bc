#pragma once

#include "engine/math/Color.h"
#include "foundation/serialization/JsonField.h"
#include "foundation/tables/TableJsonConverters.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A selectable sprite set of Bubble markers.
struct BubbleMarkerSprites {
  bool isSettable = true;
  engine::Color indexColor{};
  std::string icon{};
  std::string tap{};
  std::string tapFrame{};
  std::string ability{};
  std::string doubleTap{};
  std::string doubleTapFrame{};
  std::string swipeStart{};
  std::string swipeEnd{};
  std::string swipeFrame{};
  std::string hold{};
  std::string holdFrame{};
  std::string holdAbility{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(
        Field("isSettable", &BubbleMarkerSprites::isSettable), Field("indexColor", &BubbleMarkerSprites::indexColor),
        Field("icon", &BubbleMarkerSprites::icon), Field("tap", &BubbleMarkerSprites::tap),
        Field("tapFrame", &BubbleMarkerSprites::tapFrame), Field("ability", &BubbleMarkerSprites::ability),
        Field("doubleTap", &BubbleMarkerSprites::doubleTap),
        Field("doubleTapFrame", &BubbleMarkerSprites::doubleTapFrame),
        Field("swipeStart", &BubbleMarkerSprites::swipeStart), Field("swipeEnd", &BubbleMarkerSprites::swipeEnd),
        Field("swipeFrame", &BubbleMarkerSprites::swipeFrame), Field("hold", &BubbleMarkerSprites::hold),
        Field("holdFrame", &BubbleMarkerSprites::holdFrame), Field("holdAbility", &BubbleMarkerSprites::holdAbility));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
