/*
 * Builds the signature, time text and random id for signed web requests. The parts of a request
 * are first brought into one canonical text, whose sorted maps make the order of the input
 * irrelevant, and that text is then signed with the key from the settings. Any change to its
 * layout changes every signature, so the checking end must change with it.
 */
#include "host/Signature.h"

#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Http.h"
#include "base/Settings.h"
#include "base/Text.h"

namespace qx {

namespace {

constexpr std::string_view SIGNED_PREFIX = "x-qx-";
constexpr const char* UNSIGNED_HEADERS[] = {"x-qx-sign", "x-qx-stage"};
constexpr std::size_t NONCE_GROUPS[] = {8, 4, 4, 4, 12};

// Other kinds of value sign as empty text: a member "a" that holds true gives "a=".
std::string valueText(const Json& value) { return value.isString() || value.isNumber() ? value.asString() : ""; }

// One line for each part, each part in the order of its names, so that both ends build the same text.
std::string canonicalText(std::string_view url, const SignedFields& headers, const SignedFields& queries,
                          const Json& bodies) {
    const UrlParts parts = splitUrl(url);
    std::string text = parts.path + '\n';
    SignedFields signedHeaders;
    for (const auto& [name, value] : headers) {
        std::string lower = text::toLower(name);
        // The name is lowered before both tests, so "X-QX-Stage" is left out just as "x-qx-stage"
        // is.
        if (lower.starts_with(SIGNED_PREFIX) && !std::ranges::count(UNSIGNED_HEADERS, lower) && !value.empty())
            signedHeaders[std::move(lower)] = value;
    }
    for (const auto& [name, value] : signedHeaders) text += name + ':' + value + '\n';

    SignedFields allQueries = parseQuery(parts.query);
    // For a name in both places the map's value wins. With x=1 in the address and x=2 in the map,
    // only x=2 is signed.
    for (const auto& [key, value] : queries) allQueries[key] = value;
    std::vector<std::string> pairs;
    for (const auto& [key, value] : allQueries) pairs.push_back(text::urlEncode(key) + '=' + text::urlEncode(value));
    text += text::join(pairs, "&") + '\n';

    SignedFields body;
    for (const auto& [key, value] : bodies.members()) body[key] = valueText(value);
    pairs.clear();
    for (const auto& [key, value] : body) pairs.push_back(text::urlEncode(key) + '=' + text::urlEncode(value));
    return text + text::join(pairs, "&");
}

}  // namespace

std::string GetMicroServiceSign(std::string_view url, const SignedFields& headers, const SignedFields& queries,
                                const Json& bodies) {
    return text::toHex(
        crypto::hmacSha256(theSettings->string("security.sign_key"), canonicalText(url, headers, queries, bodies)));
}

// The server's time, which the lobby tells, so that a device clock that is wrong does not make every request stale.
std::string GetMillisecondsString() { return std::to_string(theClock->serverNowMs()); }

std::string RandomUUID() {
    // Sixteen bytes give 32 hex digits, exactly the sum of the groups: 8 + 4 + 4 + 4 + 12.
    const std::string digits = text::toHex(crypto::randomBytes(16));
    std::vector<std::string> groups;
    std::size_t start = 0;
    for (const std::size_t length : NONCE_GROUPS) {
        groups.push_back(digits.substr(start, length));
        start += length;
    }
    return text::join(groups, "-");
}

}  // namespace qx
