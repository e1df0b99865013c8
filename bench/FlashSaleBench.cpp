#include "engine/Director.h"
#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeLayer.h"

#include "ScreenBench.h"

namespace qx {
namespace {

using bench::openScreen;

Node* flashSale() {
    auto* dialog = create<LimitTimeRechargeLayer>(std::nullopt, 0);
    theDirector->runningScene()->addChild(dialog);
    return dialog;
}

// The step reads the ladder and its day again, and starts its title, hostess and button animations.
SCREEN_BENCH(LimitTimeRechargeLayer, flashSale);

}  // namespace
}  // namespace qx
