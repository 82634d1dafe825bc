/*
 * Groups the sprite names for the look of one marker type, with a color and a flag beside them.
 * The set is plain data: the getters hand out the members, and Fields pairs each member with its
 * serialized name. It reports its marker type through the IMarkerSprites interface, so code
 * holding just that base can tell which kind of set it has.
 */
#pragma once

#include "engine/math/Color.h"
#include "foundation/serialization/JsonField.h"
#include "foundation/tables/IMarkerSprites.h"
#include "foundation/tables/TableJsonConverters.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A selectable sprite set of Bubble markers.
struct BubbleMarkerSprites : IMarkerSprites {
  // The type is fixed by the class and is not among the serialized fields, so data cannot change
  // it.
  QTEType GetQTEType() const override { return QTEType::Bubble; }

  bool IsSettable() const { return isSettable; }
  // This and the string getters return references into the set, which must outlive their use.
  const engine::Color& IndexColor() const { return indexColor; }
  const std::string& Icon() const { return icon; }
  const std::string& Tap() const { return tap; }
  const std::string& TapFrame() const { return tapFrame; }
  const std::string& Ability() const { return ability; }
  const std::string& DoubleTap() const { return doubleTap; }
  const std::string& DoubleTapFrame() const { return doubleTapFrame; }
  // A swipe has separate strings for its start and its end but a single frame string.
  const std::string& SwipeStart() const { return swipeStart; }
  const std::string& SwipeEnd() const { return swipeEnd; }
  const std::string& SwipeFrame() const { return swipeFrame; }
  const std::string& Hold() const { return hold; }
  const std::string& HoldFrame() const { return holdFrame; }
  const std::string& HoldAbility() const { return holdAbility; }

  // Sets are settable unless the data says otherwise.
  bool isSettable = true;
  engine::Color indexColor{};
  // An empty string means that no name has been given for that part; this class does not check for
  // it or substitute another sprite.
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
    // There is no id here, because the set does not derive from BaseRecord. The names must stay in
    // step with the data, and a member missing from this list is not serialized.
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
