#include "harness/Driver.h"

#include "engine/ClassName.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/Widget.h"
#include "hall/config/ConfigMgr.h"
#include "hall/controller/UrlCommand.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/hall/HallScene.h"
#include "host/PlazaController.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Orders.h"
#include "local/web/WebServer.h"

#include <ctime>
#include <map>

namespace qx {

namespace {

constexpr double FIRST_STEPS_SPARE = 0.3;

constexpr double TAP_PATIENCE = 4;
// What two ways of painting the same picture may differ by in a colour.
constexpr int SHADE_TOLERANCE = 2;
// A failure names at most so many of the nodes that paint where the window differs.
constexpr std::size_t MOST_NAMED = 12;
constexpr double TAP_RETRY = 0.2;

// The part of the node that its ancestors' clipping and the screen leave to be seen.
Rect seenBox(const Node* node) {
    Rect box = node->worldBox().grown(1).intersection({{}, theDirector->visibleSize()});
    for (const Node* above = node->parent(); above; above = above->parent())
        if (above->clipsChildren()) box = box.intersection(above->worldBox());
    return box;
}

// The local web services answer what was asked of them, on this thread, before the frame goes on.
void answerRequests() {
    theHttpClient->awaitAnswers([] { return local::theWebServer ? local::theWebServer->serve() : std::size_t{0}; });
}

bool isDisabled(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    return (widget && !widget->isEnabled()) || (node->parent() && isDisabled(node->parent()));
}

}  // namespace

AppOptions Driver::defaults() {
    return {.basics = {.virtualStart = virtualStartTime(), .consoleLevel = LogLevel::Error}};
}

Driver::Driver(AppOptions options) : _options(std::move(options)) {
    if (_options.basics.dataFolder.empty()) _options.basics.dataFolder = _folder.path();
    launch();
}

Driver::~Driver() = default;

void Driver::launch() {
    _options.basics.logWatcher = {this, [this](LogLevel level, std::string_view line) {
                                      (_logText += line) += '\n';
                                      if (level == LogLevel::Error) _errors.emplace_back(line);
                                  }};
    _application = std::make_unique<Application>(_options);
    _application->start();
    frame();
}

// Apart from the play's own chance, so that the play goes as it would without this.
void Driver::drawOrderCodesFromSeed() {
    _codesFromSeed = true;
    local::theOrders->drawRandomBytesFrom([random = Random(_options.basics.seed)](std::size_t count) mutable {
        std::string bytes;
        while (bytes.size() < count) bytes += static_cast<char>(random.next() & 0xFF);
        return bytes;
    });
}

void Driver::restart() {
    _options.basics.virtualStart = theClock->serverNow() + 1;
    ++_options.basics.seed;
    _application.reset();
    launch();
    if (_codesFromSeed) drawOrderCodesFromSeed();
}

void Driver::set(std::string_view key, std::string_view value) {
    if (!theSettings->set(key, value)) throw DriveFailure(format("there is no setting {}", key));
    _options.settings.push_back(format("{}={}", key, value));
}

void Driver::frame() {
    answerRequests();
    theDirector->tick(FRAME);
    if (_checkEvery > 0) paintWindow();
    if (!_errors.empty()) throw DriveFailure("logged error: " + text::join(takeErrors(), "; "));
}

namespace {

// The boxes that a frame painted, for a message.
std::string describeParts(const std::vector<Rect>& parts) {
    if (parts.empty()) return "nothing";
    std::vector<std::string> boxes;
    for (const Rect& box : parts) boxes.push_back(format("{}x{} at {},{}", box.width, box.height, box.x, box.y));
    return text::join(boxes, ", ");
}

}  // namespace

// Compares the picture painted by parts with the same one painted whole, in the same window, so that only the parts
// matter and not how a window and a picture in memory differ in their pixels' edges.
void Driver::paintWindow() {
    theDirector->render();
    if (++_frames % _checkEvery != 0) return;
    const Image byParts = theRenderer->shownFrame();
    const std::vector<Rect> parts = theDirector->paintedBoxes();
    theDirector->invalidate();
    theDirector->render();
    const Image whole = theRenderer->shownFrame();
    Rect differing;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            const Color a = byParts.at(x, y);
            const Color b = whole.at(x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > SHADE_TOLERANCE)
                differing = uniteBoxes(differing, {static_cast<float>(x), static_cast<float>(y), 1, 1});
        }
    if (differing.empty()) return;
    _differingFrames.emplace(byParts, whole);
    // The shown nodes whose boxes meet it, the topmost first, to say where to look; a box over most of the screen,
    // such as a layer's, says nothing.
    const Rect screen = theRenderer->screenBox(theDirector->visibleSize());
    const float density = screen.height / theDirector->visibleSize().height;
    const Rect units{(differing.x - screen.x) / density, (screen.top() - differing.top()) / density,
                     differing.width / density, differing.height / density};
    std::vector<std::string> painting;
    for (const Node* node : Input::shownNodes())
        if (const Rect box = node->worldBox();
            !box.empty() && box.intersects(units) &&
            box.width * box.height < theDirector->visibleSize().width * theDirector->visibleSize().height / 2)
            painting.push_back(format("{} <{}>", path(node), className(node)));
    if (painting.size() > MOST_NAMED) painting.resize(MOST_NAMED);
    throw DriveFailure(format("the window painted by the parts that changed differs from the whole screen within "
                              "{}x{} at {},{} pixels from the top left, where {} paint; the last frame painted {}",
                              differing.width, differing.height, differing.x, differing.y,
                              painting.empty() ? "no nodes" : text::join(painting, ", "), describeParts(parts)));
}

