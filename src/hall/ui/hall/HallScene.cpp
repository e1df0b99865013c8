/*
 * Runs the lobby's stage: background, main page or sub-lobby, and whatever is laid over them.
 * onCreate builds the background and a mask, onEnter subscribes to the hall events and waits for
 * the plaza to be initialised, and onPlazaInitDidFinish then loads a page and starts the checks
 * once the entry animation is over. Pages elsewhere ask for a change by sending an event, which a
 * handler here turns into a call on the sub-lobby. The background lies at z order -2, the pages at
 * -1 and the rest at 0 or above, and _clearOtherLayer depends on that. State that must survive the
 * scene is kept in LobbyStage, UrlCommand and RoomEntry.
 */
#include "hall/ui/hall/HallScene.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/Helpers.h"
#include "hall/config/MSApiError.h"
#include "hall/config/QxAppHelper.h"
#include "hall/controller/LobbyStage.h"
#include "hall/controller/RoomEntry.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/PopUpMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/routes/GameBoxRoutes.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/tools/PlazaTeamHelper.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/gamebox/GameBoxRecord.h"
#include "hall/ui/hall/HallAniHelper.h"
#include "hall/ui/hall/HallLoginRewardsLayer.h"
#include "hall/ui/hall/HallMajorLayer.h"
#include "hall/ui/hall/HallMinorLayer.h"
#include "hall/ui/hall/NoviceBootLayer.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppRuntime.h"
#include "host/GameTree.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/WaitingLayer.h"
#include "host/room/RoomController.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr int NO_RECONNECTION = -1;
constexpr double CLOUD_REMOVE_DELAY = 0.2;
// The width that the animated background is drawn for.
constexpr float ANIMATED_BG_WIDTH = 1664;

}  // namespace

HallScene::HallScene(HallConstants::HallSceneOrigin from) : _hallSceneFrom(from) { setName(NAME); }

void HallScene::onCreate() { loadUI(); }

void HallScene::loadUI() {
    _hallRoot = loadLayout(HallUIDefine::Csb::HALL_LAYER);
    _hallRoot->setName("RootNode");
    addChild(_hallRoot, -2);
    _rootNode = _hallRoot;
    auto* picture = child<ImageView>("bg_img");
    Node* holder = child("bg_ani");
    if (theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_ANIMATION)) {
        picture->setVisible(false);
        holder->setVisible(true);
        _bgSkeletion = HallAniHelper::loadHallBgAni(holder);
        // Whichever background is in use becomes _imgBg, so zoomBackground need not know which of
        // the two it scales.
        _imgBg = holder;
    } else {
        picture->setVisible(true);
        holder->setVisible(false);
        if (theFileUtils->isFileExist(HallUIDefine::Images::ADDIN_HALL_BG))
            picture->setPicture(HallUIDefine::Images::ADDIN_HALL_BG);
        _imgBg = picture;
    }
    fitBackground();
    activeMaskLayer();
}

// The background covers the window's width, as it changes too.
void HallScene::fitBackground() {
    const float width = theDirector->visibleSize().width;
    if (auto* picture = tryFind<ImageView>(_hallRoot, "bg_img"))
        picture->setScale(std::max(1.0F, width / picture->contentSize().width));
    // A window 2080 wide gives 2080 / 1664 = 1.25. A narrower window than the drawing keeps scale
    // 1, so the background is never shrunk here.
    if (Node* holder = tryFind<Node>(_hallRoot, "bg_ani")) holder->setScale(std::max(1.0F, width / ANIMATED_BG_WIDTH));
}

void HallScene::onScreenResized() {
    Screen<Scene>::onScreenResized();
    if (_hallRoot) fitBackground();
}

