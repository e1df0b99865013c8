// An engine with the card atlas, a stand-in for the table state and the player's arrangement, and a finger.
#pragma once

#include "dravelune/views/hand/CardClearUpManage.h"
#include "dravelune/views/hand/CardView.h"
#include "support/EngineTest.h"

namespace qx::game {

// What the views read of the table, set by each test.
struct TableStateStub : HandTableState {
    bool isStackType() const override { return stacked; }
    HandCards getMyhandCards() const override { return hand; }
    CardList getBaidaList() const override { return wilds; }
    void getHintCards() override { ++hintRuns; }
    int getElapsedTime() const override { return elapsed; }
    ViewSeat getCurViewId() const override { return currentView; }
    int getFollowCardTime() const override { return followTime; }

    bool stacked = false;
    HandCards hand;
    CardList wilds;
    int hintRuns = 0;
    int elapsed = 0;
    ViewSeat currentView = MY_VIEW;
    int followTime = 15;
};

class HandFixture : public EngineTest {
protected:
    static constexpr const char* ATLAS = "dravelune/images/card.png";

    // A hand view as the table makes the player's: glides off, so that positions settle at once.
    CardView* makeView(float wrapWidth = 1214) {
        CardView* view = CardView::createWithFile(ATLAS);
        view->setMoveAnimationEnable(false);
        view->setMaxWidth(wrapWidth);
        view->setPosition(682, 300);
        scene()->addChild(view);
        return view;
    }

    // The screen point of a card's left strip, which no later card covers.
    static Vec2 strip(CardView* view, int index) {
        const CardSprite* sprite = view->getCardSprite(index);
        const Rect box = sprite->boundingBox();
        return view->getCardLayer()->convertToWorldSpace({box.x + 6, box.y + box.height - 20});
    }

    void press(Vec2 point) {
        theInput->touchDown(point);
        frame();
    }
    void move(Vec2 point) {
        theInput->touchMove(point);
        frame();
    }
    void release(Vec2 point) {
        theInput->touchUp(point);
        frame();
    }

    TableStateStub table;
    Alias<HandTableState> tableName{theHandTableState, table};
    Installed<CardClearUpManage> arrangement{theCardClearUpManage};
};

// Cards by rank, all in spades unless said otherwise: spades(3, 4, 5).
inline CardList spades(std::initializer_list<int> ranks) {
    CardList cards;
    for (int rank : ranks) cards.push_back(static_cast<CardByte>(Card::COLOR_HEI_TAO | rank));
    return cards;
}

}  // namespace qx::game
