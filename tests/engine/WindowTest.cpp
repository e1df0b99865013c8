// A real window, on SDL's offscreen driver: what the mouse, the wheel, the keyboard and the window's shape do.
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/sdl/Fonts.h"
#include "support/BaseTest.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

namespace qx {
namespace {

// A square that takes touches and the wheel, and writes down what reached it.
class Pad : public Node {
public:
    // The node keeps a reference, so the string has to live as long as the node does.
    explicit Pad(std::string& heard) : _heard(heard) {}

private:
    // Answers true in each phase, but only a press and a lift leave a word; moves and cancelled
    // touches pass silently.
    bool handleTouch(const Touch& touch) override {
        if (touch.phase == TouchPhase::Began) _heard += format("down {} {} ", touch.location.x, touch.location.y);
        if (touch.phase == TouchPhase::Ended) _heard += "up ";
        return true;
    }
    bool onWheel(Vec2 notches) override {
        _heard += format("wheel {} ", notches.y);
        return true;
    }
    bool onBackKey() override {
        _heard += "back ";
        return true;
    }

    std::string& _heard;
};

class WindowTest : public BaseTest {
protected:
    static EngineOptions windowed() {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) _driver = driver;
        // SDL picks its driver when its video starts, so this has to be set before the engine
        // opens. The call stands in the engine's own arguments for that reason.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {.headless = false};
    }
    ~WindowTest() override {
        if (_driver.empty())
            unsetenv("SDL_VIDEODRIVER");
        else
            setenv("SDL_VIDEODRIVER", _driver.c_str(), 1);
    }

    // Runs the real frame loop over the events, which end with a request to close the window: once an engine.
    int play(std::vector<SDL_Event> events) {
        SDL_Event quit{.type = SDL_QUIT};
        events.push_back(quit);
        // SDL copies an event as it is pushed, so the vector may go once the loop has run. The
        // quit event comes last, and the loop therefore handles the others before it ends.
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        return engine->run();
    }
    static SDL_Event button(Uint32 type, int x, int y) {
        SDL_Event event{.type = type};
        // SDL_Event is a union whose members share the type at their start. Assigning the button
        // part overwrites it, so the type is given again.
        event.button = {.type = type,
                        .button = SDL_BUTTON_LEFT,
                        .state = Uint8(type == SDL_MOUSEBUTTONDOWN),
                        .clicks = 1,
                        .x = x,
                        .y = y};
        return event;
    }

    inline static std::string _driver;
    // An optional, so that a test can close the engine and open another within the same fixture,
    // which it must do before it plays a second time.
    std::optional<Engine> engine{windowed()};
};

TEST_F(WindowTest, TheMouseIsTheFingerTheWheelScrollsAndEscapeIsTheBackKey) {
    // The mouse positions below rest on this height: SDL counts y from the top, so 768 - 120 in
    // the window is 120 in the world.
    ASSERT_EQ(theDirector->visibleSize(), (Size{1364, 768}));
    std::string heard;
    Node* pad = theDirector->runningScene()->add<Pad>(heard);
    pad->setTouchEnabled(true);
    pad->setContentSize({200, 200});
    pad->setPosition({100, 100});

    SDL_Event wheel{.type = SDL_MOUSEWHEEL};
    wheel.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1, .mouseX = 150, .mouseY = 768 - 150};
    SDL_Event escape{.type = SDL_KEYDOWN};
    escape.key = {
        .type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_ESCAPE, .sym = SDLK_ESCAPE}};
    SDL_Event rightClick = button(SDL_MOUSEBUTTONDOWN, 150, 768 - 150);
    rightClick.button.button = SDL_BUTTON_RIGHT;
    // The right button writes nothing, and neither does the left one at x 900, beside the pad.
    // Only the press at 150, 120, the wheel over the pad and the escape key are heard.
    EXPECT_EQ(
        play({rightClick, button(SDL_MOUSEBUTTONDOWN, 150, 768 - 120), button(SDL_MOUSEBUTTONUP, 150, 768 - 120),
              button(SDL_MOUSEBUTTONDOWN, 900, 768 - 120), button(SDL_MOUSEBUTTONUP, 900, 768 - 120), wheel, escape}),
        0);
    EXPECT_EQ(heard, "down 150 120 up wheel 1 back ");
    // The engine belongs to the fixture and outlives this function, while the string the pad
    // writes to does not.
    pad->removeFromParent();
}

// Has the keyboard while it is focused, and writes down what the keyboard and the input method send.
class Typist : public Node {
public:
    explicit Typist(std::string& heard) : _heard(heard) {}

private:
    void onTextInput(std::string_view typed) override { _heard += format("text {} ", typed); }
    void onTextComposition(std::string_view unfinished) override { _heard += format("composing {} ", unfinished); }
    // The key is written as its number, and the test builds the text it expects with the same
    // cast.
    void onKey(Key key) override { _heard += format("key {} ", static_cast<int>(key)); }

    std::string& _heard;
};

