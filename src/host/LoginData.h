// What a login presents to a server, and what the device remembers of an account.
#pragma once

#include "base/Clock.h"
#include "host/Codes.h"

#include <string>

namespace qx {

// The type decides which fields count.
struct LoginData {
    LoginType type = LOGIN_T_GUEST;
    UserId userId = 0;  // every type but guest; a user-name login may give it in place of the name
    std::string userName;
    std::string password;  // transformed
    std::string guestSerial;
    std::string accessToken;  // mobile and third-platform logins
    int platformId = 0;
    std::string oauthToken;
};

struct SavedAccount {
    UserId userId = 0;
    std::string userName;
    std::string userPasswd;  // transformed; empty when none is stored
    LoginType loginType = LOGIN_T_GUEST;
    std::string serialId;
    std::string mobilePhone;
    std::string accessToken;
    UnixTime tokenExpireTime = 0;
    int thirdPlatformId = 0;
    std::string oauthToken;
    UnixTime oauthTokenExpireTime = 0;
    std::string refreshOauthToken;
    std::string bankPasswd;
    std::string customFaceId;
    int faceId = 0;
    UnixTime lastLoginTime = 0;
};

// The form in which a typed password is stored on the device and sent.
std::string transformPassword(std::string_view typed);

}  // namespace qx
