#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Common {

// Readable C++ name of a type ("Common::Container::ContainerManager"), for log lines and
// exception messages. Falls back to the compiler's raw name when it cannot be demangled.
std::string TypeName(std::type_index type);

template <typename T>
std::string TypeName() {
  return TypeName(std::type_index(typeid(T)));
}

} // namespace Common
