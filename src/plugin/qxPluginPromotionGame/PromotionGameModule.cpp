#include "plugin/qxPluginPromotionGame/PromotionGameModule.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "host/Config.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"

#include <algorithm>

namespace qx {

namespace {

std::string storedKey(std::string_view pluginName) {
    return std::string(PromotionGameModule::SHOW_TIMES_KEY) + std::string(pluginName) + "Times";
}

bool questRewarded(const PromotionGameInfo& game) {
    const PlazaQuest* quest = game.questId ? thePlazaQuestMgr->getQuestById(*game.questId) : nullptr;
    return quest && quest->IsRewarded();
}

// A total of 0 offers nothing, and at every whole multiple of a game's period it may follow in a run again.
bool atPeriod(int total, const PromotionGameInfo& game) { return total != 0 && total % game.firstShowTimes == 0; }
bool offered(int total, const PromotionGameInfo& game) { return total != 0 && total >= game.firstShowTimes; }

}  // namespace

int PromotionGameModule::initTotalRound() {
    const UserGameInfo* info = theMyself->FindUserGameInfo(theConfigMgr->GetGameId());
    _totalRounds = info ? info->winRound + info->lostRound + info->drawRound + info->fleeRound + info->breakRound : 0;
    return _totalRounds;
}

bool PromotionGameModule::initModule() {
    initTotalRound();
    _configList.clear();
    for (PromotionGameInfo& game : readPromotionGames()) {
        // A game whose dialog this plug-in does not have could never be opened.
        if (!theModules->exists(pluginModuleName(PLUGIN, game.pluginName))) {
            log::warn("the promoted game {} names the unknown dialog {}", game.id, game.pluginName);
            continue;
        }
        _configList.push_back(std::move(game));
    }
    rebuild(true);
    _current.reset();
    const auto first = std::ranges::find_if(_showList, [](const auto& game) { return !game.received || !game.pop; });
    if (first != _showList.end())
        _current = *first;
    else if (!_showList.empty())
        _current = _showList.front();
    return !_showList.empty();
}

void PromotionGameModule::upDataPromotionGame() { rebuild(false); }

void PromotionGameModule::rebuild(bool keepRewarded) {
    std::vector<PromotionGameInfo> games = promotionGamesOn(_configList, theQxAppHelper->getAppChannel());
    std::ranges::stable_sort(games, {}, &PromotionGameInfo::promotionSort);
    _showList.clear();
    for (PromotionGameInfo& game : games) {
        game.received = questRewarded(game);
        game.pop = game.received && !atPeriod(_totalRounds, game);
        if (offered(_totalRounds, game) && (keepRewarded || !game.received)) _showList.push_back(std::move(game));
    }
}

const PromotionGameInfo* PromotionGameModule::getPopPromotionGameShow() {
    for (const PromotionGameInfo& game : _showList) {
        if (getPromotionGameShowTimes(game.pluginName) == _totalRounds) continue;
        setPromotionGameShowTimes(game.pluginName, _totalRounds);
        if (game.received) continue;
        _current = game;
        return &*_current;
    }
    return nullptr;
}

bool PromotionGameModule::isShowPromotionGame() {
    if (!getPopPromotionGameShow()) return false;
    theHallEventMgr->sendUiHandler(PROMOTION_GAME_SHOW_GAME_LAYER);
    return true;
}

const PromotionGameInfo* PromotionGameModule::nextShowPromotionGame() {
    if (!_current) return nullptr;
    const std::string currentId = _current->id;
    _current.reset();
    for (PromotionGameInfo& game : _showList) {
        if (game.id == currentId) {
            game.pop = true;
        } else if (!game.pop) {
            _current = game;
            break;
        }
    }
    return getShowPromotionGameInfo();
}

void PromotionGameModule::resetShowPromotionGameInfo() {
    const auto found = std::ranges::find_if(_showList, [](const auto& game) { return !game.received; });
    if (found != _showList.end()) _current = *found;
}

void PromotionGameModule::setPromotionGamePopState(std::string_view pluginName, bool pop) {
    for (PromotionGameInfo& game : _showList)
        if (game.pluginName == pluginName) game.pop = pop;
}

int PromotionGameModule::getPromotionGameShowTimes(std::string_view pluginName) const {
    return theConfigMgr->getUserCfg().GetIntDefault(storedKey(pluginName), 0);
}

void PromotionGameModule::setPromotionGameShowTimes(std::string_view pluginName, int count) {
    Config& config = theConfigMgr->getUserCfg();
    config.SetInt(storedKey(pluginName), count);
    config.Save();
}

void PromotionGameModule::reset() {
    hallEventBus().off(this);
    _totalRounds = 0;
    _configList.clear();
    _showList.clear();
    _current.reset();
    _backFromGame = false;
    _popUpRunning = false;
    _runDialog = nullptr;
}

// The road of a pop-up run is the module's, so that it runs whether or not a bar keeps the button live in the lobby
// (one in the bottom bar's overflow strip is made only when the strip opens).
Node* PromotionGameModule::startPopUpRun() {
    hallEventBus().off(this);
    listen(PROMOTION_GAME_SHOW_GAME_LAYER, [this] { showPopUpGame(); });
    listen(PROMOTION_GAME_LAYER_CLOSE, [this](bool showNext) { onGameLayerClose(showNext); });
    _popUpRunning = false;
    if (!initModule()) return nullptr;
    setBackFromGame(true);
    if (!isShowPromotionGame() || !_popUpRunning) return nullptr;
    // The queue follows the lobby, which it leaves with; the run ends the item itself.
    return theDirector->runningScene();
}

void PromotionGameModule::showPopUpGame() {
    const PromotionGameInfo* game = getShowPromotionGameInfo();
    if (!game) return theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
    const PromotionGameInfo shown = *game;
    _popUpRunning = openInRun(shown, POP_UP_Z);
}

// A dialog that a tap opened belongs to no run, and must not end an item that the queue has yet to show.
void PromotionGameModule::onGameLayerClose(bool showNext) {
    if (!_popUpRunning) return;
    if (showNext) {
        if (const PromotionGameInfo* next = nextShowPromotionGame()) {
            const PromotionGameInfo shown = *next;
            if (openInRun(shown, 0)) return;
        }
    }
    endPopUpRun();
}

bool PromotionGameModule::openInRun(const PromotionGameInfo& game, int zOrder) {
    const auto* make = theModules->find<PromotionGameLayerFactory>(pluginModuleName(PLUGIN, game.pluginName));
    Node* dialog = make ? (*make)(game, true) : nullptr;
    if (!dialog || !dialog->isAlive()) return false;
    theDirector->runningScene()->addChild(dialog, zOrder);
    setPromotionGamePopState(game.pluginName, true);
    _runDialog = dialog;
    // Taken away by any other road than its own, the dialog still ends the run: on the next frame, once a dialog that
    // follows it has had its turn to open.
    dialog->whenExits({this, [this] {
                           theLoop->post(this, [this] {
                               if (_popUpRunning && !_runDialog.get()) endPopUpRun();
                           });
                       }});
    return true;
}

void PromotionGameModule::endPopUpRun() {
    if (!std::exchange(_popUpRunning, false)) return;
    _runDialog = nullptr;
    theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
}

}  // namespace qx