// The mask lies over the lobby from its creation until onPlazaInitDidFinish removes it, so that
// nothing is pressed before a page is loaded.
void HallScene::activeMaskLayer() {
    auto* mask = create<DialogBase>(DialogBase::CLEAR);
    mask->setKeyboardEnabled(false);
    mask->setName(MASK_NAME);
    addChild(mask, HallUIDefine::ZORDER_TOPMASK);
    _maskLayer = mask;
}

void HallScene::onEnter() {
    LobbyStage::stage().hallSceneExist = true;
    ++LobbyStage::stage().hallEntries;
    // The handlers are in place before the plaza's state is looked at, so an initialisation that
    // finishes later is heard. If it has finished already, the lobby goes on at once.
    registerEvents();
    theRoomController->Reset();
    theGameAppRuntime->Reset();
    if (thePlazaController->isPlazaInitFinished())
        onPlazaInitDidFinish();
    else if (thePlazaController->getReconnectTimes() == NO_RECONNECTION)
        WaitingLayer::show(true);
}

void HallScene::registerEvents() {
    listen(EVENT_PLAZA_INIT_FINISHED, [this] { handlePlazaInitFinished(); });
    // These handlers go through _enterMinorHall, which makes the sub-lobby if need be and brings
    // it to the front before the page asked for is shown in it.
    listen(EVENT_HALL_OPEN_MATCH, [this](GameTreeNode* node) { _enterMinorHall()->showMatchLayer(node); });
    listen(EVENT_HALL_OPEN_BOX, [this](GameTreeNode*) { _enterMinorHall()->showGameBox(); });
    listen(EVENT_HALL_OPEN_CATEGORY, [this](GameTreeNode* node) { _enterMinorHall()->showGameList(node); });
    listen(EVENT_HALL_OPEN_MOREGAME, [this](const GameEntryLists& lists) { _enterMinorHall()->showGameList(lists); });
    listen(EVENT_HALL_OPEN_ROOM,
           [this](GameTreeNode* node, int gameId) { _enterMinorHall()->showRoomList(node, gameId); });
    listen(EVENT_HALL_BACK_HOME, [this] { loadHall(); });
    listen(EVENT_HALL_OPEN_FRIENDROOM, [this](GameTreeNode* node) {
        // A node that is gone or has no room info opens nothing, as the room's game id is needed
        // to create the box.
        const RoomInfo* room = node ? RoomEntry::getRawRoomInfo(node) : nullptr;
        if (room) addChild(ROUTE_GAME_BOX_MINI_HALL.create(room->GetGameId()), ROUTE_GAME_BOX_MINI_HALL.zOrder);
    });
    listen(EVENT_HALL_PAUSE_ANIM, [this] { pauseBackground(true); });
    listen(EVENT_HALL_RESUME_ANIM, [this] { pauseBackground(false); });
    listen(EVENT_HALL_POP_FULL_LAYER, [this] { onFullLayer(true); });
    listen(EVENT_HALL_EXIT_FULL_LAYER, [this] { onFullLayer(false); });
    listen(EVENT_HALL_OPEN_RECHARGE, [this](HallConstants::ShopPanel panel) { onEventHallOpenRecharge(panel); });
    listen(EVENT_HALL_OPEN_PLAZA_TEAM,
           [this](GameTreeNode* node, int gameId) { onEventHallOpenPlazaTeam(node, gameId); });
    listen(EVENT_REALAUTH_NAME, [](bool) { theQxClientLogic->popUpRealAuth(); });
    listen(EVENT_REALAUTH_NAME_TIP, [](const std::string&) { theQxClientLogic->popUpRealAuth(); });
    listen(EVENT_HALL_POPUP_FINISHED, [](PopType) { theQxClientLogic->popUpRealAuth(); });
    listen(EVENT_API_RECHARGE_LIMIT,
           [this](bool ok, const MApiOutput& answer) { onEventApiRechargeLimit(ok, answer); });
    listen(EVENT_USER_PLAZA_TEAM_INVITES_INFO, [this](const auto&) { onEventUserPlazaTeamInvitesInfo(); });
    listen(EVENT_QUERY_REAL_NAME, [this](bool, const MApiOutput&) {
        // The call is taken out before it is run. A second answer then finds nothing to run, and
        // the call itself may set a new one without having it wiped.
        if (auto call = std::exchange(_queryRealNameCall, nullptr)) call();
    });
}

