/*
 * Puts the promoted games on screen, from the lobby button through the list of icons to a game's
 * dialog and its reward. The screens are made by factories registered under plug-in module names,
 * so a game's entry picks its dialog by name alone. What is offered, and which game is current,
 * lives in the one shared module; a dialog works on its own copy of the entry. A closing dialog
 * reports by events: one shows the button again, the other lets a pop-up run go on or end.
 * registerPromotionGame has to run before a dialog or the list can be found.
 */
#include "plugin/qxPluginPromotionGame/PromotionGameLayers.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"

#include <cmath>

namespace qx {

namespace {

using GameLayerFactory = PromotionGameLayerFactory;
using ListFactory = std::function<Node*(const std::vector<PromotionGameInfo>&)>;

constexpr const char* PLUGIN = PromotionGameModule::PLUGIN;
constexpr std::string_view APP_SCHEME = "rodive://";

PromotionGameModule& module() { return thePromotionGameModule; }

void sendResort() { theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, PLUGIN); }

}  // namespace

// A dialog that is not alive is returned without being added to the scene, so a caller must test
// isAlive as well as null.
Node* openPromotionGameLayer(const PromotionGameInfo& game, bool popNext, int zOrder) {
    const auto* make = theModules->find<GameLayerFactory>(pluginModuleName(PLUGIN, game.pluginName));
    if (!make) {
        log::warn("no dialog {} for the promoted game {}", game.pluginName, game.id);
        return nullptr;
    }
    Node* dialog = (*make)(game, popNext);
    if (dialog && dialog->isAlive()) theDirector->runningScene()->addChild(dialog, zOrder);
    return dialog;
}

// The button

void PromotionGameBtnLayer::onInit() { setName(NAME); }

void PromotionGameBtnLayer::onMemberAsigned() {
    auto* button = child<Button>("btn");
    button->setPicture(BUTTON_IMAGE);
    setContentSize(_rootNode->contentSize());
    // The button works without this layout; when it loads, it sits at 0.41 of each side, so at
    // (41, 32.8) on a button of 100 by 80.
    if (Layout* attention = loadLayout(ATTENTION)) {
        const Size size = button->contentSize();
        attention->setPosition(size.width * ATTENTION_PLACE, size.height * ATTENTION_PLACE);
        button->addChild(attention);
        attention->loop();
    }
    // Hidden until a bar asks whether it is wanted.
    setVisible(false);
}

void PromotionGameBtnLayer::onLinkBtnCallBack() {
    onClick("btn", [this] { onClickBtn(); });
}

void PromotionGameBtnLayer::registEvent() {
    listen(HallEventType::EVENT_HALL_PLAZA_INITED, [this] {
        after(INIT_DELAY, [this] {
            showButton(module().initModule());
            sendResort();
        });
    });
    // False is ignored here; it does not hide the button.
    listen(HallEventType::EVENT_PROMOTION_GAME_CLOSE, [this](bool shown) {
        if (!shown) return;
        showButton(true);
        sendResort();
    });
}

bool PromotionGameBtnLayer::isShowBtn() {
    if (!module().getBackFromGame()) {
        // Shown; a button in a bar hides a second after the lobby's start if nothing is offered. One made later, as
        // in the bottom bar's overflow strip, hears no start of its own, so the offer is built again for its taps.
        module().initModule();
        showButton(true);
        return true;
    }
    // The flag serves one call: the next one takes the branch above unless the flag is set again.
    module().setBackFromGame(false);
    // The first call does more than ask: it stores the present round count for each game it passes
    // and may change the current game. With every offered game already stored at this count it
    // gives null, and the number of offered games still keeps the button shown.
    if (module().getPopPromotionGameShow() || module().getShowPromotionGameCount() > 0) {
        showButton(true);
        return true;
    }
    showButton(false);
    sendResort();
    return false;
}

void PromotionGameBtnLayer::showButton(bool shown) { setVisible(shown); }

