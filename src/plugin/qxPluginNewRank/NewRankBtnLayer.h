// The month's ranking on the lobby's main page: the heads of the first three players, asked for each time the widget
// comes on screen; a touch slides the whole list in.
#pragma once

#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"

namespace qx {

struct MApiOutput;

class NewRankBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginNewRank/res/ui/rank_btn_layer.csb";
    static constexpr int HEAD_COUNT = 3;

    NewRankBtnLayer() : QxBaseNode(LAYOUT) {}
    bool isShowBtn() override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnterTransitionFinish() override;
    void onScreenResized() override;

    void fitWindow();
    void takeRanking(bool ok, const MApiOutput& answer);
    void showHead(int place, const std::string& face);
    void openList();

    Size _unfoldedSize;
    float _unfoldedTabX = 0;
};

void registerNewRank();

}  // namespace qx
