/*
 * Carries a user's push choice for one plan to the service and keeps a flag, in the user's or the
 * plug-in's config, that a choice has been made. sendChoice ties the parts together.
 */
#include "plugin/signin/SignInReminder.h"

#include "hall/config/ConfigMgr.h"
#include "hall/core/AppPushHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "host/Config.h"

namespace qx {

Config& SignInReminder::store() const {
    return _store == Store::User ? theConfigMgr->getUserCfg(true) : theConfigMgr->getUserPluginCfg(true);
}

bool SignInReminder::isSupportPush() const { return theAppPushHelper && theAppPushHelper->isSupportPush(); }

bool SignInReminder::isPushSubscribed() const { return isSupportPush() && theAppPushHelper->isPushSubscribed(_planId); }

bool SignInReminder::isFristOpen() const { return !store().GetBoolDefault(_firstSubscribedKey); }

void SignInReminder::recordFirstSubscribe() const {
    Config& config = store();
    config.SetBool(_firstSubscribedKey, true);
    config.Save();
}

void SignInReminder::subscribePush(bool subscribed) const { theMicroServiceApi->requestGetPush(subscribed, _planId); }

// A changed choice is sent, an unchanged yes is sent again, and an unchanged no sends nothing.
// Without push support it returns before the flag is set, so isFristOpen keeps its answer.
void SignInReminder::sendChoice(bool choice) const {
    if (!isSupportPush()) return;
    const bool subscribed = isPushSubscribed();
    if (subscribed != choice)
        subscribePush(choice);
    else if (subscribed)
        subscribePush(true);
    recordFirstSubscribe();
}

}  // namespace qx
