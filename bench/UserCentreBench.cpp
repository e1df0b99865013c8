#include "engine/Director.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "hall/routes/PopUpRoutes.h"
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

// One frame of the backpack while its grid scrolls up and down, with one of every kind of item that the bag shows,
// without the graphics driver's share.
void BackpackScrollFrame(benchmark::State& state) {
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
    state.counters["items"] = grid->itemCount();
    theRenderer->discardBatches();
    constexpr float STEP = 9;
    float offset = 0;
    float direction = 1;
    for (auto _ : state) {
        offset += direction * STEP;
        if (offset <= 0 || offset >= grid->maxOffset()) direction = -direction;
        grid->scrollTo(offset);
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
}
BENCHMARK(BackpackScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
