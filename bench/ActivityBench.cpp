#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "hall/routes/PopUpRoutes.h"

#include "ScreenBench.h"

namespace qx {
namespace {

using bench::openScreen;

Node* activityCentre() { return ROUTE_ACTIVITY.open(ActivityPage::Default, std::nullopt); }
Node* storePrivilege() {
    static const std::string module = pluginModuleName("VivoPrivileged", "VivoPrivilegedLayer");
    return Route<>{module.c_str()}.open();
}
Node* longSignIn() {
    static const std::string module = pluginModuleName("LongSignIn", "LongSignInLayer");
    return Route<>{module.c_str()}.open();
}

// The centre opens on its first activity, the noon and night sign-in, and builds that page with it.
SCREEN_BENCH(ActivityLayer, activityCentre);
SCREEN_BENCH(VivoPrivilegedLayer, storePrivilege);
// The 28-day cycle asks the service for its list as it opens.
SCREEN_BENCH(LongSignInLayer, longSignIn);

}  // namespace
}  // namespace qx
