#include "engine/Route.h"
#include "hall/common/Plugins.h"

#include "ScreenBench.h"

namespace qx {
namespace {

using bench::openScreen;

Node* pluginDialog(const char* plugin, const char* module) {
    const std::string name = pluginModuleName(plugin, module);
    return Route<>{name.c_str()}.open();
}

// The VIP panel asks for the discounted gifts' purchases left as it opens.
Node* vipPanel() { return pluginDialog("Aristocrat", "AristocratLayer"); }
SCREEN_BENCH(AristocratLayer, vipPanel);

// The month card reads its cards and asks for the legacy card once it has popped in.
Node* monthCard() { return pluginDialog("MonthCard", "MonthCardLayer"); }
SCREEN_BENCH(MonthCardLayer, monthCard);

}  // namespace
}  // namespace qx
