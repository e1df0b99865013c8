// A fixture with the whole application on a virtual clock. A logged error fails the test.
#pragma once

#include "harness/Driver.h"

#include <gtest/gtest.h>

namespace qx {

class AppTest : public testing::Test, public Owner {
protected:
    ~AppTest() override {
        for (const auto& line : app.takeErrors()) ADD_FAILURE() << "logged error: " << line;
    }

    static Scene* scene() { return theDirector->runningScene(); }
    static bool shown(std::string_view target) { return Driver::find(target) != nullptr; }

    Driver app;
};

// The same with a new guest logged in.
class LoggedInTest : public AppTest {
protected:
    LoggedInTest() { app.login(); }
};

}  // namespace qx
