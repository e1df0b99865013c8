// The props that players throw at each other: each flies from the thrower's seat to the target's and plays its hit
// there, and a seat that keeps being hit shows how many props it has taken in a row.
#pragma once

#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameEvents.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx {
class ImageView;
class Layout;
}  // namespace qx

namespace qx::game {

// How a prop's picture and hit are placed beyond the seat point.
struct PropPlacement {
    int id = 0;
    bool flipInRight = false;
    std::optional<float> imgScale;
    std::optional<Vec2> imgOffset;
    std::optional<Vec2> imgOffsetFlip;
};

// One flight, which removes itself when its hit has played.
class PropAniBase : public Layer {
public:
    static constexpr int FIRST_ARISTOCRAT_PROP = 1023;
    static constexpr double FLIGHT_SECONDS = 1;

    PropAniBase(PropCfgItem prop, Vec2 from, Vec2 to, ViewSeat target)
        : _propInfo(std::move(prop)), _sourPos(from), _destPos(to), _targetViewId(target) {}

    void play();

protected:
    void onCreate() override;

private:
    void autoFix();

    PropCfgItem _propInfo;
    Vec2 _sourPos;
    Vec2 _destPos;
    Vec2 _flightEnd;
    ViewSeat _targetViewId;
    const PropPlacement* _animCfg = nullptr;
    ImageView* _picture = nullptr;
    Layout* _hit = nullptr;
    bool _flipped = false;
};

class PropLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "dravelune/ui/prop_layer.csb";
    static constexpr double RUN_SECONDS = 5;

    PropLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    void onEventInteractiveItem2(ViewSeat from, ViewSeat to, int propId);

private:
    void registEvent() override;
    void onCleanup() override;
    void showNum(ViewSeat view, int count);
    Node* seatNode(ViewSeat view);

    PerView<int> _receiveCount{};
    PerView<std::optional<TimerId>> _schId;
};

}  // namespace qx::game
