// The whole program: it owns every layer, makes them in start-up order and destroys them in reverse.
#pragma once

#include "app/Options.h"
#include "engine/Route.h"

namespace qx {

class Application {
public:
    // Throws std::runtime_error, with one line for the player, when the program cannot start.
    explicit Application(const AppOptions& options);
    ~Application();

    // Shows the first scene.
    void start();
    // Runs in real time until the player quits; gives the exit status.
    int run();

private:
    // Of what the start found of the ledger: damaged and restored, short of changes, smaller than its backup, or gone.
    static void tellOfRecovery();
    static Route<>::Factory startNotice();

    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace qx
