/*
 * Supplies the constants that need code: the start date and the content root. The root is worked
 * out on first use and then kept until it is set by hand or cleared by a static reset.
 */
#include "foundation/application/ApplicationConstants.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/StaticResets.h"
#include "platform/http/UrlEncoding.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace Marivel::Application {
namespace {

std::optional<std::string>& OverriddenRoot() {
  static std::optional<std::string> root;
  return root;
}

const bool registered = engine::StaticResets::Register("ApplicationConstants", [] { OverriddenRoot().reset(); });

std::string DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* root = std::getenv("VINTARO_ROOT"); root != nullptr && root[0] != '\0') {
    std::string text(root);
    // Trailing slashes go, so "a/b//" becomes "a/b" and callers can append "/name".
    while (!text.empty() && text.back() == '/') {
      text.pop_back();
    }
    return text;
  }
  // The content folder stands beside the shipped assets in the repository.
  std::error_code ignored;
  std::filesystem::path content = engine::AssetRoot::Get().parent_path() / "content";
  // With an error code the call returns an empty path on failure instead of throwing; the
  // unresolved path is then used.
  std::filesystem::path absolute = std::filesystem::weakly_canonical(content, ignored);
  return platform::http::UrlEncoding::FileUrl(absolute.empty() ? content : absolute);
}

} // namespace

std::chrono::system_clock::time_point ApplicationConstants::START_DATE_TIME() {
  using namespace std::chrono;
  return sys_days{year{2019} / December / 4};
}

// The reference points into the stored value, so do not keep it across a reset.
const std::string& ApplicationConstants::VINTARO_ROOT() {
  auto& root = OverriddenRoot();
  if (!root) {
    root = DefaultRoot();
  }
  return *root;
}

void ApplicationConstants::SetVintaroRoot(std::string root) {
  while (!root.empty() && root.back() == '/') {
    root.pop_back();
  }
  OverriddenRoot() = std::move(root);
}

} // namespace Marivel::Application
