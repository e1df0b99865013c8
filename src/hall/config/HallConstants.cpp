#include "hall/config/HallConstants.h"

#include "base/Settings.h"

namespace qx::HallConstants {

std::string defaultBankPassword() { return theSettings->string("security.default_bank_password"); }

}  // namespace qx::HallConstants
