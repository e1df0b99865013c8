/*
 * Turns the wheels' data files and the server's answers into plain structs, and keeps what is
 * shared between calls in one per-run record. Prize results and fees are looked up there first: a
 * hit is sent out as an event on the spot, while a miss goes to the server, whose data is then
 * stored for the next request. Chances take another path: the kept answer is dropped and they are
 * asked for again, for the normal and surprised wheels together.
 */
#include "plugin/qxPluginNewLottery/NewLotteryModule.h"

#include "base/Text.h"
#include "engine/FileUtils.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/GameClientLibFiles.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

// Keeps an absent id apart from the id 0: null gives no value.
std::optional<int> number(const Json& value) {
    if (value.isNull()) return std::nullopt;
    return value.toInt();
}

// Both kinds of answer share one map, so the prefix keeps them apart: lottery 7 has
// "DrawResults-7" and "FeeType-7".
std::string drawResultsKey(int lotteryId) { return "DrawResults-" + std::to_string(lotteryId); }
std::string feeTypeKey(int lotteryId) { return "FeeType-" + std::to_string(lotteryId); }

// The pointer leads into the map itself. Adding other keys leaves it good, but the clear in
// initModule ends it, so use it at once or copy the answer.
const MApiOutput* cached(std::string_view key) {
    const auto& cache = theHallDataMgr->perRun<NewLotteryRecord>()._responseCache;
    const auto found = cache.find(key);
    return found == cache.end() ? nullptr : &found->second;
}

// The request callbacks receive the data alone, so the envelope is rebuilt here for a later replay
// to pass on.
MApiOutput succeeded(const Json& data) {
    return {.code = MApiOutput::CODE_OK, .msg = "success", .data = data, .success = true};
}

// A copy, since the listener stores the answer again under the same key.
void replay(const MApiEvent& event, MApiOutput answer) { theHallEventMgr->sendUiHandler(event, true, answer); }

}  // namespace

LotteryPrizeEntry LotteryPrizeEntry::fromJson(const Json& source) {
    return {.LotteryItemId = number(source["LotteryItemId"]),
            .SortId = number(source["SortId"]),
            .ItemId = number(source["ItemId"]),
            .ItemName = source["ItemName"].asString(),
            .ItemCount = source["ItemCount"].asInt64(),
            .ImagePath = source["ImagePath"].asString(),
            .ItemType = source["ItemType"].asInt()};
}

LotteryWheelConfig LotteryWheelConfig::fromJson(const Json& source) {
    return {.LotteryId = number(source["LotteryId"]),
            .LotteryItems = source["LotteryItems"].map(LotteryPrizeEntry::fromJson),
            .MaxCount = source["MaxCount"].asInt(),
            .NotHitItem = number(source["NotHitItem"]),
            .CostImg = source["CostImg"].asString(),
            .RightTopBtnImg = source["RightTopBtnImg"].asString(),
            .TitleImg = source["TitleImg"].asString()};
}

std::vector<LotteryPrizeEntry> LotteryWheelConfig::inSlotOrder() const {
    std::vector<LotteryPrizeEntry> slots = LotteryItems;
    // The first entry chooses the key for the whole list, so that ids and sort numbers are not
    // compared with each other.
    const bool bySort = !slots.empty() && slots.front().SortId.has_value();
    const auto key = [bySort](const LotteryPrizeEntry& entry) {
        // An entry without the chosen key counts as 0 and so comes before those with positive
        // keys.
        return (bySort ? entry.SortId : entry.ItemId).value_or(0);
    };
    // Entries with equal keys keep the order of the data file.
    std::ranges::stable_sort(slots, {}, key);
    // Cutting after the sort drops the highest keys: of 12 entries the last two go. A shorter list
    // is not filled up.
    if (slots.size() > SLOTS) slots.resize(SLOTS);
    return slots;
}

std::optional<LotteryDrawResult> LotteryDrawResult::fromJson(const Json& data) {
    // Null or a list gives no result at all, which differs from an object whose item_id is 0.
    if (!data.isObject()) return std::nullopt;
    const Json& items = data["givepkg_items"];
    return LotteryDrawResult{.item_id = data["item_id"].asInt(),
                             .opportunities = data.has("opportunities")
                                                  ? std::optional(data["opportunities"].asInt64())
                                                  : std::nullopt,
                             .givepkg_items = GivePkgItem::listFromJson(items),
                             .firstItemHasParam2 = items[0].has("give_item_param2"),
                             .lottery_id = data["lottery_id"].asInt()};
}

std::vector<LotteryFeeInfo> lotteryFees(const Json& data) {
    return data.map([](const Json& entry) {
        return LotteryFeeInfo{entry["lottery_id"].asInt(), entry["fee_value"].asInt64(), entry["fee_type"].asInt()};
    });
}

// A missing "opportunities" stays empty instead of becoming 0, so an unknown number does not read
// as none left.
std::vector<LotteryChance> lotteryChances(const Json& data) {
    return data.map([](const Json& entry) {
        return LotteryChance{entry["lottery_id"].asInt(), entry.has("opportunities")
                                                              ? std::optional(entry["opportunities"].asInt64())
                                                              : std::nullopt};
    });
}

