// The settings dialog. Its rows are laid out by what the switch options leave visible.
#include "hall/ui/setting/SettingLayer.h"

#include "base/Settings.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/common/WebViewLayer.h"
#include "hall/ui/login/LoginScene.h"
#include "host/AppDelegateBase.h"
#include "host/GameTree.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/UserPlugin.h"

namespace qx {

namespace {

constexpr int FULL_VOLUME = 100;
constexpr std::size_t HELP_GAMES = 4;
// The order matters: layOutBottomRow takes the first and last entries as the ends of the row and
// hands out places in this sequence.
constexpr const char* BOTTOM_ROW[] = {"agreement_btn", "privacy_btn",     "custody_btn",
                                      "repair_btn",    "account_mgr_btn", "close_game_btn"};
constexpr std::string_view PUBLIC_SITE = "$base$";
constexpr std::string_view GAME_RULE_SITE_KEY = "urls.game_rule_site";

using PageAddress = std::function<std::string()>;

// Read before the first settings dialog of the run, and kept for the run.
std::string privacyAddress() {
    constexpr std::string_view KEY = "SettingLayer.privacyUrl";
    // The address is kept as a function in theModules. Later calls run that function, so a change
    // of the configured address has no effect until the next run.
    if (const auto* kept = theModules->find<PageAddress>(KEY)) return (*kept)();
    const std::string address = theConfigMgr->getPrivacyUrl();
    theModules->add<PageAddress>(KEY, [address] { return address; });
    return address;
}

}  // namespace

std::vector<float> SettingLayer::spreadRow(float first, float last, std::size_t count, float centre) {
    if (count == 0) return {};
    if (count == 1) return {centre};  // a lone button has no neighbours to keep its distance from
    std::vector<float> places;
    // Place i lies at i / (count - 1) of the way: from 100 to 500, three buttons get 100, 300 and
    // 500, five get 100, 200, 300, 400 and 500. A count of 1 must have returned before this, as it
    // would divide by zero.
    for (std::size_t i = 0; i < count; ++i)
        places.push_back(first + (last - first) * static_cast<float>(i) / static_cast<float>(count - 1));
    return places;
}

std::string SettingLayer::helpAddress() {
    std::string ids;
    std::size_t taken = 0;
    for (const Weak<GameTreeNode>& entry : GameTreeHelper::lobbyGames().hallMainGame) {
        // The entries are weak; one whose game is gone is skipped and does not use up one of the
        // HELP_GAMES places.
        if (!entry) continue;
        ids += std::to_string(entry->GetData());
        // Leaving before the separator is added keeps a sign from following the last of four: ids
        // 11, 12, 13 and 14 give 11&12&13&14.
        if (++taken == HELP_GAMES) break;
        ids += "&";
    }
    // The equals sign is encoded together with the ids, while ?gameid stays outside the encoding.
    return theConfigMgr->expandUrl(theSettings->string(GAME_RULE_SITE_KEY)) + "/gamerule/" +
           std::to_string(theConfigMgr->GetAppId()) + ".html?gameid" + GameClientLibUtil::encodeUrl("=" + ids);
}

void SettingLayer::onInit() {
    setName(NAME);
    // The result is dropped on purpose: the call makes sure the address is stored before the
    // privacy button asks for it.
    privacyAddress();
    loadRoot(RESOURCE_FILENAME);
    closeOnTapOutside("bg_img");
    // Must come before layOutBottomRow, which gives places only to buttons that are visible by
    // then.
    applyVisibility();
    drawSwitch("music", theAudioMgr->getBGMSwitch());
    drawSwitch("sound", theAudioMgr->getEffectSwitch());
    child<ImageView>("head_img")
        ->setPicture(theAppDelegateBase->loadFace(theMyself->GetCustomFace(), theMyself->GetFaceId()));
    setText("name_text", theMyself->GetNickname());
    layOutBottomRow();

    onClick("close_btn", [this] { onClose(); });
    // The on button is the one seen while the music is on, so tapping it passes false and turns
    // the music off; the off button does the reverse. The sound pair works alike.
    child<Widget>("music_on_btn")->onClick({this, [this] { onMusicClick(false); }});
    child<Widget>("music_off_btn")->onClick({this, [this] { onMusicClick(true); }});
    child<Widget>("sound_on_btn")->onClick({this, [this] { onSoundClick(false); }});
    child<Widget>("sound_off_btn")->onClick({this, [this] { onSoundClick(true); }});
    onClick("switch_account_btn", [this] { switchAccount(false); });
    onClick("account_mgr_btn", [this] {
        MessageBoxLayer::confirm(std::string(ClientString::STRING_ASK_ACCOUNT_MGR),
                                 {this, [this] { switchAccount(true); }});
    });
    onClick("help_btn", [this] { openPage(helpAddress()); });
    onClick("check_version_btn", [this] {
        if (Node* dialog = ROUTE_CHECK_VER.create()) addChild(dialog);
    });
    onClick("online_service_btn", [] { UrlCommand::gotoService(); });
    onClick("novice_boot_btn", [] { ROUTE_NOVICE_BOOT.open(); });
    onClick("agreement_btn", [this] { openPage(theConfigMgr->getUserAgreementUrl()); });
    onClick("privacy_btn", [this] { openPage(privacyAddress()); });
    onClick("custody_btn", [this] { openPage(theConfigMgr->expandUrl(PUBLIC_SITE) + "/notice/jh.html"); });
    onClick("repair_btn", [] {
        thePlazaController->resetRemoteAssets();
        ToastLayer::show(ClientString::STRING_REPAIR_DONE);
    });
    // The handler uses nothing of the dialog; it only asks the app to close.
    child<Widget>("close_game_btn")->onClick({this, [] { theAppDelegateBase->tryClose(); }});
}

// Options read through HasSwitchOption hide their buttons when set, whereas the one read through
// HasSwitchOption2 shows the account centre when set. Buttons of the bottom row that are not named
// here keep the visibility the layout gives them.
void SettingLayer::applyVisibility() {
    const bool channelHide = theConfigMgr->HasSwitchOption(SWITCH_OPT_CHANNEL_HIDE);
    setShown("online_service_btn", !theConfigMgr->HasSwitchOption(SWITCH_OPT_CUSTOMER_SERVICE));
    setShown("novice_boot_btn", !theConfigMgr->HasSwitchOption(SWITCH_OPT_NOVICE_BOOT));
    for (const char* name : {"agreement_btn", "privacy_btn", "custody_btn"}) setShown(name, !channelHide);
    setShown("check_version_btn", !theConfigMgr->HasSwitchOption(SWITCH_OPT_VERSION_BTN_HIDE));
    const bool switchAccount = !theConfigMgr->HasSwitchOption(SWITCH_OPT_SWITCHACCOUNT_HIDE);
    setShown("switch_account_btn", switchAccount);
    setShown("switch_account_title", switchAccount);
    setShown("account_mgr_btn", theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_SHOW_ACCOUNT_CENTER));
    // Always shown, so the bottom row has at least one button to place.
    setShown("close_game_btn", true);
}

