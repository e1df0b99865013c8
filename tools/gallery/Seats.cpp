// The seats around the table, in a hand and between hands, with their pop-ups and marks.
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/hand/CardView.h"
#include "engine/Director.h"
#include "engine/ui/Layout.h"
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

using namespace game;

std::string seated(int roomId) {
    return format("login\nserver wealth 19999\nurl rodive://goto_room?roomid={}\nuntil GameScene 10\n"
                  "until player_1_layout 30\nwait 1\n",
                  roomId);
}

std::string inHand(int roomId) { return seated(roomId) + "tap start_btn\nuntil sort_btn 30\nwait 1\n"; }

void contribute() {
    PerView<int> changes;
    changes.values = {120, -40, 0, -80};
    postEvent(GameEvents::GAME_EVENT_CONTRIBUTE_SCORE, ViewSeat{1}, changes);
}

// Two seats finish, once the lead is down, neither of them the one to move, whose clock stands where its play would be.
void finishTwoSeats(Driver&) {
    int place = 1;
    for (const ViewSeat view : {ViewSeat{2}, ViewSeat{4}, PARTNER_VIEW})
        if (theGameData && view != theGameData->curView() && place <= 2)
            postEvent(GameEvents::GAME_EVENT_UPDATE_RANK, view, place++);
}

// Raises each card of the rank in the player's hand by a tap on it, as a finger picks them one by one, and plays them.
void playEvery(Driver& driver, int rank) {
    const auto* hand = static_cast<const CardView*>(Driver::find("player_1_node/handcard_layout")->children().front());
    for (const CardSprite* card : hand->getAllCardSprites())
        if (Card::value(card->getCard()) == rank) driver.tap(card->convertToWorldSpace({14, 60}));
    driver.tap("out_btn");
}

std::string handOver(int roomId) { return inHand(roomId) + "gone sort_btn 900\nuntil btn_ready 10\n"; }

void throwProps() {
    postEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, ViewSeat{2}, ViewSeat{1}, 1012);
    postEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, ViewSeat{1}, ViewSeat{3}, 1013);
    postEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, ViewSeat{4}, ViewSeat{2}, 1023);
}

// A new play in a seat's view, made afresh as the table makes it: cards kept from the play before would keep the grey
// that a later play at another seat gave them.
void showPlay(Node* layout, const CardList& cards) {
    auto* view = static_cast<CardView*>(layout->children().front());
    view->clearCards();
    view->setCards(cards);
}

void playAt(std::initializer_list<const char*> seats, const CardList& cards) {
    for (const char* seat : seats)
        if (Node* layout = Driver::find(seat); layout && !layout->children().empty()) showPlay(layout, cards);
}

// The seat's 不出 in place of its play, as it shows once the seat has passed this trick.
void passAt(std::initializer_list<const char*> seats) {
    for (const char* seat : seats) {
        Node* node = Driver::find(seat);
        if (!node) continue;
        if (Node* layout = seek<Node>(node, "outcard_layout"); layout && !layout->children().empty())
            static_cast<CardView*>(layout->children().front())->clearCards();
        if (Node* mark = seek<Node>(node, "pass_img")) mark->setVisible(true);
    }
}

constexpr std::initializer_list<const char*> SIDE_PLAYS{"player_2_node/outcard_layout", "player_4_node/outcard_layout"};

void playAtOthers(const CardList& cards) {
    playAt({"player_2_node/outcard_layout", "player_3_node/outcard_layout", "player_4_node/outcard_layout"}, cards);
}

// A long play at every other seat at once, as a bomb with its wild cards would be.
void longPlays() { playAtOthers({0x5F, 0x5F, 0x5E, 0x5E, 0x17, 0x17, 0x27, 0x27, 0x37, 0x37, 0x47, 0x47, 0x13, 0x13}); }

// The longest play there is, a three-link of a whole hand.
CardList longestPlay() {
    CardList link;
    for (int i = 0; i < 27; ++i) link.push_back(CardByte(((i % 3) + 1) << 4 | (3 + i / 3)));
    return link;
}

