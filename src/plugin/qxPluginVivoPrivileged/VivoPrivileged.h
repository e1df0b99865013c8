// The store-launch privilege of the store channel "vivo": a user who starts the app from the store's game centre takes
// a daily reward as a sign-in of the privilege's own scheme; one who started it otherwise is offered the way to the
// store, which ends the app so that the next start comes from there.
#pragma once

#include "apisdk/MApiOutput.h"
#include "base/Clock.h"
#include "hall/mgrs/HallEvent.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"

#include <optional>

namespace qx {

struct VivoPrivilegedReward {
    std::int64_t count = 0;
    std::string image;
    std::string name;
};

class VivoPrivilegedModule : public Owner {
public:
    static constexpr HallEvent<> EVENT_TYPE_SIGNINFINSHED{"vivoprivileged_event_type_signinfinished"};
    static constexpr const char* CONFIG = "plugin/qxPluginVivoPrivileged/res/config/config.json";
    static constexpr const char* FINISHED_KEY = "VivoPrivileged.SignInFinished";

    void initModule();
    int getSignInId() const { return _signInId; }
    void requestSingInInfo(MApiCallback callback);
    void requestDoSignin(MApiCallback callback);
    // The service counts today, by the server's date.
    bool isSignined() const;
    // Today's privilege is marked on this device.
    bool isTodaySignined() const;
    const std::vector<VivoPrivilegedReward>& getSigninRewards() const { return _rewards; }
    bool isStartInStore() const;
    void gotoStore() const;

private:
    bool _initialised = false;
    int _signInId = 0;
    std::vector<VivoPrivilegedReward> _rewards;
    // The service's last sign-in, and whose it is: a login of another user forgets it.
    std::optional<LocalTime> _lastSignIn;
    std::int64_t _lastSignInUser = 0;
};

inline VivoPrivilegedModule theVivoPrivilegedModule;

class VivoPrivilegedLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginVivoPrivileged/res/ui/vivo_privileged_layer.csb";

    VivoPrivilegedLayer() : DialogBase(LAYOUT) {}
    void onClose() override { removeFromParent(); }

private:
    void onInit() override { theVivoPrivilegedModule.initModule(); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onExit() override;
    void signIn();
    void showSigned(bool signedToday);
    void playReceived();
    void popStamp(std::string_view name);

    bool _entered = false;
};

class VivoPrivilegedBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    VivoPrivilegedBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override;

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void hide();
};

void registerVivoPrivileged();

}  // namespace qx
