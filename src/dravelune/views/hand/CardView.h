// One list of cards at the table: the player's hand, another seat's hand, or a seat's played cards. A flat list lies
// in wrapped rows, a list of lists in columns; the player's hand also turns touches into the cards chosen to play.
#pragma once

#include "base/Callback.h"
#include "dravelune/views/hand/CardSprite.h"
#include "dravelune/views/hand/HandTableState.h"
#include "engine/Picture.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qx::game {

class CardView : public Node {
public:
    enum EventType { EVENT_HIT_CARD = 0, EVENT_NOT_HIT = 1, EVENT_SEC_HIT = 2 };
    using Listener = Callback<void(CardView*, EventType, std::optional<CardByte>)>;
    using Sprites = std::vector<CardSprite*>;
    // How a list lies in a box: so many cards a row, at these steps across and down.
    struct RowFit {
        int perRow = 1;
        float horiStep = 0;
        float vertStep = 0;
    };

    static constexpr Size START_CARD_SIZE{120, 159};
    static constexpr float MEASURED_WIDTH = 0.85f;
    static constexpr float ROW_SHOOT_HEIGHT = 25;
    static constexpr float SCREEN_MARGIN = 140;

    // Null, with a log line, when no atlas exists at the path.
    static CardView* createWithFile(const std::string& path);

    // Building.
    void initWithFile(const std::string& path);
    CardSprite* createCardSprite(CardByte card);
    void setCardSize(Size size);
    const std::string& getImageFilePrefix() const { return m_imgFile; }

    // Cards. A list of lists gives the stack layout.
    void setCards(const HandCards& cards);
    void setCards(const CardList& cards) { setCards(HandCards{cards}); }
    void setCards(const CardGroups& columns) { setCards(HandCards{columns}); }
    void createCardSprites(const HandCards& cards);
    static bool isAburton(const HandCards& cards) { return std::holds_alternative<CardGroups>(cards); }
    void addCard(CardByte card);
    void addCards(const CardList& cards);
    CardSprite* insertCard(int index, CardByte card);
    void insertCards(int index, const CardList& cards);
    bool removeCard(CardByte card);
    bool removeCardByIndex(int index);
    void removeCards(const CardList& cards);
    void removeCardsByIndex(const std::vector<int>& indexes);
    void removeShootedCards();
    void clearCards();
    void resetCardList() { m_CardList.clear(); }

    // Queries; indexes count from 1.
    int getCardCount() const { return static_cast<int>(_sprites.size()); }
    const Sprites& getAllCardSprites() const { return _sprites; }
    CardList getCards() const;
    CardByte getCard(int index) const;
    CardSprite* getCardSprite(int index) const;
    CardSprite* findCardSprite(CardByte card) const;
    Sprites findCardSprites(const CardList& cards) const;
    std::vector<int> getCardsIndex(const CardList& cards) const;
    // Runs of one rank: a run of two or more as a list, a lone sprite as a list of one.
    std::vector<Sprites> sortSprite(const Sprites& sprites) const;
    const std::vector<Sprites>& getColumns() const { return m_CardList; }
    float getCardWidth() const { return m_cardSize.width; }
    float getCardHeight() const { return m_cardSize.height; }
    Size getCardSize() const { return m_cardSize; }
    Node* getCardLayer() const { return m_rootNode; }

    // Layout control.
    bool isSortModel() const { return m_sortModel; }
    void setSortModel(bool stacked);
    void setIsResize(bool resize) { m_isResize = resize; }
    bool getIsResize() const { return m_isResize; }
    void calCardsSize();
    void calHorAndVer();
    float calcHoriFixedSpace() const;
    float calcHoriSpaceFactor() const;
    int calcVeriSpaceFactor() const;
    void sortChangeCard();
    void updateCardMetrics();
    void reorderCardDirty();
    void updateOrderAndSpace();
    void setMinHoriSpace(float space);
    void setMaxHoriSpace(float space);
    void setMinVertSpace(float space);
    void setMaxVertSpace(float space);
    void setMaxWidth(float width);
    // Keeps a flat list inside a box for the cards' outlines: each list gets its own rows and steps.
    // Played cards wrap to fit the room; rows that keep their step squeeze only across, and a play too long to show
    // every rank so is drawn smaller, the view scaled about its anchor.
    void setFitRoom(std::optional<Size> room, bool rowsKeepStep = false);
    std::optional<Size> getFitRoom() const { return m_fitRoom; }
    static RowFit fitRows(int count, Size room, Size card, float horiStep, float vertStep, bool rowsKeepStep = false);
    // One card as drawn, in the view's own units.
    Size cardOutline() const;
    float getMinHoriSpace() const { return m_minHoriSpace; }
    float getMaxHoriSpace() const { return m_maxHoriSpace; }
    float getMinVertSpace() const { return m_minVertSpace; }
    float getMaxVertSpace() const { return m_maxVertSpace; }
    float getMaxWidth() const { return m_maxWidth; }
    float getCurrentHoriSpace() const { return m_curHoriSpace; }
    void setCurrentHoriSpace(float space) { m_curHoriSpace = space; }
    float getCurrentVertSpace() const { return m_curVertSpace; }
    void setCurrentVerSpace(float space) { m_curVertSpace = space; }
    float getShootAltitude() const { return m_shootHeight; }
    void setShootAltitude(float altitude) { m_shootHeight = altitude; }
    bool isMoveAnimationEnabled() const { return m_aniEnabled; }
    void setMoveAnimationEnable(bool enabled) { m_aniEnabled = enabled; }

