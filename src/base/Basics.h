// The singletons that every other layer stands on: paths, log, settings, frame loop, clocks and chance.
#pragma once

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Loop.h"
#include "base/Random.h"
#include "base/Settings.h"

namespace qx {

struct BasicsOptions {
    Path dataFolder;
    std::uint64_t seed = 1;
    std::optional<UnixTime> virtualStart;  // absent: the real clock
    LogLevel consoleLevel = LogLevel::Warning;
    Callback<void(LogLevel, std::string_view)> logWatcher;
};

// The log's file in the data folder.
inline constexpr const char* LOG_FILE_NAME = "dravelune.log";

// Where virtual clocks start: a Wednesday at noon, local time.
UnixTime virtualStartTime();

struct Basics {
    explicit Basics(const BasicsOptions& options);

    Installed<Paths> paths;
    Installed<Log> log;
    Installed<Settings> settings;
    Installed<Loop> loop;
    Installed<Clock> clock;
    Installed<Random> random;
};

}  // namespace qx
