/*
 * Maps an image name to a sprite, both held as strings; Fields() adds the two keys to those of
 * BaseRecord. The sprite is text here, so a reader has to resolve it to an actual image itself.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A named sprite (digits drawn as images).
class ImageRecord : public Quorin::TableDatabase::Core::Record<ImageRecord> {
public:
  const std::string& ImageName() const { return imageName; }
  const std::string& Sprite() const { return sprite; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("imageName", &ImageRecord::imageName),
                                                                Field("sprite", &ImageRecord::sprite)));
  }

  std::string imageName{};
  std::string sprite{};
};

} // namespace Marivel::Data::TableDatabase::Records
