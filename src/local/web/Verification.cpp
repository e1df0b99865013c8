#include "local/web/Verification.h"

#include "base/Random.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "host/channel/SystemNotice.h"

namespace qx::local::web {

namespace {

constexpr std::size_t MOBILE_DIGITS = 11;
constexpr int SMS_CODE_LOWEST = 100000;
constexpr int SMS_CODE_HIGHEST = 999999;

std::string keyOf(std::string_view purpose, std::string_view mobile) { return format("{}:{}", purpose, mobile); }

}  // namespace

bool Verification::isMobile(std::string_view number) {
    return number.size() == MOBILE_DIGITS && number.front() == '1' && text::isDigits(number);
}

std::optional<std::string> Verification::sendSms(std::string_view purpose, std::string_view mobile) {
    const UnixTime now = theClock->serverNow();
    Code& code = _sms[keyOf(purpose, mobile)];
    if (code.sent != 0 && now - code.sent < SMS_INTERVAL) return {};
    std::string text = theSettings->string("web.sms_code");
    if (text.empty()) text = std::to_string(theRandom->between(SMS_CODE_LOWEST, SMS_CODE_HIGHEST));
    code = {std::move(text), now, now + SMS_LIFETIME};
    showSystemNotice(format("模拟短信 · {}", mobile),
                     format("【Dravelune】您的验证码是 {}，{} 分钟内有效，请勿泄露给他人。", code.text,
                            SMS_LIFETIME / SECONDS_PER_MINUTE));
    return code.text;
}

CodeCheck Verification::checkSms(std::string_view purpose, std::string_view mobile, std::string_view code) {
    return check(_sms, keyOf(purpose, mobile), code);
}

void Verification::setPictureAnswer(std::string_view key, std::string answer) {
    const UnixTime now = theClock->serverNow();
    _pictures[std::string(key)] = {std::move(answer), now, now + PICTURE_LIFETIME};
}

CodeCheck Verification::checkPicture(std::string_view key, std::string_view answer) {
    return check(_pictures, std::string(key), text::trim(answer));
}

CodeCheck Verification::check(std::map<std::string, Code, std::less<>>& codes, const std::string& key,
                              std::string_view text) {
    const auto found = codes.find(key);
    if (found == codes.end() || found->second.text.empty()) return CodeCheck::Wrong;
    if (found->second.expires <= theClock->serverNow()) {
        codes.erase(found);
        return CodeCheck::Expired;
    }
    if (found->second.text == text) {
        codes.erase(found);
        return CodeCheck::Right;
    }
    if (++found->second.tries >= MOST_TRIES) found->second.text.clear();
    return CodeCheck::Wrong;
}

bool Verification::isFresh(std::string_view nonce, std::int64_t sentMs) {
    const std::int64_t now = theClock->serverNowMs();
    // A nonce older than the window would be refused for its time, so it need not be remembered.
    while (!_noncesByTime.empty() && _noncesByTime.begin()->first < now - REQUEST_WINDOW_MS) {
        _nonces.erase(_noncesByTime.begin()->second);
        _noncesByTime.erase(_noncesByTime.begin());
    }
    if (nonce.empty() || std::abs(sentMs - now) > REQUEST_WINDOW_MS) return false;
    if (!_nonces.emplace(nonce).second) return false;
    _noncesByTime.emplace(sentMs, nonce);
    return true;
}

}  // namespace qx::local::web
