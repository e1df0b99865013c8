// The lobby's settings: the user's face and name, music and sound switches, switching account, and the ways to help,
// version, customer service, the guide, the policies, repair, the account centre and closing the app.
#pragma once

#include "hall/ui/base/DialogBase.h"

namespace qx {

class SettingLayer : public DialogBase {
public:
    static constexpr const char* NAME = "SettingLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/setting_layer.csb";
    static constexpr float MIDDLE_SHIFT = 80;

    void onClose() override { dismiss(); }

    // The positions of the visible buttons of a row, spread evenly from the first place to the last.
    static std::vector<float> spreadRow(float first, float last, std::size_t count, float centre);
    // The address of the help page for the lobby's main games.
    static std::string helpAddress();

private:
    void onInit() override;
    void onEnter() override;
    void applyVisibility();
    void drawSwitch(const char* prefix, bool on);
    void onMusicClick(bool clickedOff);
    void onSoundClick(bool clickedOff);
    void layOutBottomRow();
    void layOutMiddleRow();
    void switchAccount(bool accountManager);
    void expireThirdPlatformToken();
    void openPage(const std::string& address);
};

}  // namespace qx
