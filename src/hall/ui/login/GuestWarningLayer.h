// Warns that a guest account lives on this device only, and offers the other roads in its place.
#pragma once

#include "hall/config/HallUIDefine.h"
#include "hall/ui/base/QxBaseLayer.h"

namespace qx {

class GuestWarningLayer : public QxBaseLayer {
public:
    static constexpr const char* NAME = "GuestWarningLayer";
    enum class Road { Guest, Wechat, Account };
    using Choice = Callback<void(Road)>;

    GuestWarningLayer() : QxBaseLayer(HallUIDefine::Csb::HALL_GUEST_WARNING_LAYER) { setName(NAME); }
    void setCallback(Choice callback) { _callback = std::move(callback); }

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void choose(Road road);

    Choice _callback;
};

}  // namespace qx
