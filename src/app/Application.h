// The whole program: it owns every layer, makes them in start-up order and destroys them in reverse.
#pragma once

#include "app/Options.h"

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
    // Of a ledger that was found damaged at the start and restored.
    static void tellOfRecovery();

    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace qx
