/*
 * Signs the player in for a daily reward when the app was started from the channel's store, and
 * otherwise offers a button that leads there. On entering, the dialog asks for the sign-in record,
 * signs in if the server's day has none yet, then plays the stamps and shows the rewards. The
 * module holds the configured id and rewards, the last sign-in time for one user, and a date mark
 * in the user's settings. A successful sign-in writes that mark and sends an event, on which the
 * lobby button hides itself.
 */
#include "plugin/qxPluginVivoPrivileged/VivoPrivileged.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/BuildEnv.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/SignInApi.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/UserPlugin.h"
#include "plugin/signin/SignInButton.h"

namespace qx {

namespace {

constexpr const char* PLUGIN = "VivoPrivileged";
constexpr PopEvent POP_UP_EVENT = PopEvent::VivoPrivileged;
constexpr double WAIT_SECONDS = 30;
constexpr double STAMP_GAP = 0.1;
constexpr int STAMP_OPACITY = 155;
constexpr float STAMP_SCALE = 2.5F;
constexpr float START_BUTTON_ROOM = 120;

// Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are different dates.
bool sameDate(const LocalTime& a, const LocalTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool onWindows() { return theConfigMgr->GetPlatform() == Platform::Windows; }

// The account plug-in when it has the store's function.
UserPlugin* storePlugin(std::string_view function) {
    UserPlugin* plugin = theChannelSdk ? theChannelSdk->getUserPlugin() : nullptr;
    if (!plugin) {
        log::info("VivoPrivileged: the channel has no account plug-in");
        return nullptr;
    }
    // Callers get a plug-in only if it supports the very function they are about to call, so a
    // null check is all they need.
    return plugin->isFunctionSupported(function) ? plugin : nullptr;
}

void showFailure(const MApiOutput& output) { ToastLayer::show(MicroServiceApi::getErrorMsg(output)); }

}  // namespace

// The module

void VivoPrivilegedModule::initModule() {
    // The file is read once; the pop-up check and the button both call this, in whichever order
    // they come.
    if (_initialised) return;
    _initialised = true;
    const Json config = GameClientLibUtil::readJsonToTable(CONFIG);
    // The condition covers both tests together: the development id is used only in a development
    // build whose file has one, and in all other cases the normal id.
    _signInId = buildEnv() == ENUM_BUILD_DEV && config.has("signInClassId_dev") ? config["signInClassId_dev"].asInt()
                                                                                : config["signInClassId"].asInt();
    _rewards = config["rewards"].map([](const Json& reward) {
        return VivoPrivilegedReward{reward["count"].asInt64(), reward["image"].asString(), reward["name"].asString()};
    });
}

void VivoPrivilegedModule::requestSingInInfo(MApiCallback callback) {
    SignInApi::requestInfo(_signInId, {this, [this, callback](bool ok, const MApiOutput& output) {
                                           const auto info = SignInApi::SignInInfoResponse::fromJson(output.data);
                                           // A failed answer, a missing record or a time that
                                           // cannot be parsed leaves the earlier values untouched.
                                           if (ok && output.succeeded() && info.record) {
                                               if (const auto time = parseTime(info.record->lastSignInTime)) {
                                                   _lastSignIn = toLocalTime(*time);
                                                   // The time is kept together with its user, so that
                                                   // after a change of account isSignined does not take
                                                   // the former player's sign-in for this one's.
                                                   _lastSignInUser = theMyself->GetId();
                                               }
                                           }
                                           // Called after the time is stored, because the dialog's
                                           // callback asks isSignined straight away.
                                           callback(ok, output);
                                       }});
}

void VivoPrivilegedModule::requestDoSignin(MApiCallback callback) {
    SignInApi::requestSignIn(_signInId, {this, [callback](bool ok, const MApiOutput& output) {
                                             if (ok && output.succeeded()) {
                                                 Config& config = theConfigMgr->getUserPluginCfg(true);
                                                 // The mark is written only after a successful
                                                 // answer, in the same date format that
                                                 // isTodaySignined compares as text. Changing one
                                                 // format without the other would make the mark never
                                                 // match.
                                                 config.SetString(FINISHED_KEY,
                                                                  formatTime(theClock->now(), "%Y-%m-%d"));
                                                 config.Save();
                                             }
                                             callback(ok, output);
                                         }});
}

// Uses the server's time for today and the sign-in time fetched in this run. Before
// requestSingInInfo has succeeded it answers false, which means unknown rather than not signed in.
bool VivoPrivilegedModule::isSignined() const {
    if (!_lastSignIn || _lastSignInUser != theMyself->GetId()) return false;
    return sameDate(*_lastSignIn, toLocalTime(thePlazaSession->GetServerTime()));
}

// Needs no request: it compares the stored mark with the current date, so a mark from yesterday
// lapses by itself. It knows only of sign-ins made through requestDoSignin.
bool VivoPrivilegedModule::isTodaySignined() const {
    return theConfigMgr->getUserPluginCfg(true).GetStringDefault(FINISHED_KEY) ==
           formatTime(theClock->now(), "%Y-%m-%d");
}

bool VivoPrivilegedModule::isStartInStore() const {
    // Windows is ruled out before the channel's plug-in is touched.
    if (onWindows()) return false;
    const UserPlugin* plugin = storePlugin(UserPlugin::IS_LAUNCH_WITH_STORE);
    return plugin && plugin->callBoolFunction(UserPlugin::IS_LAUNCH_WITH_STORE);
}

void VivoPrivilegedModule::gotoStore() const {
    if (onWindows()) return;
    UserPlugin* plugin = storePlugin(UserPlugin::GOTO_STORE_PAGE);
    // Without a plug-in that can open the store page the app keeps running; it closes only after
    // the page was asked for.
    if (!plugin) return;
    plugin->callFunction(UserPlugin::GOTO_STORE_PAGE);
    theQxAppHelper->forceClose();
}

// The dialog

void VivoPrivilegedLayer::onMemberAsigned() {
    const bool fromStore = theVivoPrivilegedModule.isStartInStore();
    setShown("img_bg/img_got_1", fromStore);
    setShown("img_bg/img_got_2", fromStore);
    setShown("img_bg/img_intro_before", true);
    setShown("img_bg/img_intro_after", false);
    setShown("img_bg/btn_start", !fromStore);
    // Without the way to the store the rewards end the panel, with no empty paper under them.
    if (fromStore) {
        Node* panel = child("img_bg");
        panel->setContentSize({panel->contentSize().width, panel->contentSize().height - START_BUTTON_ROOM});
    }
    const auto& rewards = theVivoPrivilegedModule.getSigninRewards();
    // The layout has two reward cells. With one reward the second cell is hidden, and with three
    // the third gets no cell here, though playReceived still lists it.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string cell = "img_bg/reward_" + std::to_string(i + 1);
        setShown(cell, i < rewards.size());
        if (i >= rewards.size()) continue;
        child<ImageView>(cell + "/icon_img")->setPicture(rewards[i].image);
        setText(cell + "/count_text", rewards[i].name + "×" + GameClientLibUtil::amountText(rewards[i].count));
    }
}

void VivoPrivilegedLayer::onLinkBtnCallBack() {
    onClick("img_bg/btn_close", [this] {
        theAnalyticsHelper->logClickActivButton(PLUGIN, "close");
        onClose();
    });
    onClick("img_bg/btn_start", [] {
        theAnalyticsHelper->logClickActivButton(PLUGIN, "gotoStore");
        theVivoPrivilegedModule.gotoStore();
    });
}

void VivoPrivilegedLayer::onEnter() {
    // Entering the scene again must not start a second sign-in.
    if (_entered) return;
    _entered = true;
    const VivoPrivilegedModule& module = theVivoPrivilegedModule;
    // The local mark is checked before any request, so a day already marked costs no call to the
    // server.
    if (!module.isStartInStore() || module.isTodaySignined()) return;
    WaitingLayer::show(true, false, WAIT_SECONDS);
    theVivoPrivilegedModule.requestSingInInfo({this, [this](bool ok, const MApiOutput& output) {
                                                   if (!ok || !output.succeeded()) {
                                                       WaitingLayer::show(false);
                                                       return showFailure(output);
                                                   }
                                                   // The waiting layer is left up on this path, because
                                                   // signIn follows with a second request and takes the
                                                   // layer down when that one ends.
                                                   if (!theVivoPrivilegedModule.isSignined()) return signIn();
                                                   WaitingLayer::show(false);
                                                   // The server already has today's sign-in although
                                                   // the local mark is missing, so the signed state
                                                   // appears without stamps, reward dialog or event.
                                                   showSigned(true);
                                               }});
}

void VivoPrivilegedLayer::onExit() {
    // Done on exit rather than in the close button, so that the pop-up entry is released however
    // the dialog goes away.
    theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
    unregistEvent();
}

void VivoPrivilegedLayer::signIn() {
    theVivoPrivilegedModule.requestDoSignin({this, [this](bool ok, const MApiOutput& output) {
                                                 WaitingLayer::show(false);
                                                 if (!ok || !output.succeeded()) return showFailure(output);
                                                 // Sent only after requestDoSignin has stored the
                                                 // mark, so a listener that asks isTodaySignined
                                                 // already gets the new answer.
                                                 theHallEventMgr->sendUiHandler(
                                                     VivoPrivilegedModule::EVENT_TYPE_SIGNINFINSHED);
                                                 playReceived();
                                             }});
}

// The two introductions are opposites, and the button to the store shows only while today is
// unsigned.
void VivoPrivilegedLayer::showSigned(bool signedToday) {
    setShown("img_bg/img_got_1", signedToday);
    setShown("img_bg/img_got_2", signedToday);
    setShown("img_bg/img_intro_after", signedToday);
    setShown("img_bg/img_intro_before", !signedToday);
    setShown("img_bg/btn_start", !signedToday);
}

void VivoPrivilegedLayer::popStamp(std::string_view name) {
    Node* stamp = child(name);
    stamp->setVisible(true);
    // The stamp starts at 2.5 times its size and partly transparent, then shrinks to normal size
    // in 0.2 seconds while it becomes opaque in 0.15.
    stamp->setOpacity(STAMP_OPACITY);
    stamp->setScale(STAMP_SCALE);
    stamp->runAction(act::spawn({act::scaleTo(0.2, 1), act::fadeIn(0.15)}));
}

void VivoPrivilegedLayer::playReceived() {
    showSigned(true);
    popStamp("img_bg/img_got_1");
    // The steps are chained: the first stamp at once, the second after 0.1 seconds, the reward
    // dialog after 0.2.
    after(STAMP_GAP, [this] {
        popStamp("img_bg/img_got_2");
        after(STAMP_GAP, [] {
            // The list comes from the configured rewards, not from the server's answer, so the
            // file has to match what the sign-in really grants.
            RewardList rewards;
            for (const VivoPrivilegedReward& reward : theVivoPrivilegedModule.getSigninRewards())
                GameClientLibUtil::rewardConfig(rewards, reward.count, reward.image, reward.name);
            ReceiveRewardsLayer::show(std::move(rewards));
        });
    });
}

// The button

bool VivoPrivilegedBtnLayer::isShowBtn() { return theQxAppHelper->isAppChannel(AppChannel::Vivo, ChannelCase::Any); }

void VivoPrivilegedBtnLayer::onMemberAsigned() {
    auto* button = child<Button>("btn");
    button->setPicture("plugin/qxPluginVivoPrivileged/res/vivoprivileged.png");
    setContentSize(_rootNode->contentSize());
}

void VivoPrivilegedBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [] {
        // The dialog is added only if the plug-in lookup returns one; the opening is logged either
        // way.
        if (Node* dialog = requirePlugin(PLUGIN, "VivoPrivilegedLayer")) theDirector->runningScene()->addChild(dialog);
        theAnalyticsHelper->logOpenActivPage("VivoPrivilegedLayer", "Hall");
    });
}

