/*
 * Builds the activity and notice lists, shows them in a two-tab dialog and keeps the lobby
 * button's dot in step with the marks left. The dialog's onInit fills the shared module,
 * onMemberAsigned turns its lists into rows, and a click on a row selects it, clears its mark and
 * stores today as its viewing date. Rows hold pointers into the module's vectors, so the lists
 * must not be rebuilt while a dialog still uses them. On closing, an event makes the button read
 * the module's mark count.
 */
#include "plugin/qxPluginActivity/Activity.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/Helpers.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/common/WebViewLayer.h"
#include "host/AppDelegateBase.h"
#include "host/TimeRange.h"
#include "plugin/qxPluginActivity/ActivityPages.h"

namespace qx {

namespace {

constexpr const char* PLUGIN = "Activity";
constexpr PopEvent POP_UP_EVENT = PopEvent::Activity;

// Text that is not a number counts as the unknown type, which isShowTip gives no mark.
int tipTypeOf(std::string_view text) { return text::toInt(text).value_or(IMG_TIP_SHOW_TYPE_UNKNOWN); }

bool channelListed(std::string_view channels) {
    if (channels.empty() || channels == "all") return true;
    return text::contains(channels, theQxAppHelper->getAppChannel());
}

}  // namespace

// The module

void ActivityModule::initModule() {
    // Both list builders add to the count, so it is cleared once here and not in either of them.
    _markCount = 0;
    initActivityList();
    initSystemMsgList();
}

// The configuration's list is filtered in a copy, so that an activity outside its window now is listed again once
// its window opens.
void ActivityModule::initActivityList() {
    _activities.clear();
    const UnixTime now = theClock->now();
    for (const Json& entry : theConfigMgr->getActivityJson()) {
        const std::string window = entry["timeRange"].asString();
        // A window without "~" is not checked at all and the entry is listed; one with "~" that
        // does not parse drops the entry.
        if (text::contains(window, "~")) {
            TimeRange range;
            if (!range.Parse(window) || !range.IsInRange(now)) continue;
        }
        // The index counts kept entries: when the first of three is outside its window, the other
        // two get 1 and 2.
        ActivityListItem item{.index = static_cast<int>(_activities.size()) + 1,
                              .activityId = entry["activityId"].asString(),
                              .Name = entry["itemName"].asString(),
                              .imgLabel = entry["imgLabel"].asString(),
                              .tipType = tipTypeOf(entry["tipType"].asString())};
        item.isShowTip = isShowTip(item.activityId, item.tipType);
        if (item.isShowTip) ++_markCount;
        _activities.push_back(std::move(item));
    }
}

void ActivityModule::initSystemMsgList() {
    _notices.clear();
    const Xml file = GameClientLibUtil::loadXml(NOTICE_FILE);
    const auto notices = file.childrenNamed("Activity");
    for (const Xml* notice : notices) {
        // A lone notice is shown on every channel.
        if (notices.size() != 1 && !channelListed(notice->child("Channels").text)) continue;
        ActivityListItem item{.index = static_cast<int>(_notices.size()) + 1,
                              .activityId = notice->child("Id").text,
                              .Name = notice->child("Name").text,
                              .imgLabel = notice->child("ImgLabel").text,
                              .tipType = tipTypeOf(notice->child("TipType").text),
                              .Info = notice->child("Info").text,
                              .TimeText = notice->child("TimeText").text,
                              .TimeRange = notice->child("TimeRange").text,
                              .Url = notice->child("Url").text};
        item.isShowTip = isShowTip(item.activityId, item.tipType);
        if (item.isShowTip) ++_markCount;
        _notices.push_back(std::move(item));
    }
}

const ActivityListItem* ActivityModule::findSystem(std::string_view id) const {
    // The pointer leads into _notices and holds until the list is built again; an id that is not
    // there gives null.
    const auto found = std::ranges::find(_notices, id, &ActivityListItem::activityId);
    return found == _notices.end() ? nullptr : &*found;
}

bool ActivityModule::isShowTip(std::string_view id, int tipType) {
    if (tipType == IMG_TIP_SHOW_TYPE_UNKNOWN) return false;
    const std::string viewed = theConfigMgr->getUserCfg().GetStringDefault(std::string(VIEW_KEY) + std::string(id));
    // An entry never viewed shows its mark. With a date stored, type 2 shows it again as soon as
    // the date is not today's, while type 1, like any other known number, stays without.
    if (viewed.empty()) return true;
    return tipType == IMG_TIP_SHOW_TYPE_DAY_ONCE && viewed != todayText();
}

void ActivityModule::SaveActivityTipStatue(std::string_view id) {
    Config& config = theConfigMgr->getUserCfg();
    // The stored date is what isShowTip compares with today, so both must use todayText. Notices
    // go through here too and share the key prefix.
    config.SetString(std::string(VIEW_KEY) + std::string(id), todayText());
    config.Save();
}

std::string activityPageModule(std::string_view activityId) {
    // Id "2" gives "activities.uibehave_3.src.ActivityRuleLayer2". Pages are registered through
    // this same function, so the lookup in showActivityLayer finds them.
    return "activities.uibehave_3.src.ActivityRuleLayer" + std::string(activityId);
}

// The button

ActivityBtnLayer::ActivityBtnLayer()
    : ShortcutBtnLayer("plugin/ui/bottom_tip_ui.csb", "plugin/qxPluginActivity/res/activity_btn.png", true) {}

bool ActivityBtnLayer::isShowBtn() { return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_ACTIVITY); }

