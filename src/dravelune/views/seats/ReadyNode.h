// The bar between hands: get ready, change table, start again, go to the higher room, and the ready clock.
// ReadyNode serves rooms where the player takes a seat himself, ReadyNode_Match rooms where the server matches tables.
#pragma once

#include "dravelune/views/GameEvents.h"
#include "hall/ui/base/QxBaseNode.h"

namespace qx {
class Button;
class Layout;
class Text;
}  // namespace qx

namespace qx::game {

class ClockNode;

// What both bars share: the status bits, the arrangement of the buttons, the ready clock and the up-level room.
class ReadyBar : public QxBaseNode {
public:
    static constexpr int _STAT_MATCH_START = 1;
    static constexpr int _STAT_CONTINUE = 2;
    static constexpr int _STAT_CHANGETABLE = 4;
    static constexpr int _STAT_CLOCK = 8;
    static constexpr int _STAT_ON_MATCHING = 16;
    static constexpr int _STAT_LEVELROOM = 64;
    static constexpr int DEFAULT_READY_TIME = 30;
    static constexpr const char* ADVANCE_GUIDE_KEY = "AdvanceGuideRoomMode";

    int state() const { return _state; }

    void commonStauts();
    void startStauts();
    void updateUIState();
    void updateBtnPosX();
    void setLevelRoomStat();
    void startReadyTimer();
    void stopReadyTimer();
    void updateTip();
    void onBtnLevelRoomCallback();

protected:
    explicit ReadyBar(const char* layout) : QxBaseNode(layout) {}

    void onMemberAsigned() override;
    void setState(int bits) {
        _state = bits;
        updateUIState();
    }
    bool shows(int bit) const { return (_state & bit) != 0; }
    bool inFreeScene() const;
    bool hasTable() const;
    void placeClock(float x);
    // What the bars do beside showing their buttons.
    virtual void applyExtra() {}
    virtual bool stopsClockFirst() const { return false; }

    Button* _ready = nullptr;
    Button* _change = nullptr;
    Button* _start = nullptr;
    Button* _levelRoom = nullptr;
    ClockNode* _clock = nullptr;
    float _readyX = 0;
    float _changeX = 0;
    float _levelRoomX = 0;
    float _clockX = 0;
    int _state = 0;
};

class ReadyNode : public ReadyBar {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/ready_node.csb";
    static constexpr const char* CHANGING_ANI = "public/animation/change_tb/changing.csb";
    static constexpr double CHANGE_DELAY = 0.6;
    static constexpr int CHANGE_LOCK_SECONDS = 3;
    static constexpr Money START_WEALTH = 500;

    ReadyNode() : ReadyBar(RESOURCE_FILENAME) {}

    void readyStauts();
    void changeStauts();
    void playStauts();
    void showBtn();
    void showStartBtn() { startStauts(); }
    void onReadyBtnCallback();
    void onChangeBtnCallback();
    void onStartBtnCallback();
    void stopChanging();

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    bool stopsClockFirst() const override { return true; }

    void changeBegin();
    void showChangingAni(bool on);
    void startTime();
    void endLock();
    void sendSitDown();

    Node* _changing = nullptr;
    Text* _lockText = nullptr;
    bool _isClickChange = false;
    int _lockLeft = 0;
    std::optional<KickedOutTableReason> _highLevel;  // a balance below or above the room's range
};

class ReadyNode_Match : public ReadyBar {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/ready_node_match.csb";
    static constexpr const char* MATCHING_ANI = "dravelune/animation/ani_matchTable/ani_matchTable.csb";
    static constexpr Money SWITCH_WEALTH = 500;
    static constexpr double REMATCH_SECONDS = 15;
    static constexpr int REMATCH_TAG = 5001;

    ReadyNode_Match() : ReadyBar(RESOURCE_FILENAME) {}

    void ReadyStauts() { setState(0); }
    void MatchingStauts();
    void playStauts() { setVisible(false); }
    void onReadyBtnCallback();
    void onChangeBtnCallback();
    void onStartBtnCallback();
    void sendMatchTable();

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void applyExtra() override;

    void sendReady();
    void sendUserLeft();
    void autoReMatch();
    void tipNotEnough();
    void onUserLeft(ViewSeat view);
    void onClearView();

    Layout* _matching = nullptr;
    bool _isReady = false;
    bool _isAllContinue = false;
    // The result was closed beside its buttons: the player stays unready, free to leave, until he presses ready
    // or the ready clock stands him up.
    bool _waitsForReadyTap = false;
};

}  // namespace qx::game
