/*
 * Logs and keeps events in LogEventWithJsonString, where the other two senders also end, so the
 * mute flag stops only LogEvent.
 */
#include "host/channel/AnalyticsMgr.h"

#include "base/Json.h"
#include "base/Log.h"

namespace qx {

namespace {

constexpr std::size_t RECORDS_KEPT = 100;

}  // namespace

void AnalyticsMgr::LogEventWithJsonString(std::string eventId, std::string json) {
    log::debug("[analytics] user {}: {} {}", _userId, eventId, json);
    // Dropping the oldest first keeps the queue at 100 or fewer: the 101st event pushes out the
    // first.
    if (_recent.size() == RECORDS_KEPT) _recent.pop_front();
    _recent.push_back({std::move(eventId), std::move(json)});
}

void AnalyticsMgr::LogEvent(std::string name, const std::string& label, double value) {
    if (!_muted) LogEventWithJsonString(std::move(name), Json::object({{"label", label}, {"value", value}}).dump());
}

void AnalyticsMgr::LogAttributionEvent(std::string name) { LogEventWithJsonString(std::move(name), "{}"); }

}  // namespace qx