void ActivityBtnLayer::onMemberAsigned() {
    ShortcutBtnLayer::onMemberAsigned();
    // Before the dialog has been used, the dot depends on the date of the last click and not on
    // marks, because the module's lists are not filled until a dialog opens.
    setShown("tip_flag_img", theConfigMgr->_lastActiveClickDate != todayText());
}

void ActivityBtnLayer::registEvent() {
    listen(EVENT_ACTIVITY_PLUGIN_CLOSE, [this] { onEventActivityPluginClose(); });
}

void ActivityBtnLayer::onEventActivityPluginClose() {
    // The dialog writes its remaining marks to the module whenever one changes, so the count is
    // current when the event comes.
    setShown("tip_flag_img", theActivityModule.getShwoActivityCount() > 0);
}

void ActivityBtnLayer::onBtnClicked() {
    ROUTE_ACTIVITY.open(ActivityPage::Default, std::nullopt);
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_LAST_ACTIVE_CLICK_DATE, todayText());
    setShown("tip_flag_img", false);
}

// The dialog

void ActivityLayer::onInit() {
    // onMemberAsigned reads the lists, so they are built before the layout is loaded.
    theActivityModule.initModule();
    loadRoot(LAYOUT);
}

void ActivityLayer::onMemberAsigned() {
    fillList(child<ListView>("activity_panel/activity_list"), theActivityModule.getActivityList(), _activityRows,
             _activityMarks, true);
    fillList(child<ListView>("system_panel/activity_list"), theActivityModule.getSystemList(), _systemRows,
             _systemMarks, false);
    showEmpty(child("activity_panel"), _activityRows.empty());
    showEmpty(child("system_panel"), _systemRows.empty());
    const auto& activities = theActivityModule.getActivityList();
    if (!activities.empty()) {
        _currentActivity = activities.front().activityId;
        // Showing the first activity counts as viewing it: its mark goes and today's date is
        // saved.
        showActivityLayer(_currentActivity);
    }
    const auto& notices = theActivityModule.getSystemList();
    if (!notices.empty()) {
        _currentSystem = notices.front().activityId;
        // The first notice is highlighted but not opened. Going through showMessageLayer here
        // would clear its mark and record a viewing before the user has seen the notice tab.
        selectRow(&_systemRows.at(_currentSystem), true);
    }
    refreshTitleTipStatue();
    // The starting tab is set here as well, because showActivityLayer has not run when there are
    // no activities.
    setShown("system_panel", false);
    setShown("system_panel/system_message_panel", false);
    setShown("btn_active", true);
    setShown("btn_system", false);
}

void ActivityLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { onClose(); });
    // A tab bar leads to the other panel: btn_active is up while activities show, and pressing it
    // opens the notices at the last selected one.
    onClick("btn_active/img_area", [this] { showMessageLayer(_currentSystem); });
    onClick("btn_system/img_area", [this] { showActivityLayer(_currentActivity); });
    onClick("system_message_panel/btn_ok", [this] {
        // The notice is looked up at the click, so the link follows the selection; with no notice
        // selected the lookup gives null and nothing opens.
        if (const ActivityListItem* notice = theActivityModule.findSystem(_currentSystem))
            onGotoBtnClickEvent(notice->Url);
    });
}

