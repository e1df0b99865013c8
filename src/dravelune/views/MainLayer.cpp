/*
 * Fills the header above the table, the themed background, the multiples' panel and the
 * friend-room panel. The handlers set up in registEvent read theGameData afresh and rewrite the
 * nodes that onMemberAsigned looked up, so that lookup has to come first. Friend rooms share the
 * header with other rooms: updateTableInfo and updateBaseScore return early there, while
 * updateFriend hides their badges and fills the room's own panel. Changes to a badge or the base
 * score end in placeTitle or showTitle, which go by what is visible; the clock and the network
 * icon run on timers.
 */
#include "dravelune/views/MainLayer.h"

#include "base/Clock.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/models/GameCache.h"
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "host/AppDelegateBase.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qx::game {

namespace {

constexpr const char* MODE_BADGES[] = {"dravelune/images/main/0.png", "dravelune/images/main/1.png",
                                       "dravelune/images/main/2.png", "dravelune/images/main/3.png"};
constexpr const char* LEVEL_BADGES[] = {"dravelune/images/main/xinshou.png", "dravelune/images/main/chuji.png",
                                        "dravelune/images/main/zhongji.png", "dravelune/images/main/gaoji.png"};
constexpr const char* NOT_SHUFFLE_BADGE = "dravelune/images/main/notShuffle.png";
constexpr const char* CLASSIC_INFO = "dravelune/images/main/info_2.png";
constexpr const char* INFO = "dravelune/images/main/info_1.png";
constexpr float CLASSIC_INFO_HEIGHT = 92;
constexpr float INFO_LEFT = 16;
constexpr float INFO_HEIGHT = 113;
constexpr float CLASSIC_TIMES_Y = 50.5f;
constexpr float TIMES_Y = 82.5f;
constexpr double CLOCK_SECONDS = 1;
constexpr double NETWORK_SECONDS = 5;
constexpr const char* FRIEND_LABELS[] = {"room_ID", "cur_round", "max_round", "di", "gang", "round"};
constexpr double MARK_FADE_SECONDS = 0.3;
// How far the title's plate reaches past its widest row on either side.
constexpr float TITLE_PAD = 14;

}  // namespace

// The prefix is the only mark of the sign, as llabs drops the minus: -250 gives ",250" and 250
// gives "-250".
std::string MainLayer::contributionText(Amount score) {
    if (score == 0) return "0";
    return format("{}{}", score < 0 ? "," : "-", std::llabs(score));
}

// Mode 4 has its own badge at level 3; otherwise the level less one is the index. A null result
// tells updateTableInfo to hide the badge.
const char* MainLayer::levelBadge(int mode, int level) {
    if (level < 1 || level > 4) return nullptr;
    return mode == 4 && level == 3 ? NOT_SHUFFLE_BADGE : LEVEL_BADGES[level - 1];
}

// Zero is a case of its own, which updateNetwork also passes when there is no session. A lag of
// 200 still gives 1, 201 gives 2, and both 301 and a negative lag fall through to 3.
int MainLayer::lagLevel(int lag) {
    if (lag == 0) return 4;
    if (lag > 0 && lag <= 200) return 1;
    if (lag > 200 && lag <= 300) return 2;
    return 3;
}

void MainLayer::showMark(bool shown) {
    // A fade still running is stopped first, or two would pull the opacity opposite ways when a
    // banner comes and goes quickly.
    _mark->stopAllActions();
    _mark->runAction(act::fadeTo(MARK_FADE_SECONDS, shown ? 255 : 0));
}

void MainLayer::onMemberAsigned() {
    // The other methods use these nodes without a null check, so each name has to exist in the
    // layout with the type asked for.
    _background = child("bg_img");
    _mark = child("table_mark_img");
    _modeBadge = child("game_mode_img");
    _levelBadge = child("room_type_img");
    _baseScoreImg = child("base_score_img");
    _baseScore = child<AtlasText>("base_atlas");
    _info = child("info_img");
    _contribute = child<AtlasText>("contribute_atlas");
    _win = child<AtlasText>("win_atlas");
    _lose = child<AtlasText>("lose_atlas");
    _boxInfo = child("box_info");
    _infoGivesWay = zones::GiveWay(_info);
    showFriendPanel();
    _modeBadge->setVisible(false);
    _levelBadge->setVisible(false);
    _baseScoreImg->setVisible(false);
    showTitle();
    _baseScore->setText("1");
    _contribute->setText("0");
    _contribute->setVisible(false);
    _win->setText("/1");
    _lose->setText("/1");
    // updateBackground tints the picture and the figure separately; with cascading on, the
    // picture's colour would also be multiplied into its children.
    _baseScoreImg->setCascadeColorEnabled(false);
}

