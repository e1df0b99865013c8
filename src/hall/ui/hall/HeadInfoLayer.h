// The player's head on the main page: round face, nickname, the lobby connection's quality and the VIP badge.
// A tap opens the user centre on its profile.
#pragma once

#include "hall/ui/base/QxBaseLayer.h"

namespace qx {

struct AristocratInfo;
struct AristocratStatus;

class HeadInfoLayer : public QxBaseLayer {
public:
    static constexpr double LAG_SECONDS = 5;
    static constexpr const char* FACE_MASK = "images/Face/mask.png";
    static constexpr const char* FACE_NODE = "FaceSprite";

    struct LagLevel {
        int level;
        Color color;
    };
    static LagLevel lagLevel(int lagMs);
    static std::string lagText(int lagMs);

    HeadInfoLayer();

    void updateInfo();

private:
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;

    void showFace(const std::string& customFace);
    void showLag();
    void showAristocrat(int level, bool frozen);
    void onUserUpdate();
};

}  // namespace qx
