// The activity centre: a lobby button, and a dialog that lists the running activities beside the system notices.
// Selecting an activity shows its own page on the dialog's right; a notice shows its title, time, text and link.
// Entries carry a new mark, by their tip type, until they are viewed.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/hall/ShortcutButtons.h"

#include <map>
#include <optional>

namespace qx {

class Config;
class ListView;

inline constexpr HallEvent<> EVENT_ACTIVITY_PLUGIN_CLOSE{"event_activity_plugin_close"};

enum ImgTipShowType { IMG_TIP_SHOW_TYPE_UNKNOWN = 0, IMG_TIP_SHOW_TYPE_ONCE = 1, IMG_TIP_SHOW_TYPE_DAY_ONCE = 2 };

struct ActivityListItem {
    int index = 0;  // from 1, in display order
    std::string activityId;
    std::string Name;
    std::string imgLabel;
    int tipType = IMG_TIP_SHOW_TYPE_UNKNOWN;
    bool isShowTip = false;
    // Of a notice only.
    std::string Info;
    std::string TimeText;
    std::string TimeRange;
    std::string Url;
};

// The lists of one opening of the centre, and the count of entries that show a mark, which outlives the dialog.
class ActivityModule {
public:
    static constexpr const char* ACTIVITY_FILE = "plugin/qxPluginActivity/res/activities.json";
    static constexpr const char* NOTICE_FILE = "plugin/qxPluginActivity/res/config/ActivityList.xml";
    static constexpr const char* VIEW_KEY = "Activity.ActivityShow_";

    void initModule();
    // In display order.
    const std::vector<ActivityListItem>& getActivityList() const { return _activities; }
    const std::vector<ActivityListItem>& getSystemList() const { return _notices; }
    const ActivityListItem* findSystem(std::string_view id) const;
    static bool isShowTip(std::string_view id, int tipType);
    static void SaveActivityTipStatue(std::string_view id);
    static void SaveSystemTipStatue(std::string_view id) { SaveActivityTipStatue(id); }
    int getShwoActivityCount() const { return _markCount; }
    void setShwoActivityCount(int count) { _markCount = count; }

private:
    void initActivityList();
    void initSystemMsgList();

    std::vector<ActivityListItem> _activities;
    std::vector<ActivityListItem> _notices;
    int _markCount = 0;
};

inline ActivityModule theActivityModule;

class ActivityBtnLayer : public ShortcutBtnLayer {
public:
    ActivityBtnLayer();
    bool isShowBtn() override;
    void onActivityBtnClick() { onBtnClicked(); }

private:
    void onMemberAsigned() override;
    void registEvent() override;
    void onBtnClicked() override;
    // The centre closed: the dot shows while it has activities.
    void onEventActivityPluginClose();
};

class ActivityLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginActivity/res/ui/activity_layer.csb";
    static constexpr const char* LABEL_FOLDER = "plugin/qxPluginActivity/res/images/img_icon/";
    static constexpr Color NAME_NORMAL{172, 100, 24};
    static constexpr Color NAME_SELECTED{255, 250, 218};

    void showActivityLayer(std::string_view activityId);
    void showMessageLayer(std::string_view id);
    void onClose() override;

    // The page of an activity that has been shown in this opening.
    Node* cachedPage(std::string_view activityId) const;

private:
    struct Row {
        const ActivityListItem* item = nullptr;
        Node* node = nullptr;
    };

    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override { showEnterAnimation(child("bg_img")); }
    void fillList(ListView* list, const std::vector<ActivityListItem>& items, std::map<std::string, Row>& rows,
                  int& marks, bool activities);
    void selectRow(Row* row, bool selected);
    void refreshTitleTipStatue();
    void onGotoBtnClickEvent(const std::string& url);
    void showEmpty(Node* panel, bool empty);

    std::map<std::string, Row> _activityRows;
    std::map<std::string, Row> _systemRows;
    std::map<std::string, Weak<Node>> _pages;
    Weak<Node> _shownPage;
    std::string _currentActivity;
    std::string _currentSystem;
    int _activityMarks = 0;
    int _systemMarks = 0;
};

// The page module of an activity: ActivityRuleLayer followed by its id.
std::string activityPageModule(std::string_view activityId);

void registerActivity();

}  // namespace qx
