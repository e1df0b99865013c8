// Owns the local servers: made in start-up order, destroyed in reverse. The list is in Servers.cpp.
// They need the basic singletons only, and must outlive the host.
#pragma once

#include <memory>

namespace qx::local {

class Servers {
public:
    Servers();
    ~Servers();

    // For servers made before the engine's web client: lets it reach them.
    void serveClient();

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

}  // namespace qx::local