std::vector<LotteryWinRecord> lotteryWins(const Json& data) {
    return data.map([](const Json& entry) {
        return LotteryWinRecord{entry["nick_name"].asString(), entry["item_name"].asString()};
    });
}

NewLotteryRecord& NewLotteryModule::record() { return theHallDataMgr->perRun<NewLotteryRecord>(); }

// Only the keyed answers go; the ids, the last kind and the chances in the record stay.
void NewLotteryModule::initModule() { record()._responseCache.clear(); }

std::optional<LotteryType> NewLotteryModule::getLastLotteryType() { return record()._lastLotteryType; }

void NewLotteryModule::saveLastLotteryType(LotteryType type) { record()._lastLotteryType = type; }

const std::vector<int>& NewLotteryModule::getAllLotteryIds() {
    auto& ids = record()._lotteryIds;
    // An empty list counts as not loaded, so the files are tried again on the next call until one
    // yields an id.
    if (ids && !ids->empty()) return *ids;
    ids.emplace();
    if (const auto normal = number(theConfigMgr->getLotteryJson()["LotteryId"])) ids->push_back(*normal);
    // This wheel's file is optional; without it the list holds the normal wheel's id at most.
    if (theFileUtils->isFileExist(SURPRISED_FILE))
        if (const auto surprised = number(GameClientLibFiles::readJsonToTable(SURPRISED_FILE)["LotteryId"]))
            ids->push_back(*surprised);
    return *ids;
}

LotteryWheelConfig NewLotteryModule::loadWheel(LotteryType type) {
    switch (type) {
    case LotteryType::Normal: return LotteryWheelConfig::fromJson(theConfigMgr->getLotteryJson());
    case LotteryType::Collection: return LotteryWheelConfig::fromJson(theConfigMgr->getCollectionLotteryJson());
    // The surprised kind falls through to the return after the switch, which reads its file anew
    // on each call.
    case LotteryType::Surprised: break;
    }
    return LotteryWheelConfig::fromJson(GameClientLibFiles::readJsonToTable(SURPRISED_FILE));
}

void NewLotteryModule::requestLotteryInfo(LotteryType type, std::optional<int> lotteryId) {
    // With no id there is nothing to look up, and only the chances are asked for.
    if (lotteryId) {
        requestLotteryDrawResults(*lotteryId);
        requestLotteryFeeType(*lotteryId);
    }
    requestUserLoginInfo(type);
}

void NewLotteryModule::requestLotteryDrawResults(int lotteryId) {
    if (const MApiOutput* copy = getDrawResultsCache(lotteryId)) return replay(EVENT_LOTTERY_DRAW_RESULT, *copy);
    // The callback holds just the id, not a dialog, so it does not depend on one being open when
    // the answer comes.
    theMicroServiceApi->requestLotteryResults(
        lotteryId, [lotteryId](const Json& data) { setDrawResultsCache(lotteryId, succeeded(data)); });
}

void NewLotteryModule::requestLotteryFeeType(int lotteryId) {
    if (const MApiOutput* copy = getFeeTypeCache(lotteryId)) return replay(EVENT_LOTTERY_INFO, *copy);
    // The call takes a list, but one id is sent at a time so that each answer fits under one
    // lottery's key.
    theMicroServiceApi->requestLotteryInfo(
        {lotteryId}, [lotteryId](const Json& data) { setFeeTypeCache(lotteryId, succeeded(data)); });
}

// Both capped wheels' chances come in one answer, whichever of the two is shown.
void NewLotteryModule::requestUserLoginInfo(LotteryType type) {
    if (type == LotteryType::Collection) return;
    // Dropped before asking, so that the old chances are not taken for the new ones while the
    // answer is under way. With no ids it stays empty and nothing is sent.
    record()._userLoginInfo.reset();
    const auto& ids = getAllLotteryIds();
    if (!ids.empty()) theMicroServiceApi->requestLotteryOpportunities(ids);
}

void NewLotteryModule::setDrawResultsCache(int lotteryId, const MApiOutput& answer) {
    // Overwrites an earlier copy under the same key, which a plain insert would leave in place.
    record()._responseCache.insert_or_assign(drawResultsKey(lotteryId), answer);
}

const MApiOutput* NewLotteryModule::getDrawResultsCache(int lotteryId) { return cached(drawResultsKey(lotteryId)); }

void NewLotteryModule::setFeeTypeCache(int lotteryId, const MApiOutput& answer) {
    record()._responseCache.insert_or_assign(feeTypeKey(lotteryId), answer);
}

const MApiOutput* NewLotteryModule::getFeeTypeCache(int lotteryId) { return cached(feeTypeKey(lotteryId)); }

// Needs no key, because one answer covers both wheels.
void NewLotteryModule::setUserLoginInfoCache(const MApiOutput& answer) { record()._userLoginInfo = answer; }

}  // namespace qx
