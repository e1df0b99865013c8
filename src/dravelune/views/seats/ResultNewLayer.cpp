/*
 * Shows how a finished hand ended, on a summary page and a detail page, and leads the player on to
 * the next step. The layer loads hidden at scale 0, takes its results from the shared game data,
 * and then a single timed sequence fills in the texts, decodes the pictures, shows the layer and
 * opens it to taps. The ready and change buttons post their event and then end in closeView, which
 * tidies the shared table data, announces the close and removes the layer. The game data and its
 * client may be absent, so the code tests them before use and falls back to plain defaults.
 */
#include "dravelune/views/seats/ResultNewLayer.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"
#include "dravelune/views/ConstDef.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/models/GameCache.h"
#include "dravelune/views/replay/ReplayBar.h"
#include "dravelune/views/seats/GameShareMgr.h"
#include "dravelune/views/utils/FileUtil.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Picture.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/Helpers.h"
#include "hall/config/QxAppHelper.h"
#include "hall/controller/UrlCommand.h"
#include "hall/ui/common/ShareSelectLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/AppDelegateBase.h"
#include "host/ConfigStore.h"
#include "host/channel/AnalyticsMgr.h"
#include "host/room/GameUser.h"

namespace qx::game {

namespace {

constexpr const char* TUTORIAL_DONE = "完成教程";
// FinalState's number is the index here and in STATE_BADGES, so the two tables must keep the same
// order and length. Entry 0 is a placeholder that is not shown.
constexpr const char* STATUE_TXT[] = {"", "有%d金蛋，最多也只能赢%d金蛋", "托管了多次，坑惨队友啦", "金蛋都输光了哦",
                                      "系统检测到可能存在作弊行为"};
constexpr const char* STATE_BADGES[] = {"", "shangxian_new.png", "tuoguan_new.png", "pochan_new.png", "baopei_new.png"};
// Indexed by resultMode - 1, so a mode from 1 to 3 has a picture; setResultBase hides the stamp
// for other modes before it indexes.
constexpr const char* WIN_LEVELS[] = {"win_level_1.png", "win_level_2.png", "win_level_3.png"};
// The summary's rows stamp the last place too, so that each of them says where its player came.
constexpr const char* PLACES[] = {"touyou_new.png", "eryou_new.png", "sanyou_new.png", "moyou_new.png"};
// Each key holds the day on which its words last showed by themselves. The keys pair with the states crosswise, as
// the stored files of earlier versions have them.
constexpr const char* KEY_STATE_1 = "Result_PoChan_Tip";
constexpr const char* KEY_STATE_2 = "Result_ShangXian_Tip";
constexpr const char* KEY_STATE_3 = "Result_TuoGuan_Tip";
constexpr const char* KEY_STATE_4 = "Result_BaoPei_Tip";
constexpr const char* SHARE_IMAGE = "images/share/share_game.png";
constexpr const char* SHARE_TEXT = "当我手里只剩下四张2时，我就知道对手已经没有翻盘的机会了";
constexpr const char* SHARE_TITLE = "你看看我这局打得怎么样？";
constexpr const char* REWARD_FRAME = "dravelune/images/common/ticket.png";
constexpr const char* REWARD_LIGHT = "dravelune/animation/receive_rewards_ani_new_2.csb";
constexpr int SHORT_NAME_WIDTH = 10;
constexpr int SHORT_NAME_KEEP = 7;
constexpr float BADGE_STEP = 70;
constexpr float NAME_GAP = 10;
constexpr float BADGE_GAP = 5;
constexpr float BUBBLE_PADDING = 20;
constexpr double BUBBLE_SECONDS = 3;
// Marks the bubble's pending hide action, so that a later tap can find that action and stop it.
constexpr int BUBBLE_HIDE_TAG = 902;
constexpr float REWARD_SCALE = 2.3F;
constexpr float OPTION_STEP = 300;
// The strip under the players that holds the buttons which lead on.
constexpr float OPTIONS_STRIP = 130;
// The last valid index of both STATUE_TXT and STATE_BADGES. A new state needs an entry in each
// table before this is raised.
constexpr int MAX_STATE = 4;
// Of the second that it waits before it shows, once its pictures have decoded.
constexpr double WAIT_TO_PREPARE = 0.6;
// The hand's last frame builds the layer's nodes; its texts and its pictures' decoding each wait a few frames more,
// so that no one frame does all three.
constexpr double WAIT_TO_FILL = 0.05;

// Asked for anew at each use and not kept in a member, since the table's data may be null; callers
// test the result.
GameData* table() { return theGameData.get(); }
std::string image(const char* name) { return std::string(ResultNewLayer::IMAGES) + name; }
// Drops the fraction when the value has none: 8.0 goes through the integer branch and gives "8",
// while 1.5 differs from its truncated 1 and keeps its fraction. The value must fit a 64-bit
// integer, or the cast is undefined.
std::string wholeText(double value) {
    return value == static_cast<double>(static_cast<std::int64_t>(value))
               ? format("{}", static_cast<std::int64_t>(value))
               : format("{}", value);
}
}  // namespace

// The leading "." or "/" picks the atlas's sign cell and follows the win flag, not the score's own
// sign: a lost hand of -1200 gives "/1200", a won one of 1200 gives ".1200".
std::string resultAmountText(bool win, Amount score) {
    return (win ? "." : "/") + format("{}", score < 0 ? -score : score);
}

// The atlas's own sign stands for a negative one's minus, which its cell of "-" would draw again a box further on.
std::string resultContributionText(bool win, Amount contribution) {
    // Zero has no sign of its own, so it borrows the hand's outcome. Other values go by their own
    // sign: a contribution of -5 in a won hand still gives "/5".
    if (contribution == 0) return win ? ".0" : "/0";
    return (contribution > 0 ? "." : "/") + format("{}", contribution < 0 ? -contribution : contribution);
}

// Gives empty words for a state outside 1 to MAX_STATE, which also keeps the index within the
// table. The win limit's words have two number places, and the same score fills both.
std::string resultStateText(FinalState state, Amount score) {
    const int index = static_cast<int>(state);
    if (index < 1 || index > MAX_STATE) return {};
    if (state == FinalState::WinLimited) return text::fill(STATUE_TXT[index], score, score);
    return STATUE_TXT[index];
}

// The prefix is joined straight to "game=", so it must bring its own "?" or "&". Channel and
// nickname are free text and are URL-encoded, or a "&" in a name would start a new parameter. The
// rank counts from 0: resultMode 1 is sent as rank=0.
std::string resultShareUrl(std::string_view prefix, std::string_view channel, const ResultDataItem& mine,
                           double winTimes, Amount baseScore) {
    return format("{}game=dravelune&channel={}&scene=0&rank={}&gold={}&nickname={}&multiple={}&contribution={}"
                  "&basescore={}",
                  prefix, text::urlEncode(channel), mine.resultMode - 1, mine.score, text::urlEncode(mine.nickName),
                  wholeText(winTimes), mine.contribution, baseScore);
}

// Loads the layouts first, because the reward's picture names are then taken from them. The
// pictures are gathered in one list and handed to the caller, so they do not end with this
// function.
std::vector<Picture> ResultNewLayer::readAhead() {
    for (const char* layout : {RESOURCE_FILENAME, REWARD_ANI, REWARD_LIGHT}) theLayouts->get(layout);
    // Setting an amount reads its atlas's pixels to find each digit's ink.
    std::vector<Picture> held;
    for (const char* atlas : {"new_win_new.png", "plain_digits.png", "win_num_new.png", "lose_num_new.png"})
        held.push_back(thePictures->decodeEverySizeAhead(image(atlas)));
    // The won tickets' reward is built as it flies in, growing and then shrinking away.
    for (const char* layout : {REWARD_ANI, REWARD_LIGHT})
        for (const std::string& picture : theLayouts->picturesOf(layout))
            held.push_back(thePictures->decodeEverySizeAhead(picture));
    // The ticket picture may be missing from the package, so it is looked up first; playRewardAni
    // makes the same test before it uses it.
    if (thePictures->find(REWARD_FRAME)) held.push_back(thePictures->decodeEverySizeAhead(REWARD_FRAME));
    return held;
}

// Sets the state that playOpening starts from: hidden, scale 0 and with the closing panel deaf to
// taps. The bubbles are hidden on both pages, as they show only when a badge is tapped or
// explained.
void ResultNewLayer::onMemberAsigned() {
    _content = child("node");
    _touch = child<Widget>("panel_touch");
    setVisible(false);
    _content->setScale(0);
    _touch->setTouchEnabled(false);
    child("node_detail")->setVisible(false);
    for (ViewSeat view : ALL_VIEWS)
        for (const char* page : {"node_part2", "node_detail"}) {
            Node* row = child(format("{}/node_player_{}", page, number(view)));
            seek<Node>(row, "img_statue_tip_bg")->setVisible(false);
            // Looked up with tryFind because a row may lack this node; the bubble above it is
            // fetched with seek as a required one.
            if (Node* like = tryFind<Node>(row, "zan_node")) like->setVisible(false);
        }
}

void ResultNewLayer::onLinkBtnCallBack() {
    _touch->onClick({this, [this] { closeView(); }});
    child<Widget>("btn_ready")->onClick({this, [this] { onReadyBtnCallBack(); }});
    child<Widget>("btn_change")->onClick({this, [this] { onChangeBtnCallBack(); }});
    child<Widget>("btn_goto")->onClick({this, [this] { onBtnGotoCallBack(); }});
    child<Widget>("share_btn")->onClick({this, [this] { onBtnShareCallBack(); }});
    // One handler serves both page buttons: the flag tells showBaseLayer whether to show the
    // summary (true) or the detail page (false).
    for (const auto& [name, summary] : {std::pair{"btn_xiangqing", false}, std::pair{"btn_return", true}})
        child<Widget>(name)->onClick({this, [this, summary] {
                                          playGameEffect(GameSoundMgr::Effect::CLICK);
                                          showBaseLayer(summary);
                                      }});
}

// The results must be read before playOpening, which looks at the player's tickets at once to
// decide how long the opening lasts. Without a table the layer still opens, on the members'
// initial values.
void ResultNewLayer::onNodeLoaded() {
    if (table()) {
        _result = table()->getResultData();
        if (const GameUser* me = table()->getMyself()) _myChair = me->GetChairId();
    }
    playOpening();
}

// Its pictures as it will show them, though it waits unseen and of no size: decoded on threads at every size that its
// opening grows it through, or, a moment before it shows, handed to the renderer with its texts.
void ResultNewLayer::prepareShown(bool onThreads) {
    const Vec2 waiting{_content->scaleX(), _content->scaleY()};
    _content->setScale(1);
    if (onThreads)
        theDirector->decodeAhead(*_content);
    else
        theDirector->rehearse(*_content);
    // Puts the waiting scale back, so that the opening still grows from 0 and not from full size.
    _content->setScale(waiting.x, waiting.y);
}

// With the present constants the steps fall at about 0.05 s (texts), 0.1 s (decoding), 0.6 s
// (rehearsal), 1.0 s (shown), 1.3 s (full size) and 1.8 s (tickets fly). The order matters:
// decoding needs the pictures that setResultInfo has set, and playRewardAni needs the ticket count
// stored there.
void ResultNewLayer::playOpening() {
    std::vector<Action> steps{act::delay(WAIT_TO_FILL),
                              act::call(this, [this] { setResultInfo(); }),
                              act::delay(WAIT_TO_FILL),
                              act::call(this, [this] { prepareShown(true); }),
                              act::delay(WAIT_TO_PREPARE - 2 * WAIT_TO_FILL),
                              act::call(this, [this] { prepareShown(false); }),
                              act::delay(1 - WAIT_TO_PREPARE),
                              act::call(this,
                                        [this] {
                                            setVisible(true);
                                            log::info("The hand's result is shown");  // bench/frames waits for it
                                        }),
                              act::scaleTo(0.3, 1), act::delay(0.5), act::call(this, [this] {
                                  playRewardAni(theConstDef ? theConstDef->POS_FACE_IMG[MY_VIEW]
                                                            : theDirector->center());
                              })};
    // Won tickets hold the closing panel back for another 1.5 s, from about 1.8 s to 3.3 s, so
    // that a tap on it does not cut the reward short while it is on show.
    if (_result[MY_VIEW].lottery > 0) {
        steps.push_back(act::delay(1));
        steps.push_back(act::delay(0.5));
    }
    steps.push_back(act::call(this, [this] { _touch->setTouchEnabled(true); }));
    _content->runAction(act::sequence(std::move(steps)));
}

// The client keeps states by chair, while the layer counts seats as seen from the player, so the
// view is turned into a chair first. Without a client the answer is None, which gives no badge and
// no bubble.
FinalState ResultNewLayer::stateOf(ViewSeat view) const {
    const GameClient* client = table() ? table()->getClient() : nullptr;
    return client ? client->getChairIdFinalState(client->viewToChair(view)) : FinalState::None;
}

// The order of these four values must match the fields of Once. Without the file store the fields
// stay at their defaults, and explainOnce then shows nothing anyway.
ResultNewLayer::Once ResultNewLayer::readOnce() const {
    if (!theFileUtil) return {};
    return {theFileUtil->getStringValue(KEY_STATE_1), theFileUtil->getStringValue(KEY_STATE_2),
            theFileUtil->getStringValue(KEY_STATE_3), theFileUtil->getStringValue(KEY_STATE_4)};
}

void ResultNewLayer::setResultInfo() {
    // Taken before setResultBase, whose explainOnce stores today's date. The detail page compares
    // with this earlier copy, so its bubble opens too; read afresh, the date would already be
    // today's and the detail page would stay silent.
    const Once before = readOnce();
    setResultBase(readOnce());
    setDetail(before);
    if (_result[MY_VIEW].isWin) setUrlPath();
    // A friend room keeps its table for the whole set.
    if (GameCache::isFriendRoomByLobby()) setShown("btn_change", false);
    // The steps from here to centreOptions hide buttons, and centreOptions places what is left by
    // its visibility, so it has to come last. The replay's hiding also precedes showTutorialEnd,
    // which does nothing once the ready button is hidden.
    setTaskInfo();
    // A replayed result answers no tap: the replay's bar is the way on.
    if (theDirector->runningScene()->childByName(ReplayBar::NAME))
        for (const char* button : {"btn_ready", "btn_change", "btn_goto", "share_btn", "btn_xiangqing"})
            setShown(button, false);
    showTutorialEnd();
    centreOptions();
    after(2, [this] { showCapOfGiftBag(); });
}

void ResultNewLayer::setResultBase(const Once& stored) {
    const ResultDataItem& mine = _result[MY_VIEW];
    // Kept for playRewardAni, which runs more than a second later in the opening.
    _myTickets = mine.lottery;
    child<ImageView>("img_title")->setPicture(image(mine.isWin ? "img_shengli.png" : "img_shibai.png"));
    auto* level = child<ImageView>("img_rank");
    level->setVisible(mine.resultMode >= 1 && mine.resultMode <= 3);
    if (level->isVisible()) level->setPicture(image(WIN_LEVELS[mine.resultMode - 1]));
    auto* reward = child<AtlasText>("atl_reward");
    reward->setAtlas(image(mine.isWin ? "new_win_new.png" : "lose_num_new.png"));
    reward->setText(resultAmountText(mine.isWin, mine.score));
    auto* contribution = child<ImageView>("img_ticket");
    contribution->setPicture(image("gong.png"));
    seek<Text>(contribution, "txt_num")
        ->setText(mine.contribution >= 0 ? format("+{}", mine.contribution) : format("{}", mine.contribution));
    contribution->setPositionY(child("panel_reward")->contentSize().height / 2);
    setShown("img_gongxian", false);
    for (ViewSeat view : ALL_VIEWS) {
        const ResultDataItem& item = _result[view];
        Node* row = child(format("node_part2/node_player_{}", number(view)));
        auto* face = seek<ImageView>(row, "img_head");
        // With neither a face number nor a face name, the picture from the layout stays.
        if (theAppDelegateBase && (item.faceId > 0 || !item.face.empty()))
            face->setPicture(theAppDelegateBase->loadFace(item.face, item.faceId));
        auto* name = seek<Text>(row, "txt_name");
        name->setText(GameClientLibUtil::getShortName(item.nickName, SHORT_NAME_WIDTH, SHORT_NAME_KEEP));
        name->setPositionX(face->position().x + face->contentSize().width / 2 + NAME_GAP);
        // On this page the winning colour is kept for the player and his partner; opponents who
        // won still get the other colour. The detail page colours every winner alike.
        const bool ourWin = item.isWin && (view == MY_VIEW || view == PARTNER_VIEW);
        name->setColor(ourWin ? WIN_COLOR : OTHER_COLOR);
        Node* first = seek<Node>(row, "player_statue");
        // Measured from the name's drawn width, so the name's text must be set first. With a name
        // at x 100, 80 wide, and a badge 60 wide, the badge's centre comes to 100 + 80 + 30 + 5 =
        // 215 and the second badge's to 285.
        first->setPositionX(name->position().x + name->textSize().width + first->contentSize().width / 2 + BADGE_GAP);
        seek<Node>(row, "player_statue_1")->setPositionX(first->position().x + BADGE_STEP);
        setBadges(row, "player_statue", "player_statue_1", view, false);
        showPlace(seek<ImageView>(row, "img_place"), item.rank, true);
    }
    // The row must be the player's own, because explainOnce takes its words and score from MY_VIEW
    // whichever row it is given.
    explainOnce(child("node_part2/node_player_1"), "player_statue", "player_statue_1", stored);
}

// Fills the page behind the details button, with full names where the summary shortens them. The
// figures come from the client, so without one the page keeps the layout's contents.
void ResultNewLayer::setDetail(const Once& stored) {
    const GameClient* client = table() ? table()->getClient() : nullptr;
    if (!client) return;
    const bool iWon = _result[MY_VIEW].isWin;
    seek<Text>(child("txt_difen"), "text")->setText(format("{}", client->GetBaseScore()));
    // Modes before LaiZi show the bomb multiple of the player's own outcome, the winners' or the
    // losers'; from LaiZi on the multiple shown is 1.
    const double times =
        client->GetPlayMode() < GameMode::LaiZi ? (iWon ? client->GetWinBombTimes() : client->GetLoseBombTimes()) : 1;
    seek<Text>(child("txt_beishu"), "text")->setText(wholeText(times));
    for (ViewSeat view : ALL_VIEWS) {
        // A view without a user has no doubling or result to show, and its row is left as the
        // layout has it.
        if (!table()->getGameUser(view)) continue;
        const ResultDataItem& item = _result[view];
        const Color colour = item.isWin ? WIN_COLOR : OTHER_COLOR;
        Node* row = child(format("node_detail/node_player_{}", number(view)));
        auto* name = seek<Text>(row, "txt_name");
        name->setText(item.nickName);
        name->setColor(colour);
        auto* doubled = seek<AtlasText>(row, "atl_times");
        doubled->setText(format("/{}", client->getdoubleTimes(client->viewToChair(view))));
        doubled->setColor(colour);
        auto* given = seek<AtlasText>(row, "atl_gongxian");
        given->setText(resultContributionText(item.isWin, item.contribution));
        given->setColor(colour);
        auto* result = seek<AtlasText>(row, "atl_result");
        result->setAtlas(image(item.isWin ? "win_num_new.png" : "lose_num_new.png"));
        result->setText(resultAmountText(item.isWin, item.score));
        setBadges(row, "img_statue", "img_statue_1", view, true);
        seek<Node>(row, "img_pochan")->setVisible(false);
        showPlace(seek<ImageView>(row, "img_rank"), item.rank, false);
    }
    explainOnce(child("node_detail/node_player_1"), "img_statue", "img_statue_1", stored);
}

// The detail page stamps the first three places only, and leaves the last one's row without a stamp.
void ResultNewLayer::showPlace(ImageView* stamp, int rank, bool lastToo) {
    const int stamped = static_cast<int>(std::size(PLACES)) - (lastToo ? 0 : 1);
    // Ranks count from 1, so rank 0 or one past the limit hides the stamp, and the test also
    // guards the index below. Rank 4 is stamped "moyou" with lastToo, where the limit is 4, and
    // hidden without it, where it is 3.
    stamp->setVisible(rank >= 1 && rank <= stamped);
    if (stamp->isVisible()) stamp->setPicture(image(PLACES[rank - 1]));
}

// Shows the state's badge and, for a loser who has to compensate, the bankrupt badge beside it.
// Both share the row's one bubble, which moves to the badge that was tapped.
void ResultNewLayer::setBadges(Node* row, const char* first, const char* second, ViewSeat view, bool detail) {
    const FinalState state = stateOf(view);
    const int index = static_cast<int>(state);
    auto* one = seek<ImageView>(row, first);
    auto* two = seek<ImageView>(row, second);
    one->setVisible(index >= 1 && index <= MAX_STATE);
    two->setVisible(false);
    // The second badge is already hidden here, so a row without a state ends with no badge and no
    // new tap handlers.
    if (!one->isVisible()) return;
    one->setPicture(image(STATE_BADGES[index]));
    if (!_result[view].isWin && state == FinalState::Compensated) {
        two->setPicture(image(STATE_BADGES[static_cast<int>(FinalState::Bankrupt)]));
        two->setVisible(true);
    }
    // The summary's badges were placed by setResultBase, next to the name; on the detail page size
    // and spacing are set here.
    if (detail) {
        for (ImageView* badge : {one, two}) badge->setContentSize({71, 58});
        two->setPositionX(one->position().x + BADGE_STEP);
    }
    Node* bubble = seek<Node>(row, "img_statue_tip_bg");
    const Amount score = _result[view].score;
    // Acts on the first phase of a touch only, so one tap opens the bubble once. The badge's
    // position is read when tapped, not when the handler is made.
    one->setTouchHandler({this, [this, bubble, state, one, score](const Touch& touch) {
                              if (touch.phase != TouchPhase::Began) return true;
                              bubble->setVisible(false);
                              onPlayerStatueClick(bubble, state, one->position().x, score);
                              return true;
                          }});
    two->setTouchHandler({this, [this, bubble, one, score](const Touch& touch) {
                              if (touch.phase != TouchPhase::Began) return true;
                              bubble->setVisible(false);
                              onPlayerStatueClick(bubble, FinalState::Bankrupt, one->position().x + BADGE_STEP, score);
                              return true;
                          }});
}

void ResultNewLayer::onPlayerStatueClick(Node* bubble, FinalState state, float x, Amount score) {
    // Stops the previous tap's countdown. Without this, a tap at 0 s and another at 2 s would hide
    // the second words at 3 s; as it is they stay until 5 s.
    bubble->stopActionByTag(BUBBLE_HIDE_TAG);
    auto* words = seek<Text>(bubble, "txt_info");
    words->setText(resultStateText(state, score));
    bubble->setVisible(true);
    // The box follows its words, so the text has to be set before it is measured. Words 200 wide
    // give a box of 220, with the text and the arrow both at 110.
    const Size size{words->textSize().width + BUBBLE_PADDING, bubble->contentSize().height};
    bubble->setContentSize(size);
    words->setPositionX(size.width / 2);
    seek<Node>(bubble, "img_arrow")->setPositionX(size.width / 2);
    bubble->setPositionX(x);
    bubble->runAction(act::sequence({act::delay(BUBBLE_SECONDS), act::hide()}).tagged(BUBBLE_HIDE_TAG));
}

// Opens the bubble by itself, at most once a day for each kind of words, by comparing today's date
// with the stored one. With no file store the day could not be remembered, so nothing opens.
void ResultNewLayer::explainOnce(Node* row, const char* first, const char* second, const Once& stored) {
    if (!theFileUtil) return;
    const std::string day = todayText();
    Node* bubble = seek<Node>(row, "img_statue_tip_bg");
    const float x = seek<Node>(row, first)->position().x;
    const Amount score = _result[MY_VIEW].score;
    // The date is saved as soon as the words show, so the next result of the same day finds it
    // even if the program ends early.
    const auto show = [&](FinalState state, float at, const char* key) {
        onPlayerStatueClick(bubble, state, at, score);
        theFileUtil->setStringValue(key, day);
        theFileUtil->save();
    };
    switch (stateOf(MY_VIEW)) {
    case FinalState::WinLimited:
        if (stored.poChan != day) show(FinalState::WinLimited, x, KEY_STATE_1);
        break;
    case FinalState::TooMuchAutoPlay:
        if (stored.shangXian != day) show(FinalState::TooMuchAutoPlay, x, KEY_STATE_2);
        break;
    case FinalState::Bankrupt:
        if (stored.tuoGuan != day) show(FinalState::Bankrupt, x, KEY_STATE_3);
        break;
    case FinalState::Compensated:
        if (stored.baoPei != day) {
            show(FinalState::Compensated, x, KEY_STATE_4);
        } else if (stored.tuoGuan != day) {
            show(FinalState::Bankrupt, seek<Node>(row, second)->position().x, KEY_STATE_3);
        }
        break;
    default: break;
    }
}

// Builds the address that onShareUrl sends later, and shows the share button only if both the
// local setting and the server switch allow it. Without a client or a table the multiple falls
// back to 1 and the base score to 0.
void ResultNewLayer::setUrlPath() {
    const GameClient* client = table() ? table()->getClient() : nullptr;
    const std::string prefix = theGameConfigMgr ? theGameConfigMgr->text("RESULT_SCENE_SHARE_URL") : std::string();
    const std::string channel = theQxAppHelper ? theQxAppHelper->getAppChannel() : std::string();
    _url = resultShareUrl(prefix, channel, _result[MY_VIEW], client ? client->GetWinBombTimes() : 1,
                          table() ? table()->getBaseScore() : 0);
    const bool shares = theConfigStore && theConfigStore->GetBoolConfig(CONFIG_BOOL_SHOW_APP_SHARE) &&
                        theConfigStore->HasSwitchOption2(SWITCH_OPT_2_CODE_SHARE);
    setShown("share_btn", shares);
}

void ResultNewLayer::setTaskInfo() {
    // The button to the higher room is hidden unless the table says that the player may go there;
    // this also decides which arrangement centreOptions uses.
    if (table() && table()->getCanLevelRoomState()) return;
    setShown("btn_goto", false);
}

// The buttons that lead on stand where the layout puts them, 300 apart. A friend room's ready button, alone of the
// first two, takes the row's centre; without the higher room's button, change and ready stand 150 either side of it,
// at a friend room's table too.
void ResultNewLayer::centreOptions() {
    Node* change = child("btn_change");
    Node* ready = child("btn_ready");
    Node* higher = child("btn_goto");
    // Reads the buttons' own visibility, so whatever hides one must have run before this.
    if (!change->isVisible() && !ready->isVisible() && !higher->isVisible()) return dropOptionsStrip();
    change->setPositionX(-OPTION_STEP);
    ready->setPositionX(0);
    higher->setPositionX(OPTION_STEP);
    if (higher->isVisible()) return;
    change->setPositionX(-OPTION_STEP / 2);
    ready->setPositionX(OPTION_STEP / 2);
}

// With no button to lead on, as in a replay, the frame ends under the players; its title stays clear of the header.
void ResultNewLayer::dropOptionsStrip() {
    auto* frame = dynamic_cast<Placeable*>(child("node_bg"));
    if (!frame) return;
    // The placement is read, changed in its vertical start alone and written back, which keeps the
    // frame's other edges as the layout has them.
    Placement framed = frame->placement();
    framed.y.start = Length{0, OPTIONS_STRIP};
    frame->setPlacement(framed);
}

// Offers the gift bag when the limit really cost the player something: a win held to 3000 out of
// 8000 posts the event, one of 8000 out of 8000 does not. It runs 2 s after the texts are filled
// in and waits another half second before posting.
void ResultNewLayer::showCapOfGiftBag() {
    GameData* data = table();
    if (!data || _myChair == GameShare::INVALID_CHAIR_ID) return;
    const Amount capped = data->getUpperLimitScoreByChairId(_myChair);
    const Amount uncapped = data->getNormalScoreByChairId(_myChair);
    if (capped <= 0 || capped >= uncapped || stateOf(MY_VIEW) != FinalState::WinLimited) return;
    after(0.5, [] { postEvent(GameEvents::EVENT_SHOW_GIFT_BAG); });
}

// Shows the won tickets at the screen's centre, then shrinks them towards the target while they
// move, about 2.2 s in all. Without tickets nothing is built.
void ResultNewLayer::playRewardAni(Vec2 target) {
    if (_myTickets <= 0) return;
    Layout* reward = loadLayout(REWARD_ANI);
    reward->setPosition(convertToNodeSpace(theDirector->center()));
    addChild(reward);
    Node* node = seek<Node>(reward, "reward_node");
    if (thePictures->find(REWARD_FRAME)) {
        auto* sprite = seek<ImageView>(node, "reward_spr");
        sprite->setPicture(REWARD_FRAME);
        sprite->setScale(REWARD_SCALE);
    }
    seek<AtlasText>(node, "atl_count")->setText(format(".{}", _myTickets));
    Layout* light = loadLayout(REWARD_LIGHT);
    seek<Node>(node, "ani_node")->addChild(light);
    // The light is started as a loop but removes itself at its "end" frame, so it plays through
    // once.
    light->onFrameEvent("end", {light, [light] { light->removeFromParent(); }});
    light->loop();
    node->setScale(0);
    // The moving node is a child of the reward layout, and moveTo counts in its parent's space, so
    // the target on the screen is converted into the reward's coordinates.
    const Vec2 end = reward->convertToNodeSpace(target);
    node->runAction(act::sequence({act::scaleTo(0.2, 0.8F), act::delay(1.5),
                                   act::spawn({act::scaleTo(0.5, 0.2F), act::moveTo(0.5, end)}),
                                   act::call(this, [weak = Weak<Node>(reward)] {
                                       if (Node* done = weak.get()) done->removeFromParent();
                                   })}));
}

// The two pages are always switched together, so that one shows and the other hides.
void ResultNewLayer::showBaseLayer(bool summary) {
    setShown("node_base", summary);
    setShown("node_detail", !summary);
}

// A player who was put out of the table, or whose novice rounds are used up, may not ask for
// another hand or table. The buttons then post no request but still close the result.
bool ResultNewLayer::mayGoOn() const {
    const GameData* data = table();
    return data && data->getkickResult() == KICKED_OUT_TABLE_NONE &&
           data->getKickedOutRoomReason() != KICKED_OUT_NOVICE_EXPERIENCE_ROUND_FULL;
}

// The tutorial's one hand is its whole lesson: its result leads back to the beginner guide, which offers a real game
// or the tutorial again, rather than on to another hand or table.
void ResultNewLayer::showTutorialEnd() {
    // The ready button's visibility is the second test because that button is what becomes the
    // tutorial's exit; in a replay it is hidden and the tutorial's ending is left out.
    if (!UrlCommand::noviceGuide().isEnterGuideScene || !child("btn_ready")->isVisible()) return;
    _tutorial = true;
    setShown("btn_change", false);
    setShown("btn_goto", false);
    child<Button>("btn_ready")->setTitle(TUTORIAL_DONE);
}

void ResultNewLayer::leaveTutorial() {
    GameData* data = table();
    GameClient* client = data ? data->getClient() : nullptr;
    if (!data) return;
    // At a table the player has to stand up, and both permissions to leave are set before the
    // request goes out. Without a table there is no seat to give up, and the game data is ended
    // directly.
    if (client && client->GetTable()) {
        data->setAllowUserLeave(true);
        data->setIsAllowQuit(true);
        client->SendSafeStandUp();
    } else {
        data->destory();
    }
}

void ResultNewLayer::onReadyBtnCallBack() {
    playGameEffect(GameSoundMgr::Effect::CLICK);
    // The tutorial's exit replaces the ready request, so no further hand is asked for.
    if (_tutorial) {
        leaveTutorial();
        return closeView();
    }
    if (mayGoOn()) postEvent(GameEvents::EVENT_SEND_READY);
    closeView();
}

void ResultNewLayer::onChangeBtnCallBack() {
    playGameEffect(GameSoundMgr::Effect::CLICK);
    if (mayGoOn()) postEvent(GameEvents::EVENT_CHANGE_TABLE);
    closeView();
}

// Moves to the higher room without going through closeView. The room's code is stored under the
// guide key while that key still holds 0, so a later visit does not overwrite the first non-zero
// code.
void ResultNewLayer::onBtnGotoCallBack() {
    GameData* data = table();
    const GameClient* client = data ? data->getClient() : nullptr;
    if (!client) return;
    const int code = client->getUpLevelRoomMode();
    if (theFileUtil && theFileUtil->getIntValue(ADVANCE_GUIDE_KEY, 0) == 0)
        theFileUtil->setIntValue(ADVANCE_GUIDE_KEY, code);
    data->switchRoom(std::nullopt, code);
}

void ResultNewLayer::onBtnShareCallBack() {
    // With a QR code picture at hand the screen itself is shared; otherwise the link built by
    // setUrlPath is.
    if (!GameClientLibUtil::getShareQrCodePath().empty()) return GameShareMgr::ScreenShot(SHARE_FILE);
    onShareUrl();
}

void ResultNewLayer::onShareUrl() {
    ShareInfo info;
    info.imagePath = SHARE_IMAGE;
    info.text = SHARE_TEXT;
    info.title = SHARE_TITLE;
    info.titleUrl = info.site = info.siteUrl = info.url = _url;
    // The chooser is added to the running scene and not to this layer, so it is not removed as
    // this layer's child when the result closes.
    auto* chooser = theDirector->runningScene()->add<ShareSelectLayer>();
    const ShareCallback answer{this, [](ShareResult result) { GameShareMgr::showShareResult(result); }};
    // One set of details serves both targets, so the platform has to be changed before each call.
    info.platform = SharePlatform::Friend;
    chooser->setWechatShareInfo(info, answer);
    info.platform = SharePlatform::Moments;
    chooser->setWCMomentsShareInfo(info, answer);
    if (theAnalyticsMgr) theAnalyticsMgr->LogEvent("Settlementsharing_click", "game", 0);
}

void ResultNewLayer::closeView() {
    // The panel and several buttons lead here. The flag lets the first call through, so that the
    // events below are not posted a second time.
    if (_closing) return;
    _closing = true;
    playGameEffect(GameSoundMgr::Effect::CLICK);
    GameData* data = table();
    if (!data) return removeFromParent();
    if (GameCache::isFriendRoomByLobby()) postEvent(GameEvents::EVENT_RECHARGE, std::optional<bool>(false));
    data->setIsResetReadyTime(true);
    const GameClient* client = data->getClient();
    // In a friend room the set ends with its last round: with 8 rounds, quitting becomes allowed
    // after the 8th but not after the 5th. A permission already given is left alone. This must
    // come before destroyEvent, which reads it to decide whether to open the final standings.
    if (client && client->GetBoxMode() && !data->getIsAllowQuit())
        data->setIsAllowQuit(data->getBoxRound() == data->getCurRound());
    // The seats are redrawn for the next hand without the last one's places and auto-play marks.
    data->clearHandMarks();
    postEvent(GameEvents::EVENT_CLEAR_VIEW);
    data->setGameEnding(false);
    destroyEvent();
}

// Opens the friend room's closing page if quitting is now allowed, then announces the close and
// takes the layer off the scene.
void ResultNewLayer::destroyEvent() {
    GameData* data = table();
    const GameClient* client = data ? data->getClient() : nullptr;
    if (client && client->GetBoxMode() && data->getIsAllowQuit())
        ROUTE_FRIEND_ACH_LAYER.open(GameCache::isFriendComplete() ? "reuslt" : "dismiss");
    postEvent(GameEvents::EVENT_RESULT_CLOSE);
    removeFromParent();
    runExitStep();
}

// Works from the shared game data and reads no member of the layer, which has already left the
// scene when this runs.
void ResultNewLayer::runExitStep() {
    GameData* data = table();
    if (!data) return;
    // A player still at the table goes on to the next hand's preparation; one who was put out gets
    // the start button instead.
    if (data->getkickResult() == KICKED_OUT_TABLE_NONE) {
        postEvent(GameEvents::EVENT_DATA_INIT_COMPLETE);
    } else {
        postEvent(GameEvents::EVENT_SHOW_START);
    }
    const GameClient* client = data->getClient();
    // A friend room goes on with the same set, so it takes the reset of the client's data, while
    // other rooms reset the client.
    if (client && client->GetBoxMode()) {
        data->resetClientData();
    } else {
        data->resetClient();
    }
}

}  // namespace qx::game
