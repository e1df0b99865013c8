// The maker's other apps that the app's distribution channel lists: a row for each with its download, and a panel
// with the chosen one's large icon and description. The button stands in the lobby's bottom bar.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"

#include <string>
#include <vector>

namespace qx {

class Json;

struct GuideFlowChannel {
    std::string channel;
    std::string url;
};

struct GuideFlowApp {
    static GuideFlowApp fromJson(const Json& source);

    std::string name;
    std::string icon;
    std::string maxIcon;
    std::string detail;
    bool enable = false;  // true: not out yet, shown as coming soon
    std::vector<GuideFlowChannel> channels;
};

class GuideFlowLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginGuideFlow/res/ui/guide_flow_layer.csb";
    static constexpr const char* CONFIG = "plugin/qxPluginGuideFlow/res/config/guideFlow.json";
    static constexpr const char* COMING_SOON = "敬请期待";

    GuideFlowLayer() : DialogBase(LAYOUT) {}
    void onClose() override { dismiss(); }

    // The apps that some channel of theirs names as a part of the app's channel, in the file's order.
    static std::vector<GuideFlowApp> appsFor(const std::vector<GuideFlowApp>& apps, std::string_view channel);
    // The address of the last of the app's channels that is a part of the app's channel; empty for none.
    static std::string downloadUrl(const GuideFlowApp& app, std::string_view channel);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;

    void showApp(const GuideFlowApp& app);
    void download(const GuideFlowApp& app) const;

    std::vector<GuideFlowApp> _apps;
    LayoutTemplate _row;
    bool _entered = false;
};

class GuideFlowBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    GuideFlowBtnLayer() : QxBaseNode("plugin/ui/bottom_normal_ui.csb") {}
    bool isShowBtn() override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
};

void registerGuideFlow();

}  // namespace qx
