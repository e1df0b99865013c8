#include "hall/ui/gamebox/GameBoxRecord.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/ui/ListView.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/GameBoxGameList.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/WaitingLayer.h"
#include "host/room/ReplayFile.h"

namespace qx {

namespace {

constexpr const char* BOX_ID_MARK = "$boxId$";
// A score change reads at a glance: a gain in green, a loss in red, an even result in the amount's orange.
constexpr Color SCORE_GAIN = Color::hex(0x2E9A4E);
constexpr Color SCORE_LOSS = Color::hex(0xDE3D3D);
constexpr Color SCORE_EVEN = Color::hex(0xC8620A);
constexpr const char* ROUND_MARK = "$round$";
constexpr const char* TIME_PATTERN = "%Y-%m-%d %X";
constexpr int NAME_WIDTH = 14;
constexpr int NAME_CUT_WIDTH = 12;
constexpr int BUSY_ORDER = 100;
// After a page, the row that was last before it stays at the bottom of the view.
constexpr int ROWS_IN_VIEW = 6;
constexpr const char* REPLAY_DAMAGED = "录像文件已损坏，是否删除后重新下载？";

std::string shortName(const std::string& name) {
    return GameClientLibUtil::getShortName(name, NAME_WIDTH, NAME_CUT_WIDTH);
}

std::string gameNameOf(int gameId) {
    const GameInfo* game = gameId > 0 ? theObjectMgr->GetGame(gameId) : nullptr;
    return game ? game->GetName() : std::string();
}

// The current game, then every other game of private rooms that the tree has, then the game whose menu opened the
// list, if it is none of those.
std::vector<int> recordGames(std::optional<int> added) {
    const int current = theConfigMgr->GetGameId();
    std::vector<int> games{current};
    for (const int id : GameBoxGameList::vaildGame)
        if (id != current && theObjectMgr->GetGame(id)) games.push_back(id);
    if (added && std::ranges::find(games, *added) == games.end()) games.push_back(*added);
    return games;
}

// Where the replay that runs, or ran last, was chosen.
struct ReplayOrigin {
    bool armed = false;
    bool overPage = false;
    std::optional<int> addedGame;
    std::optional<int> detailsCode;
};

ReplayOrigin& replayOrigin() { return theHallDataMgr->perLogin<ReplayOrigin>(); }

bool offersReplays(int gameId) {
    const GameAppInfo* app = thePlazaController->getGameAppInfo(gameId);
    return app && !app->GetReplayEntry().empty();
}

}  // namespace

GameBoxRecord* GameBoxRecord::createWithData(int page) { return qx::create<GameBoxRecord>(page); }

// Only a replay's end brings them back: a replay that could not start, followed by a game, leaves them closed.
GameBoxRecord* GameBoxRecord::afterReplay(bool& overPage) {
    ReplayOrigin& origin = replayOrigin();
    if (!std::exchange(origin.armed, false) || !theGameAppRuntime->WasReplay()) return nullptr;
    overPage = origin.overPage;
    auto* records = createWithData(1);
    if (origin.addedGame) records->addGame(*origin.addedGame);
    records->_detailsWanted = origin.detailsCode;
    return records;
}

void GameBoxRecord::onMemberAsigned() {
    _overview = child<ListView>("record_list");
    _details = child<ListView>("detail_list");
    Node* record = child("record_list/record_item");
    Node* round = child("detail_list/round_item");
    _codeText = seek<Text>(record, "code_text")->text();
    _roundText = seek<Text>(round, "round_text")->text();
    _playerColumn = LayoutTemplate(seek<Node>(record, "player_col"));
    _recordRow = LayoutTemplate(record);
    _roundRow = LayoutTemplate(round);
    _overview->removeAllItems();
    _details->removeAllItems();
    _overview->setVisible(true);
    _details->setVisible(false);
    setShown("empty_img", true);
}

void GameBoxRecord::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("back_btn", [this] { goBack(); });
    _overview->onReachEnd({this, [this] { onOverviewEnd(); }});
}

void GameBoxRecord::registEvent() {
    listen(HallEventType::EVENT_BOX_RECORD_LIST, [this](bool) { onRecordList(); });
    listen(HallEventType::EVENT_GAME_REPLAY_DOWNLOADED, [this](const std::string& path) { onReplayDownloaded(path); });
}

void GameBoxRecord::onEnter() {
    showEnterAnimation(_rootNode, {this, [this] { requestRecords(); }});
}

void GameBoxRecord::requestRecords() {
    if (QxApiRequest::boxRecords().gameBoxRecordList.empty()) showBusy(true);
    theQxApiRequest->requestBoxRecordList(recordGames(_addedGame));
}

bool GameBoxRecord::detailsShown() const { return _details && _details->isVisible(); }