void MainLayer::registEvent() {
    addEvent(GameEvents::EVENT_SORT_CHANGE, this, [this] { placeInfo(true); });
    addEvent(GameEvents::EVENT_DATA_INIT_COMPLETE, this, [this] {
        updateBackground();
        placeInfo();
        // A room that seats its players names its tables' terms before one is found.
        if (!theGameData || theGameData->getRoomMode() == 0) return;
        updateTableInfo();
        updateBaseScore();
    });
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, this, [this] {
        // The middle calls leave a friend room's badges alone, and updateFriend, coming last,
        // hides those badges there or the friend panel elsewhere.
        showFriendPanel();
        updateTableInfo();
        updateBaseScore();
        updateGameInfo();
        updateFriend();
    });
    addEvent(GameEvents::GAME_EVENT_GAME_START, this, [this] {
        updateGameInfo();
        showFriendPanel();
        // The hand just starting is counted in by the added one: a count of 2 reads as round 3
        // until updateFriend writes the plain count at the end of the hand.
        if (GameCache::isFriendRoomByLobby() && theGameData)
            setText("cur_round", format("{}", theGameData->getCurRound() + 1));
    });
    addEvent(GameEvents::GAME_EVENT_GAME_END, this, [this](const ResultData&) {
        updateGameInfo();
        updateFriend();
    });
    // The table is cleared for the next hand, and the finished hand's multiples go with its other marks; the client
    // keeps them until it is reset.
    addEvent(GameEvents::EVENT_CLEAR_VIEW, this, [this] {
        // The order matters: updateGameInfo writes the client's multiples, and the next call
        // covers them with 1.
        updateGameInfo();
        showBombTimes(1, 1);
    });
    addEvent(GameEvents::GAME_EVENT_CONTRIBUTE_SCORE, this,
             [this](ViewSeat, const PerView<int>&) { updateContributeScore(); });
    addEvent(GameEvents::GAME_EVENT_UPDATE_BOMB_TIMES, this,
             [this](const BombTimesChange& change) { onBombTimesChange(change); });
    addEvent(GameEvents::E_EVENT_CHANGE_BOMB_TIMES, this, [this] { updateBombTimes(); });
    addEvent(GameEvents::EVENT_CHAT_COVERS, this,
             [this](ViewSeat view, const Rect& box) { _infoGivesWay.cover(view, box); });
}

void MainLayer::onScreenResized() {
    QxBaseLayer::onScreenResized();
    after(0, [this] {  // once the header has followed the new shape
        placeInfo();
        placeTitle();
    });
}

// The multipliers' panel stands under the title, or beside the left seat where that rises up to the header.
void MainLayer::placeInfo(bool glide) {
    const bool risen = zones::sideSeatsRisen(theGameData && theGameData->isStackType());
    // The left edge is fixed first, then the anchor's share of the width is added, as a position
    // refers to the anchor: with anchor 0.5, a width of 200 and no risen seat, x is 16 + 100 =
    // 116.
    const float x =
        INFO_LEFT + (risen ? zones::SIDE_SEAT_WIDTH : 0) + _info->anchorPoint().x * _info->contentSize().width;
    zones::placeForSort(_info, {x, _info->position().y}, glide);
}

void MainLayer::onEnter() {
    updateClock();
    updateNetwork();
    every(CLOCK_SECONDS, [this] { updateClock(); });
    every(NETWORK_SECONDS, [this] { updateNetwork(); });
}

Color MainLayer::themeColor() const {
    const std::optional<int> theme = theGameData ? theGameData->getTheme() : std::nullopt;
    // Without game data, a chosen theme or its config entry, the default colour stands.
    const auto entry = theme && theGameConfigMgr ? theGameConfigMgr->theme(*theme) : std::nullopt;
    return entry ? Color{static_cast<std::uint8_t>(entry->rgb[0]), static_cast<std::uint8_t>(entry->rgb[1]),
                         static_cast<std::uint8_t>(entry->rgb[2]), 255}
                 : DEFAULT_COLOR;
}

