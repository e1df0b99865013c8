// The older form-post services of accounts: picture and SMS codes of the mobile login, guests and their upgrade,
// the random nickname and the bound number.
#include "base/Crypto.h"
#include "base/Random.h"
#include "base/Text.h"
#include "host/LoginData.h"
#include "local/Accounts.h"
#include "local/Ledger.h"
#include "local/web/AccountRecords.h"
#include "local/web/Captcha.h"
#include "local/web/Endpoints.h"
#include "local/web/Verification.h"

namespace qx::local::web {

namespace {

// Each purpose names both the SMS code and the picture key, which keeps the codes of login and
// upgrade apart.
constexpr const char* LOGIN_SMS = "login";
constexpr const char* UPGRADE_SMS = "upgrade";

constexpr std::string_view NICK_FIRST[] = {"快乐", "机智", "淡定", "潇洒", "勇敢", "温柔", "神秘", "闪亮",
                                           "逍遥", "从容", "热情", "安静", "灵动", "无敌", "悠闲", "幸运"};
constexpr std::string_view NICK_SECOND[] = {"小鹿", "海豚", "白鹤", "熊猫", "松鼠", "云雀", "锦鲤", "猎豹",
                                            "蜻蜓", "山雀", "狐狸", "麋鹿", "喜鹊", "刺猬", "企鹅", "孔雀"};
constexpr int NICK_NUMBER_LIMIT = 9999;
constexpr int NICK_ATTEMPTS = 20;

// Setting and checking an answer must build the same key. The owner is the mobile number for the
// login and the user id for the upgrade.
std::string pictureKey(std::string_view purpose, std::string_view owner) { return format("{}:{}", purpose, owner); }

// Sends only the picture; the answer stays on the server, in `theVerification`.
Json pictureAnswer(const Captcha& captcha) {
    Json result = formAnswer(true);
    result.set("Base64Str", crypto::base64Encode(captcha.png));
    return result;
}

std::string codeMessage(CodeCheck check, std::string_view what) {
    return check == CodeCheck::Expired ? format("{}已过期，请重新获取", what) : format("{}错误", what);
}

// The step between picture and SMS, shared by login and upgrade. `picture` is a complete key,
// `sms` a purpose. The picture is checked before sending, so a wrong answer causes no message.
Json checkPictureAndSend(std::string_view picture, std::string_view sms, const FormCall& call) {
    const std::string tel = call.field({"Tel"});
    if (!Verification::isMobile(tel)) return formAnswer(false, "手机号码格式有误");
    if (const auto check = theVerification->checkPicture(picture, call.field({"ValidateCode"}));
        check != CodeCheck::Right)
        return formAnswer(false, codeMessage(check, "图形验证码"));
    if (!theVerification->sendSms(sms, tel)) return formAnswer(false, "验证码发送太频繁，请稍后再试");
    return formAnswer(true, "验证码已发送");
}

Json loginPicture(FormCall& call) {
    const std::string tel = call.field({"Tel"});
    if (!Verification::isMobile(tel)) return formAnswer(false, "手机号码格式有误");
    Captcha captcha = makeArithmeticCaptcha();
    // Only the answer is moved out; the PNG is still intact for the line below.
    theVerification->setPictureAnswer(pictureKey(LOGIN_SMS, tel), std::move(captcha.answer));
    return pictureAnswer(captcha);
}

// The SMS code alone proves the login, without a password. A number that no account has is
// registered on the spot, so the first login and later ones take the same path.
Json loginWithSms(FormCall& call) {
    const std::string tel = call.field({"Tel"});
    if (!Verification::isMobile(tel)) return formAnswer(false, "手机号码格式有误");
    if (const auto check = theVerification->checkSms(LOGIN_SMS, tel, call.field({"ValidateCode"}));
        check != CodeCheck::Right)
        return formAnswer(false, codeMessage(check, "验证码"));
    // Several accounts may share one number, so the answer lists them all.
    std::vector<UserId> users = theAccounts->findByMobile(tel);
    if (users.empty()) {
        const UserId created = theAccounts->createUser(UT_NORMAL);
        if (created == 0 || !bindMobile(created, tel)) return formAnswer(false, "注册失败，请稍后再试");
        users.push_back(created);
    }
    Json result = formAnswer(true);
    Json infos = Json::array();
    for (const UserId userId : users) infos.push(olderAccountEntry(userId));
    result.set("UserInfos", infos);
    // A single token is issued for the whole answer, for the first user in the list. The list
    // can't be empty here, as a new account was added if none was found.
    result.set("Token", theAccounts->issueToken(users.front(), TokenKind::Access).text);
    return result;
}

Json guestRegister(FormCall& call) {
    const auto keys = deviceKeys(call.field({"ClientKey"}));
    const auto users = guestsOfDevice(keys);
    // No guests can mean that the request named no device, or that the device gets no more; the
    // message tells the two apart.
    if (users.empty()) return formAnswer(false, keys.empty() ? "缺少设备信息" : GUESTS_EXHAUSTED);
    Json result = formAnswer(true);
    // The answer has two shapes: one guest puts its fields at the top level, several go into
    // UserInfos.
    if (users.size() == 1) {
        const Json entry = olderAccountEntry(users.front());
        for (const char* field : {"UserId", "SerialId", "UserType"}) result.set(field, entry[field]);
        return result;
    }
    Json infos = Json::array();
    for (const UserId userId : users) infos.push(olderAccountEntry(userId));
    result.set("UserInfos", infos);
    return result;
}

// Gives a guest, named by its serial, a user name and a password of the service's choosing.
Json guestUpgrade(FormCall& call) {
    // Here ClientKey carries the guest's serial, whereas `guestRegister` reads device keys from
    // the same field.
    const std::string serial = call.field({"ClientKey"});
    // The user id is the part before the first dash: "1024-ab" gives 1024. Without a dash the
    // whole text is tried, and text that is no number gives 0, which is refused.
    const UserId userId = text::toInt(serial.substr(0, serial.find('-'))).value_or(0);
    // The id only picks the account; the entire serial must match the one on record.
    if (userId == 0 || !crypto::sameSecret(serial, theAccounts->guestSerial(userId)))
        return formAnswer(false, "游客账号不存在");
    const std::string userName = format("qx{}", userId);
    const std::string password = theAccounts->devicePassword(userId);
    // The account gets the transformed password, while the answer below carries the plain one,
    // since the user has to learn it in order to log in.
    if (!theAccounts->upgrade(userId, userName, transformPassword(password)))
        return formAnswer(false, "该账号已升级，请用账号密码登录");
    Json result = formAnswer(true);
    result.set("UserName", userName);
    result.set("PassWord", password);
    return result;
}

Json guestToNormal(FormCall& call) {
    const std::string mobile = call.field({"UserName"});
    const std::string password = call.field({"Password"});
    if (!Verification::isMobile(mobile)) return formAnswer(false, "手机号码格式有误");
    // The password arrives already transformed and goes to `upgrade` as it is. An empty one
    // therefore shows up as the transform of an empty string, and both forms must be tested.
    if (password.empty() || password == transformPassword("")) return formAnswer(false, "请设置密码");
    const auto user = theLedger->user(call.userId);
    // The same upgrade again, after its answer was lost on the way: it stands, and the code it used is spent.
    if (user && user->userType != UT_GUEST && user->account == mobile && user->mobile == mobile &&
        theAccounts->checkPassword(call.userId, PasswordKind::Login, password))
        return formAnswer(true, "升级成功");
    // Must follow the repeat test above, because a repeated request comes from a user who is no
    // longer a guest. It comes before the SMS check, so a refused account doesn't use up its code.
    if (!user || user->userType != UT_GUEST) return formAnswer(false, "只有游客账号可以升级");
    if (const auto check = theVerification->checkSms(UPGRADE_SMS, mobile, call.field({"VerifyCode"}));
        check != CodeCheck::Right)
        return formAnswer(false, codeMessage(check, "验证码"));
    // Renaming the account and binding the number belong together, hence one transaction; if the
    // upgrade fails, the binding isn't tried.
    const bool done = theLedger->transact(
        [&] { return theAccounts->upgrade(call.userId, mobile, password) && bindMobile(call.userId, mobile); });
    return done ? formAnswer(true, "升级成功") : formAnswer(false, "该手机号已被注册");
}

// The first attempt is a bare pair, one of 256; later ones add a number from 1 to 9999 to avoid
// names in use. After 20 failures the result is empty. The name is only looked up, not reserved,
// so it may be taken before the user saves it.
std::string randomNickname() {
    for (int attempt = 0; attempt < NICK_ATTEMPTS; ++attempt) {
        const auto pick = [](const auto& words) {
            return words[theRandom->between(0, static_cast<int>(std::size(words)) - 1)];
        };
        std::string name = format("{}{}", pick(NICK_FIRST), pick(NICK_SECOND));
        if (attempt > 0) name += std::to_string(theRandom->between(1, NICK_NUMBER_LIMIT));
        if (!theAccounts->findByNickname(name)) return name;
    }
    return {};
}

Json boundMobile(FormCall& call) {
    Json result = formAnswer(true);
    // A user missing from the ledger gets the number of a default profile, not a refusal.
    result.set("MobileNum", theLedger->user(call.userId).value_or(UserProfile{}).mobile);
    return result;
}

}  // namespace

// The login calls build on each other: fetch the picture, answer it to have the SMS sent, then log
// in with the SMS code. Tel must be the same throughout, as both codes are stored under it.
void addFormServices(Router& router) {
    addForm(router, "GET", "/v2/Login/ArithmeticValidateCode", Access::Open, loginPicture);
    addForm(router, "POST", "/v2/Login/CheckArithmeticValidateCode", Access::Open, [](FormCall& call) {
        return checkPictureAndSend(pictureKey(LOGIN_SMS, call.field({"Tel"})), LOGIN_SMS, call);
    });
    addForm(router, "POST", "/v2/Login/SmsValidateCode", Access::Open, loginWithSms);
    addForm(router, "POST", "/v2/User/Guest2", Access::Open, guestRegister);
    addForm(router, "POST", "/v2/User/Guest/GenerateAccountAndPwd", Access::Open, guestUpgrade);

    // GET draws the picture and POST on the same path checks it. The key is the user id, so the
    // mobile number is first needed at the POST; `guestToNormal` then takes the SMS code sent to
    // it.
    addForm(router, "GET", "/v2/Code/ValidateCode", Access::User, [](FormCall& call) {
        Captcha captcha = makeDigitCaptcha();
        theVerification->setPictureAnswer(pictureKey(UPGRADE_SMS, std::to_string(call.userId)),
                                          std::move(captcha.answer));
        return pictureAnswer(captcha);
    });
    addForm(router, "POST", "/v2/Code/ValidateCode", Access::User, [](FormCall& call) {
        return checkPictureAndSend(pictureKey(UPGRADE_SMS, std::to_string(call.userId)), UPGRADE_SMS, call);
    });
    addForm(router, "POST", "/v2/user/GuestNormal", Access::User, guestToNormal);
    addFormText(router, "GET", "/v2/User/RandomNick", Access::User, [](FormCall&) { return randomNickname(); });
    addForm(router, "GET", "/v2/User/UserBindMobile", Access::User, boundMobile);
}

}  // namespace qx::local::web
