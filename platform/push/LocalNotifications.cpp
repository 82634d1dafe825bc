#include "platform/push/LocalNotifications.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <string>
#include <utility>

namespace platform::push {
namespace {

struct State {
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
  int nextId = 1;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = engine::StaticResets::Register("LocalNotifications", [] { LocalNotifications::Reset(); });

} // namespace

void LocalNotifications::CreateChannel(NotificationChannel channel) {
  for (auto& existing : Get().channels) {
    if (existing.id == channel.id) {
      existing = std::move(channel);
      return;
    }
  }
  Get().channels.push_back(std::move(channel));
}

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
  const int id = state.nextId++;
  state.scheduled.push_back({id, std::move(notification)});
  return id;
}

void LocalNotifications::CancelAll() { Get().scheduled.clear(); }

void LocalNotifications::Cancel(int id) {
  std::erase_if(Get().scheduled, [id](const ScheduledNotification& s) { return s.id == id; });
}

const std::vector<ScheduledNotification>& LocalNotifications::Scheduled() { return Get().scheduled; }
void LocalNotifications::Reset() { Get() = State{}; }

} // namespace platform::push
