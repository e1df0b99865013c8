// The offer of the VC package that lifts the user to a VIP level, paid with money, for a right that needs that level;
// whoever opened it hears whether he paid.
#pragma once

#include "base/Callback.h"
#include "hall/config/RechargeItem.h"
#include "hall/ui/base/DialogBase.h"
#include "host/channel/PayPlugin.h"

#include <optional>

namespace qx {

class AristocratRechargeLayer : public DialogBase {
public:
    static constexpr const char* NAME = "AristocratRechargeLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/aristocratRechargeLayer.csb";

    AristocratRechargeLayer(int level, std::string text, Callback<void(bool paid)> callback, Color color = DIM);

    void onClose() override;

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;

    void pay();
    void onPayResult(PayResultCode code, const PayMessage& message, PayPlugin* plugin);
    void answer(bool paid);

    int _level;
    std::string _text;
    Callback<void(bool)> _callback;
    std::optional<RechargeItem> _package;
    bool _recharged = false;
    bool _waiting = false;  // the panel is hidden while the payment goes on
};

}  // namespace qx
