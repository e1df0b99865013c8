// Asks the user to confirm the login in WeChat within a minute; otherwise the connection attempt is cancelled and
// the failure dialog explains what happened.
#pragma once

#include "engine/Layer.h"
#include "hall/ui/base/DialogBase.h"
#include "host/Codes.h"

namespace qx {

class WechatValidateLayer : public Screen<Layer> {
public:
    static constexpr const char* NAME = "WechatValidateLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/login/wechat_validate_layer.csb";
    static constexpr int SECONDS = 60;

    void setValidateReason(ValidateReason reason) { _reason = reason; }

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    void tick();
    void onConfirmed(ValidateResult result);
    void fail();

    ValidateReason _reason = ACCOUNT_VALIDATE_REASON_NONE;
    int _remaining = SECONDS;
    bool _failed = false;
};

class WechatValidateFailLayer : public DialogBase {
public:
    static constexpr const char* NAME = "WechatValidateFailLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/login/wechat_validate_fail_layer.csb";

    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onEnter() override { showEnterAnimation(_rootNode); }
    void openService();
};

}  // namespace qx
