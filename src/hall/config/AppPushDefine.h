// Ids of the push reminders that a user can subscribe to.
#pragma once

namespace qx::AppPushDefine {

inline constexpr int SIGNIN_ALERT = 1001;
inline constexpr int ACTIVITY_SIGNIN_NOON = 3;
inline constexpr int ACTIVITY_SIGNIN_NIGHT = 4;

}  // namespace qx::AppPushDefine