void ActivityLayer::registEvent() {
    listen(HallEventType::EVENT_ACTIVITY_LAYER_CLOSE, [this] { onClose(); });
}

void ActivityLayer::fillList(ListView* list, const std::vector<ActivityListItem>& items,
                             std::map<std::string, Row>& rows, int& marks, bool activities) {
    // The sample row is part of the list, so it has to be taken out as a template before the list
    // is emptied.
    const LayoutTemplate example = takeTemplate(seek<Node>(list, "activity_item"));
    list->removeAllItems();
    list->setScrollBarEnabled(false);
    for (const ActivityListItem& item : items) {
        Node* row = list->addItem(example.make());
        seek<Text>(row, "item_name")->setText(item.Name);
        const std::string label = LABEL_FOLDER + item.imgLabel;
        auto* labelImage = seek<ImageView>(row, "img_label");
        // The name is tested first, since an empty one would leave just the folder as the path.
        // Without a picture the label is hidden, so that the sample's own does not show.
        const bool hasLabel = !item.imgLabel.empty() && theFileUtils->isFileExist(label);
        if (hasLabel) labelImage->setPicture(label);
        labelImage->setVisible(hasLabel);
        seek<Node>(row, "img_tip")->setVisible(item.isShowTip);
        if (item.isShowTip) ++marks;
        // The row keeps the address of the vector's element, which is why the items come in by
        // reference and not as a copy.
        rows[item.activityId] = {&item, row};
        auto* widget = dynamic_cast<Widget*>(row);
        if (!widget) continue;
        onClick(widget, [this, id = item.activityId, activities] {
            if (activities)
                showActivityLayer(id);
            else
                showMessageLayer(id);
        });
    }
}

// An empty list says so in place of a page, and its panel keeps only the close button and the tabs.
void ActivityLayer::showEmpty(Node* panel, bool empty) { seek<Node>(panel, "empty_tip")->setVisible(empty); }

void ActivityLayer::selectRow(Row* row, bool selected) {
    if (!row || !row->node) return;
    // The selected row is disabled, so tapping it again does not run the selection a second time.
    if (auto* widget = dynamic_cast<Widget*>(row->node)) widget->setEnabled(!selected);
    seek<Text>(row->node, "item_name")->setTextColor(selected ? NAME_SELECTED : NAME_NORMAL);
    seek<Node>(row->node, "img_selected")->setVisible(selected);
}

void ActivityLayer::showActivityLayer(std::string_view activityId) {
    setShown("btn_active", true);
    setShown("btn_system", false);
    setShown("activity_panel", true);
    setShown("system_panel", false);
    // Numeric ids are brought to their plain form to match the row keys: "0604" becomes "604",
    // while text that is not a number is used as it stands.
    const std::string id = text::toInt(activityId) ? std::to_string(*text::toInt(activityId)) : std::string(activityId);
    if (const auto current = _activityRows.find(_currentActivity); current != _activityRows.end())
        selectRow(&current->second, false);
    const auto found = _activityRows.find(id);
    if (found == _activityRows.end()) return;
    Row& row = found->second;
    selectRow(&row, true);
    _currentActivity = id;
    Node* tip = seek<Node>(row.node, "img_tip");
    // The visibility test makes a mark count down once. With two activity marks and one notice
    // mark, the first view leaves 1 + 1 = 2 in the module, and a second view of the same row
    // changes nothing.
    if ((row.item->tipType == IMG_TIP_SHOW_TYPE_ONCE || row.item->tipType == IMG_TIP_SHOW_TYPE_DAY_ONCE) &&
        tip->isVisible()) {
        tip->setVisible(false);
        --_activityMarks;
        theActivityModule.setShwoActivityCount(_activityMarks + _systemMarks);
    }
    refreshTitleTipStatue();
    ActivityModule::SaveActivityTipStatue(id);
    if (Node* shown = _shownPage) shown->setVisible(false);
    // Cleared before the new page is looked for, so that a missing module or a failed creation
    // leaves no page recorded as shown.
    _shownPage = nullptr;
    // A page made earlier in this opening is shown again as it was left, in place of a second
    // instance.
    if (Node* cached = cachedPage(id)) {
        cached->setVisible(true);
        _shownPage = cached;
        return;
    }
    const std::string module = activityPageModule(id);
    if (!theModules->find<Route<>::Factory>(module)) {
        log::warn("no this rule: {}", module);
        return;
    }
    Node* page = Route<>{module.c_str()}.create();
    if (!page) return;
    child("activity_right_panel")->addChild(page);
    // Both references are weak and the panel holds the page as its child, so cachedPage gives null
    // once the page is gone.
    _pages[id] = page;
    _shownPage = page;
}

