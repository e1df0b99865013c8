// The lobby: its main page, the sub-lobby's game list and room lists, the first-login gift, the beginner guide, the
// overflow strip of the bottom bar and the hint under the VC balance.
#include "gallery/Gallery.h"

#include "engine/Director.h"
#include "hall/ui/hall/HallResourceCmpt.h"
#include "hall/ui/hall/NoviceBootLayer.h"

namespace qx::gallery {

namespace {

void openGuide(int page) {
    auto* guide = create<NoviceBootLayer>();
    page == 1 ? guide->showWithFirstPage() : guide->showWithSecondPage();
    theDirector->runningScene()->addChild(guide);
}

}  // namespace

const Entries LOBBY{
    {"HallScene", "login"},
    {"HallScene.GameList", "login\ntap panel_3/btn_more\nuntil game_ScrollView"},
    {"HallScene.Category", "login\ntap panel_3/btn_more\nuntil game_ScrollView\ntap sub_btn_0#2\nuntil game_ScrollView"},
    {"HallRoomLayer", "login\ntap panel_1/btn_game\nuntil HallRoomLayer"},
    {"HallRoomLayer.Own", "login\ntap panel_3/btn_more\nuntil game_ScrollView\ntap sub_btn_1\nuntil HallRoomLayer"},
    {"HallRoomLayer.Beans", "login\ntap panel_1/btn_game\nuntil HallRoomLayer\ntap btn_playmod_2"},
    {"HallLoginRewardsLayer", "login first\nuntil btn_open"},
    {"HallLoginRewardsLayer.Opened", "login first\ntap btn_open\nuntil ReceiveRewardsLayer"},
    {"NoviceBootLayer", "login", [](Driver&) { openGuide(1); }},
    {"NoviceBootLayer.Second", "login", [](Driver&) { openGuide(2); }},
    {"VcGuideNode", "login\nserver gold 30"},
};

}  // namespace qx::gallery
