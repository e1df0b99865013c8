#include "host/LoginData.h"

#include "base/Crypto.h"

namespace qx {

// A digest, so that the typed text itself is neither stored nor sent; the servers hash it again with a salt.
std::string transformPassword(std::string_view typed) { return crypto::sha256Hex(typed); }

}  // namespace qx
