// The seats' chat bubbles: every phrase is spoken in the sender's voice, and other numbers show nothing.
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameEvents.h"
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

}  // namespace
}  // namespace qx::game
