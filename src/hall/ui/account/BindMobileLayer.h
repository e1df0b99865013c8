// Binds a mobile number to the account with an SMS code; a success may also claim the binding quest's reward.
// Two variants tell why they were opened; the room variant enters its room once the number is bound.
#pragma once

#include "base/Owner.h"
#include "hall/common/Rewards.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>

namespace qx {

class Button;
class EditBox;
struct MApiOutput;
struct RoomInfo;

class BindMobileLayer : public DialogBase {
public:
    static constexpr const char* NAME = "BindMobileLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/bind_mobile_ui.csb";
    static constexpr int WAIT_SECONDS = 30;

    void showWithExchange();
    void showWithSysProperty(RoomInfo& roomInfo);
    void onClose() override { runCloseAnimationAndRemove(_rootNode); }

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void showVariant(std::string_view tip, const char* title);
    void onNumberReturned();
    void askCode(Button* pressed);
    void tick();
    void confirm();
    void onSmsAnswer(bool ok, const MApiOutput& answer);
    void onBindAnswer(bool ok, const MApiOutput& answer);
    void onRewardAnswer(bool ok, const MApiOutput& answer);
    void onConfirmationClosed();
    void showRewards(RewardList rewards);

    bool _isBound = false;
    // The bind's reward waits for its confirmation to be closed, so that it is not drawn under it.
    bool _confirmationOpen = false;
    std::optional<RewardList> _pendingRewards;
    Weak<RoomInfo> _roomInfo;
    bool _bEditClose = true;
    int _seconds = 0;
    TimerId _tick = TimerId::None;
    EditBox* _number = nullptr;
    EditBox* _code = nullptr;
    std::string _boundNumber;
    RequestId _rewardRequest = RequestId::None;
};

}  // namespace qx
