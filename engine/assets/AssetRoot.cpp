/*
 * Decides which folder assets are read from and builds file paths below it. Get prefers a root
 * given to Set; otherwise it works out the default anew on each call. Resolve judges the text of a
 * path and then joins it to the root without looking at the disk, so the result may name a file
 * that does not exist.
 */
#include "engine/assets/AssetRoot.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace engine {
namespace {

std::optional<std::filesystem::path>& Override() {
  static std::optional<std::filesystem::path> root;
  return root;
}

const bool registered = StaticResets::Register("AssetRoot", [] { AssetRoot::Reset(); });

} // namespace

std::filesystem::path AssetRoot::Default() {
  // A variable that is set but empty counts as unset and falls through to the next choice.
  if (const char* assets = std::getenv("MARIVEL_ASSETS"); assets != nullptr && assets[0] != '\0') {
    return std::filesystem::path(assets);
  }
#ifdef MARIVEL_SOURCE_DIR
  return std::filesystem::path(MARIVEL_SOURCE_DIR) / "assets";
#else
  if (const char* source = std::getenv("MARIVEL_SOURCE_DIR"); source != nullptr && source[0] != '\0') {
    return std::filesystem::path(source) / "assets";
  }
  return std::filesystem::path("assets");
#endif
}

std::filesystem::path AssetRoot::Get() {
  if (Override().has_value()) {
    return *Override();
  }
  return Default();
}

void AssetRoot::Set(std::filesystem::path root) { Override() = std::move(root); }

void AssetRoot::Reset() { Override().reset(); }

bool AssetRoot::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') {
    return false;
  }
  std::size_t start = 0;
  // The `<=` gives a trailing '/' one more round: for "a/" start becomes 2, equal to the size, the
  // name is empty and the path is refused. For "a/b" start ends at 4, past the size of 3.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) {
      end = path.size();
    }
    std::string_view name = path.substr(start, end - start);
    if (name.empty() || name == "." || name == "..") {
      return false;
    }
    for (char c : name) {
      // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the `< 0x20`
      // test; the cast lets non-ASCII names pass.
      auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') {
        return false;
      }
    }
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> AssetRoot::Resolve(std::string_view path) {
  if (!IsSafeRelativePath(path)) {
    Debug::LogError("Asset path refused (it must stay inside the assets folder): '" + std::string(path) + "'");
    return std::nullopt;
  }
  // Joining with an absolute right-hand path would discard the root, so the check above must come
  // first.
  return Get() / std::filesystem::path(std::string(path));
}

} // namespace engine