void Driver::wait(double seconds) {
    for (auto frames = std::lround(seconds / FRAME); frames > 0; --frames) frame();
}

void Driver::still(double seconds) {
    theDirector->render();
    wait(seconds);
    if (!theDirector->needsRedraw()) return;
    std::vector<std::string> changed;
    for (const Node* node : theDirector->damagedNodes())
        if (std::string place = path(node); std::ranges::find(changed, place) == changed.end())
            changed.push_back(std::move(place));
    throw DriveFailure("the screen changed: " + (changed.empty() ? "as a whole" : text::join(changed, ", ")));
}

namespace {
constexpr double GAME_FRAME = 1.0 / 60;
}  // namespace

bool Driver::loopPass(double seconds) {
    answerRequests();
    return _application->engine().pass(seconds);
}

void Driver::loopWait(double seconds) { _application->engine().awaitEvents(seconds); }

std::string Driver::paints(double seconds) {
    theDirector->render();
    const Rect screen = theRenderer->screenBox(theDirector->visibleSize());
    std::map<std::string, int> changes;
    long frames = 0, painted = 0, boxes = 0;
    double pixels = 0;
    const std::clock_t started = std::clock();
    for (auto left = std::lround(seconds / GAME_FRAME); left > 0; --left, ++frames) {
        answerRequests();
        theDirector->tick(GAME_FRAME);
        for (const Node* node : theDirector->damagedNodes()) ++changes[path(node)];
        if (!theDirector->render()) continue;
        ++painted;
        boxes += static_cast<long>(theDirector->paintedBoxes().size());
        for (const Rect& box : theDirector->paintedBoxes()) pixels += box.width * box.height;
    }
    std::vector<std::pair<int, std::string>> often;
    for (auto& [place, count] : changes) often.emplace_back(count, place);
    std::ranges::sort(often, std::greater{});
    const double processor = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    std::string report = format("{} frames, {} painted, {:.1f} boxes and {:.1f} % of the screen a painted frame; "
                                "{:.1f} ms of processor a frame\n",
                                frames, painted, painted ? double(boxes) / painted : 0.0,
                                painted ? 100 * pixels / painted / (screen.width * screen.height) : 0.0,
                                1000 * processor / static_cast<double>(frames));
    for (std::size_t index = 0; index < std::min<std::size_t>(often.size(), 15); ++index)
        report += format("{:6} {}\n", often[index].first, often[index].second);
    return report;
}

void Driver::until(const std::function<bool()>& condition, std::string_view what, double limit) {
    for (const double end = theLoop->now() + limit; !condition(); frame())
        if (theLoop->now() > end) throw DriveFailure(format("waited {} s in vain for {}", limit, what));
}

Node* Driver::until(std::string_view target, double limit) {
    until([target] { return find(target) != nullptr; }, target, limit);
    return find(target);
}

bool Driver::press(Node* node) {
    const Rect box = seenBox(node);
    if (box.empty() || isDisabled(node)) return false;
    theInput->touchDown(box.center(), true);
    // A node that takes no touches itself is pressed through the ancestor that does; one that is gone has answered.
    const bool reached = !node->isAlive() || std::ranges::any_of(theInput->claimants(), [node](const Node* claimant) {
        return claimant && (claimant->isWithin(node) || (!node->isTouchEnabled() && node->isWithin(claimant)));
    });
    if (!reached) {
        theInput->cancelTouch();
        return false;
    }
    frame();
    theInput->touchUp(box.center());
    frame();
    return true;
}

