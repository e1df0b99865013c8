/*
 * Keeps the state of the digit sign-in and talks to its service. Each request stores a successful
 * answer in the login's state and then calls back, so callers read the result through the getters.
 * The current day is not stored but derived from the length of the digit text and today's draw
 * count. initModule has to run first, since the ids, the end time and the prize come from its
 * config.
 */
#include "plugin/qxPluginDigitalSignIn/DigitalSignInModule.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Amount.h"
#include "host/Myself.h"

namespace qx {

namespace {

bool succeeded(bool ok, const MApiOutput& output) { return ok && output.success; }

// "2027/06/30 23:59:59", the minute and the second optional.
std::optional<UnixTime> localTime(std::string_view text) {
    const auto halves = text::split(text, " ");
    const auto date = text::split(halves.empty() ? std::string() : halves[0], "/");
    if (date.size() != 3) return std::nullopt;
    const auto clock = halves.size() > 1 ? text::split(halves[1], ":") : std::vector<std::string>{};
    // Missing or unreadable clock parts count as 0, so "2027/06/30" alone means the start of that
    // day. A missing date part gives no time at all.
    const auto part = [&clock](std::size_t i) { return i < clock.size() ? text::toInt(clock[i]).value_or(0) : 0; };
    const auto year = text::toInt(date[0]), month = text::toInt(date[1]), day = text::toInt(date[2]);
    if (!year || !month || !day) return std::nullopt;
    return toUnixTime(
        {.year = *year, .month = *month, .day = *day, .hour = part(0), .minute = part(1), .second = part(2)});
}

}  // namespace

void DigitalSignInModule::initModule() {
    if (std::exchange(_initialised, true)) return;
    configure(GameClientLibUtil::readJsonToTable(std::string(RES) + "config/config.json"));
}

DigitalSignInState& DigitalSignInModule::state() const { return theHallDataMgr->perLogin<DigitalSignInState>(); }

// Closed without an itemId, the item or a readable end time, as an unreadable one becomes 0 and
// lies before now. An item with count 0 still counts as held while its expiry lies ahead.
bool DigitalSignInModule::isInActiveTime() const {
    if (!_cfg.has("itemId")) return false;
    const OwnedItem* item = theMyself->GetItemByID(_cfg["itemId"].asInt());
    if (!item) return false;
    const UnixTime now = theClock->now();
    const bool held = item->count != 0 || (item->timeExpired != 0 && item->timeExpired > now);
    return held && getEndTime() > now;
}

UnixTime DigitalSignInModule::getEndTime() const { return localTime(_cfg["endTime"].asString()).value_or(0); }

std::string DigitalSignInModule::path(std::string_view tail) const {
    return format("{}/activity/digitSlot/{}{}", theMicroServiceApi->getApiDomain(), _cfg["signInId"].asInt(), tail);
}

void DigitalSignInModule::requestSignInInfo(Answer callback) {
    theMicroServiceApi->sendUrl(MApiMethod::Get, path("/userdigitslot"),
                                {this, [this, callback](bool ok, const MApiOutput& output) {
                                     // Stored before the callback, which reads the new state; a
                                     // failed answer leaves the old state as it was.
                                     if (succeeded(ok, output)) takeStatus(output.data);
                                     callback(ok, output);
                                 }});
}

void DigitalSignInModule::takeStatus(const Json& data) {
    DigitalSignInState& record = state();
    record._wholeRewarded = data["whole_rewarded"].asBool();
    record._scoreNumber = data["score_result"].asString();
    record._dailyFreeopporTunities = data["dailyfreeopportunities"].asInt(1);
    record._dailyDrawtimes = data["drawtimes"].asInt();
    // The number is peeled from its right end, where the first day's digit stands: "352" fills the
    // slots with 2, 5, 3, 0, 0. Days are counted by the text's length and not by the number, so a
    // drawn 0 at the left, as in "052", still counts.
    auto number = std::max<Money>(amountOfText(*record._scoreNumber), 0);
    for (int& slot : record._slotNumberArr) {
        slot = static_cast<int>(number % 10);
        number /= 10;
    }
}

void DigitalSignInModule::requestSignIn(int slot, Answer callback) {
    MApiOptions options;
    options.contentType = "application/x-www-form-urlencoded";
    theMicroServiceApi->sendUrl(MApiMethod::Put, path(format("/slotindex/{}/turn", slot)),
                                {this,
                                 [this, slot, callback](bool ok, const MApiOutput& output) {
                                     if (succeeded(ok, output)) takeDraw(slot, output.data);
                                     callback(ok, output);
                                 }},
                                std::move(options));
}

// Applies one draw without asking for the status again. The new digit goes to the left: "52" and a
// drawn "3" give "352", so getSignInDay becomes 3. getCurrentDay was 2 + 1 before the draw and,
// with the draw count now above 0, stays 3.
void DigitalSignInModule::takeDraw(int slot, const Json& data) {
    DigitalSignInState& record = state();
    record._dailyDrawtimes = data["drawtimes"].asInt();
    const std::string digit = data["score_result"].asString();
    record._scoreNumber = digit + record._scoreNumber.value_or("");
    if (slot >= 1 && slot <= SLOT_COUNT)
        record._slotNumberArr[static_cast<std::size_t>(slot - 1)] = text::toInt(digit).value_or(0);
    record._signRewards = GivePkgItem::listFromJson(data["givepkg"]["givepkg_items"]);
}

void DigitalSignInModule::requestFinalRewards(Answer callback) {
    MApiOptions options;
    options.bodies = Json::object({{"aristocrat_scheme_id", ""}});
    theMicroServiceApi->sendUrl(MApiMethod::Put, path("/reward"),
                                {this,
                                 [this, callback](bool ok, const MApiOutput& output) {
                                     if (succeeded(ok, output)) state()._finalWealth = amountOf(output.data["wealth"]);
                                     callback(ok, output);
                                 }},
                                std::move(options));
}

int DigitalSignInModule::getSignInDay() const { return static_cast<int>(state()._scoreNumber.value_or("").size()); }

// Marks the claim in two places: in the user's config, saved at once, and in the login's state, so
// that hasReceiveFinalReward is right without a new status request.
void DigitalSignInModule::recordFinishedSignin() {
    Config& config = theConfigMgr->getUserCfg(true);
    config.SetInt(FINISHED_KEY, 1);
    config.Save();
    state()._wholeRewarded = true;
}

int DigitalSignInModule::getSignInNumberByIdx(int slot) const {
    return slot >= 1 && slot <= SLOT_COUNT ? state()._slotNumberArr[static_cast<std::size_t>(slot - 1)] : 0;
}

// Covers the latest draw, since takeDraw replaces the list; other kinds of item are passed over.
std::int64_t DigitalSignInModule::getSignInRewards() const {
    std::int64_t wealth = 0;
    for (const GivePkgItem& item : state()._signRewards)
        if (item.give_item_type == GIVE_ITEM_TYPE_WEALTH) wealth += item.give_item_param1;
    return wealth;
}

const std::string& DigitalSignInModule::scoreText() const {
    // Static, because a reference is returned and must outlive the call when no answer has come
    // yet.
    static const std::string none;
    const auto& score = state()._scoreNumber;
    return score ? *score : none;
}

DigitalPrize DigitalSignInModule::getPrizeInfo() const {
    const Json& prize = _cfg["prize"];
    return {prize["prizeTemplateId"].asInt(), prize["ticketCount"].asInt(), prize["name"].asString(),
            prize["img"].asString()};
}

}  // namespace qx
