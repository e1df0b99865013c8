// Lets the user pick one of the accounts of a mobile number or of a device, and logs that account in.
#pragma once

#include "hall/config/HallRecords.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>

namespace qx {

class Json;

// Reads either naming of the two web APIs, the older one first.
AccountListEntry decodeAccountListEntry(const Json& record);
std::vector<AccountListEntry> decodeAccountList(const Json& records);

class AccountListLayer : public DialogBase {
public:
    static constexpr const char* NAME = "AccountListLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/account_list_layer.csb";
    static constexpr const char* KEY_MOBILE_NUMBER = "mobile-number";
    static constexpr const char* KEY_MOBILE_TOKEN = "mobile-token";

    // With a token the chooser logs the picked account in by mobile, without one as a guest.
    explicit AccountListLayer(std::optional<std::string> token)
        : DialogBase(RESOURCE_FILENAME, CLEAR), _token(std::move(token)) {
        setName(NAME);
    }

    void setSmsMobileLoginInfo(std::string number, std::string code = {});
    // The mobile login of one account; the number is the one kept by setSmsMobileLoginInfo.
    void onAccountBtnClick(const AccountListEntry& account, const std::string& token);
    static void onGuestBtnClick(const AccountListEntry& account);
    // The same, without a chooser on the screen, for a number that has one account.
    static void loginByMobile(const AccountListEntry& account, const std::string& token, const std::string& number);
    void onClose() override { dismiss(); }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void fitRows();
    void fill();

    std::optional<std::string> _token;
    std::string _phoneNum;
    std::string _code;
    class ListView* _list = nullptr;
    LayoutTemplate _item;
};

}  // namespace qx
