/*
 * Reads the campaign's configuration, works out the ticket balance and sends the plug-in's
 * requests over two routes. The campaign's own requests go through send() to the micro-service,
 * while prizes and the bound number go to the older service as forms that carry the user's id and
 * session key. Only the invite information is kept between requests, and initModule drops it
 * together with the number. The other answers pass straight to the caller's callback and change
 * nothing here.
 */
#include "plugin/qxPluginInvitation/InvitationModule.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiClient.h"
#include "hall/core/QxClientLogic.h"
#include "host/Myself.h"

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

constexpr std::size_t MAX_PRIZE_SLOTS = 4;
// Significant digits, few enough to hide binary rounding: 3 * 0.1 is 0.30000000000000004 as a
// double but prints as "0.3". The g format also drops trailing zeros, so 1.0 prints as "1".
constexpr int YUAN_DIGITS = 14;
constexpr AppChannel INVITE_CHANNELS[] = {AppChannel::Vivo, AppChannel::Release, AppChannel::Oppo, AppChannel::HuaWei};

std::string formPostUrl(std::string_view path) {
    return theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN) + std::string(path);
}

QxApiForm userForm() { return QxApiForm().add("Uid", theMyself->GetId()).add("Key", theMyself->GetSessionKey()); }

QxApiForm prizeForm(int prizeTemplateId) {
    return userForm().add("PrizeTemplateId", prizeTemplateId).add("AppId", theConfigMgr->GetAppId());
}

// The first page of the prizes that invitations buy, or of those the player has taken.
QxApiForm invitationPrizePage() {
    // Both the prize list and the exchange log use this form, so a change to the filter or the
    // page size affects both.
    return userForm()
        .add("PageIndex", 1)
        .add("PageSize", 30)
        .add("AppId", theConfigMgr->GetAppId())
        .add("PrizeExchangeType", 2);
}

}  // namespace

void InvitationModule::initModule() {
    _activeCfg = GameClientLibUtil::readJsonToTable(CONFIG);
    // With the kept answer gone, the next requestInviteInfo goes to the service again.
    _outPutInviteinfo.reset();
    _mobilePhone.reset();
}

// A dialog that opens before the invitation dialog, as the bind dialog does from the pop-up queue, reads it here.
const Json& InvitationModule::config() const {
    // The member is mutable so that this const reader can fill it on first use. The reference
    // points into it and initModule replaces the content, so the getters copy their values out
    // instead of holding on to it.
    if (!_activeCfg) _activeCfg = GameClientLibUtil::readJsonToTable(CONFIG);
    return *_activeCfg;
}

std::string InvitationModule::getInviteSchemeId() const { return config()["invite_scheme_id"].asString(); }

int InvitationModule::getItemTemplatesId() const { return config()["item_templates"].asInt(); }

std::vector<int> InvitationModule::getPrizeTemplateIds() const {
    std::vector<int> ids = config()["prize_templateIds"].map([](const Json& id) { return id.asInt(); });
    // Extra ids are cut from the end: of five configured, the first four stay in order. Fewer than
    // four are returned as they are.
    if (ids.size() > MAX_PRIZE_SLOTS) ids.resize(MAX_PRIZE_SLOTS);
    return ids;
}

int InvitationModule::getInviteQuestId() const { return config()["invite_quest_id"].asInt(); }

std::string InvitationModule::getInviteDescribeText() const { return config()["invite_tip"].asString(); }

double InvitationModule::getPhoneFate() const {
    const OwnedItem* tickets = theMyself->GetItemByID(getItemTemplatesId());
    // A user without tickets may have no such item at all, which counts as 0.
    return tickets ? tickets->count * TICKET_YUAN : 0;
}

std::string InvitationModule::yuanText(double yuan) { return format("{:.{}g}", yuan, YUAN_DIGITS); }

std::optional<std::string> InvitationModule::getMobilePhone() {
    // A number known to the lobby overwrites the one given by setMobilePhone, and stays here until
    // it is replaced or reset. Empty strings are not stored by either way, so a result with a
    // value is a real entry.
    if (const auto& known = QxClientLogic::account().mobilePhone; known && !known->empty()) _mobilePhone = *known;
    return _mobilePhone;
}

void InvitationModule::setMobilePhone(std::string number) {
    if (number.empty())
        _mobilePhone.reset();
    else
        _mobilePhone = std::move(number);
}

