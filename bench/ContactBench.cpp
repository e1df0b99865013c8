#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/ListView.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/contact/ContactLayer.h"
#include "harness/Driver.h"
#include "host/Myself.h"
#include "local/Accounts.h"
#include "local/lobby/Contacts.h"

#include "ScreenBench.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace qx {
namespace {

constexpr int FRIENDS = 200;

// A logged-in player with that many friends, whose first opening's greeting is behind him.
void withFriends(Driver& driver) {
    driver.run("login\n");
    for (int made = 0; made < FRIENDS; ++made)
        local::contacts::befriend(theMyself->GetId(), local::theAccounts->createUser());
    theUserDefault->set(ContactLayer::FIRST_OPEN_KEY, 1);
    driver.wait(1);
}

// The friends page with its whole list, timed from the route to the page drawn once over a lobby that the player has
// seen, so its pictures are at hand; the list's later rows follow a batch a frame.
void ContactLayerWithFriends(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver;
        withFriends(driver);
        theDirector->render();
        const auto start = std::chrono::steady_clock::now();
        Node* page = ROUTE_CONTACT.open({});
        theDirector->render();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["friends"] = static_cast<double>(theMyself->GetContacts().size());
        page->removeFromParent();
        driver.frame();
    }
}
BENCHMARK(ContactLayerWithFriends)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// One frame of the friend list while it scrolls up and down, without the graphics driver's share.
void ContactScrollFrame(benchmark::State& state) {
    Driver driver;
    withFriends(driver);
    ROUTE_CONTACT.open({});
    driver.wait(1);
    auto* list = dynamic_cast<ListView*>(Driver::find("scroll_mainView"));
    if (!list) return state.SkipWithError("no friend list");
    state.counters["rows"] = list->itemCount();
    bench::scrollFrames(state, list);
}
BENCHMARK(ContactScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