void PromotionGameBtnLayer::onClickBtn() {
    // Must come before the current game is read below. When every offered game is rewarded, the
    // current one stays as it was, and may be none; then a tap with one game opens nothing.
    module().resetShowPromotionGameInfo();
    const auto& games = module().getPromotionGamelist();
    if (games.size() > 1) {
        const auto* make = theModules->find<ListFactory>(pluginModuleName(PLUGIN, PromotionGameListLayer::NAME));
        if (Node* list = make ? (*make)(games) : nullptr) theDirector->runningScene()->addChild(list);
    } else if (games.size() == 1) {
        if (const PromotionGameInfo* game = module().getShowPromotionGameInfo()) openPromotionGameLayer(*game, true);
    } else {
        theQxClientLogic->processAppUrl(PromotionGameModule::FALLBACK_URL);
    }
}

// A game's dialog

void PromotionGameLayer::onLinkBtnCallBack() {
    // Only this button passes true, so a run goes on to its next game by this road and ends by the
    // others.
    child<Widget>("close_btn")->onClick({this, [this] { closeRoad(true); }});
    onClick("goto_btn", [this] { goRoad(); });
    onClick("receive_btn", [this] { receive(); });
}

// Exactly one of the two buttons is shown. An entry without a quest, or whose quest is not found,
// gets the go button.
void PromotionGameLayer::onNodeLoaded() {
    const PlazaQuest* quest = _game.questId ? thePlazaQuestMgr->getQuestById(*_game.questId) : nullptr;
    const bool collectable = quest && quest->IsComplete() && !quest->IsRewarded();
    setShown("receive_btn", collectable);
    setShown("goto_btn", !collectable);
}

void PromotionGameLayer::registEvent() {
    listen(HallEventType::EVENT_QUEST_REWARD,
           [this](bool ok, const MApiOutput& answer, const RequestInfo& info) { onQuestReward(ok, answer, info); });
    listen(HallEventType::EVENT_RECEIVE_REWARD_BTN_CLICK, [] { module().upDataPromotionGame(); });
}

void PromotionGameLayer::closeRoad(bool showNext) {
    // Whichever road closes the dialog first wins; a second call sends no events and dismisses
    // nothing.
    if (std::exchange(_leaving, true)) return;
    unregistEvent();
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PROMOTION_GAME_CLOSE, true);
    // Sent only by a dialog made with popNext. One opened by a tap on the button sends it too, but
    // the module ignores it while no run is going.
    if (_popNext) theHallEventMgr->sendUiHandler(PromotionGameModule::PROMOTION_GAME_LAYER_CLOSE, showNext);
    dismiss();
}

void PromotionGameLayer::openUrl(const std::string& url) { theQxClientLogic->processAppUrl(url); }

void PromotionGameTorvaneLayer::openUrl(const std::string& url) {
    if (url.find(APP_SCHEME) != std::string::npos)
        theQxClientLogic->processAppUrl(url);
    else
        theQxClientLogic->processAppUrl2(url);
}

// An empty address leaves the dialog open. The false passed to closeRoad keeps a run from putting
// its next dialog over the game just opened.
void PromotionGameLayer::goRoad() {
    if (_game.url.empty() || _leaving) return;
    openUrl(_game.url);
    closeRoad(false);
}

void PromotionGameLayer::receive() {
    if (_game.received) return goRoad();
    // One claim at a time: a second answer would be a refusal, and would send the player away.
    if (!_game.questId || _rewardRequest != RequestId::None) return;
    // The id is kept to recognise the answer in onQuestReward; until that comes, further taps do
    // nothing.
    _rewardRequest = theMicroServiceApi->requestQuestReward(*_game.questId);
}

// Other screens claim quest rewards too; only the answer to this dialog's claim is its own.
void PromotionGameLayer::onQuestReward(bool ok, const MApiOutput& answer, const RequestInfo& info) {
    if (_rewardRequest == RequestId::None || info.requestId != _rewardRequest) return;
    // Cleared before the outcome is looked at, so that after a failure the player can claim again.
    _rewardRequest = RequestId::None;
    // An answer without a code counts as a failure and leaves the dialog open, while a code other
    // than success sends the player on to the game.
    if (!ok || !answer.code) return showToast(ClientString::STRING_FAILED_TO_GET_DATA);
    if (!answer.succeeded()) return goRoad();
    module().upDataPromotionGame();
    // The rewards shown come from the game's entry, not from the server's answer.
    RewardList rewards;
    for (const PromotionGameReward& reward : _game.rewards)
        GameClientLibUtil::rewardConfig(rewards, reward.count, reward.icon, reward.name);
    addChild(create<ReceiveRewardsLayer>(std::move(rewards)));
}

// The list

