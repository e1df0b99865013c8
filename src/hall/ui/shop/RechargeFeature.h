// The shop and the bank: the full-screen shop with its pages, the pay-channel chooser, the item dialog, the bank.
#pragma once

namespace qx {

void registerRecharge();

}  // namespace qx
