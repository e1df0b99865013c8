#include "hall/ui/usercentre/PropGuideModifyUserInfoLayer.h"

#include "engine/Director.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/usercentre/RenameLayer.h"
#include "hall/ui/usercentre/UserFaceLayer.h"
#include "hall/ui/usercentre/UserInfoLayer.h"

namespace qx {

using namespace HallEventType;

void PropGuideModifyUserInfoLayer::onCreate() {
    setName(NAME);
    setTouchEnabled(true);
    loadRoot(RESOURCE_FILENAME);
    child<Widget>("rename_btn")->onClick({this, [this] { openOver(create<RenameLayer>()); }});
    child<Widget>("face_btn")->onClick({this, [this] { openOver(create<UserFaceLayer>()); }});
    onClick("close_btn", [this] { removeFromParent(); });
}

// The guide lies over the user centre, so the back key ends the guide, not the centre beneath it; while one of its
// dialogs is open, that dialog lies over both and takes the key first.
bool PropGuideModifyUserInfoLayer::onBackKey() {
    removeFromParent();
    return true;
}

void PropGuideModifyUserInfoLayer::onEnter() {
    listen(EVENT_USER_FACE_LAYER_CLOSE, [this] { setShown("bg_panel", true); });
    listen(EVENT_RENAME_LAYER_CLOSE, [this] { setShown("bg_panel", true); });
    auto* centre = create<UserInfoLayer>();
    centre->showWithUserCenter();
    theDirector->runningScene()->addChild(centre, 0);
    centre->yieldClose("close_btn", this);
}

void PropGuideModifyUserInfoLayer::onExit() {
    hallEventBus().off(this);
    theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
}

void PropGuideModifyUserInfoLayer::openOver(Node* dialog) {
    theDirector->runningScene()->addChild(dialog, DIALOG_ORDER);
    setShown("bg_panel", false);
}

// Takes every touch; one that ends beside the panel, or on the mask, ends the guide.
bool PropGuideModifyUserInfoLayer::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended && !child("bg_panel")->worldBox().contains(touch.location)) removeFromParent();
    return true;
}

}  // namespace qx
