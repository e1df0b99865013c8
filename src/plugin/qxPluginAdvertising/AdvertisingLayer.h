// Rewarded adverts for a ladder of the day's quests: each advert watched to the end moves the user one step up and
// pays that step's reward; the bar shows how far he has come, the balls the big rewards, and the count what is left.
#pragma once

#include "base/Json.h"
#include "hall/config/PopItem.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "host/channel/AdsPlugin.h"

#include <map>
#include <optional>

namespace qx {

struct PlazaQuest;

class AdvertisingLayer : public DialogBase, public EnterNamed {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginAdvertising/res/ui/advertising_ui.csb";
    static constexpr PopEvent POP_UP_EVENT = PopEvent::Advertising;
    static constexpr const char* NO_CHANCE_LEFT = "您今日看视频领奖次数已满，明日再试试吧!";
    // The card game knows its own dialog by this tag.
    static constexpr int GAME_TAG = 1111;
    static constexpr double REWARD_DELAY = 0.5;
    static constexpr int REWARD_Z = 1000;

    AdvertisingLayer() : DialogBase(LAYOUT) {}
    void setEnterName(std::string name) override { _enterName = std::move(name); }
    static void approachTo();
    void onClose() override { dismiss(); }

    // For tests.
    bool adPlaying() const { return _adPlaying; }
    bool questDoing() const { return _questDoing; }
    void takeAdResult(PlayResult result);

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void showRules(bool shown);
    void registEvent() override;
    void onEnter() override;
    void onExit() override;

    void drawLadder();
    void updateLadder();
    void watch();
    void takeRewardedQuest(const PlazaQuest* quest);
    std::string errorText(PlayResult result) const;

    bool _adPlaying = false;
    bool _questDoing = false;
    std::optional<std::string> _enterName;
    std::map<int, Weak<Node>> _highlights;  // by big-reward position
    Json _actInfo;
    Json _errmsg;
    bool _entered = false;
};

class AdvertisingBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    AdvertisingBtnLayer() : QxBaseNode("plugin/qxPluginAdvertising/res/ui/top_big_ui_1.csb") {}
    bool isShowBtn() override;
    static bool isSupportAd();
    // The rule of the configuration's "channels" for the app's channel.
    static bool showsFor(const Json& channels, std::string_view channel, bool supported);

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
};

void registerAdvertising();

}  // namespace qx
