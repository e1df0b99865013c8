#include "plugin/qxPluginMonthCard/MonthCardBtnLayer.h"

#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "plugin/qxPluginMonthCard/MonthCardModule.h"

namespace qx {

namespace {

constexpr const char* PLUGIN = "MonthCard";

}  // namespace

// The button stays for every day until that day's return is taken.
bool MonthCardBtnLayer::isShowBtn() {
    return theConfigMgr->HasSwitchOption(SWITCH_OPT_MONTHCARD_BTN_SHOW) &&
           MonthCardModule::serverToday() != MonthCardModule::getUserReciveMonthCardTime();
}

void MonthCardBtnLayer::onInit() { MonthCardModule::initModule(); }

void MonthCardBtnLayer::onMemberAsigned() {
    auto* button = child<Button>("btn");
    button->setPicture(BUTTON_PICTURE);
    Layout* shine = loadLayout(ANIMATION);
    button->addChild(shine);
    shine->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
    shine->loop();
    setContentSize(_rootNode->contentSize());
}

void MonthCardBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [] {
        theAudioMgr->playClick();
        if (Node* dialog = requirePlugin(PLUGIN, "MonthCardLayer")) theDirector->runningScene()->addChild(dialog);
    });
}

void MonthCardBtnLayer::registEvent() {
    listen(MonthCardModule::MONTHCARD_RECEVIED, [this] { showBtn(false); });
    // A login that keeps the lobby brings another user, or another day.
    listen(HallEventType::EVENT_HALL_PLAZA_INITED, [this] { showIfDue(); });
}

void MonthCardBtnLayer::onEnterTransitionFinish() { showIfDue(); }

void MonthCardBtnLayer::showIfDue() { showBtn(isShowBtn()); }

// Only a change is announced: the bars place their buttons again, and the bottom bar's strip closes.
void MonthCardBtnLayer::showBtn(bool shown) {
    if (isVisible() == shown) return;
    setVisible(shown);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, PLUGIN);
}

}  // namespace qx