void HallScene::onExit() {
    LobbyStage::stage().hallSceneExist = false;
    // The handlers go before the children, so no hall event can reach this scene while its pages
    // are being taken down.
    hallEventBus().off(this);
    removeAllChildren();
}

void HallScene::onEnterTransitionFinish() {
    theAudioMgr->playBGM(true);
    theHallEventMgr->sendUiHandler(EVENT_SWITCH_HALL_SCENE);
    thePayEventMgr->loadIAPPlugins();
}

// The pages lie behind the scene, so the scene hears the key first and hands it to the sub-lobby.
bool HallScene::onBackKey() {
    // A visible sub-lobby may use the key to go back a step. If it declines, the application is
    // asked to close; in both cases the key counts as handled.
    if (_hallMinorLayer && _hallMinorLayer->isVisible() && _hallMinorLayer->takeBackKey()) return true;
    theAppDelegateBase->tryClose();
    return true;
}

void HallScene::handlePlazaInitFinished() {
    if (thePlazaController->isPlazaInitFinished()) {
        WaitingLayer::show(false);
        for (Node* node : children())
            if (node->name() == DialogBase::NAME) node->removeFromParent();
    }
    onPlazaInitDidFinish();
}

void HallScene::onPlazaInitDidFinish() {
    if (_maskLayer) _maskLayer->removeFromParent();
    theMatchRoomDaemons->checkMatchRoomTimerLayer();
    // The flag is kept outside the scene. The first time through it is only set; a scene created
    // later finds it set and asks for the stage info and the profile again.
    if (LobbyStage::login().plazaInited) {
        theHallEventMgr->tryRequestGameStageInfo();
        theHallEventMgr->queryGameProfile();
    }
    LobbyStage::login().plazaInited = true;
    loadHall();
    if (_hallSceneFrom == HallConstants::HALLSCENE_FROM_GAME) reopenReplayRecords();
    theHallEventMgr->sendUiHandler(EVENT_HALL_PLAZA_INITED);
    // The page is already loaded when the animation starts; what may open boxes or layers waits
    // until it is over. The three checks run in this order: a pending order, a pending jump, then
    // what belongs to the first moments in the lobby.
    tryPlayTransitAnim([this] {
        checkPayOrder();
        checkTodoListWithDelay();
        checkThinsInFirst();
    });
}

// Chooses the page by precedence: a build for one game, a build for matches only, the room list
// last visited, then the main page. It also answers EVENT_HALL_BACK_HOME, so a room list that is
// left must first clear lastRoom or it is shown again.
void HallScene::loadHall() {
    if (theConfigMgr->IsOnlyGame()) return _enterMinorHall()->showOnlyRoom();
    if (theConfigMgr->isOnlyMatch()) {
        const auto matches = GameTreeHelper::screenOnlyMatch(GameClientLibUtil::getMainTreeNode());
        return _enterMinorHall()->showMatchLayer(matches.empty() ? nullptr : matches.front());
    }
    // The remembered node is tested as well as the record, since the tree it belonged to may have
    // been replaced. The main page is then the fallback.
    if (const auto& last = RoomEntry::visits().lastRoom; last && last->node)
        return _enterMinorHall()->showRoomList(last->node, last->gameId);
    _enterMajorHall();
}

// A replay is left for the records that it was chosen in, over the page or the menu that they lay over.
void HallScene::reopenReplayRecords() {
    bool overPage = false;
    // overPage is filled in by the call and tells whether the box page must be put under the
    // records first. Null means that there are no records to reopen.
    GameBoxRecord* records = GameBoxRecord::afterReplay(overPage);
    if (!records) return;
    if (overPage) _enterMinorHall()->showGameBox();
    addChild(records, ROUTE_GAME_BOX_RECORD.zOrder);
}

