/*
 * Drives one dialog from a JSON record that the module reads, either the update file or the login
 * notice. The checks registered at the end load a record and ask isDue before a dialog is created;
 * the dialog then reads its own record again in onInit, and initContent turns it into an update
 * offer, a notice or a reward to collect. The module is a single shared object with one record, so
 * each answer it gives belongs to the file loaded last. The quest calls post forms to the API, and
 * only the reward request hands its answer back to the dialog.
 */
#include "plugin/qxPluginUpdatedVersion/UpdatedVersion.h"

#include "apisdk/GivePkgItem.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Route.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/QxApiClient.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/LoginRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"
#include "host/PlazaSession.h"

#include <cmath>

namespace qx {

namespace {

constexpr const char* CONTENT_IMAGES = "plugin/qxPluginUpdatedVersion/res/images/img_content/";
constexpr const char* OK_LABEL = "plugin/qxPluginUpdatedVersion/res/images/ok_title.png";
constexpr const char* BUTTON_IMAGE = "plugin/qxPluginUpdatedVersion/res/plugin_btn.png";
// The login screen shows its notice only where the product turns it on.
constexpr const char* LOGIN_NOTICE_SETTING = "notice.login_notice";
constexpr float SCROLL_SPARE = 5;

// A part that is absent or not a number counts as 0, so 2.1 and 2.1.0 compare as equal.
int partOf(const std::vector<std::string>& parts, std::size_t index) {
    return index < parts.size() ? text::toInt(parts[index]).value_or(0) : 0;
}

}  // namespace

// The module

bool UpdatedVersionModule::initModule(bool isPop) {
    // Read again on each call with no guard, because the update file and the login notice replace
    // each other in the same record.
    _config = GameClientLibUtil::readJsonToTable(isPop ? UPDATE_FILE : NOTICE_FILE);
    return true;
}

bool UpdatedVersionModule::isBelow(std::string_view version, const Json& config) {
    if (!config.isObject() || config.members().empty()) return false;
    // The order of the tests decides: an ignored version wins over everything, and a match with
    // the specific version counts as below even when the target is lower. Only then are the parts
    // compared.
    if (config["isIgnoreVer"].asBool()) return true;
    const std::string specific = config["specific_version"].asString();
    if (!specific.empty() && specific == version) return true;
    if (!config["target_version"].isString()) return false;
    const std::vector<std::string> app = text::split(version, ".");
    const std::vector<std::string> target = text::split(config["target_version"].asString(), ".");
    // The first differing part settles it. As numbers, 2.9 is below 2.10, since 9 < 10, where a
    // text comparison would say the opposite. Equal versions run out of the loop and are not
    // below.
    for (std::size_t index = 0; index < std::max(app.size(), target.size()); ++index) {
        if (partOf(app, index) < partOf(target, index)) return true;
        if (partOf(app, index) > partOf(target, index)) return false;
    }
    return false;
}

bool UpdatedVersionModule::lessTargetVersion() const { return isBelow(theAppDelegateBase->getVersion(), _config); }

bool UpdatedVersionModule::isChannelFit() const { return fitsChannel(theQxAppHelper->getAppChannel(), _config); }

// An entry of the list fits a channel whose name holds it.
bool UpdatedVersionModule::fitsChannel(std::string_view channel, const Json& config) {
    if (!config.isObject() || config.members().empty()) return false;
    if (config["isIgnoreChannel"].asBool()) return true;
    const Json& channels = config["channels"];
    // A record without a channel list is open to all channels, just as the word "all" is; a value
    // that is neither that nor an array fits none.
    if (channels.isNull() || channels.asString() == "all") return true;
    if (!channels.isArray()) return false;
    return std::ranges::any_of(channels.items(), [&](const Json& entry) {
        const std::string name = entry.asString();
        return !name.empty() && text::contains(channel, name);
    });
}

std::string UpdatedVersionModule::getUpdateAppChannelUrl() const {
    return _config["url"][theQxAppHelper->getAppChannel()].asString();
}

std::optional<int> UpdatedVersionModule::updateQuest() const {
    const Json& quest = _config["update_quest"];
    // An id of 0 in the record means no quest, the same as a missing entry.
    if (quest.isNull() || quest.asInt() == 0) return std::nullopt;
    return quest.asInt();
}

bool UpdatedVersionModule::hasUpdateQuestRecevied() const {
    const std::optional<int> id = updateQuest();
    if (!id) return false;
    const QuestMap quests = theMyself->GetQuests();
    const auto found = quests.find(*id);
    // A quest that the player does not hold, or an empty entry in the map, counts as not open.
    if (found == quests.end() || !found->second) return false;
    const PlazaQuest& quest = *found->second;
    return quest.GetStatus() >= QUEST_STATUS_ACCEPT && !(quest.IsComplete() && quest.IsRewarded());
}

void UpdatedVersionModule::acceptUpdateQuest() {
    const std::optional<int> id = updateQuest();
    if (!id) return;
    const QxApiForm form = QxApiForm()
                               .add("Uid", theMyself->GetId())
                               .add("Key", theMyself->GetSessionKey())
                               .add("QuestId", *id)
                               .add("GameId", theConfigMgr->GetGameId())
                               .add("AppId", theConfigMgr->GetAppId());
    // The answer is dropped, so the caller goes on without learning whether the quest was
    // accepted.
    theQxApiClient->postDataFromUrl(theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN) + "/v2/UserQuest/Accept",
                                    {this, [](bool, const QxApiResult&) {}}, form.text());
}

