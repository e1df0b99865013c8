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
Node* pluginScreen(const char* plugin, const char* screen) {
    const std::string module = pluginModuleName(plugin, screen);
    return Route<>{module.c_str()}.open();
}
Node* longSignIn() { return pluginScreen("LongSignIn", "LongSignInLayer"); }
Node* monthSignIn() { return pluginScreen("NaturalMonthSignIn", "NaturalMonthSignInLayer"); }
Node* digitSignIn() { return pluginScreen("DigitalSignIn", "NewDigitalSignInLayer"); }
Node* olderDigitSignIn() { return pluginScreen("DigitalSignIn", "DigitalSignInLayer"); }

// The centre opens on its first activity, the noon and night sign-in, and builds that page with it.
SCREEN_BENCH(ActivityLayer, activityCentre);
SCREEN_BENCH(VivoPrivilegedLayer, storePrivilege);
// The sign-ins ask their services as they open.
SCREEN_BENCH(LongSignInLayer, longSignIn);
SCREEN_BENCH(NMSignInLayer, monthSignIn);
SCREEN_BENCH(NewDigitalSignInLayer, digitSignIn);
SCREEN_BENCH(DigitalSignInLayer, olderDigitSignIn);

}  // namespace
}  // namespace qx