TEST_F(WindowTest, TheInputMethodIsOnOnlyForTheFocusedNodeAndItsTextAndKeysReachIt) {
    std::string heard;
    Node* typist = theDirector->runningScene()->add<Typist>(heard);
    typist->setContentSize({200, 40});
    theInput->setFocus(typist);
    const auto key = [](SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        SDL_Event event{.type = SDL_KEYDOWN};
        event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code, .mod = mod}};
        return event;
    };
    SDL_Event composing{.type = SDL_TEXTEDITING};
    composing.edit.type = SDL_TEXTEDITING;
    // SDL holds the text in a small array inside the event, so it is copied in; both texts here
    // fit with their closing zero.
    std::strcpy(composing.edit.text, "ni");
    SDL_Event typed{.type = SDL_TEXTINPUT};
    typed.text.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "你");
    // Control with V arrives as Paste and the return key as itself. The plain A writes nothing,
    // since letters come as text input and not as keys.
    EXPECT_EQ(play({composing, typed, key(SDLK_v, KMOD_LCTRL), key(SDLK_RETURN), key(SDLK_a)}), 0);
    EXPECT_EQ(heard, format("composing ni text 你 key {} key {} ", static_cast<int>(Key::Paste),
                            static_cast<int>(Key::Return)));
    EXPECT_TRUE(SDL_IsTextInputActive());

    // The loop runs once an engine, so a second look needs a new one. Nothing has the focus there,
    // and the input method must be off after its frames.
    engine.reset();
    engine.emplace(windowed());
    EXPECT_EQ(play({}), 0);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, MinimisingSendsTheGameToTheBackgroundOnceAndRestoringBringsItBack) {
    std::string heard;
    EVENT_ENTER_BACKGROUND.bus().add(EVENT_ENTER_BACKGROUND, this, [&] { heard += "background "; });
    EVENT_ENTER_FOREGROUND.bus().add(EVENT_ENTER_FOREGROUND, this, [&] { heard += "foreground "; });
    const auto windowEvent = [](SDL_WindowEventID kind) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        // The field is a Uint8, and braces refuse to narrow the enum without the cast.
        event.window = {.type = SDL_WINDOWEVENT, .event = Uint8(kind)};
        return event;
    };
    // Each change is sent twice, but only the first of a pair alters the state, so each word is
    // heard once.
    EXPECT_EQ(play({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                    windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_RESTORED)}),
              0);
    EXPECT_EQ(heard, "background foreground ");
}

TEST_F(WindowTest, TheScreenKeepsItsHeightAndTakesTheWindowsShapeWithinItsLimits) {
    // A window wider or narrower than the screen may be gets the nearest shape, with bars beside or above it.
    for (const auto& [across, down, screen] : std::vector<std::tuple<int, int, Size>>{
             {1920, 768, {1820, 768}}, {1024, 768, {1024, 768}}, {2728, 1536, {1364, 768}}, {800, 800, {1024, 768}}}) {
        // Each shape starts from a fresh engine, because the loop below runs once an engine.
        engine.reset();
        engine.emplace(windowed());
        // The test is not told the window's id. SDL numbers windows upwards from 1, so the ids are
        // tried in turn up to 999.
        SDL_Window* window = SDL_GetWindowFromID(1);
        for (Uint32 id = 2; !window && id < 1000; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, across, down);
        EXPECT_EQ(play({}), 0);
        // The height stays 768 and the width follows the shape: 2728 by 1536 halves to 1364 by
        // 768. 1920 is cut to the widest, 1820, and the square window, which would give 768, gets
        // the narrowest, 1024.
        EXPECT_EQ(theDirector->visibleSize(), screen) << across << "x" << down;
    }
}

// The text fonts are opened while the window opens; measured, they are the fonts that open when first needed.
TEST_F(WindowTest, TheFontsOpenedWhileTheWindowOpensMeasureAsThoseOpenedLater) {
    // A second set beside the engine's own, which opens a font only when the loop first measures
    // with it.
    Fonts later;
    for (const FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Title})
        for (const char32_t character : {U'W', U'字', U'7'})
            EXPECT_EQ(theFonts->advance(face, character), later.advance(face, character))
                << static_cast<int>(face) << " " << static_cast<std::uint32_t>(character);
}

// The program then ends with its message; what SDL was given on the way goes with SDL, not with the process.
TEST_F(WindowTest, AWindowThatCannotOpenLeavesSdlAsItFoundIt) {
    // The running engine has to go first, so that what is found in SDL afterwards was left by the
    // failed one.
    engine.reset();
    setenv("SDL_VIDEODRIVER", "nosuchdriver", 1);
    EXPECT_THROW(Engine({.headless = false}), std::runtime_error);
    // A null says that the hint has no value any more, and a count of 0 that the font library was
    // closed as often as it was opened.
    EXPECT_EQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), nullptr);
    EXPECT_EQ(TTF_WasInit(), 0);
}

}  // namespace
}  // namespace qx
