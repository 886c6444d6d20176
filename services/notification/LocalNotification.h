/*
 * Puts a forwarding layer in front of the Android implementation, with both sides behind the same
 * interface. Arguments and results pass through unchanged, and nothing is cached or checked on the
 * way.
 */
#pragma once
// The app's local notifications: forwards every operation to the platform's implementation.
#include <memory>

#include "contracts/services/ILocalNotification.h"
#include "engine/di/Container.h"
#include "engine/notifications/LocalNotificationCenter.h"
#include "services/notification/AndroidLocalNotification.h"

namespace MobileLocalNotificationWrapper {

class LocalNotification final : public ILocalNotification {
public:
    using Deps = Engine::DI::Deps<Engine::LocalNotificationCenter>;
    // The centre is moved on into the implementation, whose constructor registers the channel, so
    // building this object already does that.
    explicit LocalNotification(std::shared_ptr<Engine::LocalNotificationCenter> center)
        : _localNotification(std::make_unique<AndroidLocalNotification>(std::move(center))) {}

    void ScheduleNotification(std::string_view title, std::string_view message, int badgeCount, int elapsedTime) override {
        _localNotification->ScheduleNotification(title, message, badgeCount, elapsedTime);
    }
    void CancelScheduledNotifications() override { _localNotification->CancelScheduledNotifications(); }
    void ClearDeliveredNotifications() override { _localNotification->ClearDeliveredNotifications(); }
    bool LaunchAppWithNotification() const override { return _localNotification->LaunchAppWithNotification(); }
    bool HasNotificationPermission() const override { return _localNotification->HasNotificationPermission(); }

private:
    // Owned here, set in the constructor and not replaced afterwards, so the forwarding methods
    // use it without a null check.
    std::unique_ptr<ILocalNotification> _localNotification;
};

}  // namespace MobileLocalNotificationWrapper
