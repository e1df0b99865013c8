#include "engine/Director.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/ui/shop/RechargeCurrencyPanel.h"
#include "harness/Driver.h"

#include "ScreenBench.h"

#include <benchmark/benchmark.h>

namespace qx {
namespace {

using bench::openScreen;

Node* wealthTab() { return ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH); }
Node* vcTab() { return ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_VC); }
Node* itemTab() { return ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_ITEM); }
Node* dressUpTab() { return ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_DRESSUP); }
Node* sceneTab() { return ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_SCENE); }
Node* tableShop() { return ROUTE_RECHARGE_LAYER.open(); }

// The shop scene on each of its tabs, and the compact shop of the table on its wealth page.
SCREEN_BENCH(RechargeSceneWealth, wealthTab);
SCREEN_BENCH(RechargeSceneVc, vcTab);
SCREEN_BENCH(RechargeSceneItems, itemTab);
SCREEN_BENCH(RechargeSceneDressUp, dressUpTab);
SCREEN_BENCH(RechargeSceneScenes, sceneTab);
SCREEN_BENCH(RechargeLayer, tableShop);

// A page of 100 packages: the wealth page's cells repeated, as the page makes its own, and laid out again.
void fillPage(ScrollView* grid, std::size_t cells) {
    const std::vector<Node*> real = grid->items();
    if (real.empty()) return;
    const LayoutTemplate cell(real.front());
    for (std::size_t index = real.size(); index < cells; ++index) {
        Node* model = real[index % real.size()];
        Node* copy = grid->addItem(cell.make());
        seek<ImageView>(copy, "icon_img")->setPicture(seek<ImageView>(model, "icon_img")->picture());
        seek<Text>(copy, "title_text")->setText(seek<Text>(model, "title_text")->text());
    }
    GameClientLibUtil::alignItemsWithAverage(grid, real.front(), GameClientLibUtil::Direction::Horizontally,
                                             RechargeCurrencyPanel::COLUMNS, RechargeCurrencyPanel::ROW_GAP);
    GameClientLibUtil::centreItemsAcross(grid);
}

// One frame of the shop while its page of 100 packages scrolls up and down, without the graphics driver's share.
void ShopPageScrollFrame(benchmark::State& state) {
    constexpr std::size_t ITEMS = 100;
    Driver driver;
    driver.run("login\nserver gold 500\nwait 1\n");
    ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH);
    driver.wait(1);
    auto* grid = tryFind<ScrollView>(theDirector->runningScene(), "RechargeWealthPanel/list_scroll");
    if (!grid) return state.SkipWithError("no wealth page");
    fillPage(grid, ITEMS);
    driver.frame();
    bench::scrollFrames(state, grid);
}
BENCHMARK(ShopPageScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