// Straights at both side seats, their effects centred on the plays that grow from the table's edges.
void sideStraights() {
    const CardList straight{0x13, 0x24, 0x35, 0x46, 0x17};
    playAt(SIDE_PLAYS, straight);
    for (const ViewSeat view : {ViewSeat{2}, ViewSeat{4}}) postEvent(GameEvents::EVENT_PLAY_ANI, ShunziAni{view});
}

// The longest phrase at the right, an emoji at the top, the few-cards warning at the left and a phrase of the player's.
void everyoneTalks() {
    postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{2}, 1);
    postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{3}, 57);
    postEvent(GameEvents::EVENT_SHOW_LITTLEFONT, ViewSeat{4});
    postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{1}, 1);
}

// The few-cards warning of both side seats over their longest plays, once the hand has done what comes first.
Entry sidesWarnOverPlays(std::string name, const std::string& before) {
    return {std::move(name), inHand(1011) + before + "until out_btn 60\n",
            [](Driver&) {
                playAt(SIDE_PLAYS, longestPlay());
                postEvent(GameEvents::EVENT_SHOW_LITTLEFONT, ViewSeat{2});
                postEvent(GameEvents::EVENT_SHOW_LITTLEFONT, ViewSeat{4});
            },
            1};
}

}  // namespace

