/*
 * Keeps the app's notifications in a list in memory and mirrors that list to a JSON file.
 * Construction loads the file once, and afterwards each call that changes the list rewrites the
 * whole file. Whether an entry is still to come or already shown is not stored: it follows from
 * comparing its fire time with the clock at the moment of the call. Channels are never written to
 * the file, so they have to be registered again in each run before anything can be sent.
 */
#include "engine/notifications/LocalNotificationCenter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/analytics/JsonLinesFile.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
// 65536 bytes; a larger file is not parsed at all and is handled like an unreadable one.
constexpr std::uintmax_t maxFileBytes = 1u << 16;

// Drops the part below a millisecond, so 1500.7 ms is stored as 1500 and a reloaded time can
// differ slightly from the one sent.
std::int64_t UnixMs(WallClock::TimePoint t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
}  // namespace

LocalNotificationCenter::LocalNotificationCenter(const std::filesystem::path& dataDirectory, const WallClock& clock,
                                                 Log& log, bool launchedFromNotification)
    : _file(dataDirectory / FileName), _clock(clock), _log(log), _launchedFromNotification(launchedFromNotification) {
    Load();
}

void LocalNotificationCenter::Load() {
    std::error_code ec;
    // A missing file is the normal first run, so it gives an empty list without a warning.
    if (!std::filesystem::exists(_file, ec)) return;
    const auto size = std::filesystem::file_size(_file, ec);
    nlohmann::json json;
    // If the size is unknown or too large, the value stays null and ends in the warning below.
    if (!ec && size <= maxFileBytes) {
        std::ifstream in(_file, std::ios::binary);
        // The final false turns off parse exceptions; malformed text yields a discarded value
        // instead.
        json = nlohmann::json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr, false);
    }
    const auto list = json.is_object() ? json.find("notifications") : json.end();
    if (json.is_discarded() || !json.is_object() || list == json.end() || !list->is_array()) {
        _log.Warning("Notifications: " + _file.string() + " is unreadable; starting with no notifications");
        return;
    }
    for (const auto& n : *list) {
        // An entry without an integer fire time is skipped alone; the rest of the list still
        // loads.
        if (!n.is_object() || !n.contains("fireTimeMs") || !n["fireTimeMs"].is_number_integer()) continue;
        LocalNotificationRequest r;
        r.channelId = n.value("channel", "");
        r.title = n.value("title", "");
        r.text = n.value("text", "");
        r.smallIcon = n.value("smallIcon", "");
        r.largeIcon = n.value("largeIcon", "");
        r.number = n.value("number", 0);
        r.fireTime = WallClock::TimePoint(std::chrono::milliseconds(n["fireTimeMs"].get<std::int64_t>()));
        _notifications.push_back(std::move(r));
    }
}

void LocalNotificationCenter::Store() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& n : _notifications) {
        nlohmann::ordered_json j;
        j["channel"] = n.channelId;
        j["title"] = n.title;
        j["text"] = n.text;
        j["smallIcon"] = n.smallIcon;
        j["largeIcon"] = n.largeIcon;
        j["number"] = n.number;
        // For human readers only; loading uses the millisecond value.
        j["fireTime"] = IsoUtcTime(n.fireTime);
        j["fireTimeMs"] = UnixMs(n.fireTime);
        list.push_back(std::move(j));
    }
    nlohmann::ordered_json doc;
    doc["notifications"] = std::move(list);
    std::error_code ec;
    // The error is not checked here because a missing folder makes the open below fail.
    std::filesystem::create_directories(_file.parent_path(), ec);
    const auto temporary = std::filesystem::path(_file.string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << doc.dump(2) << '\n';
        // Pushes buffered bytes out first, so that a failed write shows in the stream state tested
        // next.
        out.flush();
        if (!out) {
            _log.Error("Notifications: cannot write " + temporary.string());
            return;
        }
    }
    // Done after the stream is closed; until this succeeds the previous file stays in place.
    std::filesystem::rename(temporary, _file, ec);
    if (ec) _log.Error("Notifications: cannot replace " + _file.string() + ": " + ec.message());
}

void LocalNotificationCenter::RegisterChannel(NotificationChannel channel) {
    // A known id is overwritten in place, which keeps ids unique.
    auto same = std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (same != _channels.end()) *same = std::move(channel);
    else _channels.push_back(std::move(channel));
}

// True means the entry joined the list; a failed write is only logged. A fire time already past is
// accepted and counts as shown.
bool LocalNotificationCenter::Send(LocalNotificationRequest notification) {
    if (std::none_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == notification.channelId; })) {
        _log.Warning("Notifications: no channel \"" + notification.channelId + "\"; notification dropped");
        return false;
    }
    _notifications.push_back(std::move(notification));
    Store();
    return true;
}

void LocalNotificationCenter::CancelAllScheduled() {
    const auto now = _clock.Now();
    const auto before = _notifications.size();
    // Strictly later than now: at 1000 an entry for 1001 goes and one for 1000 stays, since that
    // one belongs to CancelAllDisplayed.
    std::erase_if(_notifications, [now](const auto& n) { return n.fireTime > now; });
    if (_notifications.size() != before) Store();
}

void LocalNotificationCenter::CancelAllDisplayed() {
    const auto now = _clock.Now();
    const auto before = _notifications.size();
    std::erase_if(_notifications, [now](const auto& n) { return n.fireTime <= now; });
    if (_notifications.size() != before) Store();
}

std::vector<LocalNotificationRequest> LocalNotificationCenter::Scheduled() const {
    std::vector<LocalNotificationRequest> out;
    const auto now = _clock.Now();
    std::copy_if(_notifications.begin(), _notifications.end(), std::back_inserter(out), [now](const auto& n) { return n.fireTime > now; });
    return out;
}

}  // namespace Engine