Node* ActivityLayer::cachedPage(std::string_view activityId) const {
    const auto found = _pages.find(std::string(activityId));
    return found == _pages.end() ? nullptr : found->second.get();
}

void ActivityLayer::showMessageLayer(std::string_view id) {
    setShown("btn_system", true);
    setShown("btn_active", false);
    setShown("system_panel", true);
    setShown("activity_panel", false);
    const auto found = _systemRows.find(std::string(id));
    // With no notices the tab still switches, as the panels are changed above, and the empty tip
    // is what appears. The old selection is kept, because it is cleared after this test.
    if (found == _systemRows.end()) return;
    if (const auto current = _systemRows.find(_currentSystem); current != _systemRows.end())
        selectRow(&current->second, false);
    Row& row = found->second;
    selectRow(&row, true);
    setShown("system_message_panel", true);
    setText("system_message_panel/name_text", row.item->Name);
    setText("system_message_panel/info_text", row.item->Info);
    setText("system_message_panel/time_text", row.item->TimeText);
    Node* tip = seek<Node>(row.node, "img_tip");
    // A lone notice loses its mark on viewing whatever its tip type; among several, types 1 and 2
    // do.
    if ((_systemRows.size() == 1 || row.item->tipType == IMG_TIP_SHOW_TYPE_ONCE ||
         row.item->tipType == IMG_TIP_SHOW_TYPE_DAY_ONCE) &&
        tip->isVisible()) {
        tip->setVisible(false);
        --_systemMarks;
        theActivityModule.setShwoActivityCount(_activityMarks + _systemMarks);
    }
    setShown("system_message_panel/btn_ok", !row.item->Url.empty());
    _currentSystem = row.item->activityId;
    refreshTitleTipStatue();
    ActivityModule::SaveSystemTipStatue(_currentSystem);
}

// Each tab bar advertises the other panel's marks.
void ActivityLayer::refreshTitleTipStatue() {
    setShown("btn_active/img_tip", _systemMarks > 0);
    setShown("btn_system/img_tip", _activityMarks > 0);
    // The sum is what the lobby button reads when the dialog closes; at 0 its dot goes out.
    theActivityModule.setShwoActivityCount(_activityMarks + _systemMarks);
}

void ActivityLayer::onGotoBtnClickEvent(const std::string& url) {
    const std::string address = theAppDelegateBase->replaceUrl(url);
    // An address that comes out empty opens no web view.
    if (address.empty()) return;
    auto* page = create<WebViewLayer>();
    page->loadURL(address);
    addChild(page);
}

void ActivityLayer::onClose() {
    // The close button and the layer-close event both lead here, so a second call during the
    // closing must not send the event or dismiss again.
    if (isClosing()) return;
    theHallEventMgr->sendUiHandler(EVENT_ACTIVITY_PLUGIN_CLOSE);
    dismiss({this, [] { theHallEventMgr->removePopUpHandler(POP_UP_EVENT); }});
}

void registerActivity() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "ActivityBtnLayer"),
                                      [] { return static_cast<Node*>(create<ActivityBtnLayer>()); });
    // The id counts only together with a matching page: Default with an id opens the first
    // activity as usual. The two show methods need the rows that onMemberAsigned fills, so they
    // come after the creation.
    ROUTE_ACTIVITY.fill([](ActivityPage page, std::optional<int> id) -> Node* {
        auto* centre = create<ActivityLayer>();
        if (id && page == ActivityPage::Activity) centre->showActivityLayer(std::to_string(*id));
        if (id && page == ActivityPage::System) centre->showMessageLayer(std::to_string(*id));
        return centre;
    });
    theConfigMgr->addPluginFile("plugin/qxPluginActivity/res/plugin.json");
    registerActivityPages();
}

}  // namespace qx
