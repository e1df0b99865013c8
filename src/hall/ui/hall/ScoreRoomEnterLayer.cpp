/*
 * Gates a room behind a ticket, driven mostly by events. On entering, the dialog asks for the
 * state of its share task, and the answer decides whether the share button appears. Buying and
 * sharing only send requests; the listeners set in onEnter pick up the results and call enterRoom.
 * A share takes the longest way: a successful share sets _shareDone, quest progress triggers a
 * fresh query, and an answer with the reward then opens the room.
 */
#include "hall/ui/hall/ScoreRoomEnterLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/AppShare.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/ui/common/ShareSelectLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr int SHOP_Z = 5;
bool sharesOnly() { return theConfigMgr->HasSwitchOption(SWITCH_OPT_SCORE_ROOM_ENTER_SHARE); }

}  // namespace

ScoreRoomEnterLayer::ScoreRoomEnterLayer() : _cfg(theConfigMgr->getScoreRoomCfg()) {}

void ScoreRoomEnterLayer::onInit() {
    loadRoot("ui/ui_3/score_room_enter_layer.csb");
    closeOnTapOutside("bg");
    onClick("close_btn", [this] { onClose(); });
    // Must be read before showShareButton(false) moves the button to the middle, or its place in
    // the layout would be lost.
    _buyLayoutX = child("vc_cost_btn")->position().x;
    showShareButton(false);
    onClick("vc_cost_btn", [this] { onBuy(); });
    onClick("share_btn", [this] { onShare(); });
}

void ScoreRoomEnterLayer::onEnter() {
    listen(EVENT_BUY_MALL, [this](BuyItemResult result, int) {
        if (result == BUY_ITEM_ERR_SUCCESS) return enterRoom();
        // Only a shortage of VC leads on to the shop; after any other failure the dialog stays as
        // it is.
        if (result != BUY_ITEM_ERR_NOT_ENOUGH_VC) return;
        Node* shop = GameClientLibUtil::checkInGame() ? ROUTE_RECHARGE_LAYER.create()
                                                      : ROUTE_RECHARGE_SCENE.create(HallConstants::SHOP_VC);
        if (shop) theDirector->runningScene()->addChild(shop, SHOP_Z);
    });
    listen(EVENT_SINGLE_TASK, [this](bool ok, const QxApiResult& answer) {
        // A failed or empty answer leaves the share button as it was, which is hidden at first.
        if (!ok || !answer.present() || !answer.IsSuccess) return;
        if (answer["Rewarded"].asBool()) {
            // A reward alone does not open the room: without a share made in this dialog it only
            // hides the button.
            if (_shareDone) return enterRoom();
            return showShareButton(false);
        }
        // With the switch on, the button stays hidden even while the task is unrewarded.
        if (!sharesOnly()) showShareButton(true);
    });
    listen(EVENT_QUEST_UPDATE_PROGRESS, [this](PlazaQuest*, bool) {
        // The progress event does not carry the task's state, so the task is queried again after
        // REQUERY_DELAY. Progress before a share made here is ignored.
        if (_shareDone) after(REQUERY_DELAY, [this] { theQxApiRequest->requestSingleTaskInfo(_cfg.taskId); });
    });
    showEnterAnimation(child("bg"));
    theQxApiRequest->requestSingleTaskInfo(_cfg.taskId);
}

bool ScoreRoomEnterLayer::holdsTicket() const {
    const OwnedItem* item = theMyself->GetItemByID(_cfg.itemId);
    return item && item->count > 0;
}

void ScoreRoomEnterLayer::enterRoom() {
    // A callback, if set, replaces the jump to a room. Without one, room id 0 means there is no
    // room to enter and gives a toast. The dialog closes in all three cases.
    if (_enterCallback) {
        _enterCallback();
    } else if (const int roomId = GameClientLibUtil::getScoreRoomId(); roomId == 0) {
        showToast(ClientString::STRING_SCORE_ROOM_ENTER_FAIL);
    } else {
        UrlCommand::gotoRoom(roomId);
    }
    onClose();
}

void ScoreRoomEnterLayer::onBuy() {
    // Checked at the click, so that a player who already holds a ticket does not pay for another.
    if (holdsTicket()) return enterRoom();
    thePlazaSession->SendBuyMallItem(_cfg.mallId, 1);
}

void ScoreRoomEnterLayer::onShare() {
    if (holdsTicket()) return enterRoom();
    ShareInfo friends;
    friends.platform = SharePlatform::Friend;
    friends.title = _cfg.share.title;
    friends.text = _cfg.share.text;
    friends.titleUrl = friends.site = friends.siteUrl = friends.url = _cfg.share.url;
    friends.imagePath = _cfg.share.imagePath;
    friends.enterName = "ScoreRoom";
    friends.enterId = SHARE_ENTER_ID;
    // Copied once all shared fields are filled, so the two differ only in platform.
    ShareInfo moments = friends;
    moments.platform = SharePlatform::Moments;
    auto* chooser = add<ShareSelectLayer>();
    const auto done = [this](ShareResult result) {
        showToast(AppShare::resultText(result));
        if (result != kShareSuccess || _cfg.taskId == 0) return;
        // Set before the quest message goes out, because the listeners act on the resulting
        // progress only when it is true.
        _shareDone = true;
        thePlazaSession->SendQuestShareWechat(_cfg.taskId);
    };
    chooser->setWechatShareInfo(friends, {this, done});
    chooser->setWCMomentsShareInfo(moments, {this, done});
}

// A lone buy button stands in the middle; it moves aside to its place in the layout only for the share button.
void ScoreRoomEnterLayer::showShareButton(bool shown) {
    setShown("share_btn", shown);
    child("vc_cost_btn")->setPositionX(shown ? _buyLayoutX : child("bg")->contentSize().width / 2);
}

}  // namespace qx
