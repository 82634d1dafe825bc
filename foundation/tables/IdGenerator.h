#pragma once

namespace Quorin::TableDatabase::Core {

// Row ids are authored; a row whose id was never set keeps this one.
class IdGenerator {
public:
  IdGenerator() = delete;
  static constexpr int INVALID_ID = -1;
};

} // namespace Quorin::TableDatabase::Core
