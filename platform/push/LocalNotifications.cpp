/*
 * Keeps notification channels and scheduled notifications in one process-wide state and mirrors
 * them to a JSON file. SetStorageFile belongs at the start, because it drops what is in memory
 * before it loads. A channel must exist before Schedule accepts a notification for it.
 * StartDelivery installs an end-of-frame hook that calls DeliverDue, which takes due entries off
 * the list, saves and hands them to DesktopNotifier.
 */
#include "platform/push/LocalNotifications.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "platform/push/DesktopNotifier.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace platform::push {
namespace {

struct State {
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
  // Raised with each scheduled entry and saved with the lists, so cancelling an entry does not
  // free its id, even across a restart.
  int nextId = 1;
  std::filesystem::path storage;
  // Uses the steady clock, so changing the system time does not disturb the pace of the checks.
  std::chrono::steady_clock::time_point nextCheck{};
};

// Built on first use, so the order in which static objects start up does not matter.
State& Get() {
  static State state;
  return state;
}

constexpr const char* DeliveryHook = "LocalNotifications.Delivery";

// The variable exists for its initializer, which registers the reset at program start.
const bool registered = engine::StaticResets::Register("LocalNotifications", [] { LocalNotifications::Reset(); });

// Finer parts of the time are lost: 1.2345 seconds after the epoch is stored as 1234. Load adds
// the number back to the same epoch.
std::int64_t Millis(std::chrono::system_clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// Enums are written as their numbers, so renumbering an enumerator changes the meaning of files
// already stored.
nlohmann::json ToJson(const State& state) {
  nlohmann::json channels = nlohmann::json::array();
  for (const auto& c : state.channels) {
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"description", c.description},
                        {"importance", static_cast<int>(c.importance)},
                        {"canBypassDnd", c.canBypassDnd},
                        {"canShowBadge", c.canShowBadge},
                        {"enableLights", c.enableLights},
                        {"enableVibration", c.enableVibration},
                        {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)},
                        {"vibrationPattern", c.vibrationPattern}});
  }
  nlohmann::json scheduled = nlohmann::json::array();
  for (const auto& s : state.scheduled) {
    const auto& n = s.notification;
    scheduled.push_back({{"id", s.id},
                         {"title", n.title},
                         {"text", n.text},
                         {"smallIcon", n.smallIcon},
                         {"largeIcon", n.largeIcon},
                         {"fireTime", Millis(n.fireTime)},
                         {"channelId", n.channelId}});
  }
  return {{"channels", channels}, {"scheduled", scheduled}, {"nextId", state.nextId}};
}

void Save() {
  const State& state = Get();
  if (state.storage.empty()) {
    return;
  }
  // The temporary file lies beside the real one, so the rename stays within one folder and swaps
  // the content in one step.
  const auto temporary = state.storage.string() + ".tmp";
  {
    // The inner scope closes the stream, which flushes it, before the file is renamed.
    std::ofstream out(temporary, std::ios::trunc);
    out << ToJson(state).dump();
    if (!out) {
      engine::Debug::LogError("The notification schedule could not be written to " + temporary);
      // The previous file stays as it was, and the change lives in memory until a later save
      // succeeds.
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, state.storage, error);
  if (error) {
    engine::Debug::LogError("The notification schedule could not be kept in " + state.storage.string() + ": " +
                            error.message());
  }
}

// Appends to the lists it is given, so SetStorageFile empties them first.
void Load(State& state) {
  std::ifstream in(state.storage);
  if (!in) {
    return; // nothing kept yet
  }
  // With exceptions switched off, broken or empty text gives a discarded value, which is not an
  // object and is caught by the next test.
  const auto root = nlohmann::json::parse(in, nullptr, false);
  if (!root.is_object()) {
    engine::Debug::LogError("The notification schedule " + state.storage.string() + " cannot be read; it starts empty");
    return;
  }
  try {
    for (const auto& c : root.value("channels", nlohmann::json::array())) {
      NotificationChannel channel;
      // at() throws when the id is missing, while the optional fields below fall back to defaults.
      // A value of the wrong type throws in both cases.
      channel.id = c.at("id").get<std::string>();
      channel.name = c.value("name", std::string());
      channel.description = c.value("description", std::string());
      // Clamping keeps the cast on a named enumerator: a stored 7 becomes 3, High, and -2 becomes
      // 0, None.
      channel.importance = static_cast<Importance>(std::clamp(c.value("importance", 2), 0, 3));
      channel.canBypassDnd = c.value("canBypassDnd", false);
      channel.canShowBadge = c.value("canShowBadge", true);
      channel.enableLights = c.value("enableLights", false);
      channel.enableVibration = c.value("enableVibration", false);
      channel.lockScreenVisibility =
          static_cast<LockScreenVisibility>(std::clamp(c.value("lockScreenVisibility", 1), -1, 1));
      channel.vibrationPattern = c.value("vibrationPattern", std::vector<long long>{});
      state.channels.push_back(std::move(channel));
    }
    for (const auto& s : root.value("scheduled", nlohmann::json::array())) {
      ScheduledNotification entry;
      entry.id = s.at("id").get<int>();
      entry.notification.title = s.value("title", std::string());
      entry.notification.text = s.value("text", std::string());
      entry.notification.smallIcon = s.value("smallIcon", std::string());
      entry.notification.largeIcon = s.value("largeIcon", std::string());
      // A missing fire time throws, since no default would make sense for it.
      entry.notification.fireTime =
          std::chrono::system_clock::time_point{} + std::chrono::milliseconds(s.at("fireTime").get<std::int64_t>());
      entry.notification.channelId = s.value("channelId", std::string());
      state.scheduled.push_back(std::move(entry));
    }
    // Comes last, so a malformed file leaves the counter untouched. A stored 0 is lifted to the 1
    // set by SetStorageFile.
    state.nextId = std::max(state.nextId, root.value("nextId", 1));
  } catch (const nlohmann::json::exception& error) {
    engine::Debug::LogError("The notification schedule " + state.storage.string() + " is malformed (" + error.what() +
                            "); it starts empty");
    // Loading is all or nothing: one bad entry also discards the good ones read before it.
    state.channels.clear();
    state.scheduled.clear();
  }
}

} // namespace

