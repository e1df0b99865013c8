// The commands of drive's scripts. Each file of commands adds its own to the table (see allCommands).
#pragma once

#include "harness/Driver.h"

#include <map>

namespace qx {

// The words of one line after the command's name; a text in double quotes is one word.
class ScriptLine {
public:
    ScriptLine(std::string_view text, const Path& script) : _rest(text::trim(text)), _script(script) {}

    bool done() const { return _rest.empty(); }
    bool atNumber() const;
    // As written, with its quotes: the form that a target has.
    std::string word();
    std::string unquoted();
    double number();
    double numberOr(double fallback) { return done() ? fallback : number(); }
    Vec2 point();
    std::string rest() { return std::string(std::exchange(_rest, {})); }
    const Path& script() const { return _script; }

private:
    std::string_view _rest;
    const Path& _script;
};

using ScriptCommands = std::map<std::string, std::function<void(Driver&, ScriptLine&)>, std::less<>>;

void addBasicCommands(ScriptCommands& commands);

}  // namespace qx
