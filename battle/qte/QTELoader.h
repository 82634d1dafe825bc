#pragma once

#include "battle/qte/EventModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Marivel {

// Fetches a level's QTE file from the content server once per run and keeps its events. The
// address is the level-download settings' QTERootUrl + "/" + path + ".json", the path
// percent-encoded so that it names exactly the file it spells (without settings:
// the content root's "QV_Title_Data" folder). Main thread only; callbacks never run inside
// LoadQTE except for a path already cached.
class QTELoader {
public:
  using Events = std::vector<EventModelPtr>;
  using Callback = std::function<void(const Events&)>;
  using FailureCallback = std::function<void(const std::string& error)>;

  // Cached: `callback` runs at once, before returning. Otherwise the file is fetched; on success
  // the events are cached (the first finished download of a path wins) and `callback` runs. A
  // failed fetch, a refused file or one without a playable event is logged, nothing is cached (a later load tries again) and
  // `onFailed` runs with the reason, so the caller is never left waiting. Null callbacks are skipped.
  static void LoadQTE(const std::string& path, Callback callback, FailureCallback onFailed = nullptr);

  // The address a path is fetched from.
  static std::string GetAddress(const std::string& path);
  static bool IsCached(const std::string& path);

  // Drops the cache (tests and full restarts); downloads still running are ignored when they end.
  static void Reset();
};

} // namespace Marivel
