#pragma once
// The comeback notification: three calendar days after the app was last left, at 19:00 local time.
// The pending date is stored (as the tick count of the local date-time: 100-nanosecond intervals
// since 00:00 of 1 January of year 1) and, when the app starts or resumes after it, a "comeback"
// event says whether the player came through the notification.
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>

#include "contracts/services/ILocalNotification.h"
#include "contracts/services/INotification.h"
#include "contracts/services/ISendAnalyticsEvent.h"
#include "engine/core/WallClock.h"
#include "engine/di/Container.h"
#include "engine/localization/SystemLanguage.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Core::Domain {

class NotificationDomain final : public INotification {
public:
    static constexpr std::string_view ScheduledNotifyDatePrefsKey = "ScheduledNotificationDate";
    static constexpr std::string_view NotificationText = "Draw a line to help!";
    static constexpr std::string_view NotificationTextJp = "線を描いて助けよう！";
    static constexpr std::string_view NotificationTitle = "Vellumcrest";
    static constexpr int DaysAhead = 3;
    static constexpr int NotifyHour = 19;

    using Deps = Engine::DI::Deps<MobileLocalNotificationWrapper::ILocalNotification, ISendAnalyticsEvent,
                                  Engine::PlayerPrefs, Engine::WallClock, Engine::SystemLocale>;
    // Reports a return at once if the stored date has passed.
    NotificationDomain(std::shared_ptr<MobileLocalNotificationWrapper::ILocalNotification> localNotification,
                       std::shared_ptr<ISendAnalyticsEvent> sendAnalyticsEvent, std::shared_ptr<Engine::PlayerPrefs> prefs,
                       std::shared_ptr<Engine::WallClock> clock, std::shared_ptr<Engine::SystemLocale> locale);

    void ClearNotifications() override;
    void RegisterNotifications() override;
    void OnResume() override;

    // The tick count of a local calendar date and time of day.
    static std::int64_t LocalTicks(int year, int month, int day, int hour, int minute, int second);
    static std::int64_t LocalTicks(const std::tm& local, std::int64_t extraTicks = 0);

private:
    std::shared_ptr<MobileLocalNotificationWrapper::ILocalNotification> _localNotification;
    std::shared_ptr<ISendAnalyticsEvent> _sendAnalyticsEvent;
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::WallClock> _clock;
    std::shared_ptr<Engine::SystemLocale> _locale;
};

}  // namespace Core::Domain