void SettingLayer::onEnter() {
    layOutMiddleRow();
    showEnterAnimation(_rootNode);
}

void SettingLayer::layOutBottomRow() {
    // Both ends are read before any button moves and whether or not the button there is visible,
    // so the remaining buttons still spread over the full width of the row.
    const float first = child(BOTTOM_ROW[0])->position().x;
    const float last = child(BOTTOM_ROW[std::size(BOTTOM_ROW) - 1])->position().x;
    std::vector<Node*> shown;
    for (const char* name : BOTTOM_ROW)
        if (child(name)->isVisible()) shown.push_back(child(name));
    // The middle of the background serves only when a single button is left. The places come back
    // in the order of the shown buttons, one for each.
    const auto places = spreadRow(first, last, shown.size(), child("bg_img")->contentSize().width / 2);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setPositionX(places[i]);
}

void SettingLayer::layOutMiddleRow() {
    const bool service = child("online_service_btn")->isVisible();
    const bool guide = child("novice_boot_btn")->isVisible();
    // With both buttons visible the layout's own places are right and nothing moves.
    if (service && guide) return;
    if (service != guide) {
        // Exactly one of the two is visible. Both are put in the middle, which saves asking which
        // one, since the hidden one is not seen there.
        const float middle = child("bg_img")->contentSize().width / 2;
        child("online_service_btn")->setPositionX(middle);
        child("novice_boot_btn")->setPositionX(middle);
    }
    Node* version = child("check_version_btn");
    Node* help = child("help_btn");
    // Reached with one or none of the two buttons visible. The shifts are relative to the present
    // places: with MIDDLE_SHIFT at 80, version goes from 300 to 220 and help from 500 to 580.
    version->setPositionX(version->position().x - MIDDLE_SHIFT);
    help->setPositionX(help->position().x + MIDDLE_SHIFT);
}

