#include "engine/Director.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/usercentre/PackagePanel.h"
#include "harness/Driver.h"
#include "host/ObjectMgr.h"

#include "ScreenBench.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace qx {
namespace {

using bench::openScreen;

Node* profile() { return ROUTE_USER_INFO.open(UserInfoPage::UserCenter); }
Node* backpack() { return ROUTE_USER_INFO.open(UserInfoPage::Package); }
Node* achievements() { return ROUTE_USER_INFO.open(UserInfoPage::Achievement); }

SCREEN_BENCH(UserInfoLayerProfile, profile);
SCREEN_BENCH(UserInfoLayerPackage, backpack);
SCREEN_BENCH(UserInfoLayerAchievement, achievements);

// A full bag holds more kinds than the world has: the grid is filled up with cells made as the panel makes its own,
// each showing the icon and count of a cell before it, and laid out again.
void fillGrid(ScrollView* grid, std::size_t cells) {
    const std::vector<Node*> real = grid->innerContainer()->children();
    if (real.empty()) return;
    const LayoutTemplate cell(real.front());
    for (std::size_t index = real.size(); index < cells; ++index) {
        Node* model = real[index % real.size()];
        Node* copy = grid->addItem(cell.make());
        seek<ImageView>(copy, "icon_img")->setPicture(seek<ImageView>(model, "icon_img")->picture());
        seek<AtlasText>(copy, "count_text")->setText(seek<AtlasText>(model, "count_text")->text());
        seek<Node>(copy, "select_img")->setVisible(false);
        seek<Node>(copy, "equiped_img")->setVisible(seek<Node>(model, "equiped_img")->isVisible());
    }
    GameClientLibUtil::alignItemsWithAverage(grid, real.front(), GameClientLibUtil::Direction::Horizontally,
                                             PackagePanel::COLUMNS);
    GameClientLibUtil::centreItemsAcross(grid);
}

// One frame of the backpack while its grid of 60 items scrolls up and down, with one of every kind of item that the
// bag shows, without the graphics driver's share.
void BackpackScrollFrame(benchmark::State& state) {
    constexpr std::size_t FULL_BAG = 60;
    Driver driver;
    driver.run("login\n");
    std::string gifts;
    for (const auto& [itemId, prototype] : theObjectMgr->GetItemPrototypeMap())
        if (prototype.onBag)
            gifts += prototype.duration > 0 ? fmt::format("server item {} 0 86400\n", itemId)
                                            : fmt::format("server item {} 2\n", itemId);
    driver.run(gifts + "wait 1\n");
    ROUTE_USER_INFO.open(UserInfoPage::Package);
    driver.wait(1);
    auto* grid = dynamic_cast<ScrollView*>(Driver::find("package_scroll"));
    if (!grid) return state.SkipWithError("no backpack grid");
    fillGrid(grid, FULL_BAG);
    driver.frame();
    state.counters["items"] = grid->itemCount();
    bench::scrollFrames(state, grid);
}
BENCHMARK(BackpackScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
