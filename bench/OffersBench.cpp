#include "engine/Route.h"
#include "hall/common/Plugins.h"

#include "ScreenBench.h"

namespace qx {
namespace {

using bench::openScreen;

template <const char* PLUGIN, const char* DIALOG>
Node* offerDialog() {
    static const std::string module = pluginModuleName(PLUGIN, DIALOG);
    return Route<>{module.c_str()}.open();
}

constexpr char FIRST_RECHARGE[] = "NewFirstRecharge";
constexpr char FIRST_RECHARGE_LAYER[] = "FirstRechargeLayer";
constexpr char DAILY_RECHARGE[] = "DailyRecharge";
constexpr char DAILY_RECHARGE_LAYER[] = "DailyRechargeLayer";
constexpr char SURPRISED_RECHARGE[] = "SurprisedRecharge";
constexpr char SURPRISED_RECHARGE_LAYER[] = "SurprisedRechargeLayer";

// The pack's dialog reads its rewards from its data file.
SCREEN_BENCH(FirstRechargeLayer, (offerDialog<FIRST_RECHARGE, FIRST_RECHARGE_LAYER>));
// The daily packs ask the mall which of them are left as they open.
SCREEN_BENCH(DailyRechargeLayer, (offerDialog<DAILY_RECHARGE, DAILY_RECHARGE_LAYER>));
// The surprise gift stores its showing and looks its quest's reward up.
SCREEN_BENCH(SurprisedRechargeLayer, (offerDialog<SURPRISED_RECHARGE, SURPRISED_RECHARGE_LAYER>));

}  // namespace
}  // namespace qx
