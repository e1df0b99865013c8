// Seeded random input, to find what no script thought of.
#pragma once

#include "harness/Driver.h"

namespace qx {

class Monkey {
public:
    // With faults, the local servers now and then fail, hang or garble a request, or drop a connection.
    Monkey(Driver& driver, std::uint64_t seed, bool faults = false) : _driver(driver), _random(seed), _faults(faults) {}

    // Throws a DriveFailure that names the last inputs. Afterwards the servers answer again, and once the waits have
    // run out and the dialogs are closed, no busy overlay and no pop-up may be left waiting for good.
    void run(int inputs);
    // Lets every wait run out and closes what is open, by the back key and by touches beside a cover's panel; throws
    // when a busy overlay or a pop-up is still waiting, or when the ledger does not add up.
    void settle();

private:
    std::string nextLine();
    std::optional<std::string> nextFault();
    Vec2 anywhere();
    Vec2 somewhereLive();
    bool tapBesideCover();
    void auditLedger();

    Driver& _driver;
    Random _random;
    bool _faults;
    int _silentFor = 0;
};

}  // namespace qx
