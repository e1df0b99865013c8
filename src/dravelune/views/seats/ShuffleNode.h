// The shuffle race before the deal: every player may press to shuffle, free while he has free shuffles, else for
// wealth; the server names the winner and the shuffle plays at his seat.
#pragma once

#include "dravelune/views/GameEvents.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx {
class AtlasText;
class Button;
}  // namespace qx

namespace qx::game {

class ShuffleNode : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/ShuffleLayer.csb";
    static constexpr const char* ANI_PATH = "public/animation/shuffle/shuffle.csb";
    static constexpr int TIME = 60;
    static constexpr double TIP_DELAY = 0.5;

    ShuffleNode() : QxBaseLayer(RESOURCE_FILENAME) {}

    void onGameEventShufflePlay();

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;

    void startTime(int seconds);
    void updateTime();
    void stopTime();
    void onEventShuffleBtnCallBack();
    void feltMark(bool shown);
    void leave();
    void playShuffleAni(ViewSeat view);
    void finish();

    Button* _button = nullptr;
    AtlasText* _clock = nullptr;
    int _time = 0;
    bool _isPressBtn = false;
};

}  // namespace qx::game
