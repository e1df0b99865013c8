/*
 * Replacing the shared life makes the Lifelines taken from the earlier one expire.
 */
#include "base/Owner.h"

namespace qx {

Owner::Owner() { renew(); }

void Owner::renew() { _life = std::make_shared<char>(); }

}  // namespace qx
