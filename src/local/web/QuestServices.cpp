// The quest services: one quest's state in the older form, the reward of a completed quest, and the app's update
// check, which a control command can make offer a newer version.
#include "base/Settings.h"
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/Quests.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

// Puts a package into the older form's key names. The parameters go out raw, since their meaning
// depends on the item's type, and an empty package gives an empty array.
Json olderPackage(const GivePackage& package) {
    Json items = Json::array();
    for (const GiveItem& item : package.giveItems)
        items.push(Json::object({{"PackageType", item.giveItemType},
                                 {"Param1", item.param1},
                                 {"Param2", item.param2},
                                 {"Name", item.name}}));
    return Json::object({{"PackageItem", items}});
}

Json singleQuest(FormCall& call) {
    // An id that does not parse becomes 0 and takes the same path as any other; the refusal below
    // covers whatever is not found.
    const auto quest = theQuests->find(call.userId, text::toInt(call.field({"QuestId"})).value_or(0));
    if (!quest) return formAnswer(false, "任务不存在");
    Json result = formAnswer(true);
    result.set("QuestId", quest->id);
    result.set("Status", quest->progress.status);
    result.set("EventCount", quest->progress.eventCount);
    result.set("ReqEventCount", quest->reqEventCount);
    result.set("Rewarded", quest->progress.rewarded);
    result.set("Package", olderPackage(quest->givePkg));
    return result;
}

MicroAnswer questReward(MicroCall& call) {
    const int questId = text::toInt(call.value("questId")).value_or(0);
    // Fetched before the claim so that the package is at hand for the answer. The Success branch
    // reads it without a test, so claim must succeed only for quests that find returns.
    const auto quest = theQuests->find(call.userId, questId);
    switch (theQuests->claim(call.userId, questId)) {
    case ClaimResult::Success:
        return answer(Json::object({{"quest_id", questId}, {"givepkg", givePackageJson(quest->givePkg, questId)}}));
    case ClaimResult::Unknown: return refusal(code::REFUSED, "任务不存在");
    case ClaimResult::NotComplete: return refusal(code::REFUSED, "任务还没有完成");
    case ClaimResult::AlreadyRewarded: return refusal(code::REFUSED, "奖励已经领取过了");
    case ClaimResult::NeedsVip: return refusal(code::REFUSED, "贵族才能领取该奖励");
    // Leaves the switch for the shared refusal below, where a result added later without a case of
    // its own would land as well.
    case ClaimResult::Failed: break;
    }
    return refusal(code::REFUSED, "领取失败，请稍后再试");
}

// The older claim answers with what it gave, counted by kind.
Json olderQuestReward(FormCall& call) {
    // The id is part of the route. Its presence is tested first, because at throws on a missing
    // key.
    const auto questId = text::toInt(call.request.values.count("questId") ? call.request.values.at("questId") : "");
    const auto quest = questId ? theQuests->find(call.userId, *questId) : std::nullopt;
    // The quest must be found before it is claimed, since its package is needed afterwards. Every
    // reason for failure gets the same text here, unlike in questReward.
    if (!quest || theQuests->claim(call.userId, *questId) != ClaimResult::Success) return formAnswer(false, "领取失败");
    Json result = formAnswer(true);
    Money wealth = 0, diamonds = 0, tickets = 0, active = 0;
    Json items = Json::array();
    // Amounts of one kind are added up, so two diamond entries of 10 and 5 give a DiamondCount of
    // 15. Items stay separate, with param1 as the id and param2 as the count.
    for (const GiveItem& item : quest->givePkg.giveItems) {
        switch (item.giveItemType) {
        case GIVE_ITEM_TYPE_WEALTH: wealth += item.param1; break;
        case GIVE_ITEM_TYPE_DIAMOND: diamonds += item.param1; break;
        case GIVE_ITEM_TYPE_AWDTICKET: tickets += item.param1; break;
        case GIVE_ITEM_TYPE_ACTIVE_SCORE: active += item.param1; break;
        case GIVE_ITEM_TYPE_ITEM:
            items.push(Json::object({{"ItemId", item.param1}, {"ItemCount", item.param2}}));
            break;
        // Other kinds enter no count, but the client still finds them in Package, which lists
        // every entry.
        default: break;
        }
    }
    result.set("TaskId", *questId);
    result.set("WealthCount", wealth);
    result.set("DiamondCount", diamonds);
    result.set("TicketCount", tickets);
    result.set("ActiveScore", active);
    result.set("Items", items);
    result.set("Package", olderPackage(quest->givePkg));
    return result;
}

// The older form's acceptance of a quest that waits for it, such as the update reward's.
Json acceptQuest(FormCall& call) {
    const int questId = text::toInt(call.field({"QuestId"})).value_or(0);
    // The search comes first, so accepting a quest that the user already has succeeds without a
    // second accept.
    if (!theQuests->find(call.userId, questId) && !theQuests->accept(call.userId, questId))
        return formAnswer(false, "任务不存在");
    return formAnswer(true);
}

// A newer version is offered only when the setting names one above the app's own.
HttpResponse updateCheck(WebRequest&) {
    const std::string offered = theSettings->string("web.newer_version");
    // Both keys are sent in either case; they stay empty while no version is set.
    Json result = Json::object({{"version", ""}, {"path", ""}});
    if (!offered.empty()) {
        result.set("version", offered);
        result.set("path", theSettings->string("urls.base") + "/download/dravelune-" + offered + ".apk");
    }
    return jsonAnswer(result);
}

}  // namespace

// Two older paths lead to the same reward handler. The update check is added to the router
// directly, without Access::User, and its handler uses no user.
void addQuestServices(Router& router) {
    addForm(router, "GET", "/v2/UserQuest", Access::User, singleQuest);
    addMicro(router, "PUT", "/quest/{questId}", Access::User, questReward);
    addForm(router, "POST", "/v2/QuestReward/{questId}", Access::User, olderQuestReward);
    addForm(router, "POST", "/v2/TaskReward/{questId}", Access::User, olderQuestReward);
    addForm(router, "POST", "/v2/UserQuest/Accept", Access::User, acceptQuest);
    router.add("GET", "/update/check", updateCheck);
}

}  // namespace qx::local::web
