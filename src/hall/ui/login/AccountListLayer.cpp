// The account chooser: the accounts that may log in come first, and a pick logs in at once.
#include "hall/ui/login/AccountListLayer.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RowsFit.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/QxClientLogic.h"
#include "host/PlazaController.h"

namespace qx {

namespace {

constexpr int DISABLED_OPACITY = 110;

// Chooses by the presence of the key, not by its value: an older key that holds an empty string
// still wins over a filled newer one.
const Json& either(const Json& record, std::string_view older, std::string_view newer) {
    return record.has(older) ? record[older] : record[newer];
}

}  // namespace

AccountListEntry decodeAccountListEntry(const Json& record) {
    // Each field picks its naming separately, so a record that mixes both is still read. The login
    // right is granted by 1 alone; 0 or 2 gives false.
    return {.userId = either(record, "UserId", "user_id").asInt(),
            .nickName = either(record, "NickName", "nick_name").asString(),
            .loginRight = either(record, "LoginRight", "login_right").asInt() == 1,
            .serialId = either(record, "SerialId", "serial_id").asString(),
            .userName = either(record, "UserName", "username").asString(),
            .passwordDevice = either(record, "PasswordDevice", "password_device").asString()};
}

std::vector<AccountListEntry> decodeAccountList(const Json& records) {
    std::vector<AccountListEntry> list;
    for (const Json& record : records.items()) list.push_back(decodeAccountListEntry(record));
    return list;
}

void AccountListLayer::setSmsMobileLoginInfo(std::string number, std::string code) {
    _phoneNum = std::move(number);
    _code = std::move(code);
}

void AccountListLayer::onMemberAsigned() {
    _list = child<ListView>("account_list");
    // The first row of the layout serves as the pattern for all rows, so the layout must contain
    // at least one. It is taken before the list is cleared, and fitRows needs its height
    // afterwards.
    _item = takeTemplate(_list->items().front());
    _list->removeAllItems();
    fitRows();
}

// A few accounts make a shorter dialog, not a tall one with empty paper under them; the layout holds five.
void AccountListLayer::fitRows() {
    RowsFit(child("bg_img"), _list).fit(QxClientLogic::account().accountList.size(), _item.size().height);
}

void AccountListLayer::onLinkBtnCallBack() {
    onClick("cancel_btn", [this] { onClose(); });
}

void AccountListLayer::onEnter() {
    // The rows are built only once the entrance animation has ended.
    showEnterAnimation(_rootNode, {this, [this] { fill(); }});
}

void AccountListLayer::fill() {
    const std::vector<AccountListEntry>& accounts = QxClientLogic::account().accountList;
    // With no accounts there is nothing to pick, so the dialog closes itself.
    if (accounts.empty()) return onClose();
    for (const AccountListEntry& account : accounts) {
        // The cast is unchecked: the row in the layout has to be a Button.
        auto* item = static_cast<Button*>(_item.make());
        auto* name = seek<Text>(item, "item_text");
        name->setText(account.nickName);
        seek<Text>(item, "id_text")->setText(format("编号：{}", account.userId));
        if (!account.loginRight) item->setOpacity(DISABLED_OPACITY);
        item->setEnabled(account.loginRight);
        item->setBright(account.loginRight);
        // The account is captured by value, so a later click does not depend on the shared account
        // list staying unchanged.
        onClick(item, [this, account] {
            if (_token)
                onAccountBtnClick(account, *_token);
            else
                onGuestBtnClick(account);
        });
        if (account.loginRight) {
            // Inserting at the front reverses the accounts that may log in, while the others keep
            // their order at the end. With A and C allowed and B and D not, the list A, B, C, D is
            // shown as C, A, B, D.
            _list->insertItem(item, 0);
        } else {
            _list->insertItem(item, _list->itemCount());
        }
    }
}

void AccountListLayer::onAccountBtnClick(const AccountListEntry& account, const std::string& token) {
    // The number comes from setSmsMobileLoginInfo, which has to be called before a pick; otherwise
    // an empty number is passed on and stored.
    loginByMobile(account, token, _phoneNum);
}

void AccountListLayer::loginByMobile(const AccountListEntry& account, const std::string& token,
                                     const std::string& number) {
    // The user id, token, number and login type are all set before connectPlaza, which comes last
    // because it starts the connection for this account.
    thePlazaController->setUserId(account.userId);
    thePlazaController->setAccessToken(token);
    thePlazaController->setLoginMobilephoneNum(number);
    thePlazaController->setLoginType(LOGIN_T_MOBILE);
    theUserDefault->set(KEY_MOBILE_NUMBER, number);
    theConfigMgr->SetSecret(KEY_MOBILE_TOKEN, token);  // a login credential
    thePlazaController->connectPlaza();
}

void AccountListLayer::onGuestBtnClick(const AccountListEntry& account) {
    // A guest is identified by the serial id alone; neither the user id nor a token is passed.
    theQxClientLogic->guestLoginPlaza(account.serialId);
}

}  // namespace qx
