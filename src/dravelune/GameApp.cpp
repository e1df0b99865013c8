/*
 * Launches the game and its replays for the host. registerGameApp() hands the runtime three
 * callbacks: one readies the table ahead, one builds a GameApp and opens its scene, and one checks
 * a replay file and plays it through a session of its own. The objects they make are held by the
 * callbacks themselves, and so last from one call to the next.
 */
#include "dravelune/GameApp.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "dravelune/views/Debug.h"
#include "dravelune/views/TableAhead.h"
#include "dravelune/views/replay/ReplayBar.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Picture.h"
#include "host/ConfigStore.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaController.h"
#include "host/room/ReplayPlayer.h"

#include <algorithm>

namespace qx::game {

namespace {

constexpr std::size_t SEED_DIGITS = 6;

// The lobby's sheets that the table uses, then the game's own, then the card atlases.
constexpr const char* PUBLIC_SHEETS[] = {"treasure", "prop", "frame", "entrance", "change_tb", "ani_shuffle"};
constexpr const char* GAME_SHEETS[] = {"you",  "taskProgress",  "rule",      "rand_card", "invite",
                                       "game", "compressdFile", "common",    "chat",      "card_type",
                                       "box",  "bombCount",     "animation", "addsub_ani"};
constexpr const char* CARD_ATLASES[] = {"dravelune/images/card-new", "dravelune/images/card-20102",
                                        "dravelune/images/card", "public/plist/card_frame"};

constexpr const char* REPLAY_REFUSED = "录像文件已损坏或不是本游戏的录像，无法播放";

// A replay plays to a session of its own, which lives until the next launch or replay.
struct Replay {
    // The session reads its room from the player's file, so player must be declared, and thereby
    // built, first.
    explicit Replay(ReplayFile file) : player(std::move(file)), session(player.file().roomId) {}

