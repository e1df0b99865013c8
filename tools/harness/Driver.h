// The real application, headless and on a virtual clock, with a finger to work it. What drive, the gallery, the
// benchmarks and the tests share. A step that fails, or during which an error is logged, throws a DriveFailure.
#pragma once

#include "app/Application.h"
#include "engine/Director.h"
#include "engine/Image.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace qx {

struct DriveFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver : public Owner {
public:
    static constexpr double FRAME = 1.0 / 30;
    static constexpr double PATIENCE = 30;

    // Without a data folder the run has a temporary one.
    explicit Driver(AppOptions options = defaults());
    ~Driver();
    static AppOptions defaults();

    // Ends the application and starts it again on the same data folder, later on the same clock.
    // Order numbers and payment codes drawn from the run's seed rather than the system's random bytes, so that a
    // page showing one looks the same in every run with that seed; a restart draws them from its own, next seed, so
    // that no number is drawn twice on the same ledger.
    void drawOrderCodesFromSeed();
    void restart();
    // Holds for this run and after a restart.
    void set(std::string_view key, std::string_view value);

    void frame();
    // From now on, paints the window at each frame as the game does, by the parts that changed, and at every given
    // number of frames checks that its picture is the one that painting the screen whole gives.
    void checkFrames(int every) { _checkEvery = every; }
    // The two pictures of the last frame that painted by parts differed from painted whole: by parts, then whole.
    const std::optional<std::pair<Image, Image>>& differingFrames() const { return _differingFrames; }
    void wait(double seconds);
    // Fails when anything on the screen changes within the given time, naming what did.
    void still(double seconds);
    // Lets time pass at the game's own rate, painting as the game does, and tells how often and how much it painted
    // and which nodes changed most often.
    std::string paints(double seconds);
    // One pass of the game's own frame loop over the given time, as a window runs it: its events read, its picture
    // sent to the display where anything changed; tells whether it drew. In a real window (AppOptions' engine not
    // headless) the pictures go to the display and its events come from there.
    bool loopPass(double seconds);
    // The loop's wait after a pass that drew nothing: for the window's events, or for the given time on the wall.
    void loopWait(double seconds);
    void until(const std::function<bool()>& condition, std::string_view what = "the condition",
               double limit = PATIENCE);

    // A target is a node's name or a text in double quotes, which may be a piece of the shown text. "a/b" is b within
    // a, and "b#2" the second in drawing order. Without a number the topmost is taken. Null when none is shown.
    static Node* find(std::string_view target);
    static std::vector<Node*> findAll(std::string_view target);
    Node* until(std::string_view target, double limit = PATIENCE);

    // Waits a moment for the target to appear, stand still and be uncovered, then presses it.
    void tap(std::string_view target);
    // False when the target is not there or something else would get the touch.
    bool tryTap(std::string_view target);
    // Where a tap on the target would land once it stands still, as a point of a window at the design height with
    // its origin at the top left: what a mouse in a real window of that size is moved to.
    Vec2 windowPoint(std::string_view target);
    // Hurried, the finger comes down at once, even where a control has just gone.
    void tap(Vec2 point, bool hurried = false);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3, bool hurried = false);
    void type(std::string_view text);
    void back();

    // Logs a new guest in underneath the login screen and shows the lobby, with no pop-ups: for runs that are about
    // something else. For the first time, the lobby greets him as a new player, with the gift and the guide.
    void login(bool firstTime = false);
    // Logs in again the guest whom the last login made, as a returning player: after a restart, his own marks. Given
    // a number, the guest whom that login of the run made, from 1, as another user comes back.
    void loginAgain(int nth = 0);
    // A command for the local servers.
    void server(std::string_view line);

    // Script lines (docs/tools.md). Included files are looked for beside the script, then in tests/journeys.
    void run(std::string_view script, const Path& origin = "script");
    void runFile(const Path& file);
    static Path journeysFolder();

    void shot(const Path& file);
    static std::string tree();
    static std::string path(const Node* node);

    // All that has been logged, across restarts.
    const std::string& logText() const { return _logText; }
    // Takes the errors that would otherwise fail the next step.
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

private:
    void launch();
    void logInGuest(std::int64_t guest, bool firstTime);
    bool press(Node* node);
    void waitOutVanishGuard(Vec2 point);
    void paintWindow();

    TempFolder _folder;
    AppOptions _options;
    std::string _logText;
    std::vector<std::string> _errors;
    std::unique_ptr<Application> _application;
    int _checkEvery = 0;
    long _frames = 0;
    std::optional<std::pair<Image, Image>> _differingFrames;
    bool _codesFromSeed = false;
    std::vector<std::int64_t> _guests;  // in the order of their first logins
};

}  // namespace qx
