// A fixture with a headless engine on a virtual clock.
#pragma once

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "support/BaseTest.h"

namespace qx {

class EngineTest : public BaseTest {
protected:
    void frame() override { theDirector->tick(FRAME); }
    static Scene* scene() { return theDirector->runningScene(); }
    void tap(Vec2 point) {
        theInput->touchDown(point);
        frame();
        theInput->touchUp(point);
        frame();
    }

    Engine engine;
};

}  // namespace qx
