// The records of the private rooms that the user played in, the latest first and five more rows each time the list
// is scrolled to its end; a room's rounds beside them, each with its replay, downloaded first when it is not here.
#pragma once

#include "engine/ui/RowsFit.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class ListView;
class WaitingLayer;
struct GameBoxRoundLog;

class GameBoxRecord : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/game_box_record.csb";
    static constexpr int PAGE_SIZE = 5;

    // The page is kept and changes nothing; the caller adds the dialog to the scene.
    static GameBoxRecord* createWithData(int page);
    explicit GameBoxRecord(int page) : DialogBase(RESOURCE_FILENAME), _page(page) { setName("GameBoxRecord"); }

    // A game's own private-room menu adds that game, whose rooms the list then holds too.
    void addGame(int gameId) { _addedGame = gameId; }
    // The records that started the replay just left, made again as they stood, with the same room's rounds, or none;
    // `overPage` tells whether they lay over the private rooms' page rather than over a game's menu.
    static GameBoxRecord* afterReplay(bool& overPage);

    void onClose() override { dismiss(); }
    void onGameReplayBtnClick(int gameId, const std::string& gameSaveId);

    // The codes of the overview's rows, top to bottom, and the room whose rounds the details list holds.
    std::vector<int> shownCodes() const;
    std::optional<int> detailsCode() const { return _detailsCode; }
    bool detailsShown() const;

private:
    struct Download {
        int gameId = 0;
        std::string gameSaveId;
    };

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onKeyBack() override { goBack(); }

    void requestRecords();
    void onRecordList();
    void fillOverview();
    void onOverviewEnd();
    Node* makeRecordRow(const GameBoxRoundLog& log);
    void showDetails(const GameBoxRoundLog& log);
    void fitEmpty();
    void fitRows(const ListView* list, const LayoutTemplate& row);
    void addPlayerColumns(Node* row, const std::vector<std::string>& names, const std::vector<std::int64_t>& scores);
    void goBack();
    void download(int gameId, const std::string& gameSaveId);
    void onReplayDownloaded(const std::string& path);
    void startReplay(int gameId, const std::string& path);
    void showBusy(bool busy);

    int _page;
    std::optional<int> _addedGame;

    Weak<ListView> _overview;
    Weak<ListView> _details;
    LayoutTemplate _recordRow;
    LayoutTemplate _roundRow;
    std::optional<RowsFit> _fit;
    LayoutTemplate _playerColumn;
    std::string _codeText;
    std::string _roundText;
    int _rowsWanted = PAGE_SIZE;
    int _rowsShown = 0;
    bool _pageLoadFinished = true;
    bool _drawn = false;
    std::optional<std::int64_t> _stampDrawn;
    std::optional<int> _detailsCode;
    // The room whose rounds show again once the records have come, as they did when its replay started.
    std::optional<int> _detailsWanted;
    std::optional<Download> _pendingDownload;
    WaitingLayer* _busy = nullptr;
};

}  // namespace qx
