/*
 * Picks the build kind from one setting; unrecognised or differently cased names give
 * ENUM_BUILD_PROV.
 */
#include "hall/config/BuildEnv.h"

#include "base/Settings.h"

namespace qx {

BuildEnv buildEnv() {
    const std::string name = theSettings->string("app.build_env");
    return name == "dev" ? ENUM_BUILD_DEV : name == "qa" ? ENUM_BUILD_QA : ENUM_BUILD_PROV;
}

}  // namespace qx
