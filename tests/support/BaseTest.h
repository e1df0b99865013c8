// A fixture with the basic singletons, a data folder of its own and a virtual clock. A logged error fails the test.
#pragma once

#include "base/Basics.h"

#include <gtest/gtest.h>

namespace qx {

// Collects the log and fails the test for every error that the test has not taken.
class LogCheck : public Owner {
public:
    ~LogCheck() {
        for (const auto& line : _errors) ADD_FAILURE() << "logged error: " << line;
    }

    void watch() {
        theLog->watch({this, [this](LogLevel level, std::string_view line) {
                           (text += line) += '\n';
                           if (level == LogLevel::Error) _errors.emplace_back(line);
                       }});
    }
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

    std::string text;

private:
    std::vector<std::string> _errors;
};

class BaseTest : public testing::Test, public Owner {
protected:
    static constexpr double FRAME = 1.0 / 60;

    BaseTest() { logged.watch(); }

    virtual void frame() { theLoop->advance(FRAME); }
    void wait(double seconds) {
        for (auto frames = std::lround(seconds / FRAME); frames > 0; --frames) frame();
    }
    // Runs frames until the condition holds; false when it never does.
    template <class F>
    [[nodiscard]] bool until(F condition, double limit = 30) {
        for (const double end = theLoop->now() + limit; !condition(); frame())
            if (theLoop->now() > end) return false;
        return true;
    }

    TempFolder folder;
    LogCheck logged;
    Basics basics{{.dataFolder = folder.path(), .virtualStart = virtualStartTime(), .consoleLevel = LogLevel::Error}};
};

}  // namespace qx
