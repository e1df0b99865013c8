// Named commands that steer the local servers, for drive's "server" line and for tests. Each feature adds its own:
//     theControl->add("wealth", "AMOUNT", {this, [](ControlArgs& args) { set(args.user(), args.number()); }});
#pragma once

#include "base/Callback.h"
#include "base/Singleton.h"
#include "host/Codes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qx::local {

// The words after a command's name, taken one by one. A missing or malformed one fails the command.
class ControlArgs {
public:
    explicit ControlArgs(std::vector<std::string> words) : _words(std::move(words)) {}

    bool done() const { return _next == _words.size(); }
    std::string word();
    std::int64_t number();
    int integer() { return static_cast<int>(number()); }
    // The position of the next word among the choices.
    int choice(std::initializer_list<std::string_view> choices);
    // All that is left, joined by blanks.
    std::string rest();
    // The user who logged into the lobby last. It takes no word.
    UserId user();

    void fail(std::string reason);
    bool ok() const { return !_failure; }
    const std::optional<std::string>& failure() const { return _failure; }

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
    std::optional<std::string> _failure;
};

class Control {
public:
    using Command = Callback<void(ControlArgs&)>;

    // A name may have two words, as in "push letter".
    void add(std::string name, std::string usage, Command command);
    // Gives the reason when the command is unknown or fails.
    std::optional<std::string> run(std::string_view line);
    // One line for each command.
    std::string help() const;

    UserId currentUser = 0;

private:
    struct Entry {
        std::string usage;
        Command command;
    };
    std::map<std::string, Entry, std::less<>> _commands;
};

inline Singleton<Control> theControl;

}  // namespace qx::local
