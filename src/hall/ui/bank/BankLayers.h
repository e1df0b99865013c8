// The bank: the dialog that asks for its password and logs in, and the dialog that moves wealth out of it into the
// purse with a slider and steps of 10000. The lobby server keeps the bank's balance and password.
#pragma once

#include "hall/ui/base/DialogBase.h"
#include "host/Codes.h"

namespace qx {

class CheckBox;
class EditBox;
class Slider;

class BankLoginLayer : public DialogBase {
public:
    static constexpr const char* NAME = "BankLoginLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/bank/bank_login_layer.csb";
    static constexpr std::size_t MAX_PASSWORD = 18;

    BankLoginLayer() : DialogBase(RESOURCE_FILENAME) {}
    void onClose() override { dismiss(); }

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;

    void login();
    void onLoginBank(LoginBankResult result);
    void onPasswordChecked(bool initialised);

    EditBox* _password = nullptr;
    CheckBox* _remember = nullptr;
    std::string _sent;  // the password of the login under way
    bool _ignoreTouch = false;
};

// The bank's first password, for a user whose bank has none: typed twice, set, and then the bank is logged into
// with it, as if it had been typed into the login.
class BankPwdSetLayer : public DialogBase {
public:
    static constexpr const char* NAME = "BankPwdSetLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/bank/bank_pwd_set_layer.csb";
    static constexpr std::size_t MIN_PASSWORD = 6;

    BankPwdSetLayer() : DialogBase(RESOURCE_FILENAME) {}
    void onClose() override { dismiss(); }

private:
    void onInit() override { setName(NAME); }
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override { showEnterAnimation(child("bg_img")); }

    void submit();

    std::string _sent;
};

class BankLayer : public DialogBase {
public:
    static constexpr const char* NAME = "BankLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/bank/bank_layer.csb";
    static constexpr Money STEP = 10000;
    static constexpr Money ROUNDED_ABOVE = 100000;
    static constexpr double TOAST_SECONDS = 1;

    // The split of the whole between purse and bank that the player prepares.
    struct Split {
        Money purse = 0;
        Money bank = 0;
        int percent = 0;
    };

    // The password is the one that opened the bank, which every withdrawal carries.
    explicit BankLayer(std::string password) : DialogBase(RESOURCE_FILENAME), _password(std::move(password)) {}

    void setBankWealth(Money balance);
    const Split& split() const { return _split; }
    void onClose() override { dismiss(); }

    // The steps of the split, for a purse and a bank balance as they stand.
    static Split reset(Money purse, Money bank);
    static Split plus(const Split& split, Money total);
    static Split minus(const Split& split, Money total);
    static Split slide(int percent, Money total);

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override { showEnterAnimation(child("bg_img")); }

    Money total() const;
    void show(const Split& split);
    void takeOut();
    void onWithdraw(WithdrawResult result);

    std::string _password;
    Money _balance = 0;
    Split _split;
    bool _operationSent = false;
    bool _succeeded = false;
    Slider* _slider = nullptr;
};

}  // namespace qx
