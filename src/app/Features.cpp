#include "app/Features.h"

namespace qx {

void registerFeatures() {
    // In no particular order: a feature only says here what it offers.
}

}  // namespace qx