void MainLayer::updateBackground() {
    // Emptied first, so a second call replaces the scenery rather than stack another on it.
    // Without a theme the tint below is still applied.
    _background->removeAllChildren();
    const std::optional<int> theme = theGameData ? theGameData->getTheme() : std::nullopt;
    if (const auto entry = theme && theGameConfigMgr ? theGameConfigMgr->theme(*theme) : std::nullopt) {
        if (Layout* scenery = loadLayout(entry->csb)) {
            scenery->setContentSize(theDirector->visibleSize());
            _background->addChild(scenery);
            scenery->loop();
        }
    }
    const Color colour = themeColor();
    for (Node* tinted : {_baseScoreImg, static_cast<Node*>(_baseScore), _modeBadge, _levelBadge})
        tinted->setColor(colour);
}

void MainLayer::updateTableInfo() {
    if (!theGameData || GameCache::isFriendRoomByLobby()) return;
    const int mode = theGameData->getRoomMode();
    const int level = theGameData->getRoomType();
    auto* modeImage = dynamic_cast<ImageView*>(_modeBadge);
    auto* levelImage = dynamic_cast<ImageView*>(_levelBadge);
    const bool hasMode = mode >= 1 && mode <= 4;
    // Mode and level are judged apart: mode 5 with level 2 hides the mode badge and still shows
    // the level's.
    const char* badge = levelBadge(mode, level);
    if (hasMode && modeImage) modeImage->setPicture(MODE_BADGES[mode - 1]);
    if (badge && levelImage) levelImage->setPicture(badge);
    _modeBadge->setVisible(hasMode);
    _levelBadge->setVisible(badge != nullptr);
    placeTitle();
}

void MainLayer::updateBaseScore() {
    if (!theGameData || GameCache::isFriendRoomByLobby()) return;
    _baseScoreImg->setVisible(true);
    showTitle();
    _baseScore->setText(format("{}", theGameData->getBaseScore()));
    placeTitle();
}

// The badges side by side about the screen's centre, the base score's picture left of it by half the figure, and the
// plate behind them wide enough for the wider row, also about the centre; again whenever the window changes shape.
void MainLayer::placeTitle() {
    const float centre = theDirector->visibleSize().width / 2;
    // Each badge moves by half the other's width, which centres the pair when their anchors are
    // central. With centre 400, a mode badge 60 wide goes to 350 and a level badge 100 wide to
    // 430, so they span 320 to 480 and meet at 380.
    _modeBadge->setPositionX(centre - _levelBadge->contentSize().width / 2);
    _levelBadge->setPositionX(centre + _modeBadge->contentSize().width / 2);
    _baseScoreImg->setPositionX(centre - _baseScore->contentSize().width * _baseScore->scale() / 2);
    float reach = 0;
    for (const Node* shown : {_modeBadge, _levelBadge, _baseScoreImg}) {
        if (!shown->isVisible()) continue;
        const Rect box = zones::drawnBox(shown);
        reach = std::max({reach, centre - box.x, box.right() - centre});
    }
    Node* plate = child("title_bg");
    // Doubling the reach keeps the plate symmetrical even if one side is shorter: a reach of 80
    // gives 2 * (80 + 14) = 188.
    plate->setContentSize({2 * (reach + TITLE_PAD), plate->contentSize().height});
    plate->setPositionX(centre);
    showTitle();
}

// The plate behind the badges and the base score stays away while it would be empty.
void MainLayer::showTitle() {
    setShown("title_bg", _baseScoreImg->isVisible() || _modeBadge->isVisible() || _levelBadge->isVisible());
}

void MainLayer::updateGameInfo() {
    const bool classic = !theGameData || theGameData->getRoomMode() == static_cast<int>(GameMode::JingDian);
    auto* info = dynamic_cast<ImageView*>(_info);
    if (info) info->setPicture(classic ? CLASSIC_INFO : INFO);
    _info->setContentSize({_info->contentSize().width, classic ? CLASSIC_INFO_HEIGHT : INFO_HEIGHT});
    _win->setPositionY(classic ? CLASSIC_TIMES_Y : TIMES_Y);
    _lose->setPositionY(classic ? CLASSIC_TIMES_Y : TIMES_Y);
    _contribute->setVisible(!classic);
    if (!classic) updateContributeScore();
    updateBombTimes();
}

