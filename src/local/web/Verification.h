// The codes that prove a person: SMS codes, which the simulated phone shows as a text message, and the answers of
// picture codes; and the nonces that prove a signed request new. They live in memory for minutes, so a restart
// forgets them as a real service's would be lost.
#pragma once

#include "base/Clock.h"
#include "base/Singleton.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace qx::local::web {

enum class CodeCheck { Right, Wrong, Expired };

class Verification {
public:
    static constexpr UnixTime SMS_LIFETIME = 5 * SECONDS_PER_MINUTE;
    // The shortest wait that a screen shows before its resend button: the binding dialog's 30 s.
    static constexpr UnixTime SMS_INTERVAL = 30;
    static constexpr UnixTime PICTURE_LIFETIME = 5 * SECONDS_PER_MINUTE;
    // A code that has been guessed wrong this often is spent.
    static constexpr int MOST_TRIES = 5;

    // A mobile number of eleven digits that starts with 1.
    static bool isMobile(std::string_view number);

    // Nothing when a code went to the number less than SMS_INTERVAL ago; otherwise shows it on the phone.
    std::optional<std::string> sendSms(std::string_view purpose, std::string_view mobile);
    // A right code is used up.
    CodeCheck checkSms(std::string_view purpose, std::string_view mobile, std::string_view code);

    // A signed request is taken once, and only while its time is this near the server's clock.
    static constexpr std::int64_t REQUEST_WINDOW_MS = 5 * SECONDS_PER_MINUTE * 1000;
    // Remembers the nonce of a request that is fresh.
    bool isFresh(std::string_view nonce, std::int64_t sentMs);

    // Keeps the answer for the key, in place of an earlier one.
    void setPictureAnswer(std::string_view key, std::string answer);
    CodeCheck checkPicture(std::string_view key, std::string_view answer);

private:
    struct Code {
        std::string text;
        UnixTime sent = 0;
        UnixTime expires = 0;
        int tries = 0;
    };

    CodeCheck check(std::map<std::string, Code, std::less<>>& codes, const std::string& key, std::string_view text);

    std::map<std::string, Code, std::less<>> _sms;
    std::map<std::string, Code, std::less<>> _pictures;
    std::set<std::string, std::less<>> _nonces;
    std::multimap<std::int64_t, std::string> _noncesByTime;
};

inline Singleton<Verification> theVerification;

}  // namespace qx::local::web
