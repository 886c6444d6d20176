#pragma once
// Stand-in for the phone's local-notification service. The schedule is a file in the data folder
// (notifications.json: the app's notifications with their fire times), replaced atomically at
// every change, so that what a run scheduled is still there for the next one. A notification whose
// fire time has passed counts as shown until it is cleared. Whether this launch came from a
// notification is said on the command line (--from-notification).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WallClock.h"

namespace Engine {

class Log;

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;  // none 0, low 2, default 3, high 4
    bool canBypassDnd = false, canShowBadge = false, enableLights = false, enableVibration = false;
    int lockScreenVisibility = 0;  // private
};

struct LocalNotificationRequest {
    std::string channelId;
    std::string title, text;
    std::string smallIcon, largeIcon;
    int number = 0;  // the badge
    WallClock::TimePoint fireTime;
};

class LocalNotificationCenter {
public:
    static constexpr std::string_view FileName = "notifications.json";

    LocalNotificationCenter(const std::filesystem::path& dataDirectory, const WallClock& clock, Log& log,
                            bool launchedFromNotification);

    void RegisterChannel(NotificationChannel channel);
    // Refused (logged) for a channel that was not registered.
    bool Send(LocalNotificationRequest notification);
    // Removes the notifications still to come.
    void CancelAllScheduled();
    // Removes the notifications already shown.
    void CancelAllDisplayed();
    bool LaunchedFromNotification() const { return _launchedFromNotification; }

    const std::vector<LocalNotificationRequest>& Notifications() const { return _notifications; }
    std::vector<LocalNotificationRequest> Scheduled() const;
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::filesystem::path& File() const { return _file; }
    const WallClock& Clock() const { return _clock; }

private:
    void Load();
    void Store();

    std::filesystem::path _file;
    const WallClock& _clock;
    Log& _log;
    bool _launchedFromNotification;
    std::vector<NotificationChannel> _channels;
    std::vector<LocalNotificationRequest> _notifications;
};

}  // namespace Engine
