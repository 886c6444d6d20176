/*
 * Schedules one comeback notification and later works out whether its time has passed.
 * RegisterNotifications stores the target as local ticks in the prefs, and OnResume compares that
 * value with the present local time, so both sides must be built by LocalTicks. Because the date
 * is kept in the prefs, the constructor can report a return on a fresh start. ClearNotifications
 * leaves the stored date alone.
 */
#include "services/notification/NotificationDomain.h"

#include <charconv>
#include <chrono>
#include <string>
#include <utility>

namespace Core::Domain {

namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;
constexpr std::int64_t ticksPerDay = 86'400 * ticksPerSecond;

// Days from 1970-01-01 to a proleptic Gregorian date.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so January and February belong to the year before and the leap day
    // comes last.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 moves day 0 to 1970-01-01: that date has era 4
    // and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
// Equals -719162; subtracting it makes 1 January of year 1 day 0.
constexpr std::int64_t dayOne = DaysFromCivil(1, 1, 1);

std::tm LocalTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

std::int64_t NotificationDomain::LocalTicks(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - dayOne;
    return days * ticksPerDay + (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * ticksPerSecond;
}

std::int64_t NotificationDomain::LocalTicks(const std::tm& local, std::int64_t extraTicks) {
    return LocalTicks(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
           extraTicks;
}

NotificationDomain::NotificationDomain(std::shared_ptr<MobileLocalNotificationWrapper::ILocalNotification> localNotification,
                                       std::shared_ptr<ISendAnalyticsEvent> sendAnalyticsEvent,
                                       std::shared_ptr<Engine::PlayerPrefs> prefs, std::shared_ptr<Engine::WallClock> clock,
                                       std::shared_ptr<Engine::SystemLocale> locale)
    : _localNotification(std::move(localNotification)),
      _sendAnalyticsEvent(std::move(sendAnalyticsEvent)),
      _prefs(std::move(prefs)),
      _clock(std::move(clock)),
      _locale(std::move(locale)) {
    // Must stay ahead of the first RegisterNotifications, which overwrites the date checked here.
    OnResume();
}

void NotificationDomain::ClearNotifications() {
    _localNotification->ClearDeliveredNotifications();
    _localNotification->CancelScheduledNotifications();
}

void NotificationDomain::RegisterNotifications() {
    using namespace std::chrono;
    // Drops the earlier schedule first, so repeated calls leave one notification pending.
    ClearNotifications();
    const std::string_view text = _locale->language == Engine::SystemLanguage::Japanese ? NotificationTextJp : NotificationText;

    const auto now = _clock->Now();
    std::tm date = LocalTime(system_clock::to_time_t(now));
    // May run past the month's end: 30 January gives day 33, which mktime turns into 2 February.
    date.tm_mday += DaysAhead;
    date.tm_hour = NotifyHour;
    date.tm_min = 0;
    date.tm_sec = 0;
    // mktime carries the day over month and year ends and finds that day's own offset from UTC, so
    // the delay is the real time to 19:00 on the clock even across a daylight-saving change.
    date.tm_isdst = -1;
    // Also rewrites date in normalized form, which is what the next line stores.
    const std::time_t fire = std::mktime(&date);
    _prefs->SetString(ScheduledNotifyDatePrefsKey, std::to_string(LocalTicks(date)));

    // Leaving at 12:00 with no clock change ahead gives 3 days and 7 hours, or 284400 seconds.
    const auto delay = duration_cast<seconds>(system_clock::from_time_t(fire) - now).count();
    _localNotification->ScheduleNotification(NotificationTitle, text, 1, static_cast<int>(delay));
}

void NotificationDomain::OnResume() {
    if (!_prefs->HasKey(ScheduledNotifyDatePrefsKey)) return;
    const std::string stored = _prefs->GetString(ScheduledNotifyDatePrefsKey, "");
    std::int64_t scheduled = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), scheduled);
    // Only this class writes the key; anything else in it is taken for no pending date.
    if (error != std::errc{} || end != stored.data() + stored.size()) return;

    using namespace std::chrono;
    const auto now = _clock->Now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto fraction = duration_cast<duration<std::int64_t, std::ratio<1, ticksPerSecond>>>(now - system_clock::from_time_t(seconds));
    // to_time_t may round up, which makes the fraction negative; it then counts as 0.
    const std::int64_t nowTicks = LocalTicks(LocalTime(seconds), fraction.count() > 0 ? fraction.count() : 0);
    if (nowTicks < scheduled) return;
    const bool withNotification = _localNotification->LaunchAppWithNotification();
    const bool hasPermission = _localNotification->HasNotificationPermission();
    _sendAnalyticsEvent->SendLocalNotificationResult(withNotification, hasPermission);
}

}  // namespace Core::Domain
