/*
 * Turns a type's mangled name into readable text with the C++ ABI demangler, then shortens the
 * standard string type in it.
 */
#include "foundation/common/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Common {

std::string TypeName(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  if (status != 0 || demangled == nullptr) {
    return type.name();
  }
  // std::string spelled out in full only clutters messages.
  std::string name = demangled.get();
  const std::string longString = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
  // Each search resumes at the last replacement, so a type holding several strings has all of them
  // shortened.
  for (auto at = name.find(longString); at != std::string::npos; at = name.find(longString, at)) {
    name.replace(at, longString.size(), "std::string");
  }
  return name;
}

} // namespace Common
