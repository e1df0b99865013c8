// The rank lists and the rank signature.
#pragma once

namespace qx {

void registerRank();

}  // namespace qx
