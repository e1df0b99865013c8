// Invites a new player, once, to a nickname and a face of his own: it opens the user centre below itself and offers
// the two dialogs; its close button, the back key or a touch beside its panel lets the pop-up queue go on.
#pragma once

#include "engine/Layer.h"
#include "hall/config/PopItem.h"
#include "hall/ui/base/Screen.h"

namespace qx {

class PropGuideModifyUserInfoLayer : public Screen<Layer> {
public:
    static constexpr const char* NAME = "PropGuideModifyUserInfoLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/prop_guide_modify_userInfo.csb";
    static constexpr PopEvent POP_UP_EVENT = PopEvent::ModifyUserInfo;
    static constexpr int DIALOG_ORDER = 10;

private:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;
    bool handleTouch(const Touch& touch) override;
    bool onBackKey() override;
    void openOver(Node* dialog);
};

}  // namespace qx