void HallScene::_enterMajorHall() {
    // The sub-lobby is removed for good and made afresh next time, while the main page is merely
    // hidden by _enterMinorHall and shown again here. _currentMainLayer is cleared along with it
    // so that it does not point to the removed page.
    if (Node* minor = _hallMinorLayer.get()) {
        minor->removeFromParent();
        _hallMinorLayer = nullptr;
        _currentMainLayer = nullptr;
    }
    zoomBackground(1, MAJOR_ZOOM_TIME);
    if (!_hallMajorLayer) {
        auto* major = create<HallMajorLayer>();
        addChild(major, -1);
        _hallMajorLayer = major;
    }
    _hallMajorLayer->setVisible(true);
    _currentMainLayer = _hallMajorLayer.get();
    pauseBackground(false);
}

// Brings the sub-lobby to the front and returns it, so that a caller can go straight on to the
// page it wants. Repeated calls reuse the same layer. The animated background is paused meanwhile.
HallMinorLayer* HallScene::_enterMinorHall() {
    if (_hallMajorLayer) _hallMajorLayer->setVisible(false);
    _currentMainLayer = nullptr;
    pauseBackground(true);
    if (!_hallMinorLayer) {
        auto* minor = create<HallMinorLayer>();
        addChild(minor, -1);
        _hallMinorLayer = minor;
    }
    _hallMinorLayer->setVisible(true);
    zoomBackground(MINOR_ZOOM, MINOR_ZOOM_TIME);
    _currentMainLayer = _hallMinorLayer.get();
    return _hallMinorLayer;
}

void HallScene::zoomBackground(float scale, double seconds) {
    if (_imgBg) _imgBg->runAction(act::scaleTo(seconds, scale));
}

void HallScene::pauseBackground(bool paused) {
    if (_bgSkeletion) _bgSkeletion->setPaused(paused);
}

void HallScene::onFullLayer(bool covered) {
    if (_bgSkeletion) {
        _bgSkeletion->setVisible(!covered);
        _bgSkeletion->setPaused(covered);
    }
    // Only the page in front is switched. If both were, the main page kept hidden behind the
    // sub-lobby would reappear when the full layer closes.
    if (_currentMainLayer) _currentMainLayer->setVisible(!covered);
}

// Runs then later in both cases: after the clouds when coming from an inner application, otherwise
// after CONTINUE_DELAY.
void HallScene::tryPlayTransitAnim(std::function<void()> then) {
    if (_hallSceneFrom == HallConstants::HALLSCENE_FROM_INNER) return playTransitAnim(std::move(then));
    runAction(act::sequence({act::delay(CONTINUE_DELAY), act::call(this, std::move(then))}));
}

// The clouds part over the lobby as the player comes back from an inner application; the lobby goes on after them.
void HallScene::playTransitAnim(std::function<void()> then) {
    Layout* cloud = HallAniHelper::createSkeletion(CLOUD_SPINE);
    cloud->setName(CLOUD_NAME);
    const Size screen = theDirector->visibleSize();
    cloud->setScale(screen.width / DESIGN_SIZE.width);
    cloud->setPosition(screen.center());
    addChild(cloud, HallUIDefine::ZORDER_TOPANIM);
    // The listener is set before play is called below, so the end of the animation is not missed.
    // After a further 0.2 seconds it runs then and removes the cloud, in that order, because the
    // sequence runs on the cloud itself.
    cloud->onComplete({cloud, [cloud, then](const std::string&) {
                           cloud->runAction(act::sequence(
                               {act::delay(CLOUD_REMOVE_DELAY), act::call(cloud, then), act::removeSelf()}));
                       }});
    cloud->runAction(act::sequence({act::delay(CLOUD_DELAY), act::call(cloud, [cloud] {
                                        cloud->play("idle");
                                        theAudioMgr->playEffect(AudioMgr::Effect::CLOUD);
                                    })}));
}

