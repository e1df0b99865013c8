// The two queues of dialogs that the lobby shows one after the other: the major one after a login, the minor one on
// each return from a game. A queue shows its head item and waits until the item's dialog has closed or has reported
// the item's event.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"
#include "hall/config/PopItem.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qx {

class Node;

class PopUpMgr : public Owner {
public:
    static constexpr PopType POP_TYPE_MAJOR = PopType::Major;
    static constexpr PopType POP_TYPE_MINOR = PopType::Minor;

    // Serves the lobby event manager's pop-up calls.
    PopUpMgr();

    // Refills both queues with the rules that apply in this login.
    void reset();

    void startPopUpEventMajor() { start(_major); }
    void startPopUpEventMinor() { start(_minor); }
    // Removes the event's item from both queues and, when it was the running queue's, shows the next one. It is the
    // one way that an item ends: the dialog that reports its event, and the queue when the item's dialog has gone,
    // both come here.
    void removePopUpEventAndNext(std::string_view event);

    // Parked items stay.
    void cleanMajorPopUpEvents() { _major.items.clear(); }
    void cleanAllPopUpEvents();

    static bool checkPopEventActive(const PopItem& item);
    static bool checkPopEventChannel(const PopItem& item);

    // The item whose dialog is showing.
    const std::optional<PopItem>& getCurrentPopItem() const { return _currentPopItem; }
    // The type of the running queue, if one runs.
    std::optional<PopType> runningType() const;
    // The events queued, head first.
    std::vector<std::string> queuedEvents(PopType type) const;

private:
    struct Queue {
        PopType type;
        std::vector<PopItem> items;
        std::vector<PopItem> parked;  // holding items that have had their turn in this run
    };

    // Appends the rules that apply in this login.
    void registerPopUpHandler();
    void start(Queue& queue);
    void popUpNextItem(Queue& queue);
    void popUpFinished(Queue& queue);
    // The dialog shown for the item, or null.
    Node* tryPopEventValidate(const PopItem& item, PopType type);
    // Takes the first item of the event out of the queue; its type when there was one.
    std::optional<PopType> removeFrom(Queue& queue, std::string_view event);
    void park(Queue& queue, PopItem item);
    // The queue goes on once the dialog has gone, whether or not it reported its event.
    void followDialog(Node* dialog, const std::string& event);
    // The lobby's dialogs show only over the lobby: elsewhere, as at a table that a dialog's button led to, the run
    // waits with its item at the head.
    bool pausedAwayFromLobby(Queue& queue);

    Queue _major{POP_TYPE_MAJOR};
    Queue _minor{POP_TYPE_MINOR};
    Queue* _running = nullptr;
    // A run that the lobby left for another scene, to go on when the lobby is back.
    Queue* _paused = nullptr;
    std::optional<PopItem> _currentPopItem;
};

inline Singleton<PopUpMgr> thePopUpMgr;

}  // namespace qx