void LocalNotifications::SetStorageFile(std::filesystem::path file) {
  State& state = Get();
  // The old lists are dropped without a save; a file used before keeps its last content.
  state.channels.clear();
  state.scheduled.clear();
  state.nextId = 1;
  state.storage = std::move(file);
  if (!state.storage.empty()) {
    Load(state);
  }
}

void LocalNotifications::CreateChannel(NotificationChannel channel) {
  for (auto& existing : Get().channels) {
    if (existing.id == channel.id) {
      // Replaced in place, so ids stay unique and the channel keeps its position in the list.
      existing = std::move(channel);
      Save();
      return;
    }
  }
  Get().channels.push_back(std::move(channel));
  Save();
}

// The pointer leads into the vector itself. Adding a channel, changing the storage file or a reset
// can leave it dangling, so do not keep it.
const NotificationChannel* LocalNotifications::GetChannel(std::string_view id) {
  for (const auto& channel : Get().channels) {
    if (channel.id == id) {
      return &channel;
    }
  }
  return nullptr;
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() { return Get().channels; }

int LocalNotifications::Schedule(LocalNotification notification) {
  if (GetChannel(notification.channelId) == nullptr) {
    engine::Debug::LogWarning("Local notification not scheduled: no channel '" + notification.channelId + "'");
    return -1;
  }
  State& state = Get();
  // Taken after the channel check, so a refused notification uses up no id. A fire time in the
  // past is accepted and goes out with the next delivery.
  const int id = state.nextId++;
  state.scheduled.push_back({id, std::move(notification)});
  Save();
  return id;
}

void LocalNotifications::CancelAll() {
  if (Get().scheduled.empty()) {
    return;
  }
  Get().scheduled.clear();
  Save();
}

void LocalNotifications::Cancel(int id) {
  // An unknown id removes nothing and causes no write.
  if (std::erase_if(Get().scheduled, [id](const ScheduledNotification& s) { return s.id == id; }) > 0) {
    Save();
  }
}

const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() { return Get().scheduled; }

int LocalNotifications::DeliverDue(std::chrono::system_clock::time_point now) {
  std::vector<LocalNotification> due;
  std::erase_if(Get().scheduled, [&](const ScheduledNotification& s) {
    // An entry due exactly at `now` goes out: at 10:00:00 one set for 10:00:00 leaves the list and
    // one for 10:00:01 stays. Entries go out in the order they were scheduled, not by fire time.
    if (s.notification.fireTime > now) return false;
    due.push_back(s.notification);
    return true;
  });
  if (due.empty()) {
    return 0;
  }
  // Saved before anything is shown, so a crash while showing does not bring the same notifications
  // back at the next start.
  Save();
  for (const auto& notification : due) {
    // The result is not looked at: a notification that was merely logged counts as delivered.
    DesktopNotifier::Show(notification.title, notification.text);
  }
  return static_cast<int>(due.size());
}

void LocalNotifications::StartDelivery() {
  engine::Engine::SetFrameHook(engine::FramePhase::EndOfFrame, DeliveryHook, [] {
    // Once a real second: an idle frame only compares two clock readings.
    const auto now = std::chrono::steady_clock::now();
    if (now < Get().nextCheck) return;
    // Counted from this check and not from the planned time, so a stall causes no burst. After a
    // check at 10.0 s and a stall until 14.3 s there is one check, and the next is due at 15.3 s.
    Get().nextCheck = now + std::chrono::seconds(1);
    if (!Get().scheduled.empty()) DeliverDue(std::chrono::system_clock::now());
  });
}

void LocalNotifications::Reset() {
  // The file stays on disk, but its path is forgotten with the state, so later changes stay in
  // memory until SetStorageFile is called again.
  engine::Engine::RemoveFrameHook(DeliveryHook);
  Get() = State{};
}

} // namespace platform::push
