/*
 * Appends JSON objects to a file and formats the UTC times they carry. The file opens on the first
 * Append and stays open; the first failed open or write sets _failed, and later calls return false
 * without touching the file.
 */
#include "engine/analytics/JsonLinesFile.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"

namespace Engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, Log& log) : _path(std::move(file)), _log(log) {}

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    if (_failed) return false;
    if (!_out.is_open()) {
        // Keeps a folder error from throwing; the open below then fails and reports it.
        std::error_code ec;
        if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ec);
        _out.open(_path, std::ios::app | std::ios::binary);
        if (!_out) {
            _failed = true;
            _log.Error("Cannot write " + _path.string() + "; its events are dropped");
            return false;
        }
    }
    // Indent -1 keeps the object on one line; invalid UTF-8 is replaced, where the default handler
    // would throw.
    _out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    _out.flush();
    if (!_out) {
        _failed = true;
        _log.Error("Writing " + _path.string() + " failed; its events are dropped");
        return false;
    }
    return true;
}

std::string IsoUtcTime(WallClock::TimePoint time) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    long millis = static_cast<long>(ms % 1000);
    // Before 1970 the remainder is negative: -1 ms gives 0 s and -1 ms, adjusted to -1 s and 999
    // ms, or 23:59:59.999.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
    return buffer;
}

}  // namespace Engine
