// The shop: its full-screen scene with the currency and item pages, and the item dialog.
#pragma once

namespace qx {

void registerRecharge();

}  // namespace qx
