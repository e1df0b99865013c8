// The log. An error is a fault of the program's own and fails tests; bad outside input is a warning.
// Passwords, tokens and session keys are never logged.
#pragma once

#include "base/Callback.h"
#include "base/Singleton.h"
#include "base/Text.h"

#include <filesystem>

namespace qx {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    // Lines from consoleLevel up also go to standard error. An empty path keeps no file.
    Log(const std::filesystem::path& file, LogLevel consoleLevel);
    ~Log();

    void write(LogLevel level, std::string_view line);
    void watch(Callback<void(LogLevel, std::string_view)> watcher);

private:
    struct Sinks;
    std::unique_ptr<Sinks> _sinks;
    std::vector<Callback<void(LogLevel, std::string_view)>> _watchers;
};

inline Singleton<Log> theLog;

namespace log {

// Without a Log installed, warnings and errors go to standard error.
void write(LogLevel level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> pattern, Args&&... args) {
    write(LogLevel::Debug, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> pattern, Args&&... args) {
    write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> pattern, Args&&... args) {
    write(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> pattern, Args&&... args) {
    write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace log

}  // namespace qx
