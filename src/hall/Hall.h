// The lobby's singletons, made in start-up order and destroyed in reverse. Needs the Engine and the Host.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qx {

struct Hall {
    Hall();
    ~Hall();

    // Shows the login scene. The features must have filled their routes by now.
    void start();
    // The layouts of the first screen that start() shows, and of the consent that it opens over it.
    static std::vector<std::string> firstLayouts();

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace qx
