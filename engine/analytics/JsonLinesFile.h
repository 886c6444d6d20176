#pragma once
// An append-only file of JSON lines, one object per line, flushed line by line so that a crash
// keeps everything written before it. The folder is made on the first write. A file that cannot be
// written is logged once; the lines are then dropped.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/WallClock.h"

namespace Engine {

class Log;

class JsonLinesFile {
public:
    JsonLinesFile(std::filesystem::path file, Log& log);

    bool Append(const nlohmann::ordered_json& line);
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    Log& _log;
    std::ofstream _out;
    bool _failed = false;
};

// "2026-12-30T21:51:55.123Z": the time of an event line, in UTC, to the millisecond.
std::string IsoUtcTime(WallClock::TimePoint time);

}  // namespace Engine
