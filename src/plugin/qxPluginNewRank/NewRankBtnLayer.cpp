#include "plugin/qxPluginNewRank/NewRankBtnLayer.h"

#include "apisdk/MApiOutput.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Route.h"
#include "engine/Sprite.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/WebEvents.h"
#include "plugin/qxPluginNewRank/NewRankLayer.h"
#include "plugin/qxPluginNewRank/NewRankModule.h"

namespace qx {

namespace {

constexpr const char* PLUGIN = "NewRank";

// Narrower than this, the lobby has no room for the heads beside its left bar: the widget folds into its tab, which
// stands at the window's edge, and the bar keeps right of it.
constexpr float FOLD_BELOW_WIDTH = 1200;
// Between the tab and the bar beside it.
constexpr float TAB_GAP = 8;

std::string mask() { return std::string(NewRankModule::RES) + "images/mask.png"; }

}  // namespace

bool NewRankBtnLayer::isShowBtn() { return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_RANK); }

void NewRankBtnLayer::onMemberAsigned() {
    _unfoldedSize = _rootNode->contentSize();
    _unfoldedTabX = child("img_ expansion")->position().x;
    fitWindow();
}

// Folded or whole as the window's width asks, at the start and whenever the window changes shape.
void NewRankBtnLayer::fitWindow() {
    const bool fold = theDirector->visibleSize().width < FOLD_BELOW_WIDTH;
    Node* tab = child("img_ expansion");
    setShown("img_rank_bg", !fold);
    tab->setPositionX(fold ? 0 : _unfoldedTabX);
    _rootNode->setContentSize(fold ? Size{tab->contentSize().width + TAB_GAP, _unfoldedSize.height} : _unfoldedSize);
    setContentSize(_rootNode->contentSize());
}

void NewRankBtnLayer::onScreenResized() {
    QxBaseNode::onScreenResized();
    fitWindow();
}

void NewRankBtnLayer::onLinkBtnCallBack() {
    onClick("img_rank_bg", [this] { openList(); });
    onClick("img_ expansion", [this] { openList(); });
}

void NewRankBtnLayer::registEvent() {
    listen(HallEventType::EVENT_RANKLING_LIST, [this](bool ok, const MApiOutput& answer) { takeRanking(ok, answer); });
    theNewRankModule.initModule();
}

// Each entry asks for the month current at that moment.
void NewRankBtnLayer::onEnterTransitionFinish() {
    const auto rankId = theNewRankModule.getRankId();
    if (!rankId) return takeRanking(false, {});
    const auto period = text::toInt(NewRankModule::periodId(theClock->now()));
    theMicroServiceApi->requestRankingList(*rankId, period.value_or(0));
}

void NewRankBtnLayer::takeRanking(bool ok, const MApiOutput& answer) {
    std::vector<RankRow> rows = NewRankModule::rowsOf(ok, answer);
    const bool alone = !ok || answer.data.items().empty();
    for (int place = 1; place <= HEAD_COUNT; ++place) {
        const auto index = static_cast<std::size_t>(alone ? 0 : place - 1);
        if (index < rows.size()) showHead(place, rows[index].headerImg);
    }
    theNewRankModule.setRankDataList(std::move(rows));
}

// A later answer's head lies over the earlier one's.
void NewRankBtnLayer::showHead(int place, const std::string& face) {
    Node* placeholder = child(format("node_user_{}/img_head_{}", place, place));
    Sprite* head = GameClientLibUtil::createCircleSprite(face, mask());
    head->setContentSize(placeholder->contentSize());
    head->setPosition(placeholder->position());
    child(format("node_user_{}", place))->addChild(head);
    placeholder->setVisible(false);
}

void NewRankBtnLayer::openList() {
    theDirector->runningScene()->addChild(create<NewRankLayer>(theNewRankModule.getRankDataList()));
}

void registerNewRank() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "NewRankBtnLayer"),
                                      [] { return static_cast<Node*>(create<NewRankBtnLayer>()); });
}

}  // namespace qx
