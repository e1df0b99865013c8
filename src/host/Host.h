// Owns the host's singletons: made in start-up order, destroyed in reverse. The list is in Host.cpp.
#pragma once

#include <memory>

namespace qx {

class Host {
public:
    Host();
    ~Host();

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace qx