void MainLayer::updateContributeScore() {
    // The score event calls this whatever the mode, so the mode is checked here too; the event's
    // own values go unused.
    if (!theGameData || theGameData->getRoomMode() == static_cast<int>(GameMode::JingDian)) return;
    _contribute->setText(contributionText(theGameData->contributeScore(MY_VIEW)));
}

void MainLayer::updateBombTimes() {
    GameClient* client = theGameData ? theGameData->getClient() : nullptr;
    if (!client) return showBombTimes(1, 1);
    showBombTimes(client->GetWinBombTimes(), client->GetLoseBombTimes());
}

void MainLayer::showBombTimes(double win, double lose) {
    // Zero reads as 1, and a fraction is cut off, not rounded: 2.5 shows as 2.
    const auto shown = [](double times) { return times == 0 ? 1 : static_cast<long long>(times); };
    _win->setText(format("/{}", shown(win)));
    _lose->setText(format("/{}", shown(lose)));
}

void MainLayer::onBombTimesChange(const BombTimesChange& change) {
    GameClient* client = theGameData ? theGameData->getClient() : nullptr;
    if (!client) return;
    // The partner always sits opposite, whether or not his cards are shown.
    const Chair partner = client->viewToChair(PARTNER_VIEW);
    const bool ours = change.chair == theGameData->getMyChairID() || change.chair == partner;
    const double ratio = ours ? change.winRatio : change.loseRatio;
    // Only a ratio above 1 on a valid chair gets an animation; otherwise the figures are just
    // rewritten. The chair check also has to precede chairToView below.
    if (!isChair(change.chair) || ratio <= 1) {
        updateBombTimes();
        return;
    }
    // The text isn't written on this path: the record names the node to aim at, and the
    // E_EVENT_CHANGE_BOMB_TIMES handler writes the new multiple.
    DoubleAni figure{client->chairToView(change.chair)};
    figure.target = ours ? static_cast<Node*>(_win) : static_cast<Node*>(_lose);
    // Rounded, as a plain cast would turn a ratio such as 1.9999 into 1.
    figure.multiple = static_cast<int>(std::lround(ratio));
    figure.localSide = ours;
    postEvent(GameEvents::EVENT_PLAY_ANI, figure);
}

void MainLayer::showFriendPanel() {
    const bool friendRoom = GameCache::isFriendRoomByLobby();
    _boxInfo->setVisible(friendRoom);
    if (!friendRoom) return;
    const Color colour = themeColor();
    _boxInfo->setColor(colour);
    for (const char* label : FRIEND_LABELS) child(label)->setColor(colour);
}

void MainLayer::updateFriend() {
    if (!GameCache::isFriendRoomByLobby() || !theGameData) {
        _boxInfo->setVisible(false);
        return;
    }
    _baseScoreImg->setVisible(false);
    _modeBadge->setVisible(false);
    _levelBadge->setVisible(false);
    showTitle();
    setText("room_ID", format("{}", thePlazaController ? thePlazaController->getBoxId() : 0));
    setText("cur_round", format("{}", theGameData->getCurRound()));
    setText("max_round", format("{}", theGameData->getBoxRound()));
    showFriendPanel();
}

void MainLayer::updateClock() { setText("time_text", formatTime(theClock->now(), "%H:%M")); }

void MainLayer::updateNetwork() {
    // No session counts as a lag of 0 and so gives level 4. A lag of 250 on a mobile network picks
    // mobile_2.png; any other status, or no delegate, uses the wifi pictures.
    const int level = lagLevel(thePlazaSession ? thePlazaSession->GetNetworkLag() : 0);
    const bool mobile = theAppDelegateBase && theAppDelegateBase->getNetWorkStatus() == NETWORK_MOBILE;
    if (auto* icon = dynamic_cast<ImageView*>(child("network_img")))
        icon->setPicture(format("images/NetworkLag/{}_{}.png", mobile ? "mobile" : "wifi", level));
}

}  // namespace qx::game