// Switches

void SettingLayer::drawSwitch(const char* prefix, bool on) {
    // A switch consists of four nodes shown in pairs: when on, the on button and the off picture;
    // when off, the off button and the on picture. So only the button for the present state can be
    // tapped.
    const std::string name(prefix);
    setShown(name + "_on_btn", on);
    setShown(name + "_off_img", on);
    setShown(name + "_off_btn", !on);
    setShown(name + "_on_img", !on);
}

void SettingLayer::onMusicClick(bool clickedOff) {
    theAudioMgr->playClick();
    // The off button is visible while the music is off, so a tap on it means that the music is to
    // be on: clickedOff is already the new state.
    const bool on = clickedOff;
    theAudioMgr->setBGMSwitch(on);
    if (on) {
        theAudioMgr->playBGM();
        theAudioMgr->setBGMVolume(FULL_VOLUME);
    } else {
        theAudioMgr->stopBGM();
        theAudioMgr->setBGMVolume(0);
    }
    drawSwitch("music", on);
}

// The click comes after the change, so that turning the effects on is heard and turning them off is not.
void SettingLayer::onSoundClick(bool clickedOff) {
    const bool on = clickedOff;
    theAudioMgr->setEffectSwitch(on);
    theAudioMgr->setEffectVolume(on ? FULL_VOLUME : 0);
    theAudioMgr->playClick();
    drawSwitch("sound", on);
}

// Accounts and pages

void SettingLayer::expireThirdPlatformToken() {
    // Applies only to a third-platform login off Windows with a user plugin present; any other
    // login keeps its saved account untouched.
    if (theConfigMgr->GetPlatform() == Platform::Windows || !theChannelSdk->getUserPlugin() ||
        thePlazaController->getLoginType() != LOGIN_T_THIRD_PLATFORM)
        return;
    // The saved account stays and only its token's expiry is set to 0. If no account is found for
    // the user's id, nothing is saved.
    if (auto account = theConfigMgr->FindAccount(theMyself->GetId())) {
        account->tokenExpireTime = 0;
        theConfigMgr->SaveAccount(*account);
    }
}

void SettingLayer::switchAccount(bool accountManager) {
    // Worked out before anything is logged out, because it depends on the present login type. The
    // condition matches the one in expireThirdPlatformToken.
    const bool thirdPlatform = theConfigMgr->GetPlatform() != Platform::Windows && theChannelSdk->getUserPlugin() &&
                               thePlazaController->getLoginType() == LOGIN_T_THIRD_PLATFORM;
    expireThirdPlatformToken();
    // The platform's own logout is left out on the way to the account manager and runs only for a
    // plain switch of account.
    if (thirdPlatform && !accountManager) theChannelSdk->getUserPlugin()->logout();
    std::optional<AccountMgrInfo> request;
    // The id and session key are taken before the app's logout below, while they still belong to
    // the logged-in user. For a plain switch the request stays empty.
    if (accountManager) request = AccountMgrInfo{theMyself->GetId(), theMyself->GetSessionKey()};
    theAppDelegateBase->logout();
    theDirector->replaceScene(create<LoginScene>(true, std::move(request)));
    // Comes last, as removal may destroy the dialog.
    removeFromParent();
}

void SettingLayer::openPage(const std::string& address) {
    // The page is added to this dialog, which stays in place beneath it.
    auto* page = add<WebViewLayer>();
    page->loadURL(address);
}

}  // namespace qx
