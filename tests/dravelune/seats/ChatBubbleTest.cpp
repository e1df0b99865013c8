// The seats' chat bubbles: every phrase is spoken in the sender's voice, and other numbers show nothing.
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/seats/ChatLayer.h"
#include "engine/Audio.h"
#include "support/AppTest.h"

namespace qx::game {
namespace {

class ChatBubbleTest : public LoggedInTest {
protected:
    ChatBubbleTest() {
        app.run("server wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n"
                "until PlayerChatLayer 10\n");
    }
};

TEST_F(ChatBubbleTest, EveryPhraseHasItsOwnVoice) {
    const auto phrases = theGameConfigMgr->texts("CHAT_STRING");
    ASSERT_FALSE(phrases.empty());
    for (int id = 1; id <= static_cast<int>(phrases.size()); ++id) {
        postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{1}, id);
        app.frame();
        EXPECT_TRUE(theAudio->lastEffect().ends_with("_p" + std::to_string(id) + ".mp3"))
            << "phrase " << id << " spoke " << theAudio->lastEffect();
        EXPECT_TRUE(shown("\"" + phrases[id - 1] + "\""));
    }
}

TEST_F(ChatBubbleTest, NumbersBesideThePhrasesAndEmojiShowNothing) {
    postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{1}, 3);
    app.frame();
    for (const int id : {50, 81}) {
        postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{1}, id);
        app.frame();
        EXPECT_FALSE(shown("player_1_layout/chat_img"));
        EXPECT_FALSE(shown("player_1_layout/chat_new"));
    }
}

// The player's own bubbles lie between his hand and the actions, and a side seat's clear of the clock beside it.
TEST_F(ChatBubbleTest, BubblesKeepClearOfTheHandTheActionsAndTheClock) {
    app.run("tap start_btn\nuntil sort_btn 30\nwait 1\n");
    const Node* hand = Driver::find("player_1_node/handcard_layout")->children().front();
    float handTop = 0;
    for (const Node* card : hand->children()) handTop = std::max(handTop, card->worldBox().top());
    ASSERT_GT(handTop, 0);
    postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{4}, 3);
    for (const int id : {3, ShortMsgId::FIRST_FACE}) {
        postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{1}, id);
        app.frame();
        const Node* bubble = Driver::find(id == 3 ? "player_1_layout/chat_img" : "player_1_layout/chat_new");
        ASSERT_TRUE(bubble && bubble->isVisible()) << id;
        EXPECT_GE(bubble->worldBox().y, handTop) << id;
        EXPECT_LE(bubble->worldBox().top(), zones::actionsBottom(false)) << id;
    }
    const Rect side = Driver::find("player_4_layout/chat_img")->worldBox();
    const Node* clock = Driver::find("clock_img");
    ASSERT_TRUE(clock && clock->isVisible());
    EXPECT_FALSE(side.intersects(clock->worldBox()));
}

// However long the phrase, a side seat's bubble holds it whole and keeps clear of the top seat's name plate, card
// count and face bubble, and of the multipliers' box in the header.
TEST_F(ChatBubbleTest, ASideSeatsLongPhraseWrapsClearOfTheTopSeatsPlate) {
    app.run("tap start_btn\nuntil sort_btn 30\nwait 1\n");
    const auto phrases = theGameConfigMgr->texts("CHAT_STRING");
    const auto longest = std::ranges::max_element(phrases, {}, [](const std::string& text) { return text.size(); });
    for (const int width : {1024, 1364}) {
        app.run(format("resize {}\nwait 0.5\n", width));
        const Rect plate = Driver::find("player_3_layout/name_text")->parent()->worldBox();
        const Rect multipliers = Driver::find("info_img")->worldBox();
        const Rect count = Driver::find("player_3_layout/cards_img")->worldBox();
        postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{3}, ShortMsgId::FIRST_FACE);
        app.frame();
        const Rect partnersFace = Driver::find("player_3_layout/chat_new")->worldBox();
        for (const int seat : {2, 4}) {
            SCOPED_TRACE(format("{} wide, seat {}", width, seat));
            postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{seat}, int(longest - phrases.begin()) + 1);
            app.frame();
            const Node* bubble = Driver::find(format("player_{}_layout/chat_img", seat));
            const Node* words = Driver::find(format("player_{}_layout/content_text", seat));
            ASSERT_TRUE(bubble && words);
            EXPECT_FALSE(bubble->worldBox().intersects(plate));
            EXPECT_FALSE(bubble->worldBox().intersects(multipliers));
            EXPECT_FALSE(bubble->worldBox().intersects(count));
            EXPECT_FALSE(bubble->worldBox().intersects(partnersFace));
            EXPECT_FALSE(words->isTextCutOff());
            const Rect outer = bubble->worldBox(), inner = words->worldBox();
            EXPECT_TRUE(outer.x <= inner.x && inner.right() <= outer.right() && outer.y <= inner.y &&
                        inner.top() <= outer.top());
        }
    }
}