// A pending order can only be replaced in the shop, so OK keeps it for the shop's replacement; cancel drops it.
void HallScene::checkPayOrder() {
    if (!theQxAppHelper->isAppChannel(PAY_CHANNEL_NEEDING_REPLACE)) return;
    if (!theConfigMgr->loadPayOrderInfoJson()) return;
    MessageBoxLayer::show(std::string(ClientString::STRING_PAY_NEED_REPLACE), MSGBOX_TYPE_OK_CANCEL,
                          {theQxClientLogic.get(), [](MessageBoxResult result) {
                               if (result == MSGBOX_RESULT_OK)
                                   ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_VC);
                               else
                                   theConfigMgr->writePayOrderInfo({});
                           }});
}

void HallScene::checkTodoListWithDelay() {
    // The pending address is taken out as it is read, so it is followed once and not again by the
    // next scene.
    if (auto url = std::exchange(UrlCommand::pendingJump().gameJumpUrl, std::nullopt)) theQxClientLogic->processAppUrl(*url);
}

// Decides what greets the player. Membership of a team comes before any guide. A first login gets
// the rewards layer, and the guide waits for that layer to close; everybody else reaches
// checkNoviceLayer after a short delay.
void HallScene::checkThinsInFirst() {
    checkRealNameNotice();
    if (!PlazaTeamHelper::team().plazaTeamInfo.teamId.empty()) return tryEnterPlazaTeam();
    auto& extra = UrlCommand::noviceGuide();
    // The flag lives outside the scene, so returning from a game during the first login does not
    // show the rewards a second time.
    if (theMyself->IsFirstLogin() && !extra.bShowFirstLoginRewards) {
        extra.bShowFirstLoginRewards = true;
        addChild(create<HallLoginRewardsLayer>());
        listen(HallLoginRewardsLayer::EVENT_CLOSE, [this] { checkNoviceLayer(); });
        return;
    }
    runAction(act::sequence({act::delay(GUIDE_DELAY), act::call(this, [this] { checkNoviceLayer(); })}));
}

// With the switch on, or a date saved and no tutorial just finished, the usual pop-ups follow.
// With a date saved and the tutorial finished, the guide opens on its second page, with rewards if
// they were earned. With no date saved it opens on the first page. When a guide is shown, the
// pop-ups are not started from here.
void HallScene::checkNoviceLayer() {
    // This has to come first, since it sets the two flags that are read below.
    if (_hallSceneFrom == HallConstants::HALLSCENE_FROM_GAME) noteFinishedTutorial();
    if (theConfigMgr->HasSwitchOption(SWITCH_OPT_NOVICE_BOOT)) return checkPopUpEvent();
    auto& extra = UrlCommand::noviceGuide();
    if (!theConfigMgr->getStringUserConfig(CONFIG_STRING_FIRST_NOVICE_BOOT_DATE).empty()) {
        if (!std::exchange(extra.bNoviceBootFinish, false)) return checkPopUpEvent();
        auto* guide = create<NoviceBootLayer>();
        if (std::exchange(extra.bNoviceBootRewarded, false))
            guide->showWithSecondPageAndRewards();
        else
            guide->showWithSecondPage();
        theDirector->runningScene()->addChild(guide);
        return;
    }
    // The date is written before the guide is shown, so the first page is not offered again even
    // if the player leaves it at once.
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_FIRST_NOVICE_BOOT_DATE, todayText());
    auto* guide = create<NoviceBootLayer>();
    guide->showWithFirstPage();
    theDirector->runningScene()->addChild(guide);
}

