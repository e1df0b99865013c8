// A simpler card view that lays its cards out in a grid and raises them itself, with a plain card sprite. It takes
// every touch while touch is on: a drag greys a range, and releasing on a card flips that range.
#pragma once

#include "base/Callback.h"
#include "dravelune/models/core/rules/Card.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace qx::game {

class CardNode;

class CardSpriteEx : public Sprite {
public:
    static constexpr Color TINT_SELECTED{128, 128, 128, 255};

    CardSpriteEx(std::string prefix, CardByte card) : _prefix(std::move(prefix)), _card(card) {}

    CardByte getCard() const { return _card; }
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    bool isShooted() const { return _shooted; }
    void setShooted(bool raised) { _shooted = raised; }
    Vec2 getNormalPos() const { return _normalPos; }
    void setNormalPos(Vec2 position) { _normalPos = position; }

protected:
    void onCreate() override;

private:
    std::string _prefix;
    CardByte _card;
    bool _selected = false;
    bool _shooted = false;
    Vec2 _normalPos;
};

class CardViewEx : public Node {
public:
    static constexpr float HORI_STEP = 50;
    static constexpr float ROW_STEP = 40;
    static constexpr float MAX_WIDTH = 1000;
    static constexpr float RISE = 20;
    static constexpr Vec2 STAR_PLACE{30, 30};

    // The frame prefix, as the card views use it: "dravelune/images/card/".
    explicit CardViewEx(std::string prefix) : _prefix(std::move(prefix)) {}

    void setCards(const CardList& cards);
    void addCard(CardByte card);
    CardList getCards() const;
    const std::vector<CardSpriteEx*>& sprites() const { return _sprites; }
    // Raises the first lowered card of each byte; the raised bytes in the rules' display order.
    CardList shootCards(const CardList& cards);
    CardList getShootedCards() const;
    void setAllCardsShoot(bool raised);

    void setTouch(bool on);
    void setTouchCallback(Callback<> callback) { _touchCallback = std::move(callback); }

    bool hitTest(Vec2) const override { return true; }

protected:
    void onCreate() override;
    bool handleTouch(const Touch& touch) override;

private:
    void layOut();
    void place(CardSpriteEx* sprite);
    int hit(Vec2 world) const;
    void tintRange(int to);

    std::string _prefix;
    std::vector<CardSpriteEx*> _sprites;
    int _start = -1;
    Callback<> _touchCallback;
};

}  // namespace qx::game