float PromotionGameListLayer::iconLeft(int i, int n, float w, float W) {
    const float gap = n == 2 ? PAIR_GAP : GAP;
    const float margin = std::floor((W - n * w - (n - 1) * gap) / 2);
    return margin + i * (w + gap);
}

void PromotionGameListLayer::onLinkBtnCallBack() {
    child<Widget>("close_btn")->onClick({this, [this] { dismiss(); }});
}

void PromotionGameListLayer::onNodeLoaded() {
    auto* view = child<ScrollView>("game_ScrollView");
    Node* example = child("game_ScrollView/example");
    // Taken while the example is still in the view, because the next step empties it.
    const LayoutTemplate model = takeTemplate(example);
    view->removeAllItems();
    view->setScrollBarEnabled(false);
    for (const PromotionGameInfo& game : _games) {
        Node* icon = model.make();
        // A game without an icon keeps the picture of the model.
        if (!game.icon.empty()) {
            if (auto* picture = dynamic_cast<ImageView*>(icon)) picture->setPicture(game.icon);
        }
        // The entry is captured by value, so the tap does not depend on the loop's reference.
        // False for popNext keeps a dialog opened here from reporting to a run.
        if (auto* widget = dynamic_cast<Widget*>(icon))
            onClick(widget, [this, game] {
                if (Node* page = openPromotionGameLayer(game, false); page && page->isAlive()) {
                    yieldClose("close_btn", page);
                    yieldPanel("img_bg", page);
                }
            });
        view->addItem(icon);
    }
    layOut(view);
}

void PromotionGameListLayer::layOut(ScrollView* view) {
    const int n = view->itemCount();
    // The first item is measured below, so an empty view has to stop here.
    if (n == 0) return;
    const Node* model = view->item(0);
    const Size item = model->contentSize();
    const Size frame = view->contentSize();
    // Four icons of 200 in a width of 700 need 800 and go to the shared alignment; three need 600
    // and are centred as a row that does not scroll.
    if (n * item.width > frame.width) {
        GameClientLibUtil::alignItemsWithAverage(view, model, GameClientLibUtil::Direction::Vertically, 1);
        return;
    }
    view->setInnerSize(frame);
    view->setTouchEnabled(false);
    for (int i = 0; i < n; ++i) {
        Node* icon = view->item(i);
        // iconLeft gives a left edge, so the icon must be anchored at its lower left corner.
        icon->setAnchorPoint({0, 0});
        // With a frame 300 high and icons of 100, the bottom is at 190 and the top 10 below the
        // frame's edge.
        icon->setPosition(iconLeft(i, n, item.width, frame.width), frame.height - ROW_DROP * item.height);
    }
}

void registerPromotionGame() {
    module().reset();
    const auto screen = [](const char* name, Node* (*make)()) {
        theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, name), make);
    };
    screen(PromotionGameBtnLayer::NAME, [] { return static_cast<Node*>(create<PromotionGameBtnLayer>()); });
    // The name has to equal the pluginName of the game's entry: initModule drops an entry whose
    // dialog is not registered, so a new dialog needs a line here.
    const auto game = [](const char* name, auto make) {
        theModules->add<GameLayerFactory>(pluginModuleName(PLUGIN, name), make);
    };
    game("PromotionGameTorvaneLayer", [](const PromotionGameInfo& info, bool popNext) -> Node* {
        return create<PromotionGameTorvaneLayer>(info, popNext);
    });
    game("PromotionGameMerrowickLayer", [](const PromotionGameInfo& info, bool popNext) -> Node* {
        return create<PromotionGameMerrowickLayer>(info, popNext);
    });
    game("PromotionGamePellastryLayer", [](const PromotionGameInfo& info, bool popNext) -> Node* {
        return create<PromotionGamePellastryLayer>(info, popNext);
    });
    theModules->add<ListFactory>(
        pluginModuleName(PLUGIN, PromotionGameListLayer::NAME),
        [](const std::vector<PromotionGameInfo>& games) -> Node* { return create<PromotionGameListLayer>(games); });
    theModules->add<PluginPopUpRun>(pluginModuleName(PLUGIN, "PromotionGameModule"),
                                    {[] { return module().startPopUpRun(); }});
    ConfigMgr::addPluginFile(std::string(PromotionGameModule::RES) + "plugin.json");
}

}  // namespace qx