// The values go into the query for a Get and into the body for other methods; the conditional
// picks which of the two members is assigned. The action is passed on only by requests that need
// one.
void InvitationModule::send(MApiMethod method, std::string_view path, Json values, MApiCallback callback,
                            std::optional<std::string> action) {
    MApiOptions options;
    (method == MApiMethod::Get ? options.queries : options.bodies) = std::move(values);
    options.action = std::move(action);
    options.version = MAPI_VERSION;
    theMicroServiceApi->sendUrl(method, theMicroServiceApi->getApiDomain() + std::string(path), std::move(callback),
                                std::move(options));
}

bool InvitationModule::isShowInvite() {
    return std::ranges::any_of(INVITE_CHANNELS,
                               [](AppChannel channel) { return theQxAppHelper->isAppChannel(channel); });
}

void InvitationModule::requestInviteLog(MApiCallback callback) {
    send(MApiMethod::Get, "/activity/invite/log", Json::object({{"invite_scheme_id", getInviteSchemeId()}}),
         std::move(callback));
}

void InvitationModule::requestInviteAward(std::optional<int> level, MApiCallback callback) {
    // The level travels as text: 3 becomes "3", and no level becomes "0".
    send(MApiMethod::Post, "/activity/invite/award",
         Json::object({{"level", std::to_string(level.value_or(0))}, {"invite_scheme_id", getInviteSchemeId()}}),
         std::move(callback));
}

void InvitationModule::requestInviteInfo(MApiCallback callback) {
    if (_outPutInviteinfo) {
        // A copy, because the callback may lead to initModule, which would destroy the kept answer
        // while it is being read. On this path the callback runs before the method returns, so the
        // caller must be ready for it.
        const MApiOutput kept = *_outPutInviteinfo;
        return callback(true, kept);
    }
    send(MApiMethod::Get, "/activity/invite/user/info", Json::object({{"invite_scheme_id", getInviteSchemeId()}}),
         {this, [this, callback](bool ok, const MApiOutput& output) {
              // "Not joined" is not kept, since the dialog joins right after it and the answer
              // would then be out of date; the next request fetches the new state. Keeping comes
              // before the callback, so a request made from inside it already finds the answer.
              if (ok && output.code != REQUEST_JOIN_INVITE_NOT) _outPutInviteinfo = output;
              callback(ok, output);
          }});
}

void InvitationModule::requestInviteJoin(MApiCallback callback) {
    send(MApiMethod::Post, "/activity/invite/join", Json::object({{"invite_scheme_id", getInviteSchemeId()}}),
         std::move(callback));
}

void InvitationModule::requestInviteBind(const std::string& shareCode, MApiCallback callback) {
    send(MApiMethod::Post, "/activity/invite/bind",
         Json::object({{"invite_scheme_id", getInviteSchemeId()}, {"share_code", shareCode}}), std::move(callback));
}

void InvitationModule::requestInviteBindCheck(MApiCallback callback) {
    // The path is the same as for a real bind; only the action "check" tells the two apart, so it
    // must not be dropped.
    send(MApiMethod::Post, "/activity/invite/bind", Json::object(), std::move(callback), "check");
}

void InvitationModule::requestPrizeTemplateList(QxApiCallback callback) {
    // The requests sent with getDataFromUrl carry the form in the address, hence the "?" that ends
    // their paths; those sent with postDataFromUrl pass it separately, after the callback.
    const QxApiForm form = invitationPrizePage();
    theQxApiClient->getDataFromUrl(formPostUrl("/v2/Prize/PrizeTemplateList?") + form.text(), std::move(callback));
}

void InvitationModule::requestPrizeTemplateDetail(int prizeTemplateId, QxApiCallback callback) {
    theQxApiClient->postDataFromUrl(formPostUrl("/v2/Prize/PrizeTemplateDetail"), std::move(callback),
                                    prizeForm(prizeTemplateId).text());
}

void InvitationModule::requestItemExchangePrize(int prizeTemplateId, QxApiCallback callback) {
    theQxApiClient->postDataFromUrl(formPostUrl("/v2/Prize/ItemExchangePrize"), std::move(callback),
                                    prizeForm(prizeTemplateId).text());
}

void InvitationModule::requestGetBindMobile(QxApiCallback callback) {
    // The number is only handed to the callback; getMobilePhone does not know it until
    // setMobilePhone is called.
    const QxApiForm form = userForm().add("AppId", theConfigMgr->GetAppId());
    theQxApiClient->getDataFromUrl(formPostUrl("/v2/User/UserBindMobile?") + form.text(), std::move(callback));
}

void InvitationModule::requestAwardRecord(QxApiCallback callback) {
    const QxApiForm form = invitationPrizePage();
    theQxApiClient->getDataFromUrl(formPostUrl("/v2/Prize/PrizeExchangeLogList?") + form.text(), std::move(callback));
}

}  // namespace qx
