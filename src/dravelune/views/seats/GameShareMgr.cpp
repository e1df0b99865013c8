/*
 * Runs a table screenshot from the tap to the toast: a cover goes up, the scene is drawn and saved
 * after a short delay, the cover comes down, and a share chooser opens if the file was saved.
 * Cover and chooser carry the same tag on the running scene, so each has to be gone before the
 * other goes up. Scene actions and callbacks chain the steps. GameResultShare takes part through
 * two events, one sent just before the drawing and one just after, so that it appears in the
 * picture and not at the table.
 */
#include "dravelune/views/seats/GameShareMgr.h"

#include "base/Log.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/dialogs/GameNoTouchLayer.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/AppShare.h"
#include "hall/ui/common/ShareSelectLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppDelegateBase.h"
#include "host/room/GameUser.h"

namespace qx::game {

namespace GameShareMgr {

namespace {

// Each road has its own action on the scene, so that a toast never drops a capture that is waiting, nor the
// table's own shakes.
constexpr int CAPTURE_TAG = 903;
constexpr int TOAST_TAG = 904;
constexpr double CAPTURE_DELAY = 0.2;
// The fade must end before the capture: it starts at once and is done at 0.1 s, while the drawing
// starts at 0.2 s. CAPTURE_DELAY therefore has to stay the longer of the two.
constexpr double COVER_FADE = 0.1;
constexpr double COVER_REST = 0.1;
constexpr double TOAST_DELAY = 0.5;
constexpr float CAPTURE_SCALE = 0.5F;
constexpr const char* SHARE_TITLE = "Vevudi";

Node* shareNode(Scene* scene) { return scene ? scene->childByTag(GAME_NOTOUCHLAYER) : nullptr; }

}  // namespace

void ScreenShot(const std::string& fileName) {
    Scene* scene = theDirector->runningScene();
    if (!scene) return;
    createTouchLayer();
    // A second call within 0.2 s drops the waiting capture and starts the delay anew, so two quick
    // calls give one picture, under the later file name.
    scene->stopActionByTag(CAPTURE_TAG);
    scene->runAction(act::sequence({act::delay(CAPTURE_DELAY),
                                    act::call(scene,
                                              [scene, fileName] {
                                                  CaptureScreen(fileName,
                                                                {scene,
                                                                 [](const std::string& step) {
                                                                     if (step == "begin")
                                                                         postEvent(GameEvents::E_EVENT_SHARE_RESULT);
                                                                     if (step == "end")
                                                                         postEvent(
                                                                             GameEvents::E_EVENT_SHARE_RESULT_END);
                                                                 }},
                                                                {scene, [scene](bool saved, const std::string& path) {
                                                                     // The cover comes down whether or not the saving
                                                                     // worked; after a failure the run ends here, without
                                                                     // a chooser.
                                                                     removeTouchLayer({scene, [saved, path] {
                                                                                           if (saved)
                                                                                               showShareLayer(path);
                                                                                       }});
                                                                 }});
                                              })})
                         .tagged(CAPTURE_TAG));
}

void CaptureScreen(const std::string& fileName, const Callback<void(const std::string&)>& step,
                   const Callback<void(bool, const std::string&)>& done) {
    Scene* scene = theDirector->runningScene();
    const std::string fullPath = theFileUtils->writablePath() + fileName;
    // Without a scene done is still called, with false, but step hears nothing.
    if (!scene) return done(false, fullPath);
    // Whatever listens to this step has to be finished when it returns, because the drawing
    // follows at once. The "end" step comes before the file is written, so the overlay does not
    // stay up for the saving.
    step("begin");
    const Image picture = theDirector->capture(*scene, CAPTURE_SCALE);
    step("end");
    const bool saved = picture.savePng(fullPath);
    if (!saved) log::error("GameShareMgr: could not save {}", fullPath);
    done(saved, fullPath);
}

void createTouchLayer() {
    Scene* scene = theDirector->runningScene();
    if (!scene) return;
    // The tag is shared, so this also closes an open chooser. Stopping the actions drops a pending
    // removal together with its callback, so an earlier run cannot open its chooser during the new
    // one.
    if (Node* earlier = shareNode(scene)) {
        earlier->stopAllActions();
        earlier->removeFromParent();
    }
    auto* cover = create<GameNoTouchLayer>();
    cover->setTag(GAME_NOTOUCHLAYER);
    scene->addChild(cover, COVER_Z);
    cover->runAction(act::fadeOut(COVER_FADE));
}

void removeTouchLayer(Callback<> then) {
    Node* cover = shareNode(theDirector->runningScene());
    if (!cover) return;
    cover->runAction(act::sequence({act::delay(COVER_REST), act::call(cover, [cover, then] {
                                        // The order matters: showShareLayer gives up while a node
                                        // with the share tag is on the scene, so the cover has to
                                        // be gone before the callback runs.
                                        cover->removeFromParent();
                                        then();
                                    })}));
}

void showShareLayer(const std::string& imagePath) {
    Scene* scene = theDirector->runningScene();
    if (!scene || shareNode(scene)) return;
    auto* chooser = create<ShareSelectLayer>();
    chooser->setTag(GAME_NOTOUCHLAYER);
    scene->addChild(chooser, CHOOSER_Z);
    ShareInfo info;
    info.title = SHARE_TITLE;
    info.imagePath = imagePath;
    info.type = ShareType::Picture;
    info.platform = SharePlatform::Friend;
    const ShareCallback answer{scene, [](ShareResult result) { showShareResult(result); }};
    chooser->setWechatShareInfo(info, answer);
    // The second target gets the same title and picture; only the platform differs, and both
    // answers end in showShareResult.
    info.platform = SharePlatform::Moments;
    chooser->setWCMomentsShareInfo(info, answer);
}

void showToast(const std::string& words) {
    Scene* scene = theDirector->runningScene();
    if (!scene) return;
    // A newer toast replaces a waiting one: with calls at 0 s and 0.3 s the first is dropped and
    // the second shows at 0.8 s.
    scene->stopActionByTag(TOAST_TAG);
    scene->runAction(act::sequence({act::delay(TOAST_DELAY), act::call(scene, [words] { ToastLayer::show(words); })})
                         .tagged(TOAST_TAG));
}

void showShareResult(ShareResult result) { showToast(AppShare::resultText(result)); }

}  // namespace GameShareMgr

void GameResultShare::onMemberAsigned() {
    _rootNode->setZOrder(CONTENT_Z);
    auto* code = child<ImageView>("code");
    const std::string path = GameClientLibUtil::getShareQrCodePath();
    // An empty path or a missing file hides the code image, and the card is then drawn without it.
    const bool hasCode = !path.empty() && theFileUtils->isFileExist(path);
    code->setVisible(hasCode);
    if (hasCode) code->setPicture(path);
    setVisible(false);
}

void GameResultShare::registEvent() {
    addEvent(GameEvents::E_EVENT_SHARE_RESULT, this, [this] { onShow(); });
    addEvent(GameEvents::E_EVENT_SHARE_RESULT_END, this, [this] { onClose(); });
}

void GameResultShare::onShow() {
    GameData* data = theGameData.get();
    const GameUser* me = data ? data->getGameUser(MY_VIEW) : nullptr;
    // With no table data or no player in my seat the card is not shown, and the picture is taken
    // without it.
    if (!me) return;
    setVisible(true);
    const UserData& seat = data->getSeatUser(MY_VIEW);
    if (theAppDelegateBase)
        child<ImageView>("info/head")->setPicture(theAppDelegateBase->loadFace(seat.customFace, seat.faceId));
    setText("info/nick_name", me->GetNickName());
    setText("info/ID", format("ID:{}", me->GetId()));
}

}  // namespace qx::game
