/*
 * Fills a dialog from the record kept for today and removes it at once if there is none. Sharing
 * runs in steps: onShare fills a hidden card and shows it for a screenshot, then onShot hides it
 * again and shares the saved picture. The two play buttons both end in quickStart and differ only
 * in whether the last room is preferred. The share data and its id live in members between these
 * steps.
 */
#include "hall/ui/hall/TodayRecordLayer.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/AppShare.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaController.h"

namespace qx {

namespace {

constexpr const char* LOGO = "images/Share/logo.png";

}  // namespace

std::string TodayRecordLayer::winRateText(double winRate) {
    constexpr double PERCENT = 100;
    constexpr double ROUNDING_SLACK = 1e-9;  // so that 29 of 100 reads 29%, not 28%
    // Expects a fraction, not a percentage. For 2 wins of 3, 66.67 is floored to 66. For 0.29 the
    // product is 28.999999999999996 in floating point, which the slack lifts past 29, while a real
    // 28.99 still reads 28.
    return format("{}%", static_cast<int>(std::floor(winRate * PERCENT + ROUNDING_SLACK)));
}

TodayRecordLayer::TodayRecordLayer() : DialogBase(HallUIDefine::Csb::TODAY_RECORD_LAYER) {
    setName("TodayRecordLayer");
}

std::string TodayRecordLayer::winMoneyText(std::int64_t winMoney) { return format("{:+}", winMoney); }

void TodayRecordLayer::onMemberAsigned() {
    const auto& record = theGameClientLibUtil->getTodayRecordData();
    if (!record) return removeFromParent();
    setText("txt_round", std::to_string(record->round));
    setText("txt_win_round", std::to_string(record->winRound));
    setText("txt_win_rate", winRateText(record->winRate));
    // Both panels get the text, and the score type then decides which one is visible, so exactly
    // one of them shows.
    const std::string money = winMoneyText(record->winMoney);
    setText("txt_win_money", money);
    setText("txt_win_money_hb", money);
    const bool beans = record->scoreType == ScoreType::HAPPYBEAN;
    setShown("win_money_hb", beans);
    setShown("win_money", !beans);
}

void TodayRecordLayer::onLinkBtnCallBack() {
    Node* card = child("share_panel");
    // The card exists only for the screenshot: it takes no touches and stays hidden until onShare.
    card->setTouchEnabled(false);
    card->setVisible(false);
    onClick("btn_close", [this] { onClose(); });
    onClick("btn_share", [this] { onShare(); });
    onClick("btn_challenge", [this] { quickStart(false); });
    onClick("btn_continue", [this] { quickStart(true); });
}

void TodayRecordLayer::onNodeLoaded() {
    const bool canShare = AppShare::hasAppShare() && !theConfigMgr->IsOnlyGame() &&
                          theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_CODE_SHARE);
    if (canShare) return;
    // Without sharing, the remaining two buttons move together. With the share button at x 200 and
    // the continue button at 500, the challenge button goes to 275 and the continue button to 425.
    // The challenge button is placed from the share button's position, not its own.
    Node* share = child("btn_share");
    share->setVisible(false);
    child("btn_challenge")->setPositionX(share->position().x + CLOSED_UP);
    Node* next = child("btn_continue");
    next->setPositionX(next->position().x - CLOSED_UP);
}

void TodayRecordLayer::unregistEvent() {
    DialogBase::unregistEvent();
    theHallEventMgr->removePopUpHandler(POP_EVENT);
}

void TodayRecordLayer::onShare() {
    const auto info = theConfigMgr->getHallCfg().getChannelShareInfo().share;
    // Starts from a blank record, since an earlier share leaves its picture type and screenshot
    // path behind.
    _share = {};
    _share.platform = SharePlatform::Friend;
    _share.title = info.title;
    _share.text = info.text;
    _share.imagePath = info.imagePath;
    _share.titleUrl = _share.site = _share.siteUrl = _share.url = info.url;

    Node* card = child("share_panel");
    setText("share_panel/nick_name", theMyself->GetNickname());
    setText("share_panel/ID", format("ID:{}", theMyself->GetId()));
    child<ImageView>("share_panel/head")
        ->setPicture(theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId()));
    child<ImageView>("share_panel/img_logo")->setPicture(LOGO);
    const std::string code = GameClientLibUtil::getShareQrCodePath();
    // A path alone is not enough, as the file may not exist; without it the code image is hidden.
    const bool hasCode = !code.empty() && theFileUtils->isFileExist(code);
    auto* codeImage = child<ImageView>("share_panel/img_code");
    codeImage->setVisible(hasCode);
    if (hasCode) codeImage->setPicture(code);
    // The card has to be visible before the screenshot is requested, or it would be absent from
    // the picture.
    card->setVisible(true);
    GameClientLibUtil::screenShoot({this, [this](bool saved, const std::string& path) { onShot(saved, path); }},
                                   SHARE_FILE);
}

void TodayRecordLayer::onShot(bool saved, const std::string& path) {
    // Comes before the check of the result, so that a failed screenshot does not leave the card on
    // the screen.
    child("share_panel")->setVisible(false);
    if (!saved) return;
    _share.type = ShareType::Picture;
    // The screenshot takes the place of the configured image set in onShare.
    _share.imagePath = path;
    _shareId = theClock->now();
    // Id and title are copied for the callback, because another share may overwrite the members
    // before the result arrives. Both log entries carry the same id, which ties the result to its
    // showing.
    const std::int64_t shareId = _shareId;
    const std::string title = _share.title;
    AppShare::share(_share, {this, [shareId, title](ShareResult result) {
                                 ToastLayer::show(AppShare::resultText(result));
                                 theAnalyticsHelper->logShareOut(shareId, title.c_str(), SharePlatform::Friend, result);
                             }});
    theAnalyticsHelper->logShareShow(shareId, title.c_str(), false, SharePlatform::Friend);
}

void TodayRecordLayer::quickStart(bool sameRoom) {
    // The record is read again at the click; if it is gone by then, the button does nothing.
    const auto& record = theGameClientLibUtil->getTodayRecordData();
    if (!record) return;
    thePlazaController->setSelectGameId(record->gameId);
    theAnalyticsHelper->beginQuickStart(sameRoom ? AnalyticsEventDefine::QUICK_START_IN_TODAY_RECORD
                                                 : AnalyticsEventDefine::QUICK_START_IN_TODAY_RECORD_ADVANCE);
    GameTreeNode* node = GameClientLibUtil::getMainTreeNode();
    std::optional<int> lastRoom;
    // Stays empty for the challenge button, and also for the continue button when no room visit is
    // recorded.
    if (const auto& last = RoomEntry::visits().lastRoomData; sameRoom && last) lastRoom = last->roomId;
    QuickStartOptions options;
    options.sameRoomFirst = sameRoom;
    // A returned value is treated as an error and passed on for handling; an empty one needs
    // nothing further here.
    if (const auto result =
            theRoomEntry->QueryFastStartGame2(node, sameRoom ? lastRoom : std::nullopt, record->gameId, options))
        GameClientLibUtil::fastQueryRoomError(*result, record->gameId, "today_record");
}

}  // namespace qx
