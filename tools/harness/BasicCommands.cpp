/*
 * Fills a table of script commands with functions that send input, check what is shown, and work
 * the servers, settings and logins around the application. Each function takes its arguments from
 * the ScriptLine from left to right, then acts through the Driver or through the engine's globals.
 * A check that does not hold throws a DriveFailure, as the Driver's own steps do. Commands that
 * hand input or events straight to the engine run at least one frame afterwards, so that the next
 * script line meets their effect.
 */
#include "engine/Input.h"
#include "engine/Route.h"
#include "engine/ui/CheckBox.h"
#include "engine/sdl/Renderer.h"
#include "harness/Script.h"
#include "host/AppDelegateBase.h"
#include "local/Control.h"

#include <unistd.h>

#include <fstream>

namespace qx {

namespace {

// The second field of statm counts resident pages, so it is multiplied by the page size: 25600
// pages of 4096 bytes give 100 MB. If the file cannot be read, both counts stay 0 and so does the
// result.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The message is built before the condition is tested, so a caller's expression for it must be
// valid even when the check holds.
void expect(bool holds, std::string_view otherwise) {
    if (!holds) throw DriveFailure(std::string(otherwise));
}

void addInput(ScriptCommands& commands) {
    commands["tap"] = [](Driver& driver, ScriptLine& line) {
        line.atNumber() ? driver.tap(line.point()) : driver.tap(line.word());
    };
    // Hurried, so it skips the wait of up to a second for a guarded point to take presses again.
    commands["tap-now"] = [](Driver& driver, ScriptLine& line) { driver.tap(line.point(), true); };
    // The result is dropped on purpose: a target that is missing or covered is no failure, and
    // nothing waits for it to appear.
    commands["tap-if"] = [](Driver& driver, ScriptLine& line) { driver.tryTap(line.word()); };
    commands["drag"] = [](Driver& driver, ScriptLine& line) {
        // The points are read in statements of their own because C++ leaves the order of
        // evaluating call arguments open, and start and end could be swapped. The default of 0.3 s
        // makes 9 moves at 30 frames a second.
        const Vec2 from = line.point();
        const Vec2 to = line.point();
        driver.drag(from, to, line.numberOr(0.3));
    };
    commands["wheel"] = [](Driver& driver, ScriptLine& line) {
        const Vec2 point = driver.until(line.word())->worldBox().center();
        theInput->wheel(point, {0, line.number()});
        driver.wait(1);
    };
    commands["type"] = [](Driver& driver, ScriptLine& line) { driver.type(line.unquoted()); };
    commands["erase"] = [](Driver& driver, ScriptLine&) {
        // From the end of the text, Backspace can reach all of it. The loop stops when a press
        // changes nothing, as with an empty box. The focus is looked up anew after each key, since
        // handling the key may have taken it away.
        theInput->key(Key::End);
        while (theInput->focus() && theInput->focus()->isShown()) {
            const std::string before = theInput->focus()->displayedText();
            theInput->key(Key::Backspace);
            if (!theInput->focus() || theInput->focus()->displayedText() == before) break;
        }
        driver.frame();
    };
    commands["return"] = [](Driver& driver, ScriptLine&) {
        theInput->key(Key::Return);
        driver.frame();
    };
    commands["back"] = [](Driver& driver, ScriptLine&) { driver.back(); };
}

// The topmost layer of the scene that takes every touch: the dialog that a tap would reach, if any.
const Node* topmostCover() {
    const Size size = theDirector->visibleSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    // Walked from the last child back, as later children lie over earlier ones. A layer that does
    // not cover the middle of the screen is passed over.
    const auto& layers = theDirector->runningScene()->children();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        if ((*layer)->isShown() && (*layer)->isTouchEnabled() && (*layer)->swallowsTouches() &&
            (*layer)->hitTest(centre))
            return *layer;
    return nullptr;
}

void addChecks(ScriptCommands& commands) {
    // The newest dialog lies over the one that opened it and takes the taps.
    commands["on-top"] = [](Driver& driver, ScriptLine& line) {
        const std::string target = line.word();
        // Waits 5 s rather than the usual 30. No frame runs between finding the node and comparing
        // it with the cover, so the two belong to the same moment.
        const Node* node = driver.until(target, 5);
        const Node* cover = topmostCover();
        expect(cover && node->isWithin(cover),
               format("it lies under {}", cover ? Driver::path(cover) : std::string("nothing that takes taps")));
    };
    commands["wait"] = [](Driver& driver, ScriptLine& line) { driver.wait(line.number()); };
    commands["still"] = [](Driver& driver, ScriptLine& line) { driver.still(line.number()); };
    commands["paints"] = [](Driver& driver, ScriptLine& line) { fmt::print("{}", driver.paints(line.number())); };
    commands["until"] = [](Driver& driver, ScriptLine& line) {
        const std::string target = line.word();
        driver.until(target, line.numberOr(Driver::PATIENCE));
    };
    commands["gone"] = [](Driver& driver, ScriptLine& line) {
        const std::string target = line.word();
        driver.until([&] { return !Driver::find(target); }, "it to go", line.numberOr(Driver::PATIENCE));
    };
    commands["expect"] = [](Driver&, ScriptLine& line) { expect(Driver::find(line.word()), "it is not shown"); };
    commands["absent"] = [](Driver&, ScriptLine& line) { expect(!Driver::find(line.word()), "it is shown"); };
    // What may show only for a frame, such as a control that a state should never offer, is looked for at each one.
    commands["never"] = [](Driver& driver, ScriptLine& line) {
        const std::string target = line.word();
        // Looks before each frame and once more after the last: 2 s make 60 frames and 61 looks.
        for (auto frames = std::lround(line.number() / Driver::FRAME); frames > 0; --frames) {
            expect(!Driver::find(target), "it is shown");
            driver.frame();
        }
        expect(!Driver::find(target), "it is shown");
    };
    commands["disabled"] = [](Driver&, ScriptLine& line) {
        // The cast of a null pointer is null, so one check covers both a target that is not shown
        // and one that is no widget. Only the widget's own state counts here, whereas a tap also
        // refuses a target with a disabled ancestor.
        const auto* widget = dynamic_cast<const Widget*>(Driver::find(line.word()));
        expect(widget, "no such widget is shown");
        expect(!widget->isEnabled(), "it is enabled");
    };
    // The loop variable is captured by value, because the commands run long after the loop has
    // ended.
    for (const bool wanted : {true, false})
        commands[wanted ? "ticked" : "unticked"] = [wanted](Driver&, ScriptLine& line) {
            const auto* box = dynamic_cast<const CheckBox*>(Driver::find(line.word()));
            expect(box, "no such check box is shown");
            expect(box->isSelected() == wanted, wanted ? "it is not ticked" : "it is ticked");
        };
    commands["logged"] = [](Driver& driver, ScriptLine& line) {
        expect(text::contains(driver.logText(), line.unquoted()), "the log has no such line");
    };
    commands["ended"] = [](Driver& driver, ScriptLine&) {
        driver.until([] { return theDirector->exitStatus().has_value(); }, "the program to end");
    };
    commands["where"] = [](Driver& driver, ScriptLine& line) {
        const std::string target = line.word();
        const Vec2 point = driver.windowPoint(target);
        fmt::print("where {} {:.0f} {:.0f}\n", target, point.x, point.y);
    };
    commands["tree"] = [](Driver&, ScriptLine&) { fmt::print("{}", Driver::tree()); };
    commands["held"] = [](Driver&, ScriptLine&) {
        const RendererHoldings held = theRenderer->holdings();
        const auto mb = [](std::size_t bytes) { return static_cast<double>(bytes) / (1024 * 1024); };
        fmt::print("held: {:.1f} MB resident; the renderer's pictures {:.1f} MB, scaled copies {:.1f}, resampled "
                   "parts {:.1f}, premultiplied pixels {:.1f}, kept masks {:.1f}, scratch {:.1f} MB\n",
                   residentMegabytes(), mb(held.pictures), mb(held.scaled), mb(held.resampled),
                   mb(held.premultiplied), mb(held.masks), mb(held.scratch));
    };
    commands["shot"] = [](Driver& driver, ScriptLine& line) { driver.shot(line.unquoted()); };
    // Saves the frame the renderer holds as shown, whereas "shot" has the director capture a
    // picture at the density of the engine's height.
    commands["shown"] = [](Driver&, ScriptLine& line) {
        const std::string file = line.unquoted();
        expect(theRenderer->shownFrame().savePng(std::filesystem::absolute(file)), "cannot write the picture");
    };
}

void addSurroundings(ScriptCommands& commands) {
    commands["url"] = [](Driver& driver, ScriptLine& line) {
        theAppDelegateBase->openAppUrl(line.rest());
        driver.frame();
    };
    // A screen that no tap reaches, by the name of its route; only routes that take nothing.
    commands["open"] = [](Driver& driver, ScriptLine& line) {
        const std::string name = line.word();
        const Route<> route{name.c_str()};
        // Opening comes only after this check, so an unknown name and a route that needs arguments
        // both fail here.
        expect(route.isFilled(), "no route of that name takes nothing");
        route.open();
        driver.frame();
    };
    commands["server"] = [](Driver& driver, ScriptLine& line) {
        line.done() ? fmt::print("{}", local::theControl->help()) : driver.server(line.rest());
    };
    commands["set"] = [](Driver& driver, ScriptLine& line) {
        const std::string key = line.word();
        driver.set(key, line.rest());
    };
    commands["login"] = [](Driver& driver, ScriptLine& line) {
        const std::string word = line.done() ? std::string() : line.word();
        // The number counts logins from 1, so "login again 2" takes the second guest; without one,
        // 0 stands for the latest.
        if (word == "again") return driver.loginAgain(line.done() ? 0 : static_cast<int>(line.number()));
        driver.login(word == "first");
    };
    commands["restart"] = [](Driver& driver, ScriptLine&) { driver.restart(); };
    commands["background"] = [](Driver& driver, ScriptLine& line) {
        // Frames go on between the two events, so the application's clock advances while it is in
        // the background.
        EVENT_ENTER_BACKGROUND.send();
        driver.wait(line.number());
        EVENT_ENTER_FOREGROUND.send();
        driver.frame();
    };
    commands["resize"] = [](Driver& driver, ScriptLine& line) {
        // Only the width is given; the height stays at the design's, so the number is in design
        // units.
        theDirector->setVisibleSize({line.number(), DESIGN_SIZE.height});
        driver.frame();
    };
    commands["include"] = [](Driver& driver, ScriptLine& line) {
        const std::string name = line.unquoted();
        // A file beside the including script wins over one of the same name in the journeys
        // folder.
        const Path beside = line.script().parent_path() / name;
        driver.runFile(std::filesystem::exists(beside) ? beside : Driver::journeysFolder() / name);
    };
}

}  // namespace

void addBasicCommands(ScriptCommands& commands) {
    addInput(commands);
    addChecks(commands);
    addSurroundings(commands);
}

}  // namespace qx
