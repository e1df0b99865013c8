// The pop-up queues: filling them from the rules, running them item by item, parking the holding items, and the end
// of a run.
#include "hall/core/PopUpMgr.h"

#include "base/Loop.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/Helpers.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/PopCommond.h"
#include "hall/mgrs/HallEventMgr.h"

#include <algorithm>

namespace qx {

namespace {

// The name the lobby's scene goes by.
constexpr std::string_view LOBBY_SCENE = "HallScene";

}  // namespace

PopUpMgr::PopUpMgr() {
    theHallEventMgr->setPopUpHooks({{this, [this] { startPopUpEventMajor(); }},
                                    {this, [this](std::string_view event) { removePopUpEventAndNext(event); }},
                                    {this, [this] { cleanMajorPopUpEvents(); }}});
}

bool PopUpMgr::checkPopEventChannel(const PopItem& item) {
    if (item.channel.empty() || item.channel == "all") return true;
    return item.channel.find(theQxAppHelper->getAppChannel()) != std::string::npos;
}

bool PopUpMgr::checkPopEventActive(const PopItem& item) {
    if (theConfigMgr->IsOnlyGame() && !item.onlyGame) return false;
    if (!checkPopEventChannel(item)) return false;
    return !item.row || PopCommond::findRow(*item.row).checkActive(item);
}

void PopUpMgr::reset() {
    _major.items.clear();
    _major.parked.clear();
    _minor.items.clear();
    _minor.parked.clear();
    registerPopUpHandler();
}

void PopUpMgr::registerPopUpHandler() {
    const bool majorOn = theConfigMgr->HasSwitchOption(SWITCH_OPT_POPUP_OPEN);
    for (PopItem item : theConfigMgr->getPopupJson()) {
        if (!checkPopEventActive(item)) continue;
        if (item.popType == POP_TYPE_MINOR) {
            _minor.items.push_back(std::move(item));
        } else if (majorOn) {
            item.popType = POP_TYPE_MAJOR;
            _major.items.push_back(std::move(item));
        }
    }
}

void PopUpMgr::cleanAllPopUpEvents() {
    _major.items.clear();
    _minor.items.clear();
}

std::optional<PopType> PopUpMgr::runningType() const { return _running ? std::optional(_running->type) : std::nullopt; }

std::vector<std::string> PopUpMgr::queuedEvents(PopType type) const {
    std::vector<std::string> events;
    for (const PopItem& item : (type == POP_TYPE_MINOR ? _minor : _major).items) events.push_back(item.event);
    return events;
}

void PopUpMgr::start(Queue& queue) {
    // A second start while the queue's dialog is up would show that dialog twice.
    if (_running == &queue && _currentPopItem) return;
    // Back in the lobby, a run that left it goes on first.
    Queue& next = _paused ? *std::exchange(_paused, nullptr) : queue;
    _running = &next;
    popUpNextItem(next);
}

bool PopUpMgr::pausedAwayFromLobby(Queue& queue) {
    const Scene* scene = theDirector->runningScene();
    if (!scene || scene->name() == LOBBY_SCENE) return false;
    _paused = &queue;
    _running = nullptr;
    _currentPopItem.reset();
    return true;
}

void PopUpMgr::popUpNextItem(Queue& queue) {
    if (pausedAwayFromLobby(queue)) return;
    while (!queue.items.empty()) {
        const PopItem item = queue.items.front();
        if (Node* dialog = tryPopEventValidate(item, queue.type)) {
            _currentPopItem = item;
            followDialog(dialog, item.event);
            return;
        }
        queue.items.erase(queue.items.begin());
        park(queue, item);
    }
    popUpFinished(queue);
}

Node* PopUpMgr::tryPopEventValidate(const PopItem& item, PopType type) {
    if (item.row) return PopCommond::findRow(*item.row).popUp(item);
    if (type == POP_TYPE_MAJOR && theConfigMgr->_lastPopupFinishDate == todayText()) return nullptr;
    return PopCommond::popUpBase(item);
}

void PopUpMgr::followDialog(Node* dialog, const std::string& event) {
    dialog->whenExits({this, [this, event] {
                           // On the next frame, so that a dialog that reports its own event has done so, and a
                           // scene that replaced the lobby has gone.
                           theLoop->post(this, [this, event] {
                               if (!_currentPopItem || _currentPopItem->event != event) return;
                               // Gone with the lobby, not closed by the player: it shows again when the lobby is back.
                               if (_running && pausedAwayFromLobby(*_running)) return;
                               removePopUpEventAndNext(event);
                           });
                       }});
}

void PopUpMgr::park(Queue& queue, PopItem item) {
    if (item.isHolding) queue.parked.push_back(std::move(item));
}

std::optional<PopType> PopUpMgr::removeFrom(Queue& queue, std::string_view event) {
    const auto found = std::ranges::find(queue.items, event, &PopItem::event);
    if (found == queue.items.end()) return std::nullopt;
    PopItem item = *found;
    queue.items.erase(found);
    park(queue, std::move(item));
    return queue.type;
}

void PopUpMgr::removePopUpEventAndNext(std::string_view event) {
    std::optional<PopType> removed = removeFrom(_major, event);
    if (auto minor = removeFrom(_minor, event)) removed = minor;
    // The item showing ends with its event even where a new login's refill has left its rule out of the queue.
    const bool showing = _currentPopItem && _currentPopItem->event == event;
    if (_running && (showing || (removed && *removed == _running->type))) popUpNextItem(*_running);
}

void PopUpMgr::popUpFinished(Queue& queue) {
    _running = nullptr;
    if (queue.type == POP_TYPE_MAJOR)
        theConfigMgr->writeStringUserConfig(CONFIG_STRING_LAST_POPUP_FINISH_DATE, todayText());
    std::ranges::move(queue.parked, std::back_inserter(queue.items));
    queue.parked.clear();
    _currentPopItem.reset();
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_HALL_POPUP_FINISHED, queue.type);
}

}  // namespace qx
