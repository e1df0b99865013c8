/*
 * Runs one headless application through a script, then through random inputs, and returns 0 when
 * both finish. A failure thrown on the way ends in the one handler in main, which prints it,
 * leaves the evidence if a prefix was given, and returns 1.
 */
#include "harness/Monkey.h"

#include <iostream>

using namespace qx;

namespace {

// What a person needs to see why: the picture and the nodes of the moment of failure, and the window painted by
// parts and painted whole where the two differed.
void leaveEvidence(Driver& driver, const Path& prefix) {
    writeFile(prefix.native() + ".txt", Driver::tree() + "\n" + driver.logText());
    driver.shot(prefix.native() + ".png");
    // The pair exists only when a check found the two ways of painting to differ.
    if (const auto& frames = driver.differingFrames()) {
        frames->first.savePng(prefix.native() + ".parts.png");
        frames->second.savePng(prefix.native() + ".whole.png");
    }
    fmt::print(stderr, "drive: see {0}.png and {0}.txt\n", prefix.string());
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options = Driver::defaults();
    std::string script, evidence;
    int monkeyInputs = 0;
    bool faults = false;
    int checkFrames = 0;
    if (const auto status = parseCommandLine(
            argc, argv, "Runs Dravelune headless on a virtual clock, by a script (docs/tools.md)", options,
            {{"script", "The script, or - for standard input", &script},
             {"--monkey", "After the script, make this many random inputs", &monkeyInputs},
             {"--faults", "Let the monkey make the servers fail, hang, garble and drop", &faults},
             {"--evidence", "On failure, write PREFIX.png and PREFIX.txt (nodes and log)", &evidence},
             {"--check-frames",
              "Paint the window by the parts that change, and every N frames compare it with the "
              "whole screen",
              &checkFrames}}))
        return *status;
    // Declared outside the try block so that the application outlives the failure and the handler
    // can still read its nodes, log and picture.
    std::optional<Driver> driver;
    try {
        // Thrown before the driver is made, so a call with nothing to do leaves no evidence.
        if (script.empty() && monkeyInputs == 0) throw DriveFailure("give a script or --monkey N (see --help)");
        driver.emplace(options);
        driver->checkFrames(checkFrames);
        if (script == "-")
            driver->run(std::string(std::istreambuf_iterator<char>(std::cin), {}), "input");
        else if (!script.empty())
            driver->runFile(script);
        // Runs on the state that the script left, and with a count of 0 when only a script was
        // given. The seed comes from the options.
        Monkey(*driver, options.basics.seed, faults).run(monkeyInputs);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "drive: {}\n", failure.what());
        // The driver is empty if its own start failed, and then there is nothing to draw or list.
        if (driver && theDirector && !evidence.empty()) leaveEvidence(*driver, std::filesystem::absolute(evidence));
        return 1;
    }
}
