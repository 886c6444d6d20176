// The comeback notification: 19:00 on the third calendar day, across month and year ends and the
// daylight-saving changes of the player's zone; the stored date; the "comeback" report on return.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/notifications/LocalNotificationCenter.h"
#include "engine/platform/Platform.h"
#include "services/analytics/SendAnalyticsEventDomain.h"
#include "services/notification/LocalNotification.h"
#include "services/notification/NotificationDomain.h"
#include "services/notification/NotificationPresenter.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using Core::Domain::NotificationDomain;
using ServicesTesting::Borrow;
using ServicesTesting::ReadLines;

// Sets the process's time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    // The zone is a property of the whole process, so time conversions in other threads would
    // change with it. The old value is copied because the pointer from getenv may not survive the
    // setenv that follows.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (_old) ::setenv("TZ", _old->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty means that TZ was not set at all, which differs from set to an empty text; the
    // destructor needs this to choose between setting and unsetting.
    std::optional<std::string> _old;
};

// Berlin's rules, written out so that the test needs no zone database; the named zone as well
// where the machine has one.
std::vector<const char*> BerlinZones() {
    // In this POSIX notation the sign is reversed: CET-1 is one hour ahead of UTC. Summer time
    // runs from the last Sunday in March, at the default 02:00, to the last Sunday in October at
    // 03:00.
    std::vector<const char*> zones{"CET-1CEST,M3.5.0,M10.5.0/3"};
    if (std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) zones.push_back("Europe/Berlin");
    return zones;
}

// Reads the fields in the zone in force at the call, so a ScopedTimeZone must already be in place
// when the result has to fit a given zone.
Engine::WallClock::TimePoint Local(int y, int mo, int d, int h, int mi) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    // Minus one lets mktime work out whether summer time applies. With 0, noon on 29 October 2027
    // in Berlin would be taken as winter time and come out an hour late, at 13:00 on the clock.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// The reverse of Local, under the same zone rule. localtime_r fills the caller's own structure
// instead of a shared static one.
std::tm LocalFields(Engine::WallClock::TimePoint t) {
    const std::time_t s = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&s, &tm);
    return tm;
}

// A test plays a process restart by calling Launch and then Make. The clock, the preferences, the
// data folder and the analytics records stay across it, as they would on a device or in a log.
struct NotificationTest : ::testing::Test, ServicesTesting::AnalyticsRig {
    Engine::SystemLocale locale{Engine::SystemLanguage::English, "en"};
    std::unique_ptr<Engine::LocalNotificationCenter> center;
    std::unique_ptr<Core::Domain::SendAnalyticsEventDomain> events;
    std::unique_ptr<Core::Domain::QZCVTargetCheckDomain> target;

    NotificationTest() {
        analytics.SetRecording(true);
        // Must come before the events object, which borrows it.
        target = std::make_unique<Core::Domain::QZCVTargetCheckDomain>(Borrow<Engine::PlayerPrefs>(prefs));
        events = std::make_unique<Core::Domain::SendAnalyticsEventDomain>(Borrow(*target), Borrow<Engine::PlayerPrefs>(prefs),
                                                                          Borrow(analytics), Borrow(attribution), Borrow(settings));
        Launch(false);
    }
    // A new process: the notification centre reads the schedule back from the data folder.
    void Launch(bool fromNotification) {
        // Replaces the centre, so a domain made earlier is left with a borrowed reference to one
        // that is gone. Call Make again after a Launch before using a domain.
        center = std::make_unique<Engine::LocalNotificationCenter>(folder.Path(), clock, log, fromNotification);
    }
    // Construction alone already checks the stored date and may send the "comeback" event, which
    // is why some tests call Make and drop the result.
    std::unique_ptr<NotificationDomain> Make() {
        return std::make_unique<NotificationDomain>(
            std::make_shared<MobileLocalNotificationWrapper::LocalNotification>(Borrow(*center)),
            Borrow<Core::Domain::ISendAnalyticsEvent>(*events), Borrow<Engine::PlayerPrefs>(prefs), Borrow<Engine::WallClock>(clock),
            Borrow(locale));
    }
    std::vector<std::string> Comebacks() const {
        std::vector<std::string> out;
        for (const auto& r : analytics.Records())
            if (r.name == "comeback") out.push_back(r.parameters.dump());
        return out;
    }
};

