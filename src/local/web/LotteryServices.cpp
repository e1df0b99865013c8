// The prize wheels' four services: each wheel's fee, the user's chances on a list of wheels, the winners' list and
// the draw, which pays in one transaction of the ledger.
#include "base/Text.h"
#include "local/Lotteries.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

// Takes a comma-separated list. Unreadable and unknown ids are dropped without an error, while
// order and duplicates are kept: "12, x, 12" gives wheel 12 twice if it exists.
std::vector<const Wheel*> wheelsOf(const std::string& ids) {
    std::vector<const Wheel*> wheels;
    for (const std::string& id : text::split(ids, ","))
        if (const auto number = text::toInt(text::trim(id)))
            if (const Wheel* wheel = theLotteries->wheel(*number)) wheels.push_back(wheel);
    return wheels;
}

// The answer can be shorter than the list asked for, so entries have to be matched by lottery_id
// and not by position.
MicroAnswer fees(MicroCall& call) {
    Json list = Json::array();
    for (const Wheel* wheel : wheelsOf(call.query("ids")))
        list.push(Json::object({{"lottery_id", wheel->id}, {"fee_value", wheel->fee}, {"fee_type", wheel->feeType}}));
    return answer(list);
}

// Reads its list from lottery_ids, whereas the fees are asked with ids.
MicroAnswer opportunities(MicroCall& call) {
    Json list = Json::array();
    for (const Wheel* wheel : wheelsOf(call.query("lottery_ids")))
        list.push(Json::object(
            {{"lottery_id", wheel->id}, {"opportunities", theLotteries->chances(call.userId, *wheel)}}));
    return answer(list);
}

MicroAnswer results(MicroCall& call) {
    // An unreadable id is looked up as 0. When no wheel is found, the whole call passes on to the
    // month lottery, which shares this route; the draw does the same.
    const Wheel* wheel = theLotteries->wheel(text::toInt(call.query("lottery_id")).value_or(0));
    if (!wheel) return monthLotteryRecords(call);
    Json list = Json::array();
    for (const WheelWin& win : theLotteries->wins(*wheel))
        list.push(Json::object({{"nick_name", win.nickname}, {"item_name", win.prize}}));
    return answer(list);
}

MicroAnswer draw(MicroCall& call) {
    const Wheel* wheel = theLotteries->wheel(text::toInt(call.value("lotteryId")).value_or(0));
    if (!wheel) return monthLotteryDraw(call);
    // Filled by the draw. Its prize pointer is read only after Done, so the refusal has to stay
    // ahead of the dereference.
    WheelDraw drawn;
    const DrawResult result = theLotteries->draw(call.userId, *wheel, drawn);
    if (result != DrawResult::Done) return refusal(code::REFUSED, Lotteries::refusalText(result));
    const WheelPrize& prize = *drawn.prize;
    // The wheel's miss is itself a prize with an item, and is reported as item_id 0. The chances
    // left come from the draw's own result, so they need no second query.
    return answer(Json::object({{"lottery_id", wheel->id},
                                {"item_id", prize.item == wheel->missItem ? 0 : prize.item},
                                {"opportunities", drawn.chancesLeft},
                                {"givepkg_items", givePackageJson(prize.gives, 0)["givepkg_items"]}}));
}

}  // namespace

void addLotteryServices(Router& router) {
    addMicro(router, "GET", "/activity/lottery", Access::User, fees);
    addMicro(router, "GET", "/activity/lottery/opportunities", Access::User, opportunities);
    addMicro(router, "GET", "/activity/lottery/results", Access::User, results);
    // The only POST among the four, so the pattern cannot swallow the fixed paths "opportunities"
    // and "results", which are GET.
    addMicro(router, "POST", "/activity/lottery/{lotteryId}", Access::User, draw);
}

}  // namespace qx::local::web
