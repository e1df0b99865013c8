// The four seats around the table: face, name, wealth and the marks of each player's state, the contribution
// pop-ups after bombs, finishing places, arrivals and kicks, and the sit buttons of a friend room's empty chairs.
#pragma once

#include "dravelune/views/GameEvents.h"
#include "dravelune/views/TableRoutes.h"
#include "engine/Picture.h"
#include "hall/ui/base/QxBaseLayer.h"

#include <vector>

namespace qx::game {

// The wealth or score of a seat: the amount in its unit cut to four characters, 12345 is "1.23" and "万", 19999
// "1.99" and "万", 1234567 "123" and "万"; never rounded up.
struct SeatAmount {
    std::string text;
    std::string unit;       // "亿", "万" or empty
    std::string unitImage;  // the seat 1 picture of the unit, or empty
};
SeatAmount seatAmount(Money value);

// A seat's rising change of contribution: the atlas that draws it and its text, in which "." draws the plus sign and
// "/" the minus, before the change's own sign: ".120", "/-80", "/0".
struct ContributionPopup {
    const char* atlas;
    std::string text;
};
ContributionPopup contributionPopup(int change);

class PlayerLayer : public QxBaseLayer, public SeatCardImages {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/player_layer.csb";
    static constexpr const char* ENTRANCE_ANI_PATH = "public/animation/entrance/entrance.csb";
    static constexpr const char* KICK_SKELETON = "dravelune/spine/kick/tiren.json";
    static constexpr const char* FILLER_FACE = "images/Face/1-1.png";
    static constexpr int ENTRANCE_TAG = 1001;
    static constexpr int VIP_TEA_PROP = 1023;
    static constexpr float ADD_WEALTH_GAP = 8;  // between the player's own amount and the button that adds to it
    static constexpr Money FILLER_WEALTH = 10000;
    static constexpr int FILLER_WEALTH_SPREAD = 10300;

    PlayerLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    Node* cardsImage(ViewSeat view) const override;
    Node* cardsLight(ViewSeat view) const override;

    void updatePlayer(ViewSeat view);
    void resetView();
    void updateUserCurrency(ViewSeat view, Money value);
    void updateUserWealth(ViewSeat view, Money value);
    void updateUserScore(ViewSeat view, Money value);
    void updateUserFace(ViewSeat view, const std::string& picture);
    void updateUserName(ViewSeat view, std::string_view name);
    void updateUserFrame(ViewSeat view, std::optional<int> frameItem);
    void updateUserTicket(Money count);
    void updateUserReady(ViewSeat view, bool on);
    void setUserReadyImg(ViewSeat view, bool on);
    void updateUserOffline(ViewSeat view, bool on);
    void updateGameUserDelegate(ViewSeat view, bool on);
    void updateGameUserRank(ViewSeat view, int place, bool animate);
    void updateOwner(ViewSeat view);
    void updataAristocratInfo(ViewSeat view);
    void updataImgForbid(ViewSeat view);
    void updateDoubleState(ViewSeat view, DoubleChoice choice);
    void resetUI();
    void playKickOutAnim(ViewSeat kicker, ViewSeat kicked, Callback<> done);
    void loadAniWithUserCome(ViewSeat view);

private:
    struct Seat {
        Node* panel = nullptr;
        Node* face = nullptr;
        Node* frame = nullptr;
        Node* rankHolder = nullptr;
        Vec2 rankSpot;  // where the layout stands the finishing place
        Node* cards = nullptr;
        Node* light = nullptr;
    };

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onScreenResized() override;
    // Gliding, as the sort changes.
    void placeByScreen(bool glide = false);

    Node* seatChild(ViewSeat view, std::string_view name) { return seek<Node>(_seats[view].panel, name); }
    void showMark(ViewSeat view, std::string_view name, bool shown) { seatChild(view, name)->setVisible(shown); }
    void drawFiller(ViewSeat view);
    void drawOccupied(ViewSeat view, GameUser& user);
    void updateSitPanel();
    void onSeatTapped(ViewSeat view);
    void onSitTapped(ViewSeat view);
    void onFrameInitComplete();
    void onGameStart();
    void onUserLeft(ViewSeat view);
    void redrawAfterLeave(ViewSeat view);
    void onKickResult(UserId kicker, UserId kicked, KickPlayerResult code);
    void onKickedByUser(GameUser* kicked, GameUser* kicker);
    void onRankUpdate(ViewSeat view, int place);
    void showContribution(const PerView<int>& changes);
    void forEachSeat(void (PlayerLayer::*step)(ViewSeat));
    void applySafeArea();
    void placeAddWealth();
    ViewSeat drawnSeat(ViewSeat plainView) const;
    void openShop();

    PerView<Seat> _seats;
    Node* _sitPanel = nullptr;
    // The places' pictures and the result's digits, decoded at every size while the table is open.
    std::vector<Picture> _placesAhead;
};

}  // namespace qx::game
