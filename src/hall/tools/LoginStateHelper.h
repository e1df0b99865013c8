// Works out, from counters kept across runs, whether a login is the device's first in some period.
// The counters belong to the device: every account counts.
#pragma once

#include "base/Singleton.h"

namespace qx {

struct LoginState {
    bool firstLogin = false;
    bool firstLoginInVersion = false;
    bool firstLoginInMonth = false;
    bool firstLoginInWeek = false;  // weeks run from Monday to Sunday
    bool firstLoginInDay = false;
    bool secondLoginInDay = false;
    bool thirdLoginInDay = false;

    bool operator==(const LoginState&) const = default;
};

class LoginStateHelper {
public:
    const LoginState& loginState() const { return _state; }

    // Counts one login.
    void updateLoginState();
    // Shows the flags as a toast, for diagnosis.
    void logLoginState() const;

private:
    LoginState _state;
};

inline Singleton<LoginStateHelper> theLoginStateHelper;

}  // namespace qx
