// Seeded random input, to find what no script thought of.
#pragma once

#include "harness/Driver.h"

namespace qx {

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    // Throws a DriveFailure that names the last inputs.
    void run(int inputs);

private:
    std::string nextLine();
    Vec2 anywhere();
    Vec2 somewhereLive();

    Driver& _driver;
    Random _random;
};

}  // namespace qx
