// The prize counter, a prize's detail and claim, and the shipping address form.
#pragma once

namespace qx {

void registerPrize();

}  // namespace qx
