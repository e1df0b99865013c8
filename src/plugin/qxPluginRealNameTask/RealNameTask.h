// The real-name task: a player whom the lobby has invited to pass real-name verification takes, once he has passed it,
// the reward of the lobby's real-name quest. A bar button wobbles while the task is open and opens the task's dialog,
// which the pop-up queue also shows once a day.
#pragma once

#include "apisdk/MApiOutput.h"
#include "base/Callback.h"
#include "base/Owner.h"
#include "hall/config/PopItem.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"

#include <optional>

namespace qx {

struct PlazaQuest;

class RealNameTaskModule : public Owner {
public:
    enum class State { INVALIDATE = 1, WAITING_REAL_NAME = 2, WAITING_RECEIVE = 3, HAS_RECEIVED = 4 };
    static constexpr const char* PLUGIN = "RealNameTask";
    static constexpr const char* RES = "plugin/qxPluginRealNameTask/res/";
    // Older hosts never show the button.
    static constexpr const char* FIRST_VERSION = "3.6.7";

    void initModule() { _initialised = true; }
    State getState() const;
    bool isNoticeActive() const;
    bool isInvited() const;
    std::optional<int> getQuestId() const;
    PlazaQuest* getQuest() const;
    // On the release channel the lobby's real-name form opens, and its answer comes as EVENT_AUTH_REAL_NAME; on the
    // others the channel is asked, and the callback runs once it says that the user is verified.
    void gotoRealName(Callback<> callback);
    void receiveRewards(MApiCallback callback);

private:
    bool _initialised = false;
};

inline RealNameTaskModule theRealNameTaskModule;

class RealNameTaskLayer : public DialogBase {
public:
    static constexpr const char* NAME = "RealNameTaskLayer";
    static constexpr const char* LAYOUT = "plugin/qxPluginRealNameTask/res/ui/realname_task_layer.csb";
    static constexpr PopEvent POP_UP_EVENT = PopEvent::RealNameTask;
    static constexpr double WAIT_SECONDS = 30;
    static constexpr double COLLECT_DELAY = 0.1;

    RealNameTaskLayer() : DialogBase(LAYOUT) {}
    // Runs when the quest turns rewarded while the dialog is open.
    void setReceivedCallback(Callback<> callback) { _received = std::move(callback); }
    void onClose() override { removeFromParent(); }

private:
    void onInit() override { setName(NAME); }
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override { checkState(); }
    void registEvent() override;
    void onEnter() override;
    void onExit() override;

    void checkState();
    void tryCollect();
    void collect();
    void onQuestProgress(const PlazaQuest* quest);

    Callback<> _received;
    bool _collectWhenShown = false;
    bool _collecting = false;
};

class RealNameTaskHelpLayer : public DialogBase {
public:
    static constexpr const char* NAME = "RealNameTaskHelpLayer";
    static constexpr const char* LAYOUT = "plugin/qxPluginRealNameTask/res/ui/realname_task_help_layer.csb";

    RealNameTaskHelpLayer() : DialogBase(LAYOUT) {}

private:
    void onInit() override { setName(NAME); }
    void onLinkBtnCallBack() override;
};

class RealNameTaskBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    RealNameTaskBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override;
    void checkState();

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void validatePlugin();
    void invalidatePlugin();
};

void registerRealNameTask();

}  // namespace qx