// Over a hand in stacks at a narrow table the left seat rises beside the top seat and the right one steps down beside
// the hand: their bubbles open beside their faces, inside the screen and clear of the header's title and clock and of
// the quest pack, and the multipliers' panel that the left one covers gives way for as long as it stands.
TEST_F(ChatBubbleTest, RisenSideSeatsTalkBesideTheirFacesWhileTheHeadersPanelsGiveWay) {
    app.run("resize 1024\ntap start_btn\nuntil sort_btn 30\ntap sort_btn\nwait 1\n");
    ASSERT_TRUE(zones::sideSeatsRisen(true));
    const std::vector<const Node*> kept{Driver::find("title_bg"), Driver::find("time_bg_img"),
                                        Driver::find("player_3_layout/name_text")->parent(),
                                        Driver::find("player_3_layout/cards_img")};
    const std::vector<const Node*> givers{Driver::find("info_img")};
    const Node* quests = Driver::find("TaskProgressNode");
    for (const int id : {1, ShortMsgId::FIRST_FACE}) {
        for (const int seat : {2, 4}) postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{seat}, id);
        app.run("wait 0.5\n");
        for (const int seat : {2, 4}) {
            SCOPED_TRACE(format("message {}, seat {}", id, seat));
            const Rect bubble =
                Driver::find(format("player_{}_layout/{}", seat, id == 1 ? "chat_img" : "chat_new"))->worldBox();
            const Rect face = Driver::find(format("player_{}_layout/face_img", seat))->worldBox();
            EXPECT_LE(bubble.top(), theDirector->visibleSize().height);
            EXPECT_TRUE(bubble.y < face.top() && face.y < bubble.top()) << "level with the face";
            for (const Node* node : kept) EXPECT_FALSE(bubble.intersects(node->worldBox())) << node->name();
            EXPECT_FALSE(bubble.intersects(zones::drawnBox(quests))) << "over the quest pack";
        }
        EXPECT_TRUE(quests->isShown() && quests->opacity() == 255);
        for (const Node* node : givers) EXPECT_FALSE(node->isShown()) << node->name();
        app.run("wait 3\n");
        for (const Node* node : givers) EXPECT_TRUE(node->isShown() && node->opacity() == 255) << node->name();
    }
}

// At a narrow table the partner's long phrase opens to the left of his face, under the room's title.
TEST_F(ChatBubbleTest, ThePartnersLongPhraseKeepsUnderTheRoomsTitle) {
    app.run("resize 1024\ntap start_btn\nuntil sort_btn 30\nwait 1\n");
    for (const int id : {1, 7}) {
        postEvent(GameEvents::GAME_EVENT_SHORT_MSG, PARTNER_VIEW, id);
        app.frame();
        const Rect bubble = Driver::find("player_3_layout/chat_img")->worldBox();
        EXPECT_FALSE(bubble.intersects(Driver::find("title_bg")->worldBox())) << id;
        EXPECT_FALSE(bubble.intersects(Driver::find("player_3_layout/face_img")->worldBox())) << id;
    }
}

// Over stacks where the side seats keep their places, the player's own bubble opens past the left seat's plate.
TEST_F(ChatBubbleTest, OwnBubbleOverStacksOpensPastTheLeftSeat) {
    app.run("resize 1364\ntap start_btn\nuntil sort_btn 30\ntap sort_btn\nwait 1\n");
    postEvent(GameEvents::GAME_EVENT_SHORT_MSG, ViewSeat{1}, 1);
    app.frame();
    const Rect bubble = Driver::find("player_1_layout/chat_img")->worldBox();
    EXPECT_FALSE(bubble.intersects(Driver::find("player_4_layout/name_text")->parent()->worldBox()));
}

}  // namespace
}  // namespace qx::game
