// The update prompt and notice: one dialog driven by a data file, which offers a newer version of the app to the
// channels it names (optionally forced, optionally with an update-reward quest), shows a notice at login, or, once the
// player has updated with the update quest open, offers that quest's reward. Its bar button is never shown.
#pragma once

#include "base/Callback.h"
#include "base/Json.h"
#include "base/Owner.h"
#include "hall/config/PopItem.h"
#include "hall/core/QxApiResult.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"

#include <optional>

namespace qx {

class UpdatedVersionModule : public Owner {
public:
    static constexpr const char* PLUGIN = "UpdatedVersion";
    static constexpr const char* UPDATE_FILE = "plugin/qxPluginUpdatedVersion/res/config/update_version.json";
    static constexpr const char* NOTICE_FILE = "plugin/qxPluginUpdatedVersion/res/config/login_notice.json";

    // The update file for the lobby's openers, the login-notice file for the login screen's. A missing file gives an
    // empty record, which offers nothing.
    bool initModule(bool isPop = true);
    const Json& getDateVersionCfg() const { return _config; }

    bool lessTargetVersion() const;
    bool isChannelFit() const;
    bool isForceUpdata() const { return _config["isForce"].asBool(); }
    bool isSystemNotice() const { return _config["isSysNotice"].asBool(); }
    std::string getUpdateAppChannelUrl() const;
    std::optional<int> updateQuest() const;
    // The update quest is open: accepted, and not both complete and rewarded.
    bool hasUpdateQuestRecevied() const;
    // What every opener asks before it shows the dialog.
    bool isDue() const { return (lessTargetVersion() && isChannelFit()) || hasUpdateQuestRecevied(); }

    void acceptUpdateQuest();
    void requestUpdateQuestReward(QxApiCallback callback);

    // Whether a version text is below the target, part by part as numbers, or names the specific version.
    static bool isBelow(std::string_view version, const Json& config);
    // Whether the channel's name holds one of the listed names, or the record lists all.
    static bool fitsChannel(std::string_view channel, const Json& config);

private:
    Json _config;
};

inline UpdatedVersionModule theUpdatedVersionModule;

class UpdatedVersionLayer : public DialogBase {
public:
    static constexpr const char* NAME = "UpdatedVersionLayer";
    static constexpr const char* LAYOUT = "plugin/qxPluginUpdatedVersion/res/ui/UpdatedVersionLayer.csb";
    static constexpr PopEvent POP_UP_EVENT = PopEvent::UpdatedVersion;

    explicit UpdatedVersionLayer(std::optional<Color> colour = {}, bool isPop = true)
        : DialogBase(LAYOUT, colour.value_or(DIM)), _isPop(isPop) {}
    void onClose() override;
    bool isPop() const { return _isPop; }

private:
    void onInit() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override { initContent(); }
    void onEnter() override;

    void initContent();
    void showText(const std::string& words);
    void giveBackRoom(float spare);
    void onUpDateBtnClick();
    void onReceviedBtnClick();

    bool _isPop;
    bool _showLayer = true;
    bool _granted = false;
    bool _asking = false;
};

class UpdatedVersionBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    UpdatedVersionBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override { return false; }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
};

void registerUpdatedVersion();

}  // namespace qx
