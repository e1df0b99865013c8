// The picture question that the older web API asks before it sends an SMS code; a right answer sends the code and
// starts the login dialog's resend countdown.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class EditBox;
class ImageView;
class WaitingLayer;
struct QxApiResult;

class LoginVerifyLayer : public DialogBase {
public:
    static constexpr const char* NAME = "LoginVerifyLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/login_get_sms_verify.csb";

    explicit LoginVerifyLayer(Color color = CLEAR) : DialogBase(color) {}
    void setTelNum(std::string number) { _telNum = std::move(number); }
    void onClose() override;

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void fetchPicture();
    void submit();
    void onPicture(bool ok, const QxApiResult& answer);
    void onChecked(bool ok, const QxApiResult& answer);
    void showBusy(bool busy);

    std::string _telNum = "0";
    bool _bEditClose = true;
    EditBox* _answer = nullptr;
    ImageView* _picture = nullptr;
    WaitingLayer* _busy = nullptr;
};

}  // namespace qx
