// The host's analytics sink. Nothing leaves the machine: events go to the log, and the latest are kept in memory.
#pragma once

#include "base/Singleton.h"

#include <deque>
#include <string>

namespace qx {

class AnalyticsMgr {
public:
    struct Record {
        std::string eventId;
        std::string body;
    };

    void Login(std::string userId) { _userId = std::move(userId); }
    void LogEventWithJsonString(std::string eventId, std::string json);
    // A plain event. The lobby mutes these at start-up, and reports through its analytics helper instead.
    void LogEvent(std::string name, const std::string& label = {}, double value = 0);
    void mutePlainEvents() { _muted = true; }
    // A plain event that an advertising partner counts; never muted.
    void LogAttributionEvent(std::string name);

    const std::deque<Record>& recent() const { return _recent; }

private:
    std::string _userId;
    std::deque<Record> _recent;
    bool _muted = false;
};

inline Singleton<AnalyticsMgr> theAnalyticsMgr;

}  // namespace qx
