/*
 * Plays a finger and a wheel over lists, pages, tables and web pages, and checks where the content
 * then stands, what was clicked and what was loaded. The tests show a layout through the fixture,
 * find the view in it by name, send input and let frames pass before they read the result. World y
 * grows upwards, so a list's first row stands at its top edge and a growing offset moves the rows
 * up. The web tests answer requests from a map in their fixture, so no network is needed.
 */
#include "WidgetFixture.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RowBatches.h"
#include "engine/ui/RowsFit.h"
#include "engine/ui/TableView.h"
#include "engine/ui/WebView.h"

namespace qx {

// Ten rows of 100 make 1000 in a view of 300, so the offset runs from 0 to 700. The view spans y
// 100 to 400, and the names count from 1: at rest row1 stands at 300 to 400 and row4 at 0 to 100,
// just below the view.
class ListTest : public WidgetFixture {
protected:
    ListTest() {
        show(R"(<list name="list" size="200 300" left="0" bottom="100">
                  <button name="row{i}" repeat="10" size="200 100"/>
                </list>)");
        list = get<ListView>("list");
        for (Node* row : list->items())
            static_cast<Button*>(row)->onClick({this, [this, row] { clicked += row->name(); }});
    }

    ListView* list;
    std::string clicked;
};

TEST_F(ListTest, ADragScrollsInsteadOfClickingAndClippedRowsCannotBeTapped) {
    // The tap lands at y 50, under the list's lower edge of 100, so row4 must not hear it. The
    // drag by 200 then lifts row4 to 200 to 300, where the same call does click it.
    click("row4");
    drag({100, 150}, {100, 350});
    EXPECT_NEAR(list->offset(), 200, 1);
    EXPECT_EQ(clicked, "");
    click("row4");
    EXPECT_EQ(clicked, "row4");
}

TEST_F(ListTest, CoastsAfterAFlingAndComesToRestWithinItsRange) {
    int ends = 0;
    list->onReachEnd({this, [&] { ++ends; }});
    // Lifted without a rest, the finger flings: it moved by 100 only, so an offset above 200 can
    // come only from coasting. The end at 700 is not reached yet.
    drag({100, 150}, {100, 250}, 0);
    wait(3);
    EXPECT_GT(list->offset(), 200);
    EXPECT_EQ(ends, 0);

    // The finger's 590 on top of more than 200 would pass 700, so the list has to stop exactly
    // there and tell of the end once, not again while it settles.
    drag({100, 110}, {100, 700}, 0);
    wait(3);
    EXPECT_EQ(list->offset(), 700);
    EXPECT_EQ(ends, 1);

    // Once the last change is drawn, a list at rest must ask for no further drawing, or an idle
    // screen would be redrawn for nothing.
    theDirector->render();
    frame();
    EXPECT_FALSE(theDirector->needsRedraw());
}

TEST_F(ListTest, WheelNotchesAddUp) {
    // Both notches come before a frame passes, so the second has to add to the first one's goal
    // and not replace it: 220 is 110 for each.
    for (int notch = 0; notch < 2; ++notch) theInput->wheel({100, 200}, {0, -1});
    wait(1);
    EXPECT_EQ(list->offset(), 220);
}

TEST_F(ListTest, KeepsItsItemsInLineAsTheyComeAndGo) {
    Node* added = clone(get("row1"));
    list->insertItem(added, 1);
    list->scrollToItem(added);
    // 400 is the list's top edge, its bottom of 100 plus its height of 300. The copy went in at
    // index 1, between row1 and row2, so row2 follows directly below it at 300.
    EXPECT_EQ(added->worldBox().top(), 400);
    EXPECT_EQ(boxOf("row2").top(), 300);

    list->scrollToEnd();
    while (list->itemCount() > 2) list->removeItem(0);
    // Only row9 and row10 are left, 200 high in a view of 300. The offset from the old end no
    // longer fits and has to fall back, which puts row9 at the top edge.
    frame();
    EXPECT_EQ(boxOf("row9").top(), 400);
}

using ScrollTest = WidgetFixture;

// A few rows make a shorter panel round its middle, with the rows whole and nothing to scroll; more rows than the
// layout's height holds keep that height and scroll, and no rows keep it for what stands in their place.
TEST_F(ScrollTest, APanelFitsItsListsRowsUpToItsLayoutsHeight) {
    show(R"(<panel name="panel" size="300 500" pos="50% 50%">
              <list name="list" gap="10" padding="5" bar="true" left="0" right="0" top="80" bottom="60"/>
            </panel>)");
    auto* list = get<ListView>("list");
    Node* panel = get("panel");
    // One fit serves all the cases, so it must still know the layout's height of 500 after the
    // panel has shrunk to 360 and 470.
    const RowsFit fit(panel, list);
    const float middle = boxOf("panel").center().y;
    const auto fill = [&](int rows) {
        list->removeAllItems();
        for (int row = 0; row < rows; ++row) {
            Node* item = list->addItem(create<Node>());
            item->setContentSize({300, 100});
        }
        fit.fit(static_cast<std::size_t>(rows), 100);
        frame();
    };
    struct Case {
        int rows;
        float height;
        bool scrolls;
    };
    // 140 is the list's margins, 80 above and 60 below. Two rows take 200, a gap of 10 and a
    // padding of 5 at either end, 220 together; three take 330. Five would need 550 and a panel of
    // 690, over the 500 allowed.
    for (const Case& each :
         {Case{2, 140 + 220, false}, Case{3, 140 + 330, false}, Case{5, 500, true}, Case{0, 500, false}}) {
        SCOPED_TRACE(each.rows);
        fill(each.rows);
        EXPECT_EQ(panel->contentSize().height, each.height);
        EXPECT_EQ(boxOf("panel").center().y, middle);
        EXPECT_EQ(list->showsScrollBar(), each.scrolls);
        if (each.rows > 0 && !each.scrolls) {
            EXPECT_GE(list->items().back()->worldBox().y, list->worldBox().y);
        }
    }
}

TEST_F(ScrollTest, PagesTurnOnASwipeAndFallBackOnANudge) {
    show(R"(<pages name="pages" size="400 200" left="0" bottom="0"><panel name="page{i}" repeat="3"/></pages>)");
    auto* pages = get<PageView>("pages");
    std::vector<int> turns;
    pages->onTurn({this, [&](int page) { turns.push_back(page); }});
    // Page indices count from 0. The swipe by -100 turns to page 1, the nudge by -20 falls back,
    // the first 100 returns to page 0, and the second finds no page before it and reports no turn.
    for (const double distance : {-100, -20, 100, 100}) {
        drag({200, 100}, {200 + distance, 100});
        wait(1);
    }
    // An index past the end goes to the last page, so 9 becomes 2, the one named page3.
    pages->jumpToPage(9);
    EXPECT_EQ(turns, (std::vector{1, 0, 2}));
    EXPECT_EQ(boxOf("page3"), Rect(0, 0, 400, 200));
}

TEST_F(ScrollTest, ATableMakesOnlyTheCellsInViewAndFillsThemAgain) {
    show(R"(<table name="table" size="200 250" left="0" bottom="0"/>)");
    auto* table = get<TableView>("table");
    int clicked = -1;
    // One callback makes an empty cell and the other fills it for an index. The tag written here
    // shows which index a cell was last filled for.
    table->setCells({200, 100}, {this, [] { return create<Node>(); }},
                    {this, [](Node* cell, int index) { cell->setTag(index); }});
    table->onCellClick({this, [&](int index) { clicked = index; }});
    table->reload(1000);
    table->scrollToCell(500, 1);
    wait(1.1);
    // A height of 250 touches four cells of 100 at the most, however many the table counts.
    EXPECT_LE(table->itemCount(), 4);
    EXPECT_FALSE(table->cellAt(0));
    EXPECT_EQ(table->cellAt(502)->tag(), 502);
    // Cell 500 now stands at 150 to 250 and 501 at 50 to 150, so the tap is on 501. The drag
    // starts on 502 and moves by 40, which makes it a scroll and no click.
    tap({100, 100});
    drag({100, 20}, {100, 60});
    EXPECT_EQ(clicked, 501);

    table->reload(1);
    EXPECT_EQ(table->cellAt(0)->worldBox().center(), Vec2(100, 200));
    // Cells left over from the longer table may stay among the items, but hidden.
    EXPECT_EQ(std::ranges::count_if(table->items(), &Node::isVisible), 1);
}

TEST_F(ScrollTest, ALongListGetsItsFirstRowsAtOnceAndTheRestABatchAFrameInOrder) {
    show(R"(<list name="list" size="200 300" left="0" bottom="0"/>)");
    auto* list = get<ListView>("list");
    const auto make = [](std::size_t index) -> Node* {
        if (index == 5) return nullptr;  // an entry gone since the list was asked for
        auto* row = create<Node>();
        row->setName(format("row{}", index));
        row->setContentSize({200, 100});
        return row;
    };
    const auto names = [list] {
        std::string all;
        for (const Node* row : list->items()) all += row->name() + " ";
        return all;
    };
    RowBatches rows(10);
    // The first eight indices are tried at once, and index 5 gives no row, so seven arrive. The
    // next frame tries ten more, 8 to 17: a batch counts indices, not rows.
    rows.fill(list, 40, make, 8);
    EXPECT_EQ(list->itemCount(), 7);
    frame();
    EXPECT_EQ(list->itemCount(), 17);
    EXPECT_FALSE(rows.done());

    // Filled again, the list starts over and the earlier fill's batches stop.
    rows.fill(list, 12, make, 4);
    EXPECT_EQ(names(), "row0 row1 row2 row3 ");
    wait(0.2);
    EXPECT_TRUE(rows.done());
    EXPECT_EQ(names(), "row0 row1 row2 row3 row4 row6 row7 row8 row9 row10 row11 ");
    EXPECT_EQ(list->innerSize().height, 1100);

    rows.fill(list, 40, make, 2);
    // Brings the remaining rows in without waiting for frames: 40 indices less the missing one.
    rows.finish();
    EXPECT_EQ(list->itemCount(), 39);

    // Batches end with their filler.
    {
        RowBatches gone(1);
        gone.fill(list, 5, make, 1);
    }
    wait(0.2);
    EXPECT_EQ(names(), "row0 ");
}

class WebViewTest : public WidgetFixture {
protected:
    WebViewTest() {
        // Notes each address before it answers, so a test can tell what was asked for even when
        // the answer was a 404.
        theHttpClient->setTransport([this](const HttpRequest& request) {
            asked.push_back(request.url);
            return site.contains(request.url) ? HttpResponse{200, site[request.url]} : HttpResponse{404};
        });
        show(R"(<web name="web" size="600 400" left="0" bottom="0"/>)");
        web = get<WebView>("web");
        web->onDidFailLoading({this, [this] { ++failures; }});
    }

