#include "dravelune/GameApp.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "dravelune/views/Debug.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Picture.h"
#include "host/ConfigStore.h"
#include "host/GameAppRuntime.h"
#include "host/PlazaController.h"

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

std::string hostVersion() { return thePlazaController ? thePlazaController->getVersion() : std::string(); }
Platform platform() { return theConfigStore ? theConfigStore->GetPlatform() : Platform::Android; }

}  // namespace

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
    std::erase_if(sheets, [](const std::string& sheet) { return !theFileUtils->isFileExist(sheet); });
    return sheets;
}

GameApp::GameApp() : _config(theGameConfigMgr, platform(), hostVersion()) {
    if (theRandom && theClock) *theRandom = Random(seedOf(theClock->now()));
    _api->initModule();
    if (!thePictures) return;
    thePictures->purgeUnused();
    for (const std::string& sheet : preloadedSheets()) thePictures->addSheet(sheet);
}

bool GameApp::showScene() {
    log::info("main-----");
    Node* scene = ROUTE_GAME_SCENE.open();
    if (theDirector) theDirector->setAnimationInterval(FRAME_INTERVAL);
    return scene != nullptr;
}

void registerGameApp() {
    // The launch lives until the next one replaces it, so that a game's screens never outlive their managers.
    auto running = std::make_shared<std::unique_ptr<GameApp>>();
    GameAppRuntime::Program program;
    program.start = {theGameAppRuntime.get(), [running] {
                         running->reset();
                         *running = std::make_unique<GameApp>();
                         return (*running)->showScene();
                     }};
    theGameAppRuntime->registerProgram(GameApp::GAME_NAME, std::move(program));
    ROUTE_DEBUG_LAYER.fill<ColorLayer>();
}

}  // namespace qx::game