    ReplayPlayer player;
    RoomSession session;
};

// The file, if it is a whole replay of one of this program's games.
std::optional<ReplayFile> replayOf(const std::string& path) {
    const auto text = readFile(path);
    auto file = text ? ReplayFile::read(*text) : std::nullopt;
    // Without a plaza controller the game cannot be looked up, and the file is refused like a
    // damaged one.
    const GameAppInfo* app = file && thePlazaController ? thePlazaController->getGameAppInfo(file->gameId) : nullptr;
    if (!app || app->app != GameApp::GAME_NAME) return std::nullopt;
    return file;
}

std::string hostVersion() { return thePlazaController ? thePlazaController->getVersion() : std::string(); }
Platform platform() { return theConfigStore ? theConfigStore->GetPlatform() : Platform::Android; }

}  // namespace

// Reversing puts the fastest-changing digits first: 1700000123 becomes "3210000071", whose first
// six digits give the seed 321000. Launches a second apart thus get seeds far apart.
std::uint64_t GameApp::seedOf(std::int64_t unixSeconds) {
    std::string digits = std::to_string(unixSeconds);
    std::ranges::reverse(digits);
    return std::stoull(digits.substr(0, SEED_DIGITS));
}

std::vector<std::string> GameApp::preloadedSheets() {
    std::vector<std::string> sheets;
    for (const char* name : PUBLIC_SHEETS) sheets.push_back(std::string("public/plist/") + name + ".plist");
    for (const char* name : GAME_SHEETS) sheets.push_back(std::string("dravelune/plist/") + name + ".plist");
    for (const char* name : CARD_ATLASES) sheets.push_back(std::string(name) + ".plist");
    // Sheets without a file are dropped here, so the lists above may name more than is installed.
    std::erase_if(sheets, [](const std::string& sheet) { return !theFileUtils->isFileExist(sheet); });
    return sheets;
}

GameApp::GameApp() : _config(theGameConfigMgr, platform(), hostVersion()) {
    // Assigns into the installed generator rather than replacing it, so theRandom keeps pointing
    // at the same object.
    if (theRandom && theClock) *theRandom = Random(seedOf(theClock->now()));
    _api->initModule();
    // Without a picture store the launch goes on and loads no sheets.
    if (!thePictures) return;
    // Unused pictures go before the new sheets come in, so that both sets need not be held at
    // once.
    thePictures->purgeUnused();
    for (const std::string& sheet : preloadedSheets()) thePictures->addSheet(sheet);
}

bool GameApp::showScene() {
    log::info("main-----");
    if (theDirector) theDirector->decodeUntilShown();
    Node* scene = ROUTE_GAME_SCENE.open();
    if (theDirector) theDirector->setAnimationInterval(FRAME_INTERVAL);
    // The runtime's start callback passes this result on, so a scene that did not open counts as a
    // failed start.
    return scene != nullptr;
}

namespace {

// Once the replay's own server has let the session in, the table starts on it and the controls lie over it.
void startReplay(Replay& replay) {
    // Registered before Connect() and the login below, so that the event cannot pass unheard. The
    // lambda holds a reference to the replay, which therefore has to stay at its address;
    // registerGameApp() keeps it on the heap.
    replay.session.RegisterScriptHandler(RoomSession::EventType::EVENT_INFO_INIT_FINISHED, &replay.player, [&replay] {
        GameAppInfo* app = thePlazaController->getGameAppInfo(replay.player.file().gameId);
        // If the game is unknown or the table does not start, no controls are added.
        if (!app || !theGameAppRuntime->start(*app, &replay.session, GameAppRuntime::Run::Replay)) return;
        if (Scene* scene = theDirector->nextScene())
            scene->addChild(create<ReplayBar>(replay.player), ReplayBar::ZORDER);
    });
    replay.session.Connect(replay.player);
    // Logs in as the player who sat in the recorded chair, so the table is seen from that seat.
    // With no such seat the id is 0.
    const RoomUserInfo* me = nullptr;
    for (const RoomUserInfo& seat : replay.player.file().players)
        if (seat.chairId == replay.player.file().chair) me = &seat;
    replay.session.sendSessionLogin(me ? me->id : 0, {}, {});
}

}  // namespace

void registerGameApp() {
    // The launch lives until the next one replaces it, so that a game's screens never outlive their managers.
    auto running = std::make_shared<std::unique_ptr<GameApp>>();
    // What the table readied while its room was entered is held until the table has been built.
    auto ahead = std::make_shared<std::unique_ptr<TableAhead>>();
    GameAppRuntime::Program program;
    program.prepare = {theGameAppRuntime.get(), [ahead] {
                           if (thePictures) *ahead = std::make_unique<TableAhead>();
                       }};
    program.start = {theGameAppRuntime.get(), [running, ahead] {
                         // Reset first, because assignment alone would build the new GameApp while
                         // the old one still existed.
                         running->reset();
                         *running = std::make_unique<GameApp>();
                         const bool shown = (*running)->showScene();
                         // Released only after showScene() has returned, whether or not the scene
                         // opened.
                         ahead->reset();
                         return shown;
                     }};
    auto replaying = std::make_shared<std::unique_ptr<Replay>>();
    program.replay = {theGameAppRuntime.get(), [replaying](const std::string& path) {
                          auto file = replayOf(path);
                          // A refused file leaves the earlier replay untouched, since the holder
                          // is replaced only after this check.
                          if (!file) {
                              MessageBoxLayer::show(REPLAY_REFUSED);
                              return;
                          }
                          *replaying = std::make_unique<Replay>(std::move(*file));
                          // Started only once the holder owns it, because the handlers set up
                          // inside refer to this very object.
                          startReplay(**replaying);
                      }};
    theGameAppRuntime->registerProgram(GameApp::GAME_NAME, std::move(program));
    ROUTE_DEBUG_LAYER.fill<ColorLayer>();
}

}  // namespace qx::game
