// The user centre: the profile, backpack and achievement tabs in one dialog. The profile tab lives here; the other
// two are parts of their own that the dialog fills when their tab is chosen.
#pragma once

#include "hall/config/HallConstants.h"
#include "hall/ui/base/DialogBase.h"
#include "host/Codes.h"

#include <optional>

namespace qx {

class AchievementPanel;
class HonoraryTitleCtrl;
class PackagePanel;

class UserInfoLayer : public DialogBase {
public:
    static constexpr const char* NAME = "UserInfoLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/user_info_layer.csb";
    // Below this width the content shrinks to fit.
    static constexpr float FULL_WIDTH = 1150;
    // Longer nicknames are drawn smaller.
    static constexpr std::size_t LONG_NICKNAME = 7;
    static constexpr float LONG_NICKNAME_FONT_SIZE = 20;

    enum class Tab { UserCenter, Package, Achievement };

    void showWithUserCenter() { selectTab(Tab::UserCenter); }
    void showWithPackage() { selectTab(Tab::Package); }
    void showWithAchievement() { selectTab(Tab::Achievement); }
    void onClose() override;

    // How the profile writes a charm: below zero as "/" and the signed value.
    static std::string charmText(Money charm);

    // Removes the dialog at once, as an action that leads to another screen does.
    void leave();
    // The user centre that holds the node, if one does.
    static UserInfoLayer* of(Node* node);

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;

    void selectTab(Tab tab);
    void prepareProfile();
    void bindAccountButton();
    void placeBalanceRows();
    void initUserCenter();
    void showAristocrat();
    void showFace();
    void showGender();
    void chooseGender(GenderType gender);
    void afterPopIn();
    void openShop(HallConstants::ShopPanel panel);

    bool _changedGender = false;
    bool _wechatLogin = false;
    float _nicknameFontSize = 0;
    PackagePanel* _package = nullptr;
    AchievementPanel* _achievement = nullptr;
    HonoraryTitleCtrl* _titleBadge = nullptr;
};

}  // namespace qx
