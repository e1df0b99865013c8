// The client logic's roads into a login, the real-name prompts, the remembered mobile logins, and the small lookups of
// purchases, prop guides, invitations and quest chains.
#include "hall/core/QxClientLogic.h"

#include "base/Json.h"
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/Helpers.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/routes/PopUpRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/PlazaQuest.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/UserPlugin.h"
#include "host/room/RoomSession.h"

#include <algorithm>

namespace qx {

namespace {

constexpr std::size_t KEPT_MOBILES = 6;
constexpr int VC_PER_YUAN_XIAOMI = 5;

std::string textOf(const Json& value) { return value.asString(); }

}  // namespace

// Logins

void QxClientLogic::accountLoginPlaza(const std::string& userName, const std::string& password) {
    theAnalyticsHelper->startLogin();
    // Name, password and login type are handed to the controller before login() and connectPlaza()
    // are called.
    thePlazaController->setUserName(userName);
    thePlazaController->setUserPwd(password);
    thePlazaController->setLoginType(LOGIN_T_USER_NAME);
    theAppDelegateBase->login();
    thePlazaController->connectPlaza();
}

// The serial is the guest's credential, so it is kept sealed.
void QxClientLogic::guestLoginPlaza(const std::string& serial, bool noSave) {
    theAnalyticsHelper->startLogin();
    // With noSave the serial serves this login alone, and savedGuestSerial() goes on returning the
    // one kept before.
    if (!noSave) theConfigMgr->SetSecret(HallConstants::KEY_GUEST_SERIAL, serial);
    thePlazaController->setLoginType(LOGIN_T_GUEST);
    thePlazaController->setGuestSerialId(serial);
    thePlazaController->connectPlaza();
}

std::string QxClientLogic::savedGuestSerial() { return theConfigMgr->GetSecret(HallConstants::KEY_GUEST_SERIAL); }

// Logs in with a stored token. The login type is set by up to four blocks in turn, and the last
// that applies wins: third platform over mobile number, over user name, over guest serial. A
// record with both serialId and mobilePhone ends as LOGIN_T_MOBILE, though its guest serial has
// been set as well. If none applies, the type set earlier remains.
void QxClientLogic::oauthTokenLoginPlaza(const Json& record) {
    Json account = Json::object();
    // Keys such as user_id become userId, the form in which the fields are looked up below.
    for (const auto& [key, value] : record.members()) account.set(underline2LowerCamel(key), value);
    theAnalyticsHelper->startLogin();

    thePlazaController->setUserId(account["userId"].asInt64());
    if (const std::string serial = textOf(account["serialId"]); !serial.empty()) {
        thePlazaController->setGuestSerialId(serial);
        thePlazaController->setLoginType(LOGIN_T_GUEST);
    }
    if (const std::string userName = textOf(account["userName"]); !userName.empty()) {
        thePlazaController->setUserName(userName);
        thePlazaController->setUserPwd(textOf(account["userPasswd"]));
        thePlazaController->setLoginType(LOGIN_T_USER_NAME);
    }
    const std::string mobile = textOf(account["mobilePhone"]);
    if (!mobile.empty()) {
        thePlazaController->setLoginMobilephoneNum(mobile);
        thePlazaController->setLoginType(LOGIN_T_MOBILE);
    }
    if (account["thirdPlatformId"].asInt64() > 0) {
        // Unlike the block above, this sets the number even when it is empty, replacing one left
        // from an earlier login.
        thePlazaController->setLoginMobilephoneNum(mobile);
        thePlazaController->setLoginType(LOGIN_T_THIRD_PLATFORM);
    }

    // The expiry may come under either of two names; the longer is preferred when both are there.
    const Json& expiry =
        account.has("oauthTokenExpireTime") ? account["oauthTokenExpireTime"] : account["oauthTokenExpire"];
    // A value that toInt64() can read is taken as the time stamp itself, other text is parsed as a
    // time in TIMEZONE_MAPI, and the rest gives 0. value_or() has its argument computed in every
    // case, so isString() is what keeps other kinds of value away from the time parser.
    const UnixTime expireTime = expiry.toInt64().value_or(
        expiry.isString() ? formatTimeString2Stamp(expiry.asString(), HallConstants::TIMEZONE_MAPI) : 0);
    thePlazaController->setOauthToken(textOf(account["oauthToken"]));
    thePlazaController->setOauthTokenExpireTime(expireTime);
    thePlazaController->setRefreshToken(
        textOf(account.has("refreshOauthToken") ? account["refreshOauthToken"] : account["refreshToken"]));
    // Set apart from the login type above: the current login goes by token, while the other value
    // still tells what kind of account it is.
    thePlazaController->setCurrentLoginType(LOGIN_T_OAUTH_TOKEN);
    theAppDelegateBase->login();
    thePlazaController->connectPlaza();
}

bool QxClientLogic::isThirdLogin() const { return GameClientLibUtil::isWechatLogin(); }

// Remembered mobile logins: the tokens are credentials, so the list is kept sealed; a plain list of an earlier
// version is still read.

std::vector<LocalMobileEntry> QxClientLogic::getLocalMobileList() const {
    std::string stored = theConfigMgr->GetSecret(HallConstants::KEY_APP_STRING_LAST_MOBILES);
    if (stored.empty()) stored = theConfigMgr->getAppCfg().GetStringDefault(HallConstants::KEY_APP_STRING_LAST_MOBILES);
    std::vector<LocalMobileEntry> list;
    // Entries are stored as mobile|token, joined by commas, so neither part may contain one of
    // these two signs. A piece that does not split into exactly two is dropped: "m1|t1,m2" gives
    // one entry.
    for (const std::string& piece : text::split(stored, ",")) {
        const auto parts = text::split(piece, "|");
        if (parts.size() == 2) list.push_back({parts[0], parts[1]});
    }
    return list;
}

void QxClientLogic::saveLocalMobileList(const std::vector<LocalMobileEntry>& list) {
    std::vector<std::string> pieces;
    // Entries beyond the sixth are cut from the end, so the caller must put the newest first.
    for (std::size_t i = 0; i < std::min(list.size(), KEPT_MOBILES); ++i)
        pieces.push_back(list[i].mobile + "|" + list[i].token);
    theConfigMgr->SetSecret(HallConstants::KEY_APP_STRING_LAST_MOBILES, text::join(pieces, ","));
    Config& app = theConfigMgr->getAppCfg();
    if (app.has(HallConstants::KEY_APP_STRING_LAST_MOBILES)) {
        app.SetString(HallConstants::KEY_APP_STRING_LAST_MOBILES, "");
        app.Save();
    }
}

// Real name

void QxClientLogic::popUpRealAuth() {
    bool opened = false;
    // The flag is cleared as it is read, so calling again without a new tip from the server shows
    // nothing.
    if (std::exchange(MicroServiceApi::realName().plazaRealNameTipData.toTip, false)) {
        openRealAuthUI();
        opened = true;
    }
    RoomRealNameTip& room = MicroServiceApi::realName().roomRealNameTipData;
    // The exchange stands before the test of opened on purpose of order: the room's flag is
    // cleared even when the lobby's tip has just opened the dialog, so the user is not asked a
    // second time for the same thing.
    if (!std::exchange(room.toTip, false) || opened) return;
    MessageBoxLayer::confirm(room.msg.empty() ? std::string(ClientString::STRING_REAL_AUTH_NAME) : room.msg,
                             {this, [this] { openRealAuthUI(); }});
}

void QxClientLogic::openRealAuthUI() { ROUTE_CERTIFICATION.open(); }

void QxClientLogic::realNameRegisterQuery() {
    if (UserPlugin* plugin = theChannelSdk->getUserPlugin()) plugin->realNameRegisterQuery();
}

bool QxClientLogic::isRealNameVerified() const {
    return theConfigMgr->getUserCfg().GetBoolDefault(HallConstants::KEY_BOOL_REAL_NAME_VERIFIED, false);
}

void QxClientLogic::queryRealNameChannel(Callback<void(bool verified)> callback) {
    UserPlugin* plugin = theChannelSdk->getUserPlugin();
    // Without a user plug-in there is no query, and the callback does not run.
    if (!plugin) return;
    // The listener is set before the query is sent, so an answer that arrives at once still finds
    // it.
    plugin->setRealNameListener({this, [callback](int code) {
                                     if (code != UserPlugin::REAL_NAME_QUERY_ANSWERED) return;
                                     const UserPlugin* answering = theChannelSdk->getUserPlugin();
                                     // Only a query result of true makes the user unverified. A
                                     // result that is absent, or a plug-in that is no longer
                                     // there, counts as verified.
                                     const bool verified =
                                         !answering || !answering->getRealNameRegisterQueryResult().value_or(false);
                                     Config& config = theConfigMgr->getUserCfg();
                                     config.SetBool(HallConstants::KEY_BOOL_REAL_NAME_VERIFIED, verified);
                                     config.Save();
                                     // The setting is saved by now, so isRealNameVerified()
                                     // already gives the new value inside the callback.
                                     // realNameInfo is brought up to date only afterwards.
                                     callback(verified);
                                     if (!MicroServiceApi::realName().realNameInfo)
                                         MicroServiceApi::realName().realNameInfo.emplace();
                                     MicroServiceApi::realName().realNameInfo->isRealName = verified;
                                 }});
    plugin->realNameRegisterQuery();
}

// Purchases

const RechargeItem* QxClientLogic::checkRightVcRechargePay(std::int64_t need, bool isAbsolute) const {
    // With a need of 100 and 30 VC in hand the shortfall is 70; with isAbsolute it stays 100. At 0
    // or below nothing has to be bought.
    const std::int64_t shortfall = isAbsolute ? need : need - theMyself->GetGold();
    if (shortfall <= 0) return nullptr;
    const int rate = theQxAppHelper->isAppChannel(AppChannel::XiaoMi) ? VC_PER_YUAN_XIAOMI : VC_PER_YUAN;
    return pickVcPackage(theConfigMgr->getVCJson(), shortfall, rate);
}

// A package is worth its price times the rate, plus its extra count. At a rate of 10, prices of 6
// and 30 with extras of 0 and 5 come to 60 and 305. A shortfall of 50 picks the first and one of
// 100 the second; so does one of 400, which neither covers, as the largest. Of equal amounts the
// earlier package stays. Null means that no package has a price above 0.
const RechargeItem* QxClientLogic::pickVcPackage(const std::vector<RechargeItem>& packages, std::int64_t shortfall,
                                                 int vcPerYuan) {
    const RechargeItem* choice = nullptr;
    const RechargeItem* largest = nullptr;
    double choiceAmount = 0;
    double largestAmount = 0;
    for (const RechargeItem& package : packages) {
        // A package without a positive price is left out even if it carries an extra count.
        if (package.price <= 0) continue;
        const double amount = package.price * vcPerYuan + package.extraCount2;
        if (amount >= shortfall && (!choice || amount < choiceAmount)) {
            choice = &package;
            choiceAmount = amount;
        }
        if (!largest || amount > largestAmount) {
            largest = &package;
            largestAmount = amount;
        }
    }
    return choice ? choice : largest;
}

const PropGuideEntry* QxClientLogic::getRightPropConfig(const PropGuideInfo& info) const {
    const PropGuideEntry* found = nullptr;
    // The search does not stop at a match, so of several entries for the same prop the last one in
    // the configuration wins.
    for (const PropGuideEntry& entry : theConfigMgr->getPropGuideJson())
        if (entry.propType == info.Type && std::ranges::count(entry.propId, info.ItemId) > 0) found = &entry;
    return found;
}

bool QxClientLogic::checkPropConfig(const PropGuideInfo& info) const {
    const PropGuideEntry* entry = getRightPropConfig(info);
    if (!entry) return true;
    // The configuration string lists unique ids parted by semicolons; an entry whose id is among
    // them needs no guide any more.
    return std::ranges::count(text::split(theConfigMgr->_propGuideConfig, ";"), entry->propUniqueId) > 0;
}

bool QxClientLogic::hasPayGiveEx(std::string_view payChannel) const { return text::toLower(payChannel) == "alipay"; }

const PayGiveExEntry* QxClientLogic::getPayGiveExInfo(int relativeId, std::optional<int> newId) const {
    for (const PayGiveExEntry& entry : theConfigMgr->getPayGiveExJson())
        if (newId ? entry.newId == *newId : entry.relativeId == relativeId) return &entry;
    return nullptr;
}

// Invitations into friends' private rooms

void QxClientLogic::showContactInviteLayer(const Contact& contact, const std::string& gameName, int boxId) {
    ROUTE_CONTACT_INVITE.open(contact, gameName, boxId);
}

void QxClientLogic::showNexContactInviteLayer() {
    auto& invitations = QxClientLogic::contacts().contactInviterList;
    const RoomSession* session = theGameAppRuntime->GetRoomSession();
    // While the user sits in a game room the queue is left as it is, for a later call to take up.
    if (session && session->GetGameRoom()) return;
    // An invitation whose friend or room has gone is dropped, so that the one after it is not held up.
    while (!invitations.empty()) {
        // The map is ordered by contact id, so the smallest id comes first, not the oldest
        // invitation. The one shown stays in the map; only those that cannot be shown are erased
        // here.
        const ContactInvitation& invitation = invitations.begin()->second;
        const Contact* contact = theMyself->FindContact(invitation.contactId);
        const RoomInfo* room = theObjectMgr->GetRoom(invitation.roomId);
        // The game is looked up only through an existing room, so testing game below covers the
        // room too.
        const GameInfo* game = room ? theObjectMgr->GetGame(room->GetGameId()) : nullptr;
        if (contact && game) return showContactInviteLayer(*contact, game->GetName(), invitation.boxId);
        invitations.erase(invitations.begin());
    }
}

// Quest chains

int QxClientLogic::getCurQuestId(const PlazaQuest& quest, const std::map<int, PlazaQuest*>& quests) const {
    const PlazaQuest* current = &quest;
    // The step limit ends a chain that runs in a circle. For a chain 1, 2, 3 of which the map
    // holds only 1 and 2, the result is 2; a quest whose successor is not in the map returns its
    // own id.
    for (std::size_t steps = 0; steps <= quests.size(); ++steps) {
        const auto next = quests.find(current->GetNextQuestId());
        if (current->GetNextQuestId() == 0 || next == quests.end() || !next->second) break;
        current = next->second;
    }
    return current->GetId();
}

std::vector<int> QxClientLogic::getContactQuestIds(const std::vector<int>& ids,
                                                   const std::map<int, PlazaQuest*>& quests) const {
    std::vector<int> result;
    for (const int id : ids) {
        const auto found = quests.find(id);
        // Ids that the map does not hold are left out, so the result can be shorter than ids. Two
        // ids from one chain give the same end twice.
        if (found != quests.end() && found->second) result.push_back(getCurQuestId(*found->second, quests));
    }
    return result;
}

}  // namespace qx