TEST_F(NotificationTest, ItComesOnTheThirdCalendarDayAtSevenInTheEvening) {
    const struct {
        const char* what;
        int left[5];      // y, m, d, h, min of leaving the app
        int expected[3];  // y, m, d of the notification
        // Counted in elapsed time, so it exposes a schedule that just adds a fixed number of
        // hours. From 26 March 12:00 to 29 March 19:00 the clock shows 79 hours, but the skipped
        // hour leaves 78; in autumn the repeated hour makes 80.
        int hours;        // real hours from leaving to the notification
    } cases[] = {
        {"Monday evening", {2027, 1, 11, 20, 0}, {2027, 1, 14}, 71},
        {"Monday night", {2027, 1, 11, 1, 0}, {2027, 1, 14}, 90},
        {"over a month end", {2027, 1, 29, 20, 0}, {2027, 2, 1}, 71},
        {"over a year end", {2026, 12, 30, 21, 0}, {2027, 1, 2}, 70},
        {"over a leap day", {2028, 2, 27, 10, 0}, {2028, 3, 1}, 81},
        {"over the spring change (one hour less)", {2027, 3, 26, 12, 0}, {2027, 3, 29}, 78},
        {"over the autumn change (one hour more)", {2027, 10, 29, 12, 0}, {2027, 11, 1}, 80},
    };
    for (const char* zone : BerlinZones()) {
        ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(zone) + ": " + c.what);
            // The file goes first, because the new centre reads it when constructed; otherwise the
            // previous case's notification would come back.
            std::filesystem::remove(center->File());
            Launch(false);
            // Needs the zone set above, since the same fields mean another instant elsewhere.
            clock.Set(Local(c.left[0], c.left[1], c.left[2], c.left[3], c.left[4]));
            Make()->RegisterNotifications();

            ASSERT_EQ(center->Notifications().size(), 1u);
            const auto& n = center->Notifications()[0];
            // Both ends are absolute instants, so this checks the real wait, while the field
            // checks below test what the player's clock shows.
            EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(n.fireTime - clock.Now()).count(), c.hours * 3600);
            const std::tm at = LocalFields(n.fireTime);
            EXPECT_EQ(at.tm_year + 1900, c.expected[0]);
            EXPECT_EQ(at.tm_mon + 1, c.expected[1]);
            EXPECT_EQ(at.tm_mday, c.expected[2]);
            EXPECT_EQ(at.tm_hour, 19);
            EXPECT_EQ(at.tm_min, 0);
            // The preference holds the local date and time as a tick count in text form, not an
            // instant, so the expected number is the same in either zone notation.
            EXPECT_EQ(prefs.GetString("ScheduledNotificationDate", ""),
                      std::to_string(NotificationDomain::LocalTicks(c.expected[0], c.expected[1], c.expected[2], 19, 0, 0)));
        }
    }
}

TEST_F(NotificationTest, TheStoredDateIsTheTickCountOfTheLocalDateTime) {
    EXPECT_EQ(NotificationDomain::LocalTicks(1, 1, 1, 0, 0, 0), 0);
    // 2 January 2027 lies 739982 days after 1 January of year 1, which is 63934444800 seconds.
    // Adding 68400 for 19:00 gives 63934513200, and at ten million ticks a second that is the
    // number here.
    EXPECT_EQ(NotificationDomain::LocalTicks(2027, 1, 2, 19, 0, 0), 639345132000000000);
    // Later dates give larger counts, so comparing two stored numbers compares the dates.
    EXPECT_LT(NotificationDomain::LocalTicks(2027, 1, 2, 19, 0, 0), NotificationDomain::LocalTicks(2027, 1, 3, 19, 0, 0));
}

TEST_F(NotificationTest, TheNotificationSaysWhatThePlayerReads) {
    ScopedTimeZone tz("UTC0");
    Make()->RegisterNotifications();
    // The domains borrow this member, so assigning to it in place changes the language the next
    // domain finds.
    locale = {Engine::SystemLanguage::Japanese, "ja-JP"};
    Make()->RegisterNotifications();  // replaces the first
    ASSERT_EQ(center->Notifications().size(), 1u);
    const auto& n = center->Notifications()[0];
    EXPECT_EQ(n.title, "Vellumcrest");
    EXPECT_EQ(n.text, "線を描いて助けよう！");
    EXPECT_EQ(n.number, 1);
    EXPECT_EQ(n.channelId, "ChannelId");
    EXPECT_EQ(n.smallIcon, "icon_small");
    // The schedule outlives the process.
    Launch(false);
    // The new centre has nothing but the file to go by, so this also shows that the non-ASCII text
    // survives writing and reading.
    ASSERT_EQ(center->Notifications().size(), 1u);
    EXPECT_EQ(center->Notifications()[0].text, "線を描いて助けよう！");
}

