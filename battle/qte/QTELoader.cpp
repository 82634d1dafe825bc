/*
 * Fetches the events of a level by path and keeps them in memory for later requests. LoadQTE
 * answers from the cache when it can; otherwise it checks the path, downloads the JSON, has
 * QTEFileReader turn it into events, stores them and calls back. Cache and generation counter live
 * in one shared state, which Reset empties, also cutting off downloads still under way.
 */
#include "battle/qte/QTELoader.h"

#include "battle/qte/QTEFileReader.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "platform/http/HttpClient.h"
#include "platform/http/UrlEncoding.h"

#include <algorithm>
#include <map>

namespace Marivel {
namespace {

struct LoaderState {
  // Holds successful loads only, so a path that failed is downloaded again on the next request.
  std::map<std::string, QTELoader::Events> cache;
  // Bumped by Reset so downloads started before it are dropped.
  int generation = 0;
};

LoaderState& State() {
  // Created on first use, so it exists even when another file's static initialisation calls in
  // early.
  static LoaderState state;
  return state;
}

const bool registered = engine::StaticResets::Register("QTELoader", [] { QTELoader::Reset(); });

std::string QTERoot() {
  using Application::ApplicationManager;
  const auto manager = Common::Container::ContainerManager::Find<ApplicationManager>();
  if (manager != nullptr && manager->GetDownloadLevelsSettings().has_value()) {
    return manager->GetDownloadLevelsSettings()->QTERootUrl;
  }
  // Used when no manager is registered or it has no download settings yet.
  return Application::ApplicationConstants::VINTARO_ROOT() + "/QV_Title_Data";
}

void Fail(const QTELoader::FailureCallback& onFailed, const std::string& error) {
  if (onFailed) {
    engine::SafeInvoke("QTELoader failure callback", onFailed, error);
  }
}

} // namespace

// Every byte of the path stands for itself: "%2e%2e" is a folder of that name, never "..".
std::string QTELoader::GetAddress(const std::string& path) {
  return QTERoot() + "/" + platform::http::UrlEncoding::EncodePath(path) + ".json";
}

bool QTELoader::IsCached(const std::string& path) { return State().cache.contains(path); }

void QTELoader::LoadQTE(const std::string& path, Callback callback, FailureCallback onFailed) {
  (void)registered;
  LoaderState& state = State();
  // Only paths that passed the check below get into the cache, so a hit needs no check. The
  // callback then runs before LoadQTE returns.
  if (const auto found = state.cache.find(path); found != state.cache.end()) {
    if (callback) {
      engine::SafeInvoke("QTELoader callback", callback, found->second);
    }
    return;
  }
  // The path comes from a downloaded level file: it must stay below the QTE root.
  if (!engine::AssetRoot::IsSafeRelativePath(path)) {
    const std::string error = "QTE path \"" + path + "\" is not a plain relative path";
    engine::Debug::LogError(error);
    Fail(onFailed, error);
    return;
  }
  const std::string address = GetAddress(path);
  engine::Debug::Log("Loading events from " + address);
  // Copied by value for the later comparison: a download started at generation 0 finds 1 after a
  // Reset, and ends without calling either callback or filling the cache.
  const int generation = state.generation;
  platform::http::HttpClient::Get(
      address, [path, address, generation, callback = std::move(callback),
                onFailed = std::move(onFailed)](const platform::http::HttpResponse& response) {
        LoaderState& current = State();
        if (generation != current.generation) {
          return;
        }
        if (!response.IsSuccess()) {
          const std::string error =
              "Could not load events from " + address + ": " +
              (response.transportError ? response.error : "status " + std::to_string(response.responseCode));
          engine::Debug::LogError(error);
          Fail(onFailed, error);
          return;
        }
        QTEFileReader::Result read = QTEFileReader::Read(response.text, address);
        // The reader has already logged its refusal, so this branch only passes the reason on.
        if (!read.Ok()) {
          Fail(onFailed, read.Error);
          return;
        }
        // Breaks and Showtimes alone are no dance: the battle would end at once without a letter.
        if (std::none_of(read.Events.begin(), read.Events.end(), [](const EventModelPtr& e) {
              return e->EventType() != EventTypes::Break && e->EventType() != EventTypes::Showtime;
            })) {
          const std::string error = "QTE file " + address + " refused: no playable event (Tap, Hold, Double or Swipe)";
          engine::Debug::LogError(error);
          Fail(onFailed, error);
          return;
        }
        // Stored before the callback, which can thus request the same path and hit the cache. When
        // two downloads of one path overlap, emplace keeps the first entry and the later caller
        // gets the events it read itself.
        const auto stored = current.cache.emplace(path, read.Events);
        (void)stored;
        if (callback) {
          engine::SafeInvoke("QTELoader callback", callback, read.Events);
        }
      });
}

void QTELoader::Reset() {
  LoaderState& state = State();
  state.cache.clear();
  // Clearing alone would let a pending download refill the cache with events requested before the
  // reset.
  ++state.generation;
}

} // namespace Marivel
