/*
 * Builds the channel's plug-ins once, in the ChannelSdk constructor, and owns them until it is
 * destroyed. One that is left out stays a null pointer, or is absent from the payment list, so
 * callers must test what a getter gives them.
 */
#include "host/channel/ChannelSdk.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "host/ConfigStore.h"
#include "host/channel/AdsPlugin.h"
#include "host/channel/AnalyticsMgr.h"
#include "host/channel/ChannelSheet.h"
#include "host/channel/PayPlugin.h"
#include "host/channel/SharePlugin.h"
#include "host/channel/UserPlugin.h"

namespace qx {

std::optional<int> forcedResult(std::string_view setting) { return text::toInt(theSettings->string(setting)); }

std::string PushPlugin::getToken() const { return theSettings->string("plugins.push_token"); }

void ServicePlugin::start() {
    ChannelSheet::show(
        {.title = "模拟渠道客服", .headline = "渠道客服", .detail = "这里是渠道自带的客服页面", .confirm = "好的"},
        {this, [](bool) {}});
}

ChannelSdk::ChannelSdk() : _analytics(theAnalyticsMgr) {
    if (theConfigStore->GetPlatform() == Platform::Windows) return;

    if (auto name = theSettings->string("plugins.user"); !name.empty())
        _user = std::make_unique<UserPlugin>(name, theSettings->flag("plugins.user_is_third_login"));
    // Each name in the list makes its own payment plug-in, in the order written: "a, b" gives "a"
    // and "b", the blank trimmed off.
    for (const auto& name : text::split(theSettings->string("plugins.pay"), ","))
        _pay.push_back(std::make_unique<PayPlugin>(std::string(text::trim(name))));
    if (theSettings->flag("plugins.share")) _share = std::make_unique<SharePlugin>();
    if (theSettings->flag("plugins.ads")) _ads = std::make_unique<AdsPlugin>();
    if (theSettings->flag("plugins.push")) _push = std::make_unique<PushPlugin>();
    if (theSettings->flag("plugins.service")) _service = std::make_unique<ServicePlugin>();
}

// Defaulted here, where the plug-in classes are complete: the header only declares them, and
// unique_ptr cannot delete an incomplete type.
ChannelSdk::~ChannelSdk() = default;

std::vector<PayPlugin*> ChannelSdk::getIAPPlugins() const {
    std::vector<PayPlugin*> plugins;
    for (const auto& plugin : _pay) plugins.push_back(plugin.get());
    return plugins;
}

}  // namespace qx