    std::string shownAfterLoading() {
        wait(0.2);
        return web->item(0)->displayedText();
    }

    TextMap site{
        {"http://site/a/one",
         R"(<title>一</title><link rel="stylesheet" href="../s.css"><a href="two?x=1">第一页</a>)"},
        {"http://site/s.css", "a { display: block; height: 900px; background: #00FF00 }"},
        {"http://site/a/two?x=1", R"(第二页<img src="file:///etc/passwd">)"},
    };
    std::vector<std::string> asked;
    WebView* web;
    int failures = 0;
};

TEST_F(WebViewTest, FollowsLinksAndWalksItsHistory) {
    web->loadURL("http://site/a/one");
    EXPECT_EQ(shownAfterLoading(), "第一页");
    EXPECT_EQ(web->pageTitle(), "一");
    EXPECT_EQ(pixelAt({300, 200}), Color::hex(0x00FF00));
    // The link's block alone is 900 high in a view of 400, which also proves that "../s.css" was
    // found relative to the page.
    EXPECT_GT(web->maxOffset(), 500);
    EXPECT_FALSE(web->canGoBack());

    tap({300, 200});
    EXPECT_EQ(shownAfterLoading(), "第二页");
    // The second page's picture has a file address, and the last request is still the page's own.
    EXPECT_EQ(asked.back(), "http://site/a/two?x=1");
    web->goBack();
    EXPECT_EQ(shownAfterLoading(), "第一页");
    EXPECT_TRUE(web->canGoForward());

    web->loadURL("http://site/absent");
    EXPECT_TRUE(text::contains(shownAfterLoading(), "网页无法打开"));
    // A new load drops the pages ahead in the history, even when it fails.
    EXPECT_FALSE(web->canGoForward());
    site["http://site/absent"] = "有了";
    web->reload();
    EXPECT_EQ(shownAfterLoading(), "有了");
    EXPECT_EQ(failures, 1);
}

TEST_F(WebViewTest, StoppedRefusedAndForeignLoadsLeaveThePage) {
    web->loadHtml("原页");
    wait(0.1);
    web->loadURL("http://site/a/one");
    web->stopLoading();
    web->loadURL("file:///etc/passwd");
    wait(0.1);
    web->onShouldStartLoading({this, [] { return false; }});
    web->loadURL("http://site/a/one");
    // The three loads after the first page make one request and two failures between them, and the
    // text from loadHtml still stands.
    EXPECT_EQ(shownAfterLoading(), "原页");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(failures, 2);
}

}  // namespace qx