    // Look.
    void setCardViewScale(float scale);
    void setCardColor();
    void isUsingFrame(bool using_) { m_isUseingFrame = using_; }
    void setPokerFrame(const std::string& frame) { m_pokerFrame = frame; }
    void setIsHandView(bool hand) { m_isHandView = hand; }
    bool getIsHandView() const { return m_isHandView; }
    bool isShowBombImg() const { return m_isShowBombImg; }
    void setShowBombImg(bool show);
    void clearlabel();
    void ShowOutCardsAni();

    // Touch and the listener.
    void setCardViewEnabled(bool enabled);
    bool isCardViewEnabled() const { return m_touchEnabled; }
    void addEventListener(Listener listener) { m_cardCallback = std::move(listener); }
    void dispatchCardShootChangedEvent(EventType event, std::optional<CardByte> card = {});
    int getHitCardIndexForPos(Vec2 layerPoint) const;
    void setCardsSelect(int from, int to, bool flag = true);
    void selectCardsLinkWithStack(int index);
    void onclickdesk();
    void setAutoShootDown(bool on) { m_autoShootDown = on; }
    void setSingleTopMode(bool on) { m_singleTopMode = on; }
    bool isSingleTopMode() const { return m_singleTopMode; }
    void doSingleTopMode();
    CardSprite* getFirstShootedCardSprite() const { return getCardSprite(m_startIndex); }
    CardSprite* getLastShootedCardSprite() const { return getCardSprite(m_endIndex); }

    // Raising and lowering.
    void flipCardsShoot(int from, int to);
    void flipCardsShootWithstack();
    void upspringWithStack();
    static bool isExist(const CardSprite* sprite, const Sprites& column);
    void setSpriteOlder(CardSprite* sprite, const Sprites& column);
    void setCardUpSpring(CardSprite* sprite, bool sprung) { sprite->setUpspringFlag(sprung); }
    void setAllCardsShoot(bool raised);
    void setCardsShoot(int from, int to, bool raised = true);
    void setCardShoot(CardByte card, bool raised);
    void setCardsShootByCardTable(const CardList& cards, bool raised);
    // Completes the raised cards by rank inside or outside a group (group 0: all groups together).
    void setShootByTable(CardList cards, bool inGroup, int group);
    void setCardsShootByCardSpriteTable(const Sprites& sprites, bool raised);
    void reorderCardShootedOrder(CardSprite* sprite);
    void sortShootedCards();

    bool isCardShooted(int index) const;
    int getShootedCardCount() const;
    Sprites getAllShootedCaredSprite();
    CardList getShootedCards() const;
    std::vector<int> getShootedCardsIndex() const;
    std::vector<int> getShootedCardsByIdx();
    Sprites getShootedCardsSpriteByOrder() const;
    CardList getShootedCardsByOrder() const;
    Sprites getAllUnShootedCardSprite() const;
    CardList getUnshootedCards() const;

    // Widened gaps around a tapped card.
    void setExpanded(bool on) { m_isExpand = on; }
    bool isExpanded() const { return m_isExpand; }
    void setTouchExpandCount(int count) { m_expandCount = count; }
    void setExpandHoriSpace(float space) { m_expandSpace = space; }
    void expandCardview();
    void expandCards(int index, int count);
    void setCardsExpand(int from, int to, bool flag = true);
    void setCardsExpandByCardsTable(const CardList& cards, bool flag);
    void setAllCardsExPand(bool flag);
    void flipCardsExpand();
    void adjustAllCardSpriteSpace();

    bool hitTest(Vec2) const override { return true; }

protected:
    void onCreate() override;
    void onExit() override;
    bool handleTouch(const Touch& touch) override;

private:
    bool onTouchBegan(Vec2 layerPoint);
    void onTouchMoved(Vec2 layerPoint);
    void onTouchEnded(Vec2 layerPoint);
    void onTouchCancelled();

    // Frees the pictures that no node shows any more, once the view has left the screen.
    static void releaseCache();
    void sortCardList();
    void sortCardByStack();
    void layOut();
    void renumber();
    void decorateAfterSet();
    void decorateAfterAdd();
    void refreshBombMarks();
    CardSprite* makeSprite(CardByte card);
    void placeSprite(CardSprite* sprite, int index);
    void dropSprite(CardSprite* sprite);
    std::pair<int, int> clampRange(int from, int to) const;
    const Sprites* columnOf(const CardSprite* sprite) const;

    Sprites _sprites;
    std::vector<Sprites> m_CardList;
    Node* m_rootNode = nullptr;
    std::string m_imgFile;
    // The cards' sheet, held so that its copies decoded ahead wait for the deal through the purges of unused pictures.
    Picture m_sheetAhead;
    Size m_cardSize = START_CARD_SIZE;
    float m_minHoriSpace = 0, m_maxHoriSpace = 0;
    float m_minVertSpace = 0, m_maxVertSpace = 0;
    float m_curHoriSpace = 0, m_curVertSpace = 0;
    float m_expandSpace = 0;
    float m_maxWidth = 0;
    std::optional<Size> m_fitRoom;
    bool m_rowsKeepStep = false;
    float m_shootHeight = ROW_SHOOT_HEIGHT;
    bool m_sortModel = false;
    bool m_isResize = false;
    bool m_aniEnabled = true;
    bool m_isHandView = true;
    bool m_isShowBombImg = false;
    bool m_isUseingFrame = false;
    std::string m_pokerFrame;
    float m_cardSpScale = 1;

    bool m_touchEnabled = false;
    bool m_isTouching = false;
    int m_startIndex = -1;
    int m_endIndex = -1;
    Vec2 m_endpos;
    std::vector<int> m_cardIdx;
    int m_lastOrder = 1;
    bool m_autoShootDown = true;
    bool m_singleTopMode = false;
    bool m_isExpand = false;
    int m_expandCount = 3;
    std::vector<int> m_shootIdx;
    Listener m_cardCallback;
};

}  // namespace qx::game
