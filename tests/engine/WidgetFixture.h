// An engine fixture that shows layouts written in the test, and drags and reads pixels like a player.
#pragma once

#include "engine/Image.h"
#include "engine/ui/Layout.h"
#include "support/EngineTest.h"

namespace qx {

class WidgetFixture : public EngineTest {
protected:
    void write(const std::string& path, std::string_view content) { writeFile(folder.path() / path, content); }
    void writePicture(const std::string& path, int width, int height, Color color) {
        Image(width, height, color).savePng(folder.path() / path);
    }

    Layout* show(std::string_view elements) {
        // A new number for each call, layout1 and then layout2, gives a test that shows several
        // layouts a file of its own for each.
        const std::string name = format("layout{}", ++_layouts);
        write(name + ".xml", format("<layout>{}</layout>", elements));
        // From here on get() searches the newest layout only; the earlier ones stay in the scene
        // unless the test removes them.
        root = loadLayout(name + ".csb");
        scene()->addChild(root);
        return root;
    }

    template <class T = Node>
    T* get(std::string_view name) {
        return seek<T>(root, name);
    }
    Rect boxOf(std::string_view name) { return get(name)->worldBox(); }
    // Taps the middle of the box even if the node is clipped, covered or disabled there.
    void click(std::string_view name) { tap(boxOf(name).center()); }

    // A finger that rests before it is lifted does not fling.
    void drag(Vec2 from, Vec2 to, double rest = 0.5) {
        constexpr int STEPS = 10;
        theInput->touchDown(from);
        // Each step gets its own frame, so a drag by 200 arrives as ten moves of 20.
        for (int step = 1; step <= STEPS; ++step) {
            theInput->touchMove(mix(from, to, static_cast<float>(step) / STEPS));
            frame();
        }
        wait(rest);
        theInput->touchUp(to);
        frame();
    }

    static Color pixelAt(Vec2 point) {
        const Image screen = theDirector->capture();
        // Picture rows count from the top and world y from the bottom, so y 0 reads row height -
        // 1. Fractions are cut off: x 22.5 reads column 22.
        return screen.at(static_cast<int>(point.x), screen.height - 1 - static_cast<int>(point.y));
    }

    Layout* root = nullptr;

private:
    int _layouts = 0;
};

inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << box.x << ' ' << box.y << ' ' << box.width << 'x' << box.height;
}

}  // namespace qx