void UpdatedVersionModule::requestUpdateQuestReward(QxApiCallback callback) {
    const std::optional<int> id = updateQuest();
    // Without a quest the callback runs at once, before this method returns, with a failure and an
    // empty result.
    if (!id) return callback(false, QxApiResult{});
    const QxApiForm form = QxApiForm()
                               .add("Uid", theMyself->GetId())
                               .add("Key", theMyself->GetSessionKey())
                               .add("AppId", theConfigMgr->GetAppId());
    theQxApiClient->postDataFromUrl(format("{}/v2/TaskReward/{}", theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN), *id),
                                    std::move(callback), form.text());
}

// The dialog

void UpdatedVersionLayer::onInit() {
    setName(NAME);
    theUpdatedVersionModule.initModule(_isPop);
}

void UpdatedVersionLayer::onLinkBtnCallBack() {
    child("img_bg/img_close")->setTouchHandler({this, [this](const Touch& touch) {
                                                    if (touch.phase == TouchPhase::Ended) onClose();
                                                    return true;
                                                }});
    onClick("img_bg/bnt_cancel", [this] { onClose(); });
    onClick("img_bg/btn_update", [this] { onUpDateBtnClick(); });
    onClick("img_bg/bnt_recevied", [this] { onReceviedBtnClick(); });
}

