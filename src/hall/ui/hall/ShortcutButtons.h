// The shortcut buttons that are plug-ins of the lobby's bars: each shows a picture and opens one screen, page or
// command. Only those whose screens this build has are registered.
#pragma once

#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"

namespace qx {

class ShortcutBtnLayer;

// Registers the button as the module that the plug-in bars build for the plug-in.
template <class Button>
void registerShortcutButton(const char* plugin) {
    theModules->add<Route<>::Factory>(pluginModuleName(plugin, std::string(plugin) + "BtnLayer"),
                                      [] { return static_cast<Node*>(create<Button>()); });
}

class ShortcutBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    ShortcutBtnLayer(std::string_view layout, std::string picture, bool pictureSize);

protected:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    virtual void onBtnClicked() = 0;
    // Closes the bottom bar's overflow strip along with the click.
    static void announceClick();

    Button* _btn = nullptr;

private:
    std::string _picture;
    bool _pictureSize;
};

class GameHelpBtnLayer : public ShortcutBtnLayer {
public:
    GameHelpBtnLayer();
    bool isShowBtn() override { return true; }

private:
    void onBtnClicked() override;
};

class NoviceBootBtnLayer : public ShortcutBtnLayer {
public:
    NoviceBootBtnLayer();
    bool isShowBtn() override;

private:
    void onBtnClicked() override;
};

class ServiceBtnLayer : public ShortcutBtnLayer {
public:
    ServiceBtnLayer();
    bool isShowBtn() override;

private:
    void onBtnClicked() override;
};

// The chooser of where to share the app, as the share button opens it.
Node* createAppShareChooser();

class ShareBtnLayer : public ShortcutBtnLayer {
public:
    ShareBtnLayer();
    bool isShowBtn() override;

private:
    void onBtnClicked() override;
};

class SettingBtnLayer : public ShortcutBtnLayer {
public:
    SettingBtnLayer();
    bool isShowBtn() override { return true; }

private:
    void onBtnClicked() override;
};

class WebActivityBtnLayer : public ShortcutBtnLayer {
public:
    WebActivityBtnLayer();
    // Also binds the click and the picture, on this instance only.
    bool isShowBtn() override;

private:
    void onBtnClicked() override;
    std::string _url;
};

void registerShortcutButtons();

}  // namespace qx
