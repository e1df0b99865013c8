// How a run is set up, and the command line that the game and its tools share.
#pragma once

#include "base/Basics.h"
#include "engine/Engine.h"

#include <variant>

namespace qx {

struct AppOptions {
    BasicsOptions basics;
    EngineOptions engine;
    std::vector<std::string> settings;  // "key=value"
};

// What a program takes beside the shared options. A name without dashes is an argument.
struct ExtraOption {
    const char* name;
    const char* help;
    std::variant<std::string*, int*, bool*> target;
};

// What is not given keeps the value that it has. Gives the exit status when the program should stop here: after
// --help or --version, or after a mistake, which it has reported in one line.
std::optional<int> parseCommandLine(int argc, char** argv, const char* description, AppOptions& options,
                                    const std::vector<ExtraOption>& extras);

// $XDG_DATA_HOME/dravelune.
Path defaultDataFolder();

}  // namespace qx