// Needs the record that onInit loads. The flags are applied first and the branch for the content
// after them, so a later setShown overrides an earlier one.
void UpdatedVersionLayer::initContent() {
    const UpdatedVersionModule& module = theUpdatedVersionModule;
    const Json& config = module.getDateVersionCfg();
    Node* update = child("img_bg/btn_update");
    const float receivedX = child("img_bg/bnt_recevied")->position().x;
    if (module.isForceUpdata()) {
        setShown("img_bg/img_close", false);
        setShown("img_bg/bnt_cancel", false);
        // With the cancel button gone, the update button takes the horizontal place of the receive
        // button, which the update branch below hides.
        update->setPosition(receivedX, update->position().y);
    }
    if (module.isSystemNotice()) {
        // Runs after the forced case on purpose: a record with both flags gets its close button
        // back, while the cancel button stays hidden.
        setShown("img_bg/img_close", true);
        update->setPosition(receivedX, update->position().y);
        child<ImageView>("img_bg/btn_update/Image_7")->setPicture(OK_LABEL);
    }
    // An update on offer comes before an open quest, so the reward view appears only once the
    // version or the channel no longer calls for the update.
    if (module.lessTargetVersion() && module.isChannelFit()) {
        setShown("img_bg/img_update_over", false);
        setShown("img_bg/bnt_recevied", false);
        const bool text = config["showTextContent"].asBool();
        setShown("img_bg/txt_content_bg", text);
        setShown("img_bg/img_content", !text);
        if (text) {
            showText(config["txetContent"].asString());
        } else if (const std::string image = config["img_content"].asString(); !image.empty()) {
            const std::string path = CONTENT_IMAGES + image;
            if (theFileUtils->isFileExist(path)) child<ImageView>("img_bg/img_content")->setPicture(path);
        }
        // This picture's visibility is also state: onUpDateBtnClick reads it to decide whether to
        // accept the quest.
        setShown("img_bg/btn_update/img_updata_reward", module.updateQuest().has_value());
    } else if (module.hasUpdateQuestRecevied()) {
        setShown("img_bg/txt_content_bg", false);
        setShown("img_bg/img_content", false);
        setShown("img_bg/bnt_cancel", false);
        setShown("img_bg/btn_update", false);
        // Sent each time the dialog opens in its reward view, before the player taps anything. The
        // quest id is present here, because hasUpdateQuestRecevied answers false without one.
        thePlazaSession->SendQuestShareWechat(*module.updateQuest());
    } else {
        // Nothing to show. The layer is only marked here, and onEnter removes it.
        _showLayer = false;
    }
    if (const std::string title = config["img_title"].asString(); !title.empty())
        child<ImageView>("img_bg/img_title")->setPicture(title);
}

// The text fills the scroll view's width, and its lines, each paragraph measured on a one-line copy, give its height.
void UpdatedVersionLayer::showText(const std::string& words) {
    auto* shown = child<Text>("img_bg/txt_content_bg/scrollView/txt_content");
    auto* measure = child<Text>("img_bg/txt_content_bg/tmp_content");
    auto* scroll = child<ScrollView>("img_bg/txt_content_bg/scrollView");
    shown->setText(words);
    float lines = 0;
    for (const auto& paragraph : text::split(words, "\n")) {
        // An empty paragraph still takes up a line, and a space gives the measuring label a
        // height, which matters because the last paragraph's height is used as the line height
        // below.
        measure->setText(paragraph.empty() ? std::string(" ") : paragraph);
        // A paragraph 950 wide in a view 400 wide gives 2.375, rounded up to 3 lines.
        lines += std::max(1.0F, std::ceil(measure->contentSize().width / scroll->contentSize().width));
    }
    const float height = std::max(lines * measure->contentSize().height, shown->contentSize().height);
    // Has to come before the view's size is read, because it shrinks the scroll view. With a view
    // 200 high and a text of 120, it gives back 80 and the view ends up as high as the text.
    if (height < scroll->contentSize().height) giveBackRoom(scroll->contentSize().height - height);
    const Size view = scroll->contentSize();
    // A text of 300 in a view of 200 gets an inner height of 305. Anchored at its lower left
    // corner, it then sits at y 5, so its top meets the inner top and the spare 5 lies beneath it.
    scroll->setInnerSize(height > view.height ? Size{view.width, height + SCROLL_SPARE} : view);
    shown->setAnchorPoint({0, 0});
    shown->setPosition(0, std::max(0.0F, scroll->innerSize().height - height));
}

// A short text gives back the room that it leaves: the well and the dialog grow shorter, the well's top kept.
void UpdatedVersionLayer::giveBackRoom(float spare) {
    Node* dialog = child("img_bg");
    Node* well = child("img_bg/txt_content_bg");
    Node* scroll = child("img_bg/txt_content_bg/scrollView");
    const Size full = dialog->contentSize();
    // The distance from the dialog's top to the well's top, with the well placed by its centre.
    // For a dialog 600 high and a well 200 high at y 300 it is 600 - 400 = 200.
    const float wellTop = full.height - (well->position().y + well->contentSize().height / 2);
    dialog->setContentSize({full.width, full.height - spare});
    well->setContentSize({well->contentSize().width, well->contentSize().height - spare});
    // With 50 to spare in that example, the dialog is 550 high, the well 150, and y becomes 550 -
    // 200 - 75 = 275. The well's top is at 350, still 200 below the dialog's top.
    well->setPosition(well->position().x, full.height - spare - wellTop - well->contentSize().height / 2);
    scroll->setContentSize({scroll->contentSize().width, scroll->contentSize().height - spare});
    scroll->setPosition(well->contentSize().width / 2, well->contentSize().height / 2);
}

