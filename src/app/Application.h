// The whole program: it owns every layer, makes them in start-up order and destroys them in reverse.
#pragma once

#include "app/Options.h"
#include "engine/Route.h"

#include <stdexcept>

namespace qx {

// A start refused for a cause that the player can see to himself: what() is the detail for the log, and the player
// reads his own words.
class StartRefused : public std::runtime_error {
public:
    StartRefused(const std::string& detail, std::string forPlayer)
        : std::runtime_error(detail), _forPlayer(std::move(forPlayer)) {}

    const std::string& forPlayer() const { return _forPlayer; }

private:
    std::string _forPlayer;
};

// What the desktop's box tells the player of a start that failed: the cause in his words where it is one that he can
// mend, and otherwise that the game cannot start and where the detail is kept.
std::string startFailureForPlayer(const std::exception& failure);

class Application {
public:
    // Throws std::runtime_error, with one line of detail for the log, when the program cannot start.
    explicit Application(const AppOptions& options);
    ~Application();

    // Shows the first scene.
    void start();
    // Runs in real time until the player quits; gives the exit status.
    int run();
    Engine& engine();

private:
    // Of what the start found of the ledger: damaged and restored, short of changes, smaller than its backup, or gone.
    static void tellOfRecovery();
    static Route<>::Factory startNotice();

    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace qx
