// The player card of a seat: statistics, and for another player the props to throw, mute, kick and add friend; for
// the local player his own items. VIP levels decide what may be done, and a refusal is told as a tip.
#pragma once

#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameEvents.h"
#include "engine/ui/Layout.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx {
class ListView;
}

namespace qx::game {

// What the VIP rules allow, from the local player's record and the shown player's.
struct InfoRules {
    // Why a mute or a kick is refused, or empty when it may go.
    enum class Refusal { None, NeedVip, NotNow, NoTimesLeft, TargetTooHigh, TargetTop };
    static Refusal forbid(const AristocratInfo& mine, const AristocratInfo& target, bool inHand);
    static Refusal kick(const AristocratInfo& mine, const AristocratInfo& target, bool inHand, int kicksLeft);
};

class InfoLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/info_layer.csb";
    static constexpr int FIRST_ARISTOCRAT_PROP = 1020;
    static constexpr int CARD_COUNTER = 2009;
    static constexpr int CHARM_RESET_CARD = 35;
    static constexpr int FRIEND_REQUEST_GAP = 3;
    static constexpr Color ACTIVE{255, 255, 255};
    static constexpr Color REFUSED{127, 127, 127};

    InfoLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    void setUserInfo(ViewSeat view);

private:
    struct PropItem {
        Node* item;
        int id;
    };

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;

    void showMyInfo(GameUser& me);
    void showOtherInfo(GameUser& user);
    void fillStats(Node* card, GameUser& user);
    void showVip(Node* card, const AristocratInfo& vip);
    void fillProps(std::string_view list, PropGroup group, bool enabled);
    void updateProp(PropGroup group);
    void showUseSelfItems();
    void showNormalProp();
    void showAristocraticProp();
    void refillProps();
    void onThrow(int id);
    void onSelfUse(int position);
    void forbidTalk();
    void onKickOutPlayer();
    void onLockTapped();
    void addFriend();
    void offerVip(int level, std::string_view key);
    void onOwnThrow(int propId);
    void updataBtnForbidState();
    void updataBtnKickOutState();
    bool checkTimes(int seconds);
    void placeCard(Node* card);
    bool inHand() const;
    std::string text(std::string_view key) const;

    ViewSeat _view = ViewSeat::INVALID;
    UserId _userId = 0;
    AristocratInfo _myAristocratInfo;
    AristocratInfo _userAristocratic;
    std::vector<PropItem> _propItems;
    LayoutTemplate _propModel;
    LayoutTemplate _toolModel;
};

}  // namespace qx::game
