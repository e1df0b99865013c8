// The two tips of the pop-up queue about the account: the upgraded guest's name and password, shown once, and the
// invitation to bind a mobile number with its reward.
#pragma once

#include "hall/config/HallUIDefine.h"
#include "hall/config/PopItem.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class AccountTipLayer : public DialogBase {
public:
    void onClose() override { dismiss(); }

protected:
    AccountTipLayer(const char* layout, PopEvent popUpItem) : DialogBase(layout), _popUpItem(popUpItem) {}
    void onEnter() override { showEnterAnimation(_rootNode); }
    void onExit() override;
    void openBindMobile();

private:
    PopEvent _popUpItem;
};

class GuestAccountTipLayer : public AccountTipLayer {
public:
    static constexpr const char* NAME = "GuestAccountTipLayer";
    static constexpr const char* PICTURE_FILE = "UserPwd.png";

    GuestAccountTipLayer(std::string userName, std::string password)
        : AccountTipLayer(HallUIDefine::Csb::GUEST_ACCOUNT_TIP_LAYER, PopEvent::GuestAccountTip),
          _userName(std::move(userName)), _password(std::move(password)) {
        setName(NAME);
    }

private:
    void onNodeLoaded() override;
    void onLinkBtnCallBack() override;
    void onExit() override;
    void savePicture();
    void onPictureSaved(bool saved, const std::string& path);

    std::string _userName;
    std::string _password;
};

class AccountBindTipLayer : public AccountTipLayer {
public:
    static constexpr const char* NAME = "AccountBindTipLayer";

    AccountBindTipLayer() : AccountTipLayer(HallUIDefine::Csb::ACCOUNT_BIND_TIP_LAYER, PopEvent::BindTip) {
        setName(NAME);
    }

private:
    void onNodeLoaded() override;
    void onLinkBtnCallBack() override;
};

}  // namespace qx
