// Quick chat at the table: the panel of fixed phrases and emoji that the player sends, and the bubbles over the
// seats that show what each player sent, with the spoken phrase, and the few-cards warning.
#pragma once

#include "dravelune/views/GameEvents.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx {
class Text;
}

namespace qx::game {

// The number that a quick-chat message travels as: phrases from 1, emoji from 51.
struct ShortMsgId {
    static constexpr int FIRST_FACE = 51;
    static constexpr int LAST_FACE = 80;
    static constexpr int FACE_COLUMNS = 4;
    static constexpr int FACE_COUNT = LAST_FACE - FIRST_FACE + 1;

    static int face(int row, int column) { return FIRST_FACE - 1 + (row - 1) * FACE_COLUMNS + column; }
    static bool isFace(int id) { return id >= FIRST_FACE && id <= LAST_FACE; }
    static std::string facePicture(int id);
};

class ChatLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/chat_layer.csb";

    ChatLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    void showPhrases(bool phrases);
    void send(int id);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void fillPhrases();
    void fillFaces();
};

class PlayerChatLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/player_chat_layer.csb";
    static constexpr const char* FACE_ANI = "dravelune/animation/face_ani_new.csb";
    static constexpr const char* FEW_CARDS = "我剩的牌不多啦";
    static constexpr double BUBBLE_SECONDS = 3;

    PlayerChatLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    void onGameEventShortMsg(ViewSeat view, int id);
    void onEventplaylittlecardFont(ViewSeat view);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onScreenResized() override;

    Node* seat(ViewSeat view);
    void placeSideSeats(bool glide = false);
    void takeFaceTouches();
    void clearBubbles(ViewSeat view);
    void showPhrase(ViewSeat view, const std::string& words);
    void showFor(ViewSeat view, Node* bubble);
    void placeBubble(ViewSeat view, Node* bubble, Vec2 layoutSpot);
    void placePartnerPhrase(ImageView* bubble);
    void keepRightPhraseUnderEmoji();
    void fitSidePhrase(ViewSeat view, const Node* bubble, Text* content);
    void placeOwnBubble(Node* bubble);

    // Where the layout opens each seat's phrase and emoji.
    struct Spots {
        Vec2 phrase;
        Vec2 face;
    };
    PerView<Layout*> _faceAnis{};
    PerView<Spots> _spots{};
};

}  // namespace qx::game
