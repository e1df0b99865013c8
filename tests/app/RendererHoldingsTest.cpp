// What the renderer keeps from frame to frame, drawing in memory as on a machine without a graphics card, held to a
// budget: a cache that grows unseen, at a table through its blasts or in the lobby, fails here.
#include "dravelune/views/GameEvents.h"
#include "engine/sdl/Renderer.h"
#include "harness/Driver.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using namespace game;

constexpr std::size_t MB = 1024 * 1024;

struct Budget {
    std::size_t pictures, scaled, resampled, premultiplied, masks, scratch;
};

void expectWithin(const RendererHoldings& held, const Budget& budget, std::string_view where) {
    EXPECT_LE(held.pictures, budget.pictures) << where << ": pictures handed to the renderer";
    EXPECT_LE(held.scaled, budget.scaled) << where << ": scaled copies";
    EXPECT_LE(held.resampled, budget.resampled) << where << ": resampled parts";
    EXPECT_LE(held.premultiplied, budget.premultiplied) << where << ": premultiplied pixels";
    EXPECT_LE(held.masks, budget.masks) << where << ": kept masks";
    EXPECT_LE(held.scratch, budget.scratch) << where << ": scratch room";
}

class RendererHoldingsTest : public testing::Test, public Owner {
protected:
    static AppOptions inMemory() {
        AppOptions options = Driver::defaults();
        options.settings.emplace_back("device.renderer=memory");
        return options;
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            theDirector->tick(1.0 / 60);
            theDirector->render();
        }
    }

    Driver app{inMemory()};
};

// The effects are made ready once the table shows, and each kind of blast then goes off over the dealt hand: what
// they made stays within its budget while they play, and what only a blast needed goes once they have ended.
TEST_F(RendererHoldingsTest, ATableThroughItsBlasts) {
    app.run("login\nserver wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\npaints 1\n"
            "server table ready\nuntil sort_btn 30\npaints 1\n");
    const RendererHoldings ready = theRenderer->holdings();
    EXPECT_GT(ready.premultiplied + ready.premultipliedInPlace, 0u) << "the turned lights are made ready";
    expectWithin(ready, {60 * MB, 4 * MB, 1 * MB, 26 * MB, 2 * MB, 8 * MB}, "effects ready");
    std::size_t mostMade = 0;
    for (const int line : {4, 5, 6, 7, 12, 0}) {
        postEvent(GameEvents::EVENT_PLAY_ANI, ZhadanAni{ViewSeat{2}, line});
        frames(50);
        mostMade = std::max(mostMade, theRenderer->holdings().made());
        expectWithin(theRenderer->holdings(), {60 * MB, 20 * MB, 16 * MB, 26 * MB, 2 * MB, 8 * MB},
                     "blast of " + std::to_string(line));
    }
    EXPECT_LE(mostMade, 64 * MB);
    // Two purges on, with nothing going off.
    app.run("wait 12\n");
    const RendererHoldings after = theRenderer->holdings();
    EXPECT_LE(after.scaled + after.resampled, 1 * MB) << "copies that only the blasts drew";
    EXPECT_LE(after.premultiplied + after.premultipliedInPlace, ready.premultiplied + ready.premultipliedInPlace + MB)
        << "the ready effects' pixels, and little more";
    EXPECT_GT(after.premultipliedInPlace, after.premultiplied) << "most in the pictures' own pixels";
}

// The lobby that a login shows, its moving decorations going for a while.
TEST_F(RendererHoldingsTest, TheLobby) {
    app.run("login\npaints 12\n");
    expectWithin(theRenderer->holdings(), {24 * MB, 3 * MB, 1 * MB, 2 * MB, 3 * MB, 8 * MB}, "lobby");
}

}  // namespace
}  // namespace qx
