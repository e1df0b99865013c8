// The player card: face, nickname, id and motto of one player. The user's own card renames and edits the motto;
// another player's asks for his friendship or ends it.
#pragma once

#include "hall/routes/SocialRoutes.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class EditBox;

class UserCardLayer : public DialogBase {
public:
    static constexpr const char* NAME = "layerUserInfo";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/Contact/layerUserInfo.csb";
    // What a player who never wrote one is shown as his motto.
    static constexpr const char* GREETING = "您好，请多多指教";

    UserCardLayer(PlayerCard card, Callback<> onApply);
    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;

    bool isOwn() const;
    void showFriendship();
    void fitOwnCard();
    void submitMotto();
    void onUserUpdate();
    void askToRemove();

    PlayerCard _card;
    Callback<> _onApply;
    EditBox* _motto = nullptr;
    bool _isFriend = false;
};

}  // namespace qx
