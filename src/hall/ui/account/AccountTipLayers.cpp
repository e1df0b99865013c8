// The account tips: each ends the pop-up item that opened it, so that the queue goes on.
#include "hall/ui/account/AccountTipLayers.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Picture.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/ui/account/BindMobileLayer.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"

#include <filesystem>

namespace qx {

namespace {

constexpr float PICTURE_SCALE = 0.8f;
constexpr double PICTURE_REST = 0.5;
constexpr double PICTURE_FADE = 0.5;

}  // namespace

void AccountTipLayer::onExit() { theHallEventMgr->removePopUpHandler(_popUpItem); }

// The binding dialog is the tip's own, and closes with it; once a number is bound the tip says so instead.
void AccountTipLayer::openBindMobile() {
    if (theMyself->IsBindMobile()) return showToast(ClientString::STRING_BINDED_MOBILE);
    add<BindMobileLayer>();
}

// The upgraded guest's tip

void GuestAccountTipLayer::onNodeLoaded() {
    setText("account_text", _userName);
    setText("pwd_text", _password);
}

void GuestAccountTipLayer::onLinkBtnCallBack() {
    onClick("back_btn", [this] { onClose(); });
    onClick("bind_mobile_btn", [this] { openBindMobile(); });
    onClick("modify_pwd_btn", [this] {
        if (Node* dialog = ROUTE_MODIFY_PASSWORD.create()) addChild(dialog);
    });
    onClick("save_picture_btn", [this] { savePicture(); });
    onClick("copy_pwd_btn", [this] {
        theAppDelegateBase->copyToClipboard(_password);
        showToast(ClientString::STRING_COPY_RIGHT);
    });
}

void GuestAccountTipLayer::onExit() {
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_HALL_RESUME_ANIM);
    AccountTipLayer::onExit();
}

void GuestAccountTipLayer::savePicture() {
    thePictures->purgeUnused();
    GameClientLibUtil::screenShoot({this, [this](bool saved, const std::string& path) { onPictureSaved(saved, path); }},
                                   PICTURE_FILE);
}

// The picture shows the password, so it leaves the writable folder as soon as the platform has its copy.
void GuestAccountTipLayer::onPictureSaved(bool saved, const std::string& path) {
    if (!saved) return;
    const auto bytes = readFile(path);
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image) return;
    auto* shown = theDirector->runningScene()->add<ImageView>();
    shown->setPicture(Picture(std::move(*image)));
    shown->setPosition(theDirector->center());
    shown->setScale(PICTURE_SCALE);
    shown->runAction(act::sequence({act::delay(PICTURE_REST), act::fadeOut(PICTURE_FADE), act::removeSelf()}));
    theQxAppHelper->captureScreen(path);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// The invitation to bind a mobile number

void AccountBindTipLayer::onNodeLoaded() {
    const HallCfg::Reward& reward = theConfigMgr->getHallCfg().BindReward;
    const RewardIcon icon =
        GameClientLibUtil::getRewardIconPathAndName(reward.itemType, reward.itemId, reward.itemName);
    child<ImageView>("reward_img")->setPicture(icon.img);
    child<AtlasText>("reward_num")->setText(format("/{}", reward.itemCount));
}

void AccountBindTipLayer::onLinkBtnCallBack() {
    onClick("back_btn", [this] { onClose(); });
    onClick("bind_mobile_btn", [this] { openBindMobile(); });
}

}  // namespace qx
