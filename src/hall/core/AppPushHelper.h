// Registers the device for push messages once a run, and remembers which reminders each user has subscribed to.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"

#include <cstdint>
#include <set>

namespace qx {

class AppPushHelper : public Owner {
public:
    // Called at every login; acts at the first.
    void initHelper();
    bool isSupportPush() const;
    bool isPushSubscribed(int planId) const;

    void tryRegisterPushToken();
    bool hasRequestPower(std::int64_t userId) const { return _registered.contains(userId); }
    void recordRequestPower(std::int64_t userId) { _registered.insert(userId); }

private:
    bool _initialised = false;
    std::set<std::int64_t> _registered;
};

inline Singleton<AppPushHelper> theAppPushHelper;

}  // namespace qx