const Entries SEATS{
    {"PlayerLayer", inHand(1011)},
    {"PlayerLayer.Waiting", seated(1011)},
    {"ReadyNode", seated(1204) + "until ready_btn 10\n"},
    {"ReadyNode.Ready", seated(1204) + "tap ready_btn\ngone ready_btn 10\n"},
    {"ReadyNode.Changing", seated(1204) + "tap change_btn\nwait 0.3\n", {}, 0.1},
    {"ReadyNode_Match", seated(1011) + "until start_btn 10\n"},
    {"ChatLayer", inHand(1011) + "tap chat_btn\n"},
    {"ChatLayer.Faces", inHand(1011) + "tap chat_btn\ntap face_btn\n"},
    {"PlayerChatLayer", inHand(1011), [](Driver&) { everyoneTalks(); }, 1},
    // The partner's longest phrase, which at a narrow table opens to the left of his face, under the room's title.
    {"PlayerChatLayer.Partner", inHand(1011),
     [](Driver&) { postEvent(GameEvents::GAME_EVENT_SHORT_MSG, PARTNER_VIEW, 1); }, 1},
    // Over a hand in stacks, where at a narrow table the side seats rise beside the top seat.
    {"PlayerChatLayer.Stacked", inHand(1011) + "tap sort_btn\nwait 1\n", [](Driver&) { everyoneTalks(); }, 1},
    {"PlayerChatLayer.StackedFaces", inHand(1011) + "tap sort_btn\nwait 1\n",
     [](Driver&) {
         for (const ViewSeat view : ALL_VIEWS) postEvent(GameEvents::GAME_EVENT_SHORT_MSG, view, 51 + number(view));
     },
     1},
    // The side seats, which have played their longest, say that few cards are left: the bubbles open over their plays.
    sidesWarnOverPlays("PlayerChatLayer.OverPlays", ""),
    // The same over a hand in stacks, where the side seats stand higher, beside the table's header.
    sidesWarnOverPlays("PlayerChatLayer.OverStacks", "tap sort_btn\n"),
    {"InfoLayer", inHand(1011) + "tap player_2_layout/face_img\n"},
    {"InfoLayer.Mine", inHand(1011) + "tap player_1_layout/face_img\n"},
    {"InfoLayer.Waiting", seated(1204) + "until ready_btn 10\ntap player_3_layout/face_img\n"},
    {"PropLayer", inHand(1011), [](Driver&) { throwProps(); }, 0.6},
    {"PropLayer.Hit", inHand(1011), [](Driver&) { throwProps(); }, 1.3},
    {"DoubleModeNode", seated(1012) + "tap start_btn\nuntil btn_double 30\n"},
    {"DoubleModeNode.Chosen", seated(1012) + "tap start_btn\nuntil btn_double 30\ntap btn_double\n"},
    // Every seat's choice, shown beside it once all have chosen.
    {"DoubleModeNode.Marks",
     seated(1012) + "tap start_btn\nuntil btn_double 30\ntap btn_superdouble\nuntil player_3_node/double_spr 30\n"},
    // A toast while the banner of the bright cards still shows, during the choice.
    {"DoubleModeNode.Toast", seated(1012) + "tap start_btn\nuntil btn_double 30\ngone tip_bg_img 10\n",
     [](Driver&) { postEvent(GameEvents::EVENT_SHOW_TIP, std::string("购买道具失败，请稍后再试")); }},
    {"ShuffleNode",
     "login\nserver wealth 30000\nurl rodive://goto_room?roomid=1013\nuntil start_btn 10\ntap start_btn\n"
     "until btn_shuffle 30\n"},
    {"GameBeforeToolLayer", "login\nserver wealth 30000\nurl rodive://goto_room?roomid=1013\nuntil start_btn 10\n"
                            "tap start_btn\nuntil item_layout 30\n"},
    {"GameCardsHelper", seated(1011) + "tap start_btn\nuntil cardHelp_btn 40\n"},
    // Switched on once the news of the bright card's holders has gone, so that its own tip stands alone.
    {"GameCardsHelper.On", seated(1011) + "tap start_btn\nuntil cardHelp_btn 40\ngone tip_bg_img 10\ntap cardHelp_btn\n"
                                          "until textureCount_bg 5\n"},
    {"GameCardsHelper.Limited",
     "login\nserver wealth 20000\nserver vip 3\nserver item 2009 2\n"
     "url rodive://goto_room?roomid=1204\nuntil ready_btn 30\ntap ready_btn\nuntil sort_btn 40\n"
     "wait 3\ntap player_1_layout/face_img\ntap tool_list_normal/prop_layout#1\n"
     "until \"记牌器已开启\" 3\ntap 1000 500\nuntil limitting_tip 3\n"},
    {"ResultNewLayer", handOver(1011)},
    {"ResultNewLayer.Details", handOver(1021) + "tap btn_xiangqing\n"},
    // A win by three levels earns an award ticket: its "+1" swells over the result before it flies to the face.
    {"ResultNewLayer.Ticket",
     seated(1011) + "server tickets 0\nserver deal lead bj bj sj sj As As Ad Ad Ac Ac Ah Ah 2s 2s 2h 2h 2d 2d 2c 2c "
                    "Ks Ks Kh Kh Kd Kd Kc\ntap start_btn\nuntil sort_btn 30\ngone sort_btn 900\n"
                    "until reward_node/atl_count 10\nwait 0.6\n"},
    {"PlayerLayer.Contribution", inHand(1021), [](Driver&) { contribute(); }, 0.5},
    // An eight-card bomb played by taps: the others pay its contribution, and the header adds it to the player's.
    {"GameScene.Contribution",
     seated(1021) + "server deal lead 7s 7s 7h 7h 7d 7d 7c 7c\ntap start_btn\nuntil sort_btn 30\nuntil out_btn 60\n",
     [](Driver& driver) { playEvery(driver, Card::VALUE_7); }, 3},
    // On the player's turn, when each other seat has played since his last play, as the game leaves the table.
    {"GameScene.LongPlays", inHand(1011) + "until out_btn 60\n", [](Driver&) { longPlays(); }, 1},
    {"GameScene.LongestPlays", inHand(1011) + "until out_btn 60\n", [](Driver&) { playAtOthers(longestPlay()); }, 1},
    // At every seat but the one to move, whose clock stands where its play would be, with a tip over them.
    {"GameScene.EveryLongestPlay", inHand(1011),
     [](Driver&) {
         for (const ViewSeat view : ALL_VIEWS)
             if (theGameData && view != theGameData->curView())
                 playAt({format("player_{}_node/outcard_layout", number(view)).c_str()}, longestPlay());
         postEvent(GameEvents::EVENT_SHOW_TIP, std::string("房间即将解散，请尽快完成本局"));
     },
     1},
    // The player's turn over his tallest stacks, eight 2s, with the others' long plays and a tip between.
    {"GameScene.StackedTall",
     seated(1011) + "server deal lead 2s 2s 2h 2h 2d 2d 2c 2c As Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s\n"
                    "tap start_btn\nuntil sort_btn 30\ntap sort_btn\nuntil out_btn 60\ngone tip_bg_img 10\n",
     [](Driver&) {
         longPlays();
         postEvent(GameEvents::EVENT_SHOW_TIP, std::string("房间即将解散，请尽快完成本局"));
     },
     1},
    // On the player's turn, the longest plays beside the passes of the trick: the side seats played and the top seat
    // passed between them, or the top seat played and both sides passed.
    {"GameScene.PassBesidePlays", inHand(1011) + "until out_btn 60\n",
     [](Driver&) {
         playAt({"player_2_node/outcard_layout", "player_4_node/outcard_layout"}, longestPlay());
         passAt({"player_3_node"});
     },
     1},
    {"GameScene.PassesBesideTopPlay", inHand(1011) + "until out_btn 60\n",
     [](Driver&) {
         playAt({"player_3_node/outcard_layout"}, longestPlay());
         passAt({"player_2_node", "player_4_node"});
     },
     1},
    // On the player's turn: a seat's straight is its play, after which the turn has left it.
    {"GameScene.SideStraights", inHand(1011) + "until out_btn 60\n", [](Driver&) { sideStraights(); }, 0.5},
    // Every seat on auto-play, the player's own with its cover that cancels it, and one seat finished beside.
    {"PlayerLayer.AutoPlay", inHand(1011),
     [](Driver&) {
         for (const ViewSeat view : ALL_VIEWS) postEvent(GameEvents::GAME_EVENT_TUO_GUAN, view, true);
         postEvent(GameEvents::GAME_EVENT_UPDATE_RANK, ViewSeat{2}, 1);
     },
     1.5},
    // The player's turn on auto-play, the buttons still there to be pressed, under the cover that cancels it.
    {"PlayerLayer.AutoPlayMyTurn", inHand(1011) + "until out_btn 60\n",
     [](Driver&) { postEvent(GameEvents::GAME_EVENT_TUO_GUAN, MY_VIEW, true); }, 0.5},
    // The player's turn with nothing that beats the play before: the band that says so, over the hand.
    {"GameScene.NoBiggerCards", inHand(1011) + "until out_btn 60\n",
     [](Driver&) {
         if (Node* band = seek<Node>(theDirector->runningScene(), "no_card_layout")) band->setVisible(true);
     },
     0.5},
    // The player's turn on auto-play with nothing that beats the play before: the band and the cover that cancels
    // auto-play side by side in the strip over the hand.
    {"PlayerLayer.AutoPlayNoBiggerCards", inHand(1011) + "until out_btn 60\n",
     [](Driver&) {
         if (Node* band = seek<Node>(theDirector->runningScene(), "no_card_layout")) band->setVisible(true);
         postEvent(GameEvents::GAME_EVENT_TUO_GUAN, MY_VIEW, true);
     },
     0.5},
    // The player and the next seat have passed, and the seat whose turn it is bursts a bomb in the middle of the
    // table, where the player's 不出 stands.
    {"GameScene.BombOverPass",
     seated(1011) + "server deal 3s 4h 5d 6c 7s 8h 9d 10c Js Qh Kd Ac 2s\ntap start_btn\nuntil sort_btn 30\n"
                    "until pass_btn 60\ntap pass_btn\nuntil player_1_node/pass_img 5\n",
     [](Driver&) {
         postEvent(GameEvents::EVENT_PLAY_ANI, PlayAniRequest{ZhadanAni{ViewSeat{3}, 7}});
     },
     1.2},
    // The count of the hand's bombs after the deal, a notice of the tips zone, where a tip that comes sends it away.
    {"GameScene.BombCount", seated(1011) + "tap start_btn\nuntil image_bombcount 40\nwait 0.3\n"},
    // Two seats that have finished, once the lead is down, neither of them the one to move, whose clock stands where
    // its play would be.
    {"PlayerLayer.Places", inHand(1011) + "wait 2\n",
     finishTwoSeats,
     1.5},
    // The same over stacks, where on a narrow table the side seats rise beside the top seat.
    {"PlayerLayer.PlacesOverStacks", inHand(1011) + "tap sort_btn\nwait 2\n",
     finishTwoSeats,
     1.5},
};

}  // namespace qx::gallery
