#include "base/Http.h"

#include "base/Text.h"

#include <cctype>

namespace qx {

UrlParts splitUrl(std::string_view url) {
    url = url.substr(0, url.find('#'));
    const auto queryAt = url.find('?');
    const auto address = url.substr(0, queryAt);
    const auto schemeEnd = address.find("://");
    const auto pathAt = schemeEnd == url.npos ? 0 : std::min(address.find('/', schemeEnd + 3), address.size());
    return {std::string(address.substr(0, pathAt)), std::string(address.substr(pathAt)),
            std::string(queryAt == url.npos ? "" : url.substr(queryAt + 1))};
}

TextMap parseQuery(std::string_view query) {
    const auto decode = [](std::string_view piece) { return text::urlDecode(text::replaceAll(piece, "+", " ")); };
    TextMap values;
    for (const std::string& pair : text::split(query, "&")) {
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        values[decode(pair.substr(0, equals))] = equals == pair.npos ? "" : decode(pair.substr(equals + 1));
    }
    return values;
}

std::string formEncode(std::string_view value) {
    std::string encoded;
    for (const unsigned char byte : value) {
        if (byte == ' ')
            encoded += '+';
        else if ((byte < 0x80 && std::isalnum(byte)) || byte == '.' || byte == '_' || byte == '-' || byte == '*')
            encoded += static_cast<char>(byte);
        else
            encoded += format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace qx
