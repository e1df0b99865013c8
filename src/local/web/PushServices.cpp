// The push services: the device that a user's reminders go to, and the reminder plans that the user subscribed to.
// Nothing is pushed; the records are kept as a push service would keep them.
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS push_devices (user INTEGER PRIMARY KEY, device TEXT, channel INTEGER, token TEXT);
CREATE TABLE IF NOT EXISTS push_plans (user INTEGER, plan INTEGER, device TEXT, subscribed INTEGER, next_day INTEGER,
    PRIMARY KEY (user, plan)) WITHOUT ROWID;
)";

bool isYes(std::string_view text) { return text == "true" || text == "1"; }

MicroAnswer registerDevice(MicroCall& call) {
    const std::string device = call.field("device_id");
    const auto channel = text::toInt(call.field("push_channel"));
    const std::string token = call.field("push_device_token");
    if (device.empty() || !channel || token.empty() || token == "nil") return refusal(code::MALFORMED, "参数错误");
    theLedger->db().define(SCHEMA);
    theLedger->db().run("INSERT OR REPLACE INTO push_devices VALUES (?, ?, ?, ?)", call.userId, device, *channel,
                        token);
    return answer();
}

MicroAnswer subscribe(MicroCall& call) {
    const auto plan = text::toInt(call.value("planId"));
    const std::string device = call.field("device_id");
    if (!plan || device.empty()) return refusal(code::MALFORMED, "参数错误");
    theLedger->db().define(SCHEMA);
    theLedger->db().run("INSERT OR REPLACE INTO push_plans VALUES (?, ?, ?, ?, ?)", call.userId, *plan, device,
                        isYes(call.field("status")), isYes(call.field("next_day")));
    return answer(Json::object({{"plan_id", *plan}, {"status", isYes(call.field("status"))}}));
}

}  // namespace

void addPushServices(Router& router) {
    addMicro(router, "PUT", "/push/app_device", Access::User, registerDevice);
    addMicro(router, "PUT", "/push/subscriber/{planId}", Access::User, subscribe);
}

}  // namespace qx::local::web