void VivoPrivilegedBtnLayer::registEvent() {
    listen(VivoPrivilegedModule::EVENT_TYPE_SIGNINFINSHED, [this] { hide(); });
}

void VivoPrivilegedBtnLayer::onEnter() {
    theVivoPrivilegedModule.initModule();
    // A marked day hides the button at once. A start from the store leaves it visible but still,
    // and only other starts make it wobble.
    if (theVivoPrivilegedModule.isTodaySignined()) return hide();
    if (theVivoPrivilegedModule.isStartInStore()) return;
    wobble(child("btn"));
}

void VivoPrivilegedBtnLayer::hide() {
    // An already hidden button sends no second request to sort the bar again.
    if (!isVisible()) return;
    setVisible(false);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, PLUGIN);
}

void registerVivoPrivileged() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "VivoPrivilegedBtnLayer"),
                                      [] { return static_cast<Node*>(create<VivoPrivilegedBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "VivoPrivilegedLayer"),
                                      [] { return static_cast<Node*>(create<VivoPrivilegedLayer>()); });
    // The pop-up's question: the app was started from the store and today's privilege is not marked yet.
    theModules->add<PluginCheck>(pluginModuleName(PLUGIN, "VivoPrivilegedModule"), [] {
        theVivoPrivilegedModule.initModule();
        return theVivoPrivilegedModule.isStartInStore() && !theVivoPrivilegedModule.isTodaySignined();
    });
    ConfigMgr::addPluginFile("plugin/qxPluginVivoPrivileged/res/plugin.json");
}

}  // namespace qx
