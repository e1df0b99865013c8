/*
 * Puts the lottery's button in the hall and opens the wheel from it. A red dot marks the button
 * until it is tapped on the current day: the tap stores the day's text in the user's config, and
 * checkRedTip compares that text with today's. Registration at the end makes the button and the
 * wheel available by plugin name, which is how showNewLotteryLayer creates the wheel.
 */
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/AudioMgr.h"
#include "plugin/qxPluginNewLottery/LotteryRules.h"
#include "plugin/qxPluginNewLottery/NewLotteryLayer.h"

#include <ctime>

namespace qx {

namespace {

constexpr const char* BUTTON_IMAGE = "plugin/qxPluginNewLottery/res/lottery_ani_0.png";
constexpr const char* RED_DOT = "plugin/images/tip_flag.png";
constexpr const char* RED_DOT_NAME = "img_red";
constexpr float RED_DOT_PLACE = 0.8f;

}  // namespace

bool NewLotteryBtnLayer::isShowBtn() { return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_LOTTERY); }

// The device's local date in the locale's own form. It is compared for equality and not parsed, so
// a changed locale or time zone can bring the dot back on the same day.
std::string NewLotteryBtnLayer::todayText() {
    const std::time_t now = theClock->now();
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%x", &local);
    return text;
}

void NewLotteryBtnLayer::showNewLotteryLayer() {
    if (Node* wheel = requirePlugin(NewLotteryModule::PLUGIN, "NewLotteryLayer"))
        theDirector->runningScene()->addChild(wheel);
}

void NewLotteryBtnLayer::onMemberAsigned() {
    auto* button = child<Button>("btn");
    button->setPicture(BUTTON_IMAGE);
    setContentSize(_rootNode->contentSize());
    checkRedTip();
}

void NewLotteryBtnLayer::onLinkBtnCallBack() { onClick("btn", [this] { onLotteryBtnClick(); }); }

void NewLotteryBtnLayer::onLotteryBtnClick() {
    theAudioMgr->playClick();
    showNewLotteryLayer();
    // The date is set before checkRedTip runs, as that is what makes it take the dot away.
    theConfigMgr->_lastLotteryClickDate = todayText();
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_LAST_LOTTERY_CLICK_DATE);
    checkRedTip();
}

// Can be called repeatedly: the dot is found by its name, so it is neither added twice nor removed
// when absent.
void NewLotteryBtnLayer::checkRedTip() {
    auto* button = child<Button>("btn");
    if (theConfigMgr->_lastLotteryClickDate == todayText()) {
        if (Node* dot = button->childByName(RED_DOT_NAME)) dot->removeFromParent();
        return;
    }
    if (button->childByName(RED_DOT_NAME)) return;
    auto* dot = create<ImageView>(RED_DOT);
    dot->setName(RED_DOT_NAME);
    const Size size = button->contentSize();
    // On a button of 100 by 100 the dot stands at 80, 80.
    dot->setPosition(size.width * RED_DOT_PLACE, size.height * RED_DOT_PLACE);
    button->addChild(dot);
}

// The names must match those given to requirePlugin. The casts give both factories the same return
// type, a plain Node pointer.
void registerNewLottery() {
    theModules->add<Route<>::Factory>(pluginModuleName(NewLotteryModule::PLUGIN, "NewLotteryBtnLayer"),
                                      [] { return static_cast<Node*>(create<NewLotteryBtnLayer>()); });
    theModules->add<Route<>::Factory>(pluginModuleName(NewLotteryModule::PLUGIN, "NewLotteryLayer"),
                                      [] { return static_cast<Node*>(create<NewLotteryLayer>()); });
    registerLotteryRules();
    ConfigMgr::addPluginFile("plugin/qxPluginNewLottery/res/plugin.json");
}

}  // namespace qx