TEST_F(NotificationTest, ComingBackAfterTheDateIsReportedWithHowThePlayerCame) {
    ScopedTimeZone tz("CET-1CEST,M3.5.0,M10.5.0/3");
    // Leaving on Monday the 11th stores Thursday the 14th at 19:00, the date against which the
    // rest of the test is measured.
    clock.Set(Local(2027, 1, 11, 20, 0));  // Monday
    auto domain = Make();
    EXPECT_TRUE(Comebacks().empty());  // a first launch stores nothing before
    domain->RegisterNotifications();

    // Wednesday: too early; nothing is said.
    clock.Set(Local(2027, 1, 13, 12, 0));
    // An early return must not drop the stored date: Thursday's report below still depends on it.
    domain->OnResume();
    EXPECT_TRUE(Comebacks().empty());

    // Thursday 19:05, through the notification, in a new process.
    clock.Set(Local(2027, 1, 14, 19, 5));
    // The flag tells the new centre that the notification opened the app, and it ends up as
    // with_notification in the event.
    Launch(true);
    Make();
    // Friday, from the launcher.
    clock.Set(Local(2027, 1, 15, 9, 0));
    Launch(false);
    Make();
    // Two entries from one schedule: a report made at construction leaves the stored date in
    // place, so Friday's start finds the same Thursday date passed and reports again, this time
    // without the notification.
    EXPECT_EQ(Comebacks(), (std::vector<std::string>{R"({"with_notification":true,"has_notification_permission":true})",
                                                     R"({"with_notification":false,"has_notification_permission":true})"}));
}

TEST_F(NotificationTest, AStoredDateThatIsNotANumberIsTakenForNone) {
    // "12x" catches a parser that stops at the first bad character: it would read 12, a date far
    // in the past, and report a comeback. The long row of nines does not fit in 64 bits, so the
    // overflow has to be handled without an exception escaping.
    for (const char* stored : {"", "soon", "12x", "99999999999999999999999"}) {
        prefs.SetString("ScheduledNotificationDate", stored);
        // Covers both places that look at the stored date, the constructor and OnResume.
        Make()->OnResume();
    }
    EXPECT_TRUE(Comebacks().empty());
}

TEST_F(NotificationTest, ThePresenterSchedulesOnPauseAndReportsAndClearsOnResume) {
    ScopedTimeZone tz("UTC0");
    Engine::RuntimeOptions options;
    options.echoLog = false;
    Engine::Runtime rt(std::move(options));
    auto container = std::make_shared<Engine::DI::Container>();
    auto domain = std::shared_ptr<NotificationDomain>(Make());
    container->Bind<Core::Domain::INotification>().FromInstance(domain);

    clock.Set(Local(2027, 1, 11, 20, 0));
    // Creation is deferred so that the component can be added and given its INotification before
    // Activate sets it going. Activating first would start the presenter without its dependency.
    auto& object = rt.CreateGameObjectDeferred("Notification");
    object.AddComponent<InGame::Presenter::NotificationPresenter>();
    rt.InjectHierarchy(object, *container);
    rt.Activate(object);
    // Scheduled when created.
    ASSERT_EQ(center->Scheduled().size(), 1u);
    EXPECT_EQ(prefs.GetString("ScheduledNotificationDate", ""), std::to_string(NotificationDomain::LocalTicks(2027, 1, 14, 19, 0, 0)));

    // The window is minimised on Wednesday; the player is away until Sunday, and the notification
    // was shown meanwhile.
    Engine::Platform platform(rt, nullptr);
    clock.Set(Local(2027, 1, 13, 10, 0));
    platform.Handle({Engine::PlatformEvent::Kind::Minimized});
    // Pausing schedules anew from the current day: the 13th plus three days is the 16th, replacing
    // the 14th stored at creation.
    EXPECT_EQ(prefs.GetString("ScheduledNotificationDate", ""), std::to_string(NotificationDomain::LocalTicks(2027, 1, 16, 19, 0, 0)));
    clock.Set(Local(2027, 1, 17, 8, 0));
    // Sunday 08:00 is past Saturday 19:00, so the notification no longer counts as scheduled,
    // though the centre still lists it among its notifications until it is cleared.
    EXPECT_EQ(center->Scheduled().size(), 0u);
    EXPECT_EQ(center->Notifications().size(), 1u);  // shown, still in the tray
    platform.Handle({Engine::PlatformEvent::Kind::Restored});
    // The fixture launched the centre without a notification, hence false, although one was shown
    // in the meantime.
    EXPECT_EQ(Comebacks(), (std::vector<std::string>{R"({"with_notification":false,"has_notification_permission":true})"}));
    EXPECT_TRUE(center->Notifications().empty());

    // Losing the focus is leaving too; regaining it, coming back (before the date: nothing said).
    platform.Handle({Engine::PlatformEvent::Kind::FocusLost});
    // It is still the 17th, so this schedules for the 20th. Regaining the focus at the same moment
    // is therefore too early for a second report, and the pending notification is removed.
    EXPECT_EQ(center->Scheduled().size(), 1u);
    platform.Handle({Engine::PlatformEvent::Kind::FocusGained});
    EXPECT_EQ(Comebacks().size(), 1u);
    EXPECT_TRUE(center->Notifications().empty());
}

}  // namespace
