// The older single page of the same five-day draw: a roller for each slot, the time the activity has left, today's
// draw and the final reward, shown in a dialog of its own. Nothing in the lobby leads to it any more.
#pragma once

#include "engine/ui/AtlasText.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "plugin/qxPluginDigitalSignIn/DigitalSignInModule.h"

#include <array>

namespace qx {

// One slot's digit, which rolls until it is told where to stop.
class DigitalUI : public Screen<Node> {
public:
    static DigitalUI* create(int digit);

    void startRoll();
    void rollToNumber(int digit, Callback<> done = {});
    void resetNumber(int digit);

private:
    void onCreate() override;
    void show(int digit);

    AtlasText* _digits = nullptr;
    TimerId _roll = TimerId::None;
    int _shown = 0;
};

// The final reward in wealth, over the dialog; its callback runs when the player closes it.
class DigitalFinalRewardLayer : public DialogBase {
public:
    static DigitalFinalRewardLayer* create(std::int64_t wealth, Callback<> callback);

    DigitalFinalRewardLayer(std::int64_t wealth, Callback<> callback)
        : DialogBase("plugin/qxPluginDigitalSignIn/res/ui/DigitalFinalRewardLayer.csb"), _wealth(wealth),
          _callback(std::move(callback)) {}
    void onClose() override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override { showEnterAnimation(child("img_bg")); }

    std::int64_t _wealth;
    Callback<> _callback;
};

class DigitalSignInLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginDigitalSignIn/res/ui/OldDigitalSignInLayer.csb";

    DigitalSignInLayer() : DialogBase(LAYOUT) {}
    void onClose() override { removeFromParent(); }

private:
    void onInit() override { theDigitalSignInModule.initModule(); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onExit() override;

    void requestStatus();
    void showStatus();
    void showTimeLeft();
    void draw();
    void receive();

    std::array<DigitalUI*, DigitalSignInModule::SLOT_COUNT> _rollers{};
    bool _open = false;
};

}  // namespace qx
