#include "app/Features.h"

#include "dravelune/GameApp.h"

namespace qx {

void registerFeatures() {
    // In no particular order: a feature only says here what it offers.
    game::registerGameApp();
}

}  // namespace qx
