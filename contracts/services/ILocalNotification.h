#pragma once
// The operating system's local notifications.
#include <string_view>

namespace MobileLocalNotificationWrapper {

class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;

    // elapsedTime is the delay in seconds.
    virtual void ScheduleNotification(std::string_view title, std::string_view message, int badgeCount, int elapsedTime) = 0;
    virtual void CancelScheduledNotifications() = 0;
    virtual void ClearDeliveredNotifications() = 0;
    virtual bool LaunchAppWithNotification() const = 0;
    virtual bool HasNotificationPermission() const = 0;
};

}  // namespace MobileLocalNotificationWrapper
