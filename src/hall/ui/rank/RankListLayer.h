// The rank lists on two pages, the activity rank and the day's score rank of the lobby's game: the player's own row
// with his place and the buttons to take part or leave, above the ranked players, built a few rows at a time as
// the list is scrolled. Answers are reused until the time that the server gives with them.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/core/QxApiResult.h"
#include "hall/ui/base/DialogBase.h"

#include <optional>

namespace qx {

class ListView;

class RankListLayer : public DialogBase {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/rank_list_layer.csb";
    static constexpr int PAGE_SIZE = 5;
    static constexpr int ACTIVE_STEP = 4;
    static constexpr int SCORE_STEP = 5;

    enum class Page { Active, Score };

    // The rows that a page builds: as many as it wants, but no more than the list counts and the answer holds.
    static int rowsWanted(int wanted, int totalCount, int entries);

    RankListLayer() : DialogBase(RESOURCE_FILENAME) { setName("RankListLayer"); }

    // Draws the player's own row of the activity page again, after his signature changed.
    void updateMineActiveItem();
    void onClose() override;

private:
    struct PageState {
        ListView* list = nullptr;
        LayoutTemplate row;
        int built = 0;
        int wanted = PAGE_SIZE;
        bool loaded = true;
        bool pending = false;
    };

    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    void select(Page page);
    void prepare(Page page);
    void onAnswer(Page page, bool ok, const QxApiResult& answer);
    void drawSelf(Page page);
    void showSelf(Page page, bool shown);
    void build(Page page, bool byScroll);
    void onScrolledToEnd(Page page);
    void setTakesPart(Page page, bool takesPart);
    void busy(Page page, bool shown);

    PageState& state(Page page) { return _pages[static_cast<int>(page)]; }
    static std::optional<QxApiResult>& cache(Page page);
    Node* panel(Page page);

    PageState _pages[2];
    Node* _busyOn = nullptr;
    // The well and the list at their layout's height, under the own row.
    float _wellHeight = 0;
    float _listHeight = 0;
};

}  // namespace qx
