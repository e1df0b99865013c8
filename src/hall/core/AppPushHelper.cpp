/*
 * Asks for push permission after login and keeps each user's reminder choices in push.ini in that
 * user's directory. Granted requests are remembered in memory only, so they are forgotten when the
 * program ends.
 */
#include "hall/core/AppPushHelper.h"

#include "base/Loop.h"
#include "base/Text.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "host/Config.h"
#include "host/ConfigStore.h"
#include "host/Myself.h"

namespace qx {

namespace {

constexpr std::string_view SUPPORT_CHANNELS = "|HuaWei|Oppo|";

// Opened anew on each use, so a change of user leads to the other file.
Config subscriptions() { return Config(theConfigStore->GetCurrentUserDir() + "push.ini"); }

std::string planKey(int planId) { return format("Plan.{}", planId); }

void storeSubscription(bool, const MApiOutput& output, int planId, bool subscribed) {
    // A failed request leaves the stored choice untouched.
    if (!output.succeeded()) return;
    Config store = subscriptions();
    store.SetInt(planKey(planId), subscribed);
    store.Save();
}

}  // namespace

void AppPushHelper::initHelper() {
    if (std::exchange(_initialised, true)) return;
    listen(HallEventType::EVENT_PUSH_TIMMING_PLAN, &storeSubscription);
    listen(HallEventType::EVENT_REQUEST_PUSH_POWER, [this](bool, const MApiOutput& output) {
        if (output.succeeded()) recordRequestPower(theMyself->GetId());
    });
    // The login hands the web client its credentials only after this call.
    theLoop->post(this, [this] { tryRegisterPushToken(); });
}

bool AppPushHelper::isSupportPush() const {
    // The bars force whole-name matches: "Oppo" is found, while "Opp" and an empty channel are
    // not.
    return text::contains(SUPPORT_CHANNELS, "|" + theQxAppHelper->getAppChannel() + "|");
}

bool AppPushHelper::isPushSubscribed(int planId) const { return subscriptions().GetIntDefault(planKey(planId)) != 0; }

void AppPushHelper::tryRegisterPushToken() {
    if (!hasRequestPower(theMyself->GetId()) && isSupportPush()) theMicroServiceApi->requestUserPushPower();
}

}  // namespace qx
