// The calendar-month sign-in dialog: the month in pages of seven days, four weekly milestones along a bar, the days
// that can still be made up and the month's count; today's sign-in, a make-up (buying a card first where none is
// held), a lottery day's draw, the reminder, the rules and the draw records. Its button sits in a side bar.
#pragma once

#include "apisdk/MApiOutput.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "plugin/qxPluginNaturalMonthSignIn/NMSignInModule.h"

#include <map>
#include <optional>

namespace qx {

class ListView;
class PageView;
class RichText;
enum class RequestId : int;
struct RequestInfo;

class NMSignInLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginNaturalMonthSignIn/res/ui/nm_signin_layer.csb";
    static constexpr int WEEK_DAYS = 7;
    static constexpr int MILESTONES = 4;

    NMSignInLayer() : DialogBase(LAYOUT) {}

private:
    void onInit() override { theNMSignInModule.initModule(); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onNodeLoaded() override;
    void registEvent() override;
    void onEnter() override;
    void onExit() override;

    void makePages();
    void onInformation(bool ok, const MApiOutput& output);
    void fillCalendar();
    void fillSlot(Node* slot, const NMSigninData& day, bool milestone);
    void showResigninCount();
    void showMonthCount();
    void showSignInState();
    void setArrows();
    void turnPage(int step);
    void signIn();
    void afterSignIn();
    void draw(int day);
    void stamp(int day, std::vector<NMSignInRewardRecord> rewards);
    static void showRewards(const std::vector<NMSignInRewardRecord>& rewards);
    void makeUp();
    void startResignin();
    void onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info);
    void closeDialog();
    // Lays the rules or the draw records over the calendar.
    void cover(Node* dialog);

    PageView* _pages = nullptr;
    LayoutTemplate _pageTemplate;
    std::map<int, Node*> _slots;
    std::vector<Node*> _milestones;
    int _pageCount = 0;
    std::optional<bool> _reminder;
    std::optional<RequestId> _purchase;
    Weak<RichText> _monthCount;
};

// A small page over the dialog: the rules, or the draw records.
class NMSignInRuleLayer : public DialogBase {
public:
    NMSignInRuleLayer() : DialogBase("plugin/qxPluginNaturalMonthSignIn/res/ui/nm_signin_rule_layer.csb") {}

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
};

class NMSignInRecordsLayer : public DialogBase {
public:
    NMSignInRecordsLayer() : DialogBase("plugin/qxPluginNaturalMonthSignIn/res/ui/nm_signin_records_layer.csb") {}

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void fill();
    void fitRows(ListView* list);

    LayoutTemplate _row;
    std::optional<float> _listRoom;
};

class NaturalMonthSignInBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    NaturalMonthSignInBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override { return true; }

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void hide();
};

void registerNaturalMonthSignIn();

}  // namespace qx
