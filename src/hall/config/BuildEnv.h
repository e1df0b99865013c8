// The kind of build, which chooses the build table and the mall ids: the setting "app.build_env".
#pragma once

namespace qx {

enum BuildEnv { ENUM_BUILD_DEV, ENUM_BUILD_QA, ENUM_BUILD_PROV };

BuildEnv buildEnv();

}  // namespace qx
