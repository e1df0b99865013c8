// The road of a player who lacks the wealth to stay: an offer to buy, then relief while claims are left, then an
// advert where one can be watched, and otherwise out of the table. Also the limited offer of the result popup.
#include "dravelune/views/GameScene.h"

#include "dravelune/conf/GameConfig.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/TableRoutes.h"
#include "engine/Director.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallRecords.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/MessageBoxLayer.h"
#include "host/channel/AnalyticsMgr.h"

namespace qx::game {

namespace {
constexpr const char* RECHARGE_IMAGE = "images/Common/msgbox/goto_recharge.png";
// On this channel showGiftBag() returns before it resets or shows the offer.
constexpr AppChannel NO_OFFER_CHANNEL = AppChannel::XiaoMi;
constexpr int POPUP_Z = 1;
}  // namespace

void GameScene::listenLobby() {
    using namespace HallEventType;
    listen(EVENT_PREFERENTIAL_RECHAREGE_LAYER_CLOSE, [this](double) { showReliefLayer(); });
    // Only the road's own shop goes on to relief or out of the table: one opened by the balance's button just closes.
    listen(EVENT_RECHAREGE_LAYER_CLOSE, [this] {
        if (_roadShop) showReliefLayer();
    });
    // The two relief events work as a pair: the answer records in _isHadRelief whether the claim
    // succeeded, and the close handler reads it to decide on the advert.
    listen(EVENT_RELIEF_LAYER_CLOSE, [this] { onReliefClosed(); });
    listen(EVENT_RELIEF_GET, [this](bool ok, const MApiOutput& answer) { onReliefAnswer(ok, answer); });
}

Money GameScene::recordedWealth() const {
    // The figure from the last game end comes first, then the live user. With neither, the result
    // is 0, which is below WEALTH_FOR_RECHARGE and so counts as short.
    if (_myWealth) return *_myWealth;
    const GameUser* me = _data ? _data->getMyself() : nullptr;
    return me ? me->GetWealth() : 0;
}

void GameScene::onRecharge(std::optional<bool> flag) {
    if (!flag) return;
    // In a friend room, a player below the room's minimum score with a false flag gets the result
    // popup's notice instead of the offer. A true flag goes on to showPreRecharge(), and an empty
    // one does nothing.
    if (GameCache::isFriendRoomByLobby() && _data->getkickResult() == KICKED_OUT_TABLE_LESSTHANROOMMINSCORE && !*flag) {
        postEvent(GameEvents::EVENT_RESULT_NOTENOUFH, true);
        return;
    }
    showPreRecharge();
}

void GameScene::showPreRecharge() {
    // Read before the reset below, which would wipe it. A table that matches automatically keeps
    // its reason.
    const KickedOutTableReason reason = _data->getkickResult();
    if (!_data->isAutoMatchTable()) _data->setkickResult(KICKED_OUT_TABLE_NONE);
    if (reason == KICKED_OUT_TABLE_LESSTHANROOMMINSCORE) GameClientLibUtil::showPreRechargeLayer({}, true);
}

void GameScene::showRecharge() {
    const KickedOutTableReason reason = _data->getkickResult();
    if (!_data->isAutoMatchTable()) _data->setkickResult(KICKED_OUT_TABLE_NONE);
    // The limit is strict: 499 takes this branch, 500 does not. Without a kick reason the table
    // carries on whatever the wealth.
    if (reason != KICKED_OUT_TABLE_NONE && recordedWealth() < WEALTH_FOR_RECHARGE) {
        // Only a player below the room's minimum score is offered the shop; for another reason the
        // table is closed at once.
        if (reason != KICKED_OUT_TABLE_LESSTHANROOMMINSCORE) {
            _data->destory();
            return;
        }
        MessageBoxLayer::show(theGameConfigMgr->text("KICKED_OUT_TABLE_REASON", reason), MSGBOX_TYPE_OK_CANCEL,
                              {this,
                               [this](MessageBoxResult result) {
                                   // Anything but OK, cancelling included, counts as a refusal and
                                   // closes the table.
                                   if (result != MSGBOX_RESULT_OK) {
                                       _data->destory();
                                       return;
                                   }
                                   if (theAnalyticsMgr) theAnalyticsMgr->LogEvent("game_recharge", "game", 0);
                                   if (Node* shop = ROUTE_TABLE_RECHARGE.create()) {
                                       addChild(shop, POPUP_Z);
                                       // Marks this shop as the road's own, which is what lets its
                                       // closing lead on to showReliefLayer().
                                       _roadShop = shop;
                                   }
                               }},
                              {RECHARGE_IMAGE, {}});
        return;
    }
    // Starts onDataInitComplete() again, which reads the permission to leave before asking for a
    // seat. Withdrawing that permission first would shut off that branch, so it comes after.
    postEvent(GameEvents::EVENT_DATA_INIT_COMPLETE);
    _data->setAllowUserLeave(false);
}

void GameScene::showReliefLayer() {
    // Missing hall data is treated like missing relief details: the road moves on to the adverts.
    const auto& relief = theHallDataMgr ? MicroServiceApi::relief().reliefWealthInfo : std::nullopt;
    if (relief && relief->CurrentCount > 0) {
        // A dialog already open is kept, so a second closing event does not stack another on top.
        if (relieflayer) return;
        if (Node* dialog = ROUTE_TABLE_RELIEF.create()) {
            addChild(dialog, POPUP_Z);
            relieflayer = dialog;
        }
        return;
    }
    // With no claims left, an available advert opens the ladder; without one the table is closed
    // below.
    if (_data->isCanFreeAds() && !_isHadRelief) {
        onFreeAds();
        _isHadRelief = false;
        return;
    }
    _data->destory();
}

void GameScene::onReliefClosed() {
    // Forgetting the dialog allows showReliefLayer() to open a new one later.
    relieflayer = nullptr;
    if (_data->isCanFreeAds() && !_isHadRelief) {
        onFreeAds();
        _isHadRelief = false;
    }
}

// The advert ladder opens once for a failed claim: the dialog's own closing offers it again otherwise.
void GameScene::onReliefAnswer(bool ok, const MApiOutput& answer) {
    // Both must hold: a request that went through but whose answer reports failure is still a
    // failed claim.
    _isHadRelief = ok && answer.succeeded();
    if (_isHadRelief) relieflayer = nullptr;
}

void GameScene::onFreeAds() {
    Node* ladder = ROUTE_TABLE_ADVERTISING.create();
    if (!ladder) return;
    ladder->setTag(ADVERT_TAG);
    // Hung on whichever scene is running, not on this one as such.
    theDirector->runningScene()->addChild(ladder);
}

void GameScene::showGiftBag() {
    // Checked before the reset below, so an offer already running does not have its time started
    // over.
    if (GameClientLibUtil::getGameLimitRechargeBool().active) return;
    if (theQxAppHelper && theQxAppHelper->isAppChannel(NO_OFFER_CHANNEL)) return;
    if (!_data->getClient()) return;
    // Held in a local because the string_view passed below points into it. A missing pay level is
    // passed on as empty.
    const std::optional<std::string> payLevel = _data->getUserLable(HallConstants::UE_PAY_LVL);
    const int offer = GameConfig::getGameLimitRechargeId(
        payLevel ? std::optional<std::string_view>(*payLevel) : std::nullopt, _data->getClient()->GetRoomMode());
    GameClientLibUtil::resetGameRechargeTime(offer);
    GameClientLibUtil::showGameLimitRechargeLayer({}, GameConfig::isBrokenRecharge(offer), _data->getScoreType());
    postEvent(GameEvents::EVENT_TIMELIMIT_RECHARGE);
}

}  // namespace qx::game
