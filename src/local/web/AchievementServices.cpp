// The older form-post services of achievements: the list with each one's finished steps, the steps of one, the
// point boxes, the user's points, and the opening of a box.
#include "base/Text.h"
#include "local/Achievements.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

// The `{appId}` part belongs to each path here, though no handler in this group reads it.
constexpr const char* ROOT = "/v2/achievement/app/{appId}/";
constexpr const char* DATE = "%Y-%m-%d";

std::string pathOf(std::string_view rest) { return std::string(ROOT) + std::string(rest); }

// Reads a numbered part of the path. A missing or non-numeric part comes out as 0, which then goes
// on to `find` or `open` like any other id, so the handlers need no separate branch for bad input.
int pathNumber(const FormCall& call, const char* name) {
    const auto found = call.request.values.find(name);
    return found == call.request.values.end() ? 0 : text::toInt(found->second).value_or(0);
}

// In the numbering of the lobby's reward pictures.
int boxType(GiveItemType type) {
    // The numbers are a fixed contract with the pictures and leave gaps at 3 and 5, so they can't
    // be replaced by the enum's own values. A type without a picture goes out as -1, and the item
    // still appears in the package.
    switch (type) {
    case GIVE_ITEM_TYPE_WEALTH: return 0;
    case GIVE_ITEM_TYPE_ITEM: return 1;
    case GIVE_ITEM_TYPE_AWDTICKET: return 2;
    case GIVE_ITEM_TYPE_DIAMOND: return 4;
    case GIVE_ITEM_TYPE_PRIZE: return 6;
    default: return -1;
    }
}

Json packageJson(const GivePackage& package) {
    Json items = Json::array();
    for (const GiveItem& item : package.giveItems) {
        // The meaning of `param1` depends on `param2`. With param1 = 12 and param2 = 3 the item is
        // id 12, three times; with param1 = 500 and param2 = 0 there is no id and 500 is the
        // amount.
        const bool counted = item.param2 > 0;
        items.push(Json::object({{"Type", boxType(item.giveItemType)},
                                 {"Id", counted ? item.param1 : 0},
                                 {"Name", item.name},
                                 {"Count", counted ? item.param2 : item.param1}}));
    }
    return Json::object({{"PackageItems", items}});
}

Json achievementJson(UserId userId, const Achievement& achievement, int sort) {
    // The states run parallel to `achievement.steps`: index i means the same step in both, so
    // there must not be more states than steps.
    const std::vector<StepState> states = theAchievements->look(userId, achievement);
    Json children = Json::array();
    Json finished = Json::array();
    UnixTime last = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
        children.push(achievement.steps[i].id);
        // `doneTime` is empty while a step is unfinished; only finished steps count towards the
        // latest date.
        if (!states[i].doneTime) continue;
        finished.push(achievement.steps[i].id);
        last = std::max(last, *states[i].doneTime);
    }
    // An achievement without steps would otherwise count as done, since 0 == 0. With two of three
    // steps finished, Status stays 0 and ReceivedTime stays empty, although `last` already holds a
    // time.
    const bool done = !states.empty() && finished.size() == states.size();
    return Json::object({{"Id", achievement.id},
                         {"Name", achievement.name},
                         {"Status", done ? 1 : 0},
                         {"Sort", sort},
                         {"ChildAchievementIds", children},
                         {"UserFinishedChildIds", finished},
                         {"ReceivedTime", done ? formatTime(last, DATE) : std::string()}});
}

Json list(FormCall& call) {
    Json achievements = Json::array();
    // Incremented before use, so the first achievement gets 1 and the order is that of `all()`.
    int sort = 0;
    for (const Achievement& achievement : theAchievements->all())
        achievements.push(achievementJson(call.userId, achievement, ++sort));
    Json result = formAnswer(true);
    result.set("Achievements", achievements);
    return result;
}

Json steps(FormCall& call) {
    const Achievement* achievement = theAchievements->find(pathNumber(call, "achievementId"));
    if (!achievement) return formAnswer(false, "没有这项成就");
    const std::vector<StepState> states = theAchievements->look(call.userId, *achievement);
    Json rows = Json::array();
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AchievementStep& step = achievement->steps[i];
        // The sentence is shared by all steps of the achievement; its `{}` takes the count of this
        // step. Progress is capped for display: 37 towards a step of 10 shows as 10 of 10.
        const Json condition =
            Json::object({{"Content", text::replaceAll(achievement->text, "{}", std::to_string(step.count))},
                          {"CurrentCount", std::min(states[i].progress, step.count)},
                          {"RequireCount", step.count}});
        // Status follows the recorded finishing time, not the two counts above.
        rows.push(Json::object({{"Id", step.id},
                                {"Name", step.name},
                                {"Status", states[i].doneTime ? 1 : 0},
                                {"Sort", static_cast<int>(i) + 1},
                                {"Events", Json::array({condition})},
                                {"Package", packageJson(step.gives)}}));
    }
    Json result = formAnswer(true);
    result.set("Achievements", rows);
    return result;
}

// Tells which boxes this user has opened and what each costs, but not whether the points suffice;
// the user's points come from the separate `point` path.
Json boxes(FormCall& call) {
    Json rows = Json::array();
    for (const PointBox& box : theAchievements->boxes())
        rows.push(Json::object({{"Id", box.id},
                                {"ReqPoint", box.point},
                                {"IsOpened", theAchievements->isOpened(call.userId, box.id)},
                                {"Package", packageJson(box.gives)}}));
    Json result = formAnswer(true);
    result.set("Rewards", rows);
    return result;
}

Json openBox(FormCall& call) {
    const int boxId = pathNumber(call, "boxId");
    // `open` decides and claims in one call, so nothing is tested beforehand here; each outcome
    // only needs its message.
    switch (theAchievements->open(call.userId, boxId)) {
    case BoxClaim::Opened: {
        Json result = formAnswer(true, "领取成功");
        // The claim returns no contents, so the box is looked up again by its id to show what was
        // given.
        for (const PointBox& box : theAchievements->boxes())
            if (box.id == boxId) result.set("Package", packageJson(box.gives));
        return result;
    }
    case BoxClaim::Unknown: return formAnswer(false, "没有这个宝箱");
    case BoxClaim::AlreadyOpened: return formAnswer(false, "宝箱已经开启过了");
    case BoxClaim::TooFewPoints: return formAnswer(false, "成就点数不足");
    // Leaves the switch for the general failure answer below, which also ends the function for a
    // value that no case names.
    case BoxClaim::Failed: break;
    }
    return formAnswer(false, "领取失败，请稍后再试");
}

}  // namespace

// The names in braces must match those given to `pathNumber`. A misspelt one still compiles, but
// reads as 0 on each call.
void addAchievementServices(Router& router) {
    addForm(router, "GET", pathOf("list"), Access::User, list);
    addForm(router, "GET", pathOf("subitems/{achievementId}"), Access::User, steps);
    addForm(router, "GET", pathOf("rewardList"), Access::User, boxes);
    addForm(router, "GET", pathOf("point"), Access::User, [](FormCall& call) {
        Json result = formAnswer(true);
        result.set("Point", theAchievements->points(call.userId));
        return result;
    });
    addForm(router, "POST", pathOf("reward/{boxId}"), Access::User, openBox);
}

}  // namespace qx::local::web
