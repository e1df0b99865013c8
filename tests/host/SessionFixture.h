// A fixture with the local servers and the host on a headless engine, and the means to log in through them.
#pragma once

#include "host/ConfigStore.h"
#include "host/Host.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "local/Accounts.h"
#include "local/Ledger.h"
#include "local/Servers.h"
#include "local/lobby/Connection.h"
#include "local/lobby/Lobby.h"
#include "support/EngineTest.h"

namespace qx {

using Plaza = PlazaSession::EventType;

class SessionTest : public EngineTest {
protected:
    SessionTest() { start(); }

    // A new run of the program on the same data folder.
    void restart() {
        host.reset();
        servers.reset();
        start();
    }

    static UserId newGuest() { return local::theAccounts->createUser(UT_GUEST); }

    // Starts a guest login the way the login scene does; the answer comes on later frames.
    static void startGuestLogin(UserId userId) {
        thePlazaController->setGuestSerialId(local::theAccounts->guestSerial(userId));
        thePlazaController->setLoginType(LOGIN_T_GUEST);
        thePlazaController->connectPlaza();
    }
    void loginAsGuest(UserId userId) {
        const int before = initsFinished;
        startGuestLogin(userId);
        ASSERT_TRUE(until([&] { return initsFinished > before; })) << "no login";
    }
    // Records the order in which events arrive, by name.
    template <class... Args>
    void record(const Event<Args...>& event, std::string name) {
        thePlazaSession->RegisterScriptHandler(event, this, [this, name](Args...) { seen.push_back(name); });
    }

    // The texts of the message boxes on the scene.
    static std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (Node* child : scene()->children())
            if (auto* box = dynamic_cast<MessageBoxLayer*>(child); box && box->isRunning())
                texts.push_back(box->text());
        return texts;
    }

    int initsFinished = 0;
    std::vector<std::string> seen;
    std::optional<local::Servers> servers;
    std::optional<Host> host;

private:
    void start() {
        servers.emplace();
        host.emplace();
        thePlazaSession->RegisterScriptHandler(Plaza::EVENT_PLAZA_INIT_FINISHED, this, [this] { ++initsFinished; });
    }
};

}  // namespace qx