// The tutorial game is a quick start marked on the way in; a hand played to its end there has added to today's
// record, and the beginner guide then offers a real game on its second page.
void HallScene::noteFinishedTutorial() {
    auto& extra = UrlCommand::noviceGuide();
    // The mark is cleared whatever follows, so one visit to the tutorial is judged once.
    if (!std::exchange(extra.isEnterGuideScene, false)) return;
    const int before = std::exchange(extra.guideRoundsBefore, 0);
    const auto& today = theGameClientLibUtil->getTodayRecordData();
    // With 3 rounds noted on the way in, a record of 4 means a hand was finished, while 3 means
    // the player left early. With no record for today nothing is concluded.
    if (!today || today->round <= before) return;
    extra.bNoviceBootFinish = true;
    const PlazaQuest* quest = thePlazaQuestMgr->getQuestById(theConfigMgr->getNoviceBootTaskId());
    extra.bNoviceBootRewarded = quest && quest->IsRewarded();
}

void HallScene::checkPopUpEvent() {
    // A player coming back from a game or an inner application gets the minor round of pop-ups,
    // anyone else the full one.
    if (_hallSceneFrom == HallConstants::HALLSCENE_FROM_GAME || _hallSceneFrom == HallConstants::HALLSCENE_FROM_INNER)
        thePopUpMgr->startPopUpEventMinor();
    else
        theHallEventMgr->PopUpEvent();
}

void HallScene::tryEnterPlazaTeam() {
    const int gameId = theConfigMgr->GetGameId();
    // An up-to-date game leads straight to the team page. Otherwise the download progress is
    // shown, and the same page opens when it reports ready. No tree node is at hand here, so null
    // is passed with the game id.
    if (theQxClientLogic->checkUpdateGame(gameId)) return _enterMinorHall()->showPlazaTeamLayer(nullptr, gameId);
    Node* progress =
        ROUTE_DOWNLOAD_PROGRESS.create(gameId, {this, [this, gameId](bool ready) {
                                                    if (ready) _enterMinorHall()->showPlazaTeamLayer(nullptr, gameId);
                                                }});
    theDirector->runningScene()->addChild(progress, HallUIDefine::ZORDER_DOWNLOAD);
}

// Looks into the real name at most once for each day noted in the user's config. The day is noted
// before the quest is looked up, so a day on which the quest is missing or already rewarded is
// used up as well.
void HallScene::checkRealNameNotice() {
    if (!theConfigMgr->GetBoolConfig(CONFIG_BOOL_CHANNEL_OPEN)) return;
    Config& config = theConfigMgr->getUserCfg();
    const std::string day = formatTime(theClock->now(), "%y/%m/%d");
    if (config.GetStringDefault(HallConstants::KEY_STRING_REAL_NAME_QUERY_DATE) == day) return;
    config.SetString(HallConstants::KEY_STRING_REAL_NAME_QUERY_DATE, day);
    const std::optional<int> questId = theConfigMgr->getHallCfg().RealNameQuestId;
    const PlazaQuest* quest = questId ? thePlazaQuestMgr->getQuestById(*questId) : nullptr;
    if (!quest || quest->IsRewarded()) return;
    checkRealNameState([this](bool verified) { onRealNameKnown(verified); });
}

// Hands the answer to then in one of three ways. Channels other than Release ask the channel,
// store its answer and pass it on. On Release a known answer is passed at once, and an unknown one
// is awaited.
void HallScene::checkRealNameState(std::function<void(bool verified)> then) {
    if (!theQxAppHelper->isAppChannel(AppChannel::Release)) {
        theQxClientLogic->queryRealNameChannel({this, [then](bool verified) {
                                                    MicroServiceApi::realName().realNameInfo = RealNameInfo{verified};
                                                    then(verified);
                                                }});
        return;
    }
    if (!MicroServiceApi::realName().realNameInfo) {
        // The call is parked until EVENT_QUERY_REAL_NAME arrives and reads the stored info only
        // then; if there is still none, the name counts as not verified. There is room for one
        // call, so a later one replaces it.
        _queryRealNameCall = [then] {
            const auto& info = MicroServiceApi::realName().realNameInfo;
            then(info && info->isRealName);
        };
        return;
    }
    then(MicroServiceApi::realName().realNameInfo->isRealName);
}

