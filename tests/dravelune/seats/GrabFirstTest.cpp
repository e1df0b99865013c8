// Which burner a grab-first bid burns.
#include "dravelune/views/seats/GameBeforeToolLayer.h"

#include <gtest/gtest.h>

namespace qx::game {
namespace {

TEST(GrabFirstTest, AHeldBurnerGoesFirstAndTheRoomsOneIsBoughtOtherwise) {
    constexpr int ROOM = 23048;
    constexpr int OTHER = 23050;
    // The room's own burner wins while one is held, even beside another kind. With neither held
    // the room's is named again, this time to be bought.
    EXPECT_EQ(GameBeforeToolLayer::toolToSend(ROOM, 1, OTHER, 1), ROOM);
    EXPECT_EQ(GameBeforeToolLayer::toolToSend(ROOM, 0, OTHER, 2), OTHER);
    EXPECT_EQ(GameBeforeToolLayer::toolToSend(ROOM, 0, OTHER, 0), ROOM);
}

}  // namespace
}  // namespace qx::game
