// The month card's button of the lobby's left bar: shown while today's return, by the server's date, is still to be
// taken (or there is no card), hidden as soon as it is.
#pragma once

#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"

namespace qx {

class MonthCardBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    static constexpr const char* BUTTON_PICTURE = "plugin/qxPluginMonthCard/res/monthCard_btn.png";
    static constexpr const char* ANIMATION = "plugin/images/animation/month_card_ani.csb";

    MonthCardBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override;

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnterTransitionFinish() override;

    void showIfDue();
    void showBtn(bool shown);
};

}  // namespace qx