void HallScene::onRealNameKnown(bool verified) {
    if (!verified) {
        Config& config = theConfigMgr->getUserCfg(true);
        config.SetBool(HallConstants::KEY_BOOL_REAL_NAME_INVITED, true);
        config.Save();
    }
    // Sent for both answers, after the invitation has been saved, so a listener that reads the
    // config finds it up to date.
    theHallEventMgr->sendUiHandler(EVENT_REALNAME_STATE_QUERID);
    theAnalyticsHelper->logUserRealName(verified);
}

// Picks the next step from the answer. On success the channel decides first and then the guardian
// type: a minor gets a message only, and a type not named here gets nothing. An answer that failed
// outright or has no message is passed over in silence.
void HallScene::onEventApiRechargeLimit(bool ok, const MApiOutput& answer) {
    if (ok && answer.succeeded()) {
        const Json& data = answer.data;
        const std::int64_t credit = data["max_credit"].asInt64();
        Node* screen = nullptr;
        if (!theQxAppHelper->isAppChannel(AppChannel::Release)) {
            screen = ROUTE_MODIFY_CONFIRM.create(credit);
        } else if (theMyself->GetGuardianType() == GUARDIAN_TYPE_NOT_AUTHORIZED) {
            screen = ROUTE_RECHARGE_LIMIT_CERTIFICATION.create(credit);
        } else if (theMyself->GetGuardianType() == GUARDIAN_TYPE_JUVENILE) {
            MessageBoxLayer::show(std::string(ClientString::STRING_RECHARGE_18_LOW));
        } else if (theMyself->GetGuardianType() == GUARDIAN_TYPE_ADULT) {
            screen = ROUTE_COMMITMENT_LETTER.create(credit, data["id_num"].asString(), data["real_name"].asString());
        }
        if (screen) theDirector->runningScene()->addChild(screen);
        return;
    }
    if (!ok || !answer.msg) return;
    // This code has a remedy, so it offers the real name screen instead of the plain toast used
    // for other refusals.
    if (answer.code == MSApiError::RECHARGE_WITHOUT_REALNAME) {
        MessageBoxLayer::confirm(std::string(ClientString::STRING_RECHARGE_AUTH_NAME),
                                 {theQxClientLogic.get(), [] { theQxClientLogic->openRealAuthUI(); }});
        return;
    }
    showToast(*answer.msg);
}

// The balances' pluses take the shop's one road, which says so while the shop is not in the build.
void HallScene::onEventHallOpenRecharge(HallConstants::ShopPanel panel) { ROUTE_RECHARGE_SCENE.open(panel); }

void HallScene::onEventHallOpenPlazaTeam(GameTreeNode* node, int gameId) {
    // Cleared first, because dialogs at z order 0 or above would otherwise lie over the team page,
    // which stands at -1.
    _clearOtherLayer();
    _enterMinorHall()->showPlazaTeamLayer(node, gameId);
}

void HallScene::_clearOtherLayer() {
    // The loop works on its own copy of the list, since each removal changes the scene's children.
    // It goes from the last child to the first and spares the background and the pages, whose z
    // orders are negative.
    const auto nodes = theDirector->runningScene()->children();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if ((*it)->zOrder() >= 0) (*it)->removeFromParent();
}

void HallScene::onEventUserPlazaTeamInvitesInfo() {
    // An invitation is of no use to a player who already has a team, and the second check keeps
    // another invitation layer from being put over an open one.
    if (!PlazaTeamHelper::team().plazaTeamInfo.teamId.empty()) return;
    if (PlazaTeamHelper::team().isInPlazaTeamInvitaionLayer) return;
    addChild(ROUTE_PLAZA_TEAM_INVITATION.create());
}

}  // namespace qx
