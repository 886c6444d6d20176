#pragma once
// The OS notification service, over the engine's notification centre: one channel, registered when
// this is built, and notifications that fire a number of seconds from now.
#include <memory>
#include <string_view>

#include "contracts/services/ILocalNotification.h"
#include "engine/notifications/LocalNotificationCenter.h"

namespace MobileLocalNotificationWrapper {

class AndroidLocalNotification final : public ILocalNotification {
public:
    static constexpr std::string_view ChannelId = "ChannelId";
    static constexpr std::string_view ChannelName = "ChannelName";
    static constexpr std::string_view ChannelDescription = "ChannelDescription";
    static constexpr int ImportanceDefault = 3;

    explicit AndroidLocalNotification(std::shared_ptr<Engine::LocalNotificationCenter> center);

    void ScheduleNotification(std::string_view title, std::string_view message, int badgeCount, int elapsedTime) override;
    void CancelScheduledNotifications() override { _center->CancelAllScheduled(); }
    void ClearDeliveredNotifications() override { _center->CancelAllDisplayed(); }
    bool LaunchAppWithNotification() const override { return _center->LaunchedFromNotification(); }
    bool HasNotificationPermission() const override { return true; }

private:
    std::shared_ptr<Engine::LocalNotificationCenter> _center;
};

}  // namespace MobileLocalNotificationWrapper
