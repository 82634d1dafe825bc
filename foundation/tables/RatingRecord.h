/*
 * Pairs a rating letter with the name of its sprite; Fields() adds both to the base row's fields,
 * and the getters return them as stored.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/RatingLetters.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// The sprite of one rating letter. No row exists for letter 0.
class RatingRecord : public Quorin::TableDatabase::Core::Record<RatingRecord> {
public:
  Marivel::RatingLetters RatingLetter() const { return ratingLetter; }
  const std::string& RatingSprite() const { return ratingSprite; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(), std::make_tuple(Field("ratingLetter", &RatingRecord::ratingLetter),
                                                                Field("ratingSprite", &RatingRecord::ratingSprite)));
  }

  // C, not the zero value, is the default, so a row that gives no letter counts as a C row.
  Marivel::RatingLetters ratingLetter = Marivel::RatingLetters::C;
  std::string ratingSprite{};
};

} // namespace Marivel::Data::TableDatabase::Records
