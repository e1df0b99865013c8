/*
 * Draws the user's own face, name and wealth into a block of the table list and redraws single
 * parts when events report a change. onMemberAsigned draws everything once; the event handlers
 * reuse the same draw methods, which read from theMyself and can therefore run in any order and
 * repeatedly.
 */
#include "hall/ui/room/TableSelfInfoView.h"

#include "engine/Sprite.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"

namespace qx {

namespace {

constexpr const char* FACE_MASK = "images/Face/mask_1.png";
constexpr const char* FACE_NAME = "round_face";
constexpr int NAME_WIDTH = 12;
constexpr int NAME_CUT_WIDTH = 6;

}  // namespace

std::string TableSelfInfoView::wealthText(Money wealth) {
    return GameClientLibUtil::wealthConvertion(wealth).withUnit();
}

void TableSelfInfoView::onMemberAsigned() {
    child("add_btn")->setVisible(theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_RECHARGE));
    drawFace();
    drawName();
    drawWealth();
}

void TableSelfInfoView::onLinkBtnCallBack() {
    onClick("add_btn", [this] { openShop(); });
    onClick("wealth_panel", [this] { openShop(); });
    onClick("head_btn", [] { ROUTE_USER_INFO.open(UserInfoPage::UserCenter); });
}

void TableSelfInfoView::registEvent() {
    using namespace HallEventType;
    hallEventBus().on(EVENT_USER_UPDATE, this, [this] {
        if (theMyself->IsFieldUpdate(USER_FIELD_WEALTH)) drawWealth();
        if (theMyself->IsFieldUpdate(USER_FIELD_NICKNAME)) drawName();
    });
    // The event's argument is ignored: any downloaded face leads to a redraw of the user's own.
    hallEventBus().on(EVENT_CUSTOM_FACE_DOWNLOADED, this, [this](const std::string&) { drawFace(); });
}

void TableSelfInfoView::drawFace() {
    Node* head = child("head_btn");
    child("face_img")->setVisible(false);
    // The old face is removed by its name, or repeated calls would stack sprites.
    head->removeChildByName(FACE_NAME);
    const std::string path = theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId());
    if (Sprite* face = GameClientLibUtil::createCircleSprite(path, FACE_MASK)) {
        face->setName(FACE_NAME);
        face->setPosition(head->contentSize().width / 2, head->contentSize().height / 2);
        // The hidden face_img still sets the size: if it is 90 wide and the picture 180, the scale
        // is 0.5.
        face->setScale(child("face_img")->contentSize().width / face->contentSize().width);
        // The negative order puts the face behind the button's other children of order 0 and up.
        head->addChild(face, -1);
    }
}

void TableSelfInfoView::drawName() {
    setText("name_text", GameClientLibUtil::getShortName(theMyself->GetNickname(), NAME_WIDTH, NAME_CUT_WIDTH));
}

void TableSelfInfoView::drawWealth() { setText("wealth_text", wealthText(theMyself->GetWealth())); }

// The shop lies over the table list, so that the user comes back to his seat choice.
void TableSelfInfoView::openShop() {
    // TableMainLayer hangs this block under top_bar, so two levels up is the node that holds the
    // bar. Without it nothing opens.
    Node* content = parent() ? parent()->parent() : nullptr;
    if (!content) return;
    if (Node* shop = ROUTE_RECHARGE_SCENE.create(HallConstants::SHOP_WEALTH)) content->addChild(shop);
}

}  // namespace qx
