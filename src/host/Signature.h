// What a signed web request carries. The services check a request by signing it again.
#pragma once

#include "base/Json.h"

#include <map>

namespace qx {

using SignedFields = std::map<std::string, std::string>;

// An HMAC, under the setting "security.sign_key", over the address's path, the "x-qx-" headers other than the
// signature and the stage, the queries and the body. A query counts the same in the address as in the map, and an
// empty body or header the same as none, since a proxy may drop an empty header.
std::string GetMicroServiceSign(std::string_view url, const SignedFields& headers, const SignedFields& queries,
                                const Json& bodies);
std::string GetMillisecondsString();
std::string RandomUUID();

}  // namespace qx
