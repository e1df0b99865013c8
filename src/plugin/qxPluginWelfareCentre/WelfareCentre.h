// The welfare centre: a plug-in button with a daily dot that opens a hub of rows, each leading to one welfare
// screen. A plug-in's row is offered only while that plug-in's own button would be shown.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/hall/ShortcutButtons.h"

#include <vector>

namespace qx {

class ListView;

struct WelfareItem {
    std::string title;
    std::string desc;
    std::string icon;
    std::string event;
    std::string src;  // the module of the screen that the row opens
};

namespace WelfareCentreModule {
inline constexpr const char* LIST = "plugin/qxPluginWelfareCentre/res/config/welfare_center.json";
// Read afresh for every hub.
std::vector<WelfareItem> initModule(std::string_view file = LIST);
}  // namespace WelfareCentreModule

class WelfareCentreBtnLayer : public ShortcutBtnLayer {
public:
    static constexpr const char* DATE_KEY = "Plugin.WelfareCentre";

    WelfareCentreBtnLayer();
    bool isShowBtn() override { return true; }

private:
    void onEnter() override;
    void onBtnClicked() override;
};

class WelfareCentreLayer : public DialogBase {
public:
    void onClose() override { dismiss(); }
    int rowCount() const { return _rows; }

private:
    void onInit() override;
    void onEnter() override { showEnterAnimation(child("bg_img")); }
    void fitToRows(ListView* list);

    int _rows = 0;
};

void registerWelfareCentre();

}  // namespace qx
