// The lobby's own login cycle on top of the host: what a first login asks for, and in what order.
#include "support/AppTest.h"

#include "base/Text.h"
#include "engine/KeyValueStore.h"
#include "engine/net/HttpClient.h"
#include "hall/config/HallConstants.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"

namespace qx {

namespace {

using Plaza = PlazaSession::EventType;

// The path of an address, without its query.
std::string pathOf(const std::string& url) {
    const auto start = url.find('/', url.find("://") + 3);
    const auto query = url.find('?');
    return start == std::string::npos ? "/" : url.substr(start, query == std::string::npos ? query : query - start);
}

class LoginCycleTest : public AppTest {
protected:
    // Web requests as they go out, and the session's answers as they come, which is the order of its requests.
    void watch() {
        theHttpClient->watch({this, [this](const HttpRequest& request) { seen.push_back(pathOf(request.url)); }});
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_PLAZA_INIT_FINISHED, this,
                                           [this] { seen.emplace_back("init finished"); });
        const auto mark = [this](std::string name) { return [this, name](auto&&...) { seen.push_back(name); }; };
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_CONTACT_USER_UPDATE, this, mark("contacts"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_USER_QUERY_GAME_STAGE, this, mark("stage"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_USER_QUERY_GAME_PROFILE, this, mark("profile"));
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_LOGIN_BANK, this, mark("bank"));
    }
    // The position of the first entry that is or contains the text.
    std::ptrdiff_t at(std::string_view text) const {
        const auto found =
            std::ranges::find_if(seen, [&](const std::string& entry) { return entry.find(text) != std::string::npos; });
        if (found == seen.end()) ADD_FAILURE() << "never seen: " << text << " in " << text::join(seen, ", ");
        return found - seen.begin();
    }

    std::vector<std::string> seen;
};

}  // namespace

TEST_F(LoginCycleTest, aFirstLoginAsksAfterTheLoginInItsOrder) {
    watch();
    app.login();
    app.wait(2);
    const auto init = at("init finished");
    for (const std::string_view web : {"user/scene", "is_real_name", "weight/sort"}) EXPECT_LT(at(web), init) << web;
    const auto contacts = at("contacts"), stage = at("stage"), profile = at("profile"), bank = at("bank");
    EXPECT_LT(init, stage);
    EXPECT_LT(contacts, stage);
    EXPECT_LT(stage, profile);
    EXPECT_LT(profile, bank);
    EXPECT_LT(at("user/scene"), at("relief")) << "the relief waits for the labels";
}

}  // namespace qx

namespace qx {

namespace {

// What one user left in the store for himself.
void leaveTraces(UserId from) {
    ContactUserRecord& store = QxClientLogic::contactsOfUser();
    store.contactMsgForOther[from].push_back("明天见");
    store.contactMsgForSelf.push_back({.senderId = from, .msg = "你好"});
    FriendApplication application;
    application.userId = from;
    store.expVerifyContacts.push_back(application);
    store.contactRepeatApply.push_back(application);
    MicroServiceApi::realName().plazaRealNameTipData = {.toTip = true, .bForceAuth = true};
    MicroServiceApi::realName().roomRealNameTipData = {.toTip = true, .msg = "请先实名认证"};
}

bool hasTraces() {
    const ContactUserRecord& store = QxClientLogic::contactsOfUser();
    const RealNameRecord& prompts = MicroServiceApi::realName();
    return !store.contactMsgForOther.empty() || !store.contactMsgForSelf.empty() || !store.expVerifyContacts.empty() ||
           !store.contactRepeatApply.empty() || prompts.plazaRealNameTipData.toTip || prompts.roomRealNameTipData.toTip;
}

}  // namespace

// Messages, applications and real-name prompts are the user's own; the same user keeps them over a new login.
TEST_F(LoginCycleTest, aLoginAsAnotherUserForgetsWhatThePreviousOneWasTold) {
    app.login();
    const UserId first = theMyself->GetId();
    leaveTraces(first);
    thePlazaController->connectPlaza();  // the same user again
    app.until([] { return thePlazaController->isPlazaInitFinished(); }, "the second login");
    EXPECT_EQ(theMyself->GetId(), first);
    EXPECT_TRUE(hasTraces());

    app.login();
    EXPECT_NE(theMyself->GetId(), first);
    EXPECT_FALSE(hasTraces());
}

}  // namespace qx

namespace qx {

// The serial alone logs the guest in.
TEST_F(LoginCycleTest, theGuestSerialIsKeptSealedAndOneLeftInClearIsMoved) {
    theUserDefault->set(HallConstants::KEY_GUEST_SERIAL, "1000001-0a1b2c3d");
    EXPECT_EQ(theQxClientLogic->savedGuestSerial(), "1000001-0a1b2c3d");
    EXPECT_FALSE(theUserDefault->has(HallConstants::KEY_GUEST_SERIAL));

    app.login();
    const std::string serial = thePlazaController->getGuestSerialId();
    theQxClientLogic->guestLoginPlaza(serial, false);
    app.until([] { return thePlazaController->isPlazaInitFinished(); }, "the guest login");
    EXPECT_EQ(theQxClientLogic->savedGuestSerial(), serial);
    EXPECT_FALSE(theUserDefault->has(HallConstants::KEY_GUEST_SERIAL));
    EXPECT_EQ(readFile(thePaths->data / "UserDefault.json").value_or("").find(serial), std::string::npos);
}

}  // namespace qx
