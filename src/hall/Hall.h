// The lobby's singletons, made in start-up order and destroyed in reverse. Needs the Engine and the Host.
#pragma once

#include <memory>

namespace qx {

struct Hall {
    Hall();
    ~Hall();

    // Shows the login scene. The features must have filled their routes by now.
    void start();

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace qx
