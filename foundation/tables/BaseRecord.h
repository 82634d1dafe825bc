#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/serialization/JsonSerializer.h"
#include "foundation/tables/IRecord.h"
#include "foundation/tables/IdGenerator.h"

#include <string>
#include <tuple>

namespace Quorin::TableDatabase::Core {

// Base of every row: the authored id, -1 until the data sets it. Rows are read-only once loaded.
class BaseRecord : public IRecord {
public:
  int Id() const override { return id; }
  // The row as compact JSON, the form the backend's custom data takes.
  virtual std::string GetCustomDataForPlayFab() const {
    return Common::Serialization::JsonSerializer::Serialize(*this, Common::Serialization::JsonFormat::Compressed);
  }

  static constexpr auto Fields() { return std::make_tuple(Common::Serialization::Field("id", &BaseRecord::id)); }

  int id = IdGenerator::INVALID_ID;
};

// What a row class derives from: its custom data serializes the whole row, not just the base.
template <typename TRecord>
class Record : public BaseRecord {
public:
  std::string GetCustomDataForPlayFab() const override {
    return Common::Serialization::JsonSerializer::Serialize(static_cast<const TRecord&>(*this),
                                                            Common::Serialization::JsonFormat::Compressed);
  }
};

} // namespace Quorin::TableDatabase::Core
