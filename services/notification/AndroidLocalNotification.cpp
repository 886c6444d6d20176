/*
 * Hands notifications to the engine's notification centre. The constructor registers the one
 * channel, and each scheduled notification names that channel by its id, so the registration is in
 * place before the first send.
 */
#include "services/notification/AndroidLocalNotification.h"

#include <chrono>
#include <string>
#include <utility>

namespace MobileLocalNotificationWrapper {

AndroidLocalNotification::AndroidLocalNotification(std::shared_ptr<Engine::LocalNotificationCenter> center)
    : _center(std::move(center)) {
    Engine::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = ChannelName;
    channel.description = ChannelDescription;
    channel.importance = ImportanceDefault;
    _center->RegisterChannel(std::move(channel));
}

void AndroidLocalNotification::ScheduleNotification(std::string_view title, std::string_view message, int badgeCount,
                                                    int elapsedTime) {
    Engine::LocalNotificationRequest n;
    n.channelId = ChannelId;
    n.title = std::string(title);
    n.text = std::string(message);
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.number = badgeCount;
    // Taken from the centre's own clock; an elapsedTime of 3600 fires one hour from now.
    n.fireTime = _center->Clock().Now() + std::chrono::seconds(elapsedTime);
    _center->Send(std::move(n));
}

}  // namespace MobileLocalNotificationWrapper