std::vector<int> GameBoxRecord::shownCodes() const {
    std::vector<int> codes;
    for (const Node* row : _overview->items()) codes.push_back(row->tag());
    return codes;
}

void GameBoxRecord::showBusy(bool busy) { WaitingLayer::embedWhile(busy, _busy, child("list_panel"), BUSY_ORDER); }

// A failed request still shows what the store holds.
void GameBoxRecord::onRecordList() {
    showBusy(false);
    const GameBoxRecords& records = QxApiRequest::boxRecords();
    if (records.gameBoxRecordList.empty()) return fitEmpty();
    setShown("empty_img", false);
    _overview->setVisible(true);
    _details->setVisible(false);
    if (_drawn && _stampDrawn == records.lastRoundLog) return;
    _drawn = true;
    _stampDrawn = records.lastRoundLog;
    _overview->removeAllItems();
    _rowsShown = 0;
    _pageLoadFinished = true;
    fillOverview();
    if (const auto code = std::exchange(_detailsWanted, std::nullopt)) {
        const auto& logs = records.gameBoxRecordList;
        if (const auto found = std::ranges::find(logs, *code, &GameBoxRoundLog::BoxCode); found != logs.end())
            showDetails(*found);
    }
}

// The store is shown from its last element back: the latest answer's records first, in the order it gave them.
void GameBoxRecord::fillOverview() {
    const auto& logs = QxApiRequest::boxRecords().gameBoxRecordList;
    const int count = static_cast<int>(logs.size());
    _rowsWanted = std::min(_rowsWanted, count);
    for (int i = _rowsShown + 1; i <= _rowsWanted; ++i) {
        _overview->addItem(makeRecordRow(logs[static_cast<std::size_t>(count - i)]));
        _rowsShown = i;
    }
    if (!_pageLoadFinished) {
        _overview->arrange();
        if (Node* kept = _overview->item(_rowsShown - ROWS_IN_VIEW)) _overview->scrollToItem(kept, Align::End);
    }
    _pageLoadFinished = true;
    WaitingLayer::show(false);
    fitRows(_overview, _recordRow);
}

void GameBoxRecord::onOverviewEnd() {
    const auto count = static_cast<int>(QxApiRequest::boxRecords().gameBoxRecordList.size());
    if (!_pageLoadFinished || _rowsWanted >= count) return;
    _pageLoadFinished = false;
    WaitingLayer::show(true);
    _rowsWanted += PAGE_SIZE;
    fillOverview();
}

Node* GameBoxRecord::makeRecordRow(const GameBoxRoundLog& log) {
    Node* row = _recordRow.make();
    row->setTag(log.BoxCode);
    seek<Text>(row, "code_text")->setText(text::replaceAll(_codeText, BOX_ID_MARK, std::to_string(log.BoxCode)));
    seek<Text>(row, "time_text")->setText(formatTime(log.BeginTime, TIME_PATTERN));
    seek<Text>(row, "game_text")->setText(gameNameOf(log.GameId));
    std::vector<std::string> names;
    std::vector<std::int64_t> scores;
    for (const auto& player : log.Players) {
        names.push_back(player.Nickname);
        scores.push_back(player.ScoreDiff);
    }
    addPlayerColumns(row, names, scores);
    const int code = log.BoxCode;
    onClick(static_cast<Widget*>(row), [this, code] {
        const auto& logs = QxApiRequest::boxRecords().gameBoxRecordList;
        const auto found = std::ranges::find(logs, code, &GameBoxRoundLog::BoxCode);
        if (found != logs.end()) showDetails(*found);
    });
    return row;
}

// One column a player, spread evenly across the row's players area, in the order given.
void GameBoxRecord::addPlayerColumns(Node* row, const std::vector<std::string>& names,
                                     const std::vector<std::int64_t>& scores) {
    Node* area = seek<Node>(row, "players_node");
    if (Node* model = seek<Node>(area, "player_col")) model->removeFromParent();
    const std::size_t count = std::min(names.size(), scores.size());
    const Size size = area->contentSize();
    for (std::size_t k = 0; k < count; ++k) {
        Node* column = _playerColumn.make();
        column->setPosition(
            {size.width * (static_cast<float>(k) + 0.5F) / static_cast<float>(count), _playerColumn.position().y});
        seek<Text>(column, "name_text")->setText(shortName(names[k]));
        auto* score = seek<Text>(column, "score_text");
        score->setText(format("{}", scores[k]));
        score->setTextColor(scores[k] > 0 ? SCORE_GAIN : scores[k] < 0 ? SCORE_LOSS : SCORE_EVEN);
        area->addChild(column);
    }
}

