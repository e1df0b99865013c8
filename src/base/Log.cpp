#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace qx {

namespace {

constexpr std::size_t MAX_FILE_BYTES = 2 << 20;
constexpr std::size_t OLD_FILES_KEPT = 1;

spdlog::level::level_enum sinkLevel(LogLevel level) {
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return LEVELS[static_cast<std::size_t>(level)];
}

}  // namespace

struct Log::Sinks {
    spdlog::logger logger{"dravelune"};
};

Log::Log(const std::filesystem::path& file, LogLevel consoleLevel) : _sinks(std::make_unique<Sinks>()) {
    using namespace spdlog::sinks;
    spdlog::logger& logger = _sinks->logger;
    logger.sinks().emplace_back(std::make_shared<stderr_sink_st>())->set_level(sinkLevel(consoleLevel));
    try {
        if (!file.empty())
            logger.sinks().push_back(std::make_shared<rotating_file_sink_st>(file, MAX_FILE_BYTES, OLD_FILES_KEPT));
    } catch (const spdlog::spdlog_ex& failure) {
        logger.warn("No log file: {}", failure.what());
    }
    logger.set_pattern("%m-%d %T.%e %l: %v");
    logger.set_level(spdlog::level::debug);
    logger.flush_on(spdlog::level::info);
}

Log::~Log() = default;

void Log::write(LogLevel level, std::string_view line) {
    _sinks->logger.log(sinkLevel(level), line);
    for (const auto& watcher : std::vector(_watchers)) watcher(level, line);
}

void Log::watch(Callback<void(LogLevel, std::string_view)> watcher) {
    std::erase_if(_watchers, [](const auto& old) { return !old; });
    _watchers.push_back(std::move(watcher));
}

void log::write(LogLevel level, std::string_view line) {
    if (theLog)
        theLog->write(level, line);
    else if (level >= LogLevel::Warning)
        fmt::print(stderr, "{}\n", line);
}

}  // namespace qx
