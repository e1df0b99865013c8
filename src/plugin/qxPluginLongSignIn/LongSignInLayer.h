// The 28-day sign-in dialog: the cycle in four week tabs of seven days, today's sign-in with the gifts it gave, the
// way into the game once today is signed, and the daily reminder. Its button sits in a side bar of the lobby.
#pragma once

#include "engine/ui/Widget.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "plugin/qxPluginLongSignIn/LongSignInModule.h"

#include <array>
#include <optional>

namespace qx {

class LongSignInLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginLongSignIn/res/ui/LongSignInLayer.csb";
    static constexpr int WEEKS = 4;
    static constexpr int WEEK_DAYS = 7;

    LongSignInLayer() : DialogBase(LAYOUT) {}
    void onClose() override { closeView(); }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;

    void requestSignInData();
    void resetView();
    void updateView(const std::vector<SignInReward>& rewards, int week);
    void refreshWeekItems(const std::vector<SignInReward>& rewards, int week);
    void refreshDayItemsInWeek(const std::vector<SignInReward>& rewards, int week);
    void tipItemWaitSigninToday(int week);
    void updateItemView(Node* view, const SignInReward& reward);
    void refreshSignInButton();
    void signIn();
    void signInSuccess();
    void showGiftsWithAnim(const std::vector<SignInGift>& gifts);
    void startTitleAnim();
    void updateUserPush(bool force);
    void onClickPush();
    void closeView();
    void showCurrentWeek();

    std::array<Layout*, 3> _title_anims{};
    std::array<Widget*, WEEKS> _week_item{};
    std::array<Node*, WEEK_DAYS> _day_item{};
    std::optional<bool> _isPushSubscribed;
};

class LongSignInBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    LongSignInBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override { return true; }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
};

void registerLongSignIn();

}  // namespace qx
