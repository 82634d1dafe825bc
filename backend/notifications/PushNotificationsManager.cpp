/*
 * Plans the device's local notifications from the stored settings, which must be set first:
 * without them a planning run only logs a warning and leaves earlier plans alone. A run creates
 * the channels the device lacks, cancels what was scheduled before and then goes through the
 * notifications. For each one tried, the settings compute a delay from a fresh snapshot of clock,
 * energy and recharge rates, and a usable delay becomes an absolute fire time handed to the
 * platform.
 */
#include "backend/notifications/PushNotificationsManager.h"

#include "engine/core/Debug.h"
#include "engine/time/Clock.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/push/LocalNotifications.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Marivel {

using Localization::LocalizationManager;

void PushNotificationsManager::SetSettings(const std::string& settingsJson) {
  // Replaces whatever was stored: after a text that cannot be read there are no settings, not the
  // previous ones.
  localNotificationSettings = LocalNotificationSettings::Read(settingsJson);
  if (localNotificationSettings) {
    engine::Debug::Log("PushNotificationsManager: " + localNotificationSettings->ToString());
  }
}

void PushNotificationsManager::ScheduleNotifications() {
  if (!localNotificationSettings) {
    engine::Debug::LogWarning("PushNotificationsManager: no notification settings; nothing is scheduled");
    return;
  }
  // Channels go first, because the notifications refer to them by id.
  CreateChannels(localNotificationSettings->Channels);
  ScheduleNotifications(localNotificationSettings->Notifications, true);
}

void PushNotificationsManager::CreateChannels(const std::vector<LocalNotificationsChannelModel>& channels) {
  for (const auto& channel : channels) {
    // A channel the device already has is left as it is, so changed settings under a known id are
    // not applied here.
    if (platform::push::LocalNotifications::GetChannel(channel.Id) == nullptr) {
      platform::push::LocalNotifications::CreateChannel(channel.ToPlatformChannel());
    }
  }
}

void PushNotificationsManager::ScheduleNotifications(const std::vector<LocalNotificationModel>& notifications,
                                                     bool cancelPrevious) {
  if (cancelPrevious) {
    CancelAllNotifications();
  }
  // The map is sorted by name, so this list keeps the order in which the groups first appear. The
  // map holds pointers into the caller's list, which must stay unchanged during the call.
  std::vector<std::string> groupOrder;
  std::map<std::string, std::vector<const LocalNotificationModel*>> groups;
  for (const auto& notification : notifications) {
    if (notification.PriorityGroup.empty()) {
      ScheduleNotification(notification);
      continue;
    }
    auto& members = groups[notification.PriorityGroup];
    if (members.empty()) groupOrder.push_back(notification.PriorityGroup);
    members.push_back(&notification);
  }
  for (const auto& name : groupOrder) {
    auto members = groups[name];
    std::stable_sort(
        members.begin(), members.end(),
        [](const LocalNotificationModel* a, const LocalNotificationModel* b) { return a->Priority > b->Priority; });
    for (const auto* member : members) {
      // A member that cannot be scheduled, such as the energy one when energy is full, leaves the
      // group's place to the next in priority.
      if (ScheduleNotification(*member)) break;
    }
  }
}

bool PushNotificationsManager::ScheduleNotification(const LocalNotificationModel& notificationModel) {
  if (!localNotificationSettings) {
    return false;
  }
  const double delay = localNotificationSettings->GetTimeOffsetForNotification(notificationModel, CurrentState());
  // NaN needs its own test, since comparing it with 0.0 gives false and would let it through.
  if (std::isnan(delay) || delay < 0.0) {
    return false;
  }
  ScheduleNotification(
      static_cast<int>(notificationModel.Type), delay, LocalizationManager::GetLocalizedString(notificationModel.Title),
      LocalizationManager::GetLocalizedString(notificationModel.Text), notificationModel.TargetChannel);
  return true;
}

void PushNotificationsManager::ScheduleNotification(int, double delay, const std::string& title,
                                                    const std::string& message, const std::string& channelId) {
  platform::push::LocalNotification notification;
  notification.title = title;
  notification.text = message;
  notification.smallIcon = "notify_icon_small";
  notification.largeIcon = "notify_icon_small";
  // Rounded to milliseconds, so a fractional delay survives: 1.5 seconds become 1500. The delay
  // counts from the clock as read here, slightly after the snapshot it was computed from.
  notification.fireTime = engine::Clock::UtcNow() + std::chrono::milliseconds(std::llround(delay * 1000.0));
  notification.channelId = channelId;
  platform::push::LocalNotifications::Schedule(std::move(notification));
}

void PushNotificationsManager::CancelAllNotifications() { platform::push::LocalNotifications::CancelAll(); }

void PushNotificationsManager::CancelNotification(int id) { platform::push::LocalNotifications::Cancel(id); }

NotificationPlanningState PushNotificationsManager::CurrentState() {
  using Application::ApplicationManager;
  // Whatever cannot be found keeps its default; without rates or energy the energy notification is
  // then not scheduled, while the other types need only the clock.
  NotificationPlanningState state;
  state.utcNow = engine::Clock::UtcNow();
  state.localOffset = engine::Clock::LocalOffset(state.utcNow);
  if (const auto application = Common::Container::ContainerManager::Find<ApplicationManager>()) {
    if (const auto& rates = application->CurrencyRechargeRate()) {
      // Borrowed, not owned: the state is meant to be used at once and not kept.
      state.rechargeRates = rates.get();
    }
    if (const auto account = application->PlayerAccountAs<PlayerAccount>()) {
      if (const EnergyModel* energy = account->GetEnergy(ResourceType::BE)) {
        state.blueEnergy = std::make_pair(energy->Value, energy->Cap);
      }
    }
  }
  return state;
}

} // namespace Marivel