bool Driver::tryTap(std::string_view target) {
    for (Node* node : findAll(target))
        if (press(node)) return true;
    return false;
}

void Driver::tap(std::string_view target) {
    // Something that never stands still, such as a pulsing button, is pressed once half the patience is used up.
    for (const double start = theLoop->now(); theLoop->now() < start + TAP_PATIENCE; wait(TAP_RETRY)) {
        const Weak<Node> node = find(target);
        if (!node) continue;
        const Rect before = node->worldBox();
        frame();
        if (node && (node->worldBox() == before || theLoop->now() > start + TAP_PATIENCE / 2) && tryTap(target)) return;
    }
    throw DriveFailure(
        format("{} is {}", target, find(target) ? "covered, disabled or takes no touches" : "not shown"));
}

Vec2 Driver::windowPoint(std::string_view target) {
    for (const double start = theLoop->now(); theLoop->now() < start + TAP_PATIENCE; wait(TAP_RETRY)) {
        const Weak<Node> node = find(target);
        if (!node) continue;
        const Rect before = seenBox(node.get());
        frame();
        if (!node || seenBox(node.get()) != before || before.empty() || isDisabled(node.get())) continue;
        const Vec2 centre = before.center();
        return {std::round(centre.x), std::round(DESIGN_SIZE.height - centre.y)};
    }
    throw DriveFailure(format("{} is {}", target, find(target) ? "moving, hidden or disabled" : "not shown"));
}

// A finger put down at a point aims at what stands there now, not at what was there a moment ago.
void Driver::waitOutVanishGuard(Vec2 point) {
    until([point] { return !theInput->guards(point); }, "the press to be taken", 1);
}

void Driver::tap(Vec2 point, bool hurried) {
    if (!hurried) waitOutVanishGuard(point);
    drag(point, point, 0, hurried);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds, bool hurried) {
    if (!hurried) waitOutVanishGuard(from);
    theInput->touchDown(from);
    frame();
    const auto steps = static_cast<int>(std::lround(seconds / FRAME));
    for (int step = 1; step <= steps; ++step) {
        theInput->touchMove(mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        frame();
    }
    theInput->touchUp(to);
    frame();
}

void Driver::type(std::string_view text) {
    if (!theInput->focus()) throw DriveFailure("no edit box has the keyboard");
    theInput->text(text);
    frame();
}

void Driver::back() {
    theInput->backKey();
    frame();
}

void Driver::login(bool firstTime) {
    _guests.push_back(local::theAccounts->createUser());
    logInGuest(_guests.back(), firstTime);
}

void Driver::loginAgain(int nth) {
    if (_guests.empty()) throw DriveFailure("no guest has logged in yet");
    if (nth < 0 || static_cast<std::size_t>(nth) > _guests.size())
        throw DriveFailure(format("no guest logged in as number {}", nth));
    logInGuest(nth == 0 ? _guests.back() : _guests[static_cast<std::size_t>(nth - 1)], false);
}

void Driver::logInGuest(std::int64_t guest, bool firstTime) {
    set("switches.popup_open", "false");
    thePlazaController->setLoginType(LOGIN_T_GUEST);
    thePlazaController->setUserId(guest);
    thePlazaController->setGuestSerialId(local::theAccounts->guestSerial(guest));
    thePlazaController->loginPlaza(false);
    until([] { return thePlazaController->isPlazaInitFinished(); }, "the login");
    if (!firstTime) {
        // As a returning player: the gift of the first login and the beginner guide are behind him.
        UrlCommand::noviceGuide().bShowFirstLoginRewards = true;
        theConfigMgr->writeStringUserConfig(CONFIG_STRING_FIRST_NOVICE_BOOT_DATE, "seen");
    }
    // What the login screen does once the lobby server is ready, where no login screen did it.
    frame();
    const Scene* next = theDirector->nextScene();
    const Scene* shown = next ? next : theDirector->runningScene();
    if (shown->name() != HallScene::NAME) ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_LOGIN);
    // Until the lobby's steps after an entry have run, so that its pop-up queue has come and gone.
    wait(HallScene::CONTINUE_DELAY + HallScene::GUIDE_DELAY + FIRST_STEPS_SPARE);
}

void Driver::server(std::string_view line) {
    if (const auto failure = local::theControl->run(line)) throw DriveFailure(*failure);
    frame();
}

void Driver::shot(const Path& file) {
    const float density = static_cast<float>(_options.engine.height) / DESIGN_SIZE.height;
    if (!theDirector->capture(density).savePng(std::filesystem::absolute(file)))
        throw DriveFailure("cannot write " + file.string());
}

}  // namespace qx
