// Result codes of the micro-service API that the lobby reacts to; any other code is only shown as text.
#pragma once

namespace qx::MSApiError {

inline constexpr int RECHARGE_MAX_MONTH = 1906022;  // a minor's monthly limit is reached
inline constexpr int RECHARGE_LOCK_MAX_MONTH = 1909003;
inline constexpr int RECHARGE_WITHOUT_REALNAME = 1906030;
inline constexpr int RECHARGE_LOCKED_REALNAME = 1909001;
inline constexpr int MALL_VC_NOT_ENOUGH = 1606041;
inline constexpr int MALL_WEALTH_NOT_ENOUGH = 1606046;
inline constexpr int MALL_HPBEAN_NOT_ENOUGH = 1606071;
inline constexpr int RELIEF_ARISTOCRAT_FROZEN = 1419019;  // claim again with the plain relief rule
inline constexpr int REFRESH_TOKEN_EXPIRED = 1307084;
inline constexpr int OAUTH_TOKEN_EXPIRED = 80510;

}  // namespace qx::MSApiError

namespace qx::MSApiErrorString {

// Shown for a failed answer that brings no message of its own.
inline constexpr const char* DEFAULT = "服务器开小差了，请稍后再试";

// Codes whose own message is not meant for players.
struct Entry {
    int code;
    const char* text;
};
inline constexpr Entry BY_CODE[] = {
    {MSApiError::OAUTH_TOKEN_EXPIRED, "登录状态已过期"},
    {MSApiError::REFRESH_TOKEN_EXPIRED, "登录状态已过期，请重新登录"},
};

}  // namespace qx::MSApiErrorString