void UpdatedVersionLayer::onEnter() {
    // Relies on initContent having run before, since that is where the mark is cleared.
    if (!_showLayer) return removeFromParent();
    showEnterAnimation(child("img_bg"));
}

void UpdatedVersionLayer::onClose() {
    dismiss({this, [this] {
                 // Only a dialog opened as a lobby pop-up gives up its pop-up entry; the login
                 // notice leaves the pop-up row alone.
                 if (_isPop) theHallEventMgr->removePopUpHandler(POP_UP_EVENT);
             }});
}

void UpdatedVersionLayer::onUpDateBtnClick() {
    // In a notice this button carries the OK picture and just closes the dialog, without accepting
    // a quest or opening a page.
    if (theUpdatedVersionModule.isSystemNotice()) return onClose();
    if (child("img_bg/btn_update/img_updata_reward")->isVisible()) theUpdatedVersionModule.acceptUpdateQuest();
    theDesktop->openUrl(theUpdatedVersionModule.getUpdateAppChannelUrl());
}

void UpdatedVersionLayer::onReceviedBtnClick() {
    // One request at a time, and none after a reward was granted, so repeated taps do not ask
    // again while the dialog is closing.
    if (_granted || _asking) return;
    _asking = true;
    theUpdatedVersionModule.requestUpdateQuestReward(
        {this, [this](bool ok, const QxApiResult& answer) {
             _asking = false;
             // After a failure or an answer without items the dialog stays open and _granted stays
             // false, so the player can tap again.
             if (!ok || !answer.present() || !answer.IsSuccess) return;
             std::vector<GivePkgItem> items;
             for (const Json& item : answer["Package"]["PackageItem"].items())
                 items.push_back({.give_item_type = item["PackageType"].asInt(),
                                  .give_item_param1 = item["Param1"].asInt64(),
                                  .give_item_param2 = item["Param2"].asInt64()});
             if (items.empty()) return;
             ReceiveRewardsLayer::show(GameClientLibUtil::parsePackageItems(items));
             _granted = true;
             onClose();
         }});
}

// The button, which no bar shows

void UpdatedVersionBtnLayer::onMemberAsigned() {
    auto* button = child<Button>("btn");
    button->setVisible(false);
    button->setPicture(BUTTON_IMAGE);
    setContentSize(_rootNode->contentSize());
}

void UpdatedVersionBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [] {});
}

void registerUpdatedVersion() {
    constexpr const char* PLUGIN = UpdatedVersionModule::PLUGIN;
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "UpdatedVersionBtnLayer"),
                                      [] { return static_cast<Node*>(create<UpdatedVersionBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "UpdatedVersionLayer"),
                                      [] { return static_cast<Node*>(create<UpdatedVersionLayer>()); });
    // What the pop-up row and the version dialog ask before they open the dialog.
    theModules->add<PluginCheck>(pluginModuleName(PLUGIN, "UpdatedVersionModule"), [] {
        // Loads the update file first, since a login notice may have left its own record in the
        // module.
        theUpdatedVersionModule.initModule();
        return theUpdatedVersionModule.isDue();
    });
    ROUTE_LOGIN_NOTICE.fill([]() -> Node* {
        if (!theSettings->flag(LOGIN_NOTICE_SETTING)) return nullptr;
        // isDue must judge the notice file, hence the load here. The false passed to the dialog
        // makes its onInit pick the same file again and keeps onClose away from the pop-up row.
        theUpdatedVersionModule.initModule(false);
        if (!theUpdatedVersionModule.isDue()) return nullptr;
        return create<UpdatedVersionLayer>(std::nullopt, false);
    });
    ConfigMgr::addPluginFile("plugin/qxPluginUpdatedVersion/res/plugin.json");
}

}  // namespace qx
