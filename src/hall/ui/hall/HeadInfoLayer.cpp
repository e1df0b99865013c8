/*
 * Fills the player's head panel from the local user record, the lobby session's lag and the VIP
 * status, and keeps it current. Loading blanks the name, hides the face placeholder, draws the
 * badge and starts a repeating lag refresh. updateInfo() then writes name and face in full, while
 * user events rewrite just the fields that changed. Both paths, and the event for a downloaded
 * face, end in showFace(), which swaps the face sprite.
 */
#include "hall/ui/hall/HeadInfoLayer.h"

#include "engine/Sprite.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/AristocratHelper.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/PopUpRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/UserRecords.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr int GOOD_LAG = 200;
constexpr int FAIR_LAG = 300;
// The lag's own signal colours, brighter than the palette's so that they read at a glance on the head panel.
constexpr Color LAG_UNKNOWN{127, 127, 127};
constexpr Color LAG_GOOD{87, 252, 42};
constexpr Color LAG_FAIR{255, 248, 36};
constexpr Color LAG_POOR{251, 3, 15};

}  // namespace

// Both limits belong to the better level: 200 gives level 1, 201 and 300 give level 2, 301 gives
// level 3. Zero counts as unknown and gets level 4. A negative lag passes none of the tests and
// ends as poor. The level number also picks the picture in showLag(), so each value needs its
// image.
HeadInfoLayer::LagLevel HeadInfoLayer::lagLevel(int lagMs) {
    if (lagMs == 0) return {4, LAG_UNKNOWN};
    if (lagMs > 0 && lagMs <= GOOD_LAG) return {1, LAG_GOOD};
    if (lagMs > GOOD_LAG && lagMs <= FAIR_LAG) return {2, LAG_FAIR};
    return {3, LAG_POOR};
}

// Written as the lag's unsigned milliseconds, as the connection reports them: 120ms.
std::string HeadInfoLayer::lagText(int lagMs) { return fmt::format("{}ms", static_cast<unsigned>(lagMs)); }

HeadInfoLayer::HeadInfoLayer() : QxBaseLayer(HallUIDefine::Csb::HEAD_INFO_LAYER) {}

void HeadInfoLayer::onLinkBtnCallBack() {
    onClick("head_btn", [] { ROUTE_USER_INFO.open(UserInfoPage::UserCenter); });
    for (const char* badge : {"vip_badge", "img_level"})
        onClick(badge, [] { detail::showScreen(requirePlugin("Aristocrat", "AristocratLayer"), 0); });
}

void HeadInfoLayer::onNodeLoaded() {
    // Hidden but kept in the tree, because showFace() reads its parent, position, width and
    // z-order to place the round face.
    setShown("head_img", false);
    setText("nickname_text", "");
    for (const char* name : {"img_level", "img_frozen", "vip_badge"}) setShown(name, false);
    const AristocratStatus status = AristocratHelper::getAristocratInfo();
    showAristocrat(status.level, status.isFrozen);
    // A layout without this text gets no lag display and no timer. The direct showLag() is needed
    // because the sequence starts with its delay, which would leave the panel unfilled for the
    // first five seconds.
    if (tryFind(_rootNode, "lag_text")) {
        showLag();
        child("lag_text")->runAction(act::forever(act::sequence({act::delay(LAG_SECONDS), act::call(this, [this] {
                                                                     showLag();
                                                                 })})));
    }
}

void HeadInfoLayer::registEvent() {
    listen(EVENT_USER_UPDATE, [this] { onUserUpdate(); });
    listen(EVENT_CUSTOM_FACE_DOWNLOADED, [this](const std::string& face) { showFace(face); });
    // The event carries the record as it was; the badge shows it as it is now.
    listen(EVENT_UPDATE_ARISTOCRAT_INFO, [this](int scheme, const std::vector<int>&, const AristocratInfo&) {
        // Other schemes raise the same event; without this test they would redraw the badge for
        // nothing.
        if (scheme != AristocratHelper::getAristocratSchemlId()) return;
        const AristocratStatus status = AristocratHelper::getAristocratInfo();
        showAristocrat(status.level, status.isFrozen);
    });
}

void HeadInfoLayer::updateInfo() {
    setText("nickname_text", theMyself->GetNickname());
    showFace(theMyself->GetCustomFace());
}

void HeadInfoLayer::onUserUpdate() {
    if (theMyself->IsFieldUpdate(USER_FIELD_NICKNAME)) setText("nickname_text", theMyself->GetNickname());
    // The face id counts too, since showFace() passes it to loadFace() along with the custom face.
    if (theMyself->IsFieldUpdate(USER_FIELD_CUSTOMFACE) || theMyself->IsFieldUpdate(USER_FIELD_FACE_ID))
        showFace(theMyself->GetCustomFace());
}

void HeadInfoLayer::showFace(const std::string& customFace) {
    // The download event can name a face that is not the player's current one; such a face is
    // ignored.
    if (customFace != theMyself->GetCustomFace()) return;
    const std::string path = theAppDelegateBase->loadFace(customFace, theMyself->GetFaceId());
    Node* holder = child("head_img");
    Node* parent = holder->parent();
    // The old sprite goes first, found by its name, so repeated updates don't stack faces on the
    // panel.
    parent->removeChildByName(FACE_NODE);
    Sprite* face = GameClientLibUtil::createCircleSprite(path, FACE_MASK);
    face->setName(FACE_NODE);
    face->setPosition(holder->position());
    // Scaled by width alone: a holder 90 wide and a face 180 wide give 0.5, applied to both axes.
    face->setScale(holder->contentSize().width / face->contentSize().width);
    parent->addChild(face, holder->zOrder());
}

void HeadInfoLayer::showLag() {
    const int lag = thePlazaSession->GetNetworkLag();
    const LagLevel level = lagLevel(lag);
    // Any status other than mobile takes the wifi pictures. On mobile, a lag of 250 ms loads
    // images/NetworkLag/mobile_2.png.
    const char* family = theAppDelegateBase->getNetWorkStatus() == NETWORK_MOBILE ? "mobile" : "wifi";
    child<ImageView>("img_network")->setPicture(fmt::format("images/NetworkLag/{}_{}.png", family, level.level));
    auto* text = child<Text>("lag_text");
    text->setText(lagText(lag));
    text->setTextColor(level.color);
}

void HeadInfoLayer::showAristocrat(int level, bool frozen) {
    GameClientLibUtil::showAristocratBadge(_rootNode, level, frozen);
}

}  // namespace qx