void GameBoxRecord::showDetails(const GameBoxRoundLog& log) {
    _overview->setVisible(false);
    _details->setVisible(true);
    if (_detailsCode == log.BoxCode) return;
    _details->removeAllItems();
    _detailsCode = log.BoxCode;
    const bool replays = offersReplays(log.GameId);
    std::vector<std::string> names;
    for (const auto& player : log.Players) names.push_back(player.Nickname);
    for (const auto& round : log.GameRounds) {
        Node* row = _details->addItem(_roundRow.make());
        seek<Text>(row, "round_text")
            ->setText(text::replaceAll(_roundText, ROUND_MARK, std::to_string(round.CurrentRound)));
        seek<Text>(row, "time_text")->setText(formatTime(round.BeginTime, TIME_PATTERN));
        auto* replay = seek<Button>(row, "replay_btn");
        replay->setEnabled(replays && !round.GameSaveId.empty());
        onClick(replay,
                [this, gameId = log.GameId, saveId = round.GameSaveId] { onGameReplayBtnClick(gameId, saveId); });
        // A round that lists more scores than the room has players shows only the players' own.
        addPlayerColumns(row, names, round.GameRoundsPlayers);
    }
    fitRows(_details, _roundRow);
}

// A list of a few rows makes a shorter dialog; a longer one, or none, keeps the dialog's whole height.
void GameBoxRecord::fitRows(const ListView* list, const LayoutTemplate& row) {
    // Both lists fill the same paper, so one measure of the list at the dialog's whole height serves them.
    if (!_fit) _fit = RowsFit(child("bg_img"), list);
    _fit->fit(list->isVisible() ? list->items().size() : 0, row.size().height);
}

// No record makes a shorter dialog that keeps the room of the empty box and its words.
void GameBoxRecord::fitEmpty() {
    constexpr float EMPTY_HEIGHT = 250;
    if (!_fit) _fit = RowsFit(child("bg_img"), _overview);
    _fit->fit(1, EMPTY_HEIGHT);
}

void GameBoxRecord::goBack() {
    if (!detailsShown()) return onClose();
    _details->setVisible(false);
    _overview->setVisible(true);
    fitRows(_overview, _recordRow);
}

void GameBoxRecord::onGameReplayBtnClick(int gameId, const std::string& gameSaveId) {
    theAudioMgr->playClick();
    // A key that would lead out of the replays' folder names no file of it.
    if (!isPlainName(gameSaveId)) {
        MessageBoxLayer::show(ClientString::STRING_GAME_REPLAY_DOWNLOADED_FAILED);
        return;
    }
    const std::string path = AppDelegateBase::replayFile(gameId, gameSaveId);
    std::error_code failed;
    if (std::filesystem::exists(path, failed)) {
        // A kept copy that is no longer whole, cut short or damaged on the disk, is fetched again.
        if (ReplayFile::read(readFile(path).value_or(""))) return startReplay(gameId, path);
        log::warn("the kept replay {} is damaged; it is fetched again", gameSaveId);
        std::filesystem::remove(path, failed);
        // What a plain removal leaves, such as a folder that holds files, goes only when the player agrees.
        if (std::filesystem::exists(path, failed)) {
            MessageBoxLayer::confirm(REPLAY_DAMAGED, {this, [this, gameId, gameSaveId, path] {
                                                          std::error_code ignored;
                                                          std::filesystem::remove_all(path, ignored);
                                                          download(gameId, gameSaveId);
                                                      }});
            return;
        }
    }
    download(gameId, gameSaveId);
}

void GameBoxRecord::download(int gameId, const std::string& gameSaveId) {
    showBusy(true);
    _pendingDownload = Download{gameId, gameSaveId};
    theAppDelegateBase->loadGameReplay(gameId, gameSaveId);
}

// Only the file of the replay asked for starts it: another's name may hold this one's as a part.
void GameBoxRecord::onReplayDownloaded(const std::string& path) {
    showBusy(false);
    if (path.empty()) {
        MessageBoxLayer::show(ClientString::STRING_GAME_REPLAY_DOWNLOADED_FAILED);
        return;
    }
    if (!_pendingDownload ||
        path != AppDelegateBase::replayFile(_pendingDownload->gameId, _pendingDownload->gameSaveId))
        return;
    const int gameId = std::exchange(_pendingDownload, std::nullopt)->gameId;
    startReplay(gameId, path);
}

void GameBoxRecord::startReplay(int gameId, const std::string& path) {
    replayOrigin() = {.armed = true,
                      .overPage = parent() != theDirector->runningScene(),
                      .addedGame = _addedGame,
                      .detailsCode = _detailsCode};
    theGameAppRuntime->StartReplay(thePlazaController->getGameAppInfo(gameId), path);
}

}  // namespace qx
