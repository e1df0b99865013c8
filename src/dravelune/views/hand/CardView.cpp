// Building, measuring, spacing and placing the cards of a card view.
#include "dravelune/views/hand/CardView.h"

#include "base/Log.h"
#include "dravelune/views/hand/CardViewExtend.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Picture.h"

#include <algorithm>
#include <cmath>

namespace qx::game {

namespace {

// Columns of up to four cards fan at this step, so four cards span 120. A column of five gets 200
// / 5 = 40, the same step, and one of ten gets 20, so the step has no jump where the rule changes.
constexpr float STACK_FAN_SHORT_STEP = 40;
// A long column's step is this length shared among its cards.
constexpr float STACK_FAN_LENGTH = 200;
constexpr int STACK_SHORT_COLUMN = 4;
// A row's last card lands exactly on the wrap width; this keeps rounding from pushing it to the next row.
constexpr float WRAP_SLACK = 0.5f;
// Shares closer than this count as equal. It also stops the shrinking loop in sortCardList at
// SMALLEST_SHRUNK when repeated subtraction leaves the scale a hair above it.
constexpr float SAME_SHARE = 1e-3f;
// Rounding allowance in view units, for a row step against the wished one and for the rows' height
// against the room.
constexpr float ROW_STEP_SLACK = 0.5f;
// A card's rank and suit take this share of its width from its left edge, and of its height from its top: a play of
// rows that keep their step is drawn smaller, in steps of SHRINK_STEP down to SMALLEST_SHRUNK, rather than step its
// cards closer than that or stand taller than its room; drawn smaller, it may take another row, as long as the ranks of
// its lowest stay as high as they would have at full size.
constexpr float RANK_SHARE = 0.3f;
constexpr float RANK_DEPTH = 0.5f;
constexpr float SHRINK_STEP = 0.05f;
constexpr float SMALLEST_SHRUNK = 0.45f;
constexpr float SPRING_SHORT = 5;
constexpr float SPRING_LONG = 3;
constexpr float ENTRANCE_DROP = 30;
constexpr double ENTRANCE_DELAY = 0.08;
constexpr double ENTRANCE_TIME = 0.1;

}  // namespace

CardView* CardView::createWithFile(const std::string& path) {
    if (!theFileUtils->isFileExist(path)) {
        log::error("CardView->initWithFile<{}> is nil", path);
        return nullptr;
    }
    auto* view = create<CardView>();
    view->initWithFile(path);
    return view;
}

// The wrap width set here is read by calHorAndVer, which initWithFile reaches through setCardSize,
// so it has to be in place before the first measuring.
void CardView::onCreate() {
    setAnchorPoint({0.5, 0.5});
    m_maxWidth = theDirector->visibleSize().width - SCREEN_MARGIN;
}

// One path gives both names: "a/b.png" becomes the frame prefix "a/b/" and the sheet "a/b.plist".
// A path without ".png" is used whole as the stem.
void CardView::initWithFile(const std::string& path) {
    const std::string stem = path.substr(0, path.find(".png"));
    m_imgFile = stem + "/";
    const std::string sheet = stem + ".plist";
    if (theFileUtils->isFileExist(sheet)) {
        thePictures->addSheet(sheet);
        // The deal's first frame would otherwise decode the cards and make their smaller copies for the hands' sizes.
        m_sheetAhead = thePictures->decodeEverySizeAhead(sheet);
    }
    // A sprite of card 0 serves to measure the art and is not put in the card list. It comes after
    // the sheet is added, since its frames may lie there.
    if (CardSprite* probe = CardSprite::create(m_imgFile, 0, m_isHandView)) setCardSize(probe->contentSize());
    if (!m_rootNode) m_rootNode = add<Node>();
}

// Gives the sprite its owner and the current card scale but does not list or show it; placeSprite
// does that. Null passes on to the callers, which skip such a card.
CardSprite* CardView::createCardSprite(CardByte card) {
    CardSprite* sprite = CardSprite::create(m_imgFile, card, m_isHandView);
    if (!sprite) return nullptr;
    sprite->setCardView(this);
    sprite->setScale(m_cardSpScale);
    return sprite;
}

void CardView::setCardSize(Size size) {
    // The steps are worked out from the measured width, not the drawn one: art 120 wide is kept as
    // 102. cardOutline divides by the same factor to get the 120 back.
    m_cardSize = {size.width * MEASURED_WIDTH, size.height};
    const bool stacked = std::exchange(m_sortModel, false);
    calCardsSize();
    m_sortModel = stacked;
    m_expandSpace = m_maxHoriSpace;
    calCardsSize();
    calHorAndVer();
    layOut();
}

// Cards

void CardView::setCards(const HandCards& cards) {
    // With resizing off, the step bounds stay as they were, so values given through the setters
    // survive a new list. The current steps are still worked out anew, because they depend on the
    // number of cards.
    createCardSprites(cards);
    if (m_isResize) calCardsSize();
    calHorAndVer();
    layOut();
    decorateAfterSet();
}

void CardView::createCardSprites(const HandCards& cards) {
    if (!m_rootNode) return;
    m_sortModel = false;
    // Columns name sprites that _sprites also lists, so they go before a flat list reuses or drops
    // those sprites.
    m_CardList.clear();
    if (const auto* columns = std::get_if<CardGroups>(&cards)) {
        m_sortModel = true;
        for (const CardList& list : *columns) {
            Sprites column;
            for (CardByte card : list)
                if (CardSprite* sprite = makeSprite(card)) {
                    placeSprite(sprite, getCardCount());
                    column.push_back(sprite);
                }
            // An empty column is left out because the spacing sums call front() on each column.
            if (!column.empty()) m_CardList.push_back(std::move(column));
        }
        return;
    }
    std::size_t next = 0;
    for (CardByte card : std::get<CardList>(cards)) {
        if (next < _sprites.size()) {
            // A card whose frame is not loaded takes no sprite: next stays put, and the following
            // card gets this one, so the list closes up without a gap.
            if (!CardSprite::checkSpriteFrameLoadead(m_imgFile, card)) continue;
            // A flat list turns the sprites it has into the new cards, makes more when they run
            // out and drops the surplus from the back. Going from five cards to three makes no
            // sprite and drops two.
            _sprites[next++]->setCard(card);
        } else if (CardSprite* sprite = makeSprite(card)) {
            placeSprite(sprite, static_cast<int>(next++));
        }
    }
    while (_sprites.size() > next) dropSprite(_sprites.back());
    renumber();
}

CardSprite* CardView::makeSprite(CardByte card) { return createCardSprite(card); }

// The position counts from 0 and is the number of cards kept in front. In mid-list the new z order
// repeats that of the card pushed along, so callers that insert there must renumber afterwards.
void CardView::placeSprite(CardSprite* sprite, int position) {
    _sprites.insert(_sprites.begin() + position, sprite);
    m_rootNode->addChild(sprite, position + 1);
}

// The lists let go of the sprite before it leaves its parent, so nothing here names it afterwards.
// Columns left empty go too, keeping front() valid. The caller has to lay out, and must not be
// looping over _sprites itself.
void CardView::dropSprite(CardSprite* sprite) {
    std::erase(_sprites, sprite);
    for (Sprites& column : m_CardList) std::erase(column, sprite);
    std::erase_if(m_CardList, [](const Sprites& column) { return column.empty(); });
    sprite->removeFromParent();
}

void CardView::addCard(CardByte card) {
    insertCard(getCardCount(), card);
    decorateAfterAdd();
}

void CardView::addCards(const CardList& cards) {
    insertCards(getCardCount(), cards);
    decorateAfterAdd();
}

CardSprite* CardView::insertCard(int index, CardByte card) {
    if (!m_rootNode) return nullptr;
    // The new card goes after this many cards, at least one. The upper bound is applied last, so
    // that an empty view turns the 1 into 0 and the insertion stays inside the list.
    index = std::min(std::max(index, 1), getCardCount());
    CardSprite* sprite = makeSprite(card);
    if (!sprite) return nullptr;
    placeSprite(sprite, index);
    updateOrderAndSpace();
    return sprite;
}

// Unlike insertCard, this accepts 0 and can put cards before the first. The index moves on with
// each sprite made, which keeps the given order, and the layout is done once at the end.
void CardView::insertCards(int index, const CardList& cards) {
    if (!m_rootNode) return;
    index = std::min(std::max(index, 0), getCardCount());
    for (CardByte card : cards)
        if (CardSprite* sprite = makeSprite(card)) placeSprite(sprite, index++);
    updateOrderAndSpace();
}

// Takes away the first sprite showing this card; further copies stay.
bool CardView::removeCard(CardByte card) {
    CardSprite* sprite = findCardSprite(card);
    if (!sprite) return false;
    dropSprite(sprite);
    updateOrderAndSpace();
    return true;
}

bool CardView::removeCardByIndex(int index) {
    CardSprite* sprite = getCardSprite(index);
    if (!sprite) return false;
    dropSprite(sprite);
    updateOrderAndSpace();
    return true;
}

// Each listed card removes one copy, so a pair needs its card listed twice. The view is laid out
// again after every removal.
void CardView::removeCards(const CardList& cards) {
    for (CardByte card : cards) removeCard(card);
}

void CardView::removeCardsByIndex(const std::vector<int>& indexes) {
    // The sprites are picked before one is dropped, because a drop shifts the later indexes:
    // removing 2 and 3 one by one would take the second and the fourth card.
    Sprites picked;
    for (int index : indexes)
        if (CardSprite* sprite = getCardSprite(index)) picked.push_back(sprite);
    for (CardSprite* sprite : picked) dropSprite(sprite);
    updateOrderAndSpace();
}

void CardView::removeShootedCards() {
    // The getter returns its own list, so the loop is not disturbed while dropSprite shortens
    // _sprites.
    for (CardSprite* sprite : getAllShootedCaredSprite()) dropSprite(sprite);
    updateOrderAndSpace();
}

void CardView::clearCards() {
    for (CardSprite* sprite : Sprites(_sprites)) sprite->removeFromParent();
    _sprites.clear();
    m_CardList.clear();
}

// Queries

CardList CardView::getCards() const {
    CardList cards;
    for (const CardSprite* sprite : _sprites) cards.push_back(sprite->getCard());
    return cards;
}

// Gives 0 for an index outside 1 to the card count.
CardByte CardView::getCard(int index) const {
    const CardSprite* sprite = getCardSprite(index);
    return sprite ? sprite->getCard() : 0;
}

CardSprite* CardView::getCardSprite(int index) const {
    return index >= 1 && index <= getCardCount() ? _sprites[index - 1] : nullptr;
}

CardSprite* CardView::findCardSprite(CardByte card) const {
    const auto found = std::ranges::find(_sprites, card, &CardSprite::getCard);
    return found == _sprites.end() ? nullptr : *found;
}

CardView::Sprites CardView::findCardSprites(const CardList& cards) const {
    Sprites found;
    for (int index : getCardsIndex(cards)) found.push_back(getCardSprite(index));
    return found;
}

// One forward pass over the view, so the cards must be listed in the view's order. With 5, 5, 7 on
// show, {5, 7} gives 1 and 3, and {5, 5} gives 1 and 2. {7, 5} gives just 3, as the search for 5
// starts behind the 7.
std::vector<int> CardView::getCardsIndex(const CardList& cards) const {
    std::vector<int> indexes;
    std::size_t next = 0;
    for (CardByte card : cards) {
        while (next < _sprites.size() && _sprites[next]->getCard() != card) ++next;
        if (next == _sprites.size()) break;
        // The increment both turns the position into an index from 1 and steps past the match, so
        // a repeated card finds its next copy.
        indexes.push_back(static_cast<int>(++next));
    }
    return indexes;
}

// Splits where the rank changes between neighbours and does not reorder: ranks 3, 3, 4, 3 give
// three runs. Pass sprites already grouped by rank to get whole groups.
std::vector<CardView::Sprites> CardView::sortSprite(const Sprites& sprites) const {
    std::vector<Sprites> runs;
    for (CardSprite* sprite : sprites) {
        if (runs.empty() || Card::value(runs.back().back()->getCard()) != Card::value(sprite->getCard()))
            runs.emplace_back();
        runs.back().push_back(sprite);
    }
    return runs;
}

// Spacing

void CardView::setSortModel(bool stacked) {
    // Changes the mode and the step bounds; the current steps, the columns and the sprites' places
    // stay until they are worked out again.
    m_sortModel = stacked;
    calCardsSize();
}

// Overwrites bounds set through the setters. For a measured card of 102 by 159, a flat list gets
// steps from 20.4 to 48 across and 53 to 79.5 down; a stacked one gets 85 to 112 across and about
// 14 to 28 down.
void CardView::calCardsSize() {
    const float w = m_cardSize.width;
    const float h = m_cardSize.height;
    if (m_sortModel) {
        m_minHoriSpace = w * 10 / 12;
        m_maxHoriSpace = w + 10;
        m_minVertSpace = h * 3 / 34;
        m_maxVertSpace = h * 3 / 17;
        return;
    }
    m_minHoriSpace = w / 5;
    m_maxHoriSpace = w * 4 / 6 - 20;
    m_minVertSpace = h / 3;
    m_maxVertSpace = h / 2;
    m_expandSpace = m_maxHoriSpace;
}

// Sums the gaps that do not stretch. In columns the front card speaks for its whole column, since
// the cards below it share its place across.
float CardView::calcHoriFixedSpace() const {
    float fixed = 0;
    auto count = [&fixed](const CardSprite* sprite) { fixed += sprite->getHoriFixedSpace(); };
    if (m_sortModel)
        for (const Sprites& column : m_CardList) count(column.front());
    else
        std::ranges::for_each(_sprites, count);
    return fixed;
}

float CardView::calcHoriSpaceFactor() const {
    float factors = 0;
    auto count = [&factors](const CardSprite* sprite) {
        // Cards with a fixed gap are left out here because calHorAndVer has already taken their
        // gaps off the width.
        if (sprite->getHoriFixedSpace() == 0) factors += sprite->getHoriSpaceFactor();
    };
    if (m_sortModel)
        for (const Sprites& column : m_CardList) count(column.front());
    else
        std::ranges::for_each(_sprites, count);
    return factors;
}

// The length of the longest column, or 0 for a flat list.
int CardView::calcVeriSpaceFactor() const {
    if (!m_sortModel) return 0;
    std::size_t longest = 0;
    for (const Sprites& column : m_CardList) longest = std::max(longest, column.size());
    return static_cast<int>(longest);
}

void CardView::calHorAndVer() {
    const float fixed = calcHoriFixedSpace();
    const float factors = calcHoriSpaceFactor();
    const float room = m_maxWidth - fixed;
    // The width left by fixed gaps is shared by weight: 1000 for 25 cards of weight 1 gives 40
    // each. With no weights the room itself is taken, which avoids dividing by zero, and the
    // bounds below cut it down.
    m_curHoriSpace = factors != 0 ? room / factors : room;
    // The minimum is applied last and wins. Under bounds of 20.4 and 48, 60 such cards would get
    // 16.7, are held at 20.4 and wrap onto further rows.
    m_curHoriSpace = std::max(std::min(m_curHoriSpace, m_maxHoriSpace), m_minHoriSpace);
    // A widened gap set through setExpandHoriSpace lasts until this runs again.
    m_expandSpace = m_maxHoriSpace;
    m_curVertSpace = m_minVertSpace;
}

// Raises the maximum along with the minimum, as setMaxHoriSpace lowers the minimum, so the two
// cannot cross. Like the other spacing setters it works out the current steps but moves no card; a
// layout has to follow.
void CardView::setMinHoriSpace(float space) {
    if (space == m_minHoriSpace) return;
    m_minHoriSpace = space;
    m_maxHoriSpace = std::max(m_maxHoriSpace, space);
    calHorAndVer();
}

void CardView::setMaxHoriSpace(float space) {
    if (space == m_maxHoriSpace) return;
    m_maxHoriSpace = space;
    m_minHoriSpace = std::min(m_minHoriSpace, space);
    calHorAndVer();
}

void CardView::setMinVertSpace(float space) {
    if (space == m_minVertSpace) return;
    m_minVertSpace = space;
    calHorAndVer();
}

void CardView::setMaxVertSpace(float space) {
    if (space == m_maxVertSpace) return;
    m_maxVertSpace = space;
    calHorAndVer();
}

void CardView::setMaxWidth(float width) {
    if (width == m_maxWidth) return;
    m_maxWidth = width;
    calHorAndVer();
}

void CardView::setFitRoom(std::optional<Size> room, bool rowsKeepStep) {
    m_fitRoom = room;
    m_rowsKeepStep = rowsKeepStep;
    layOut();
}

// Undoes the measured width, since a room has to hold the whole drawn card: 102 / 0.85 is 120,
// times the card scale.
Size CardView::cardOutline() const {
    return {m_cardSize.width / MEASURED_WIDTH * m_cardSpScale, m_cardSize.height * m_cardSpScale};
}

// Of the row counts, the one whose steps shrink least below the wished ones, the fewer rows on a tie: a long list
// squeezes its spacing and wraps evenly rather than leave its box. Rows that keep their step squeeze only across, so
// that every row shows its ranks whole.
CardView::RowFit CardView::fitRows(int count, Size room, Size card, float horiStep, float vertStep, bool rowsKeepStep) {
    // This answer stands when there are no cards; perRow is at least 1, so callers can divide by
    // it.
    RowFit best{std::max(count, 1), horiStep, vertStep};
    float bestShare = -1;
    for (int rows = 1; rows <= count; ++rows) {
        const int perRow = (count + rows - 1) / rows;
        // Skips row counts that filling the rows would not produce: five cards in four rows means
        // two a row, and those take just three rows.
        if ((count + perRow - 1) / perRow != rows) continue;
        // The last card of a row needs its full width, so the gaps share what is left: a room of
        // 600, cards of 120 and ten a row allow 53, capped at the wished step.
        const float across = perRow > 1 ? std::min(horiStep, (room.width - card.width) / float(perRow - 1)) : horiStep;
        const float down = rows > 1 ? std::min(vertStep, (room.height - card.height) / float(rows - 1)) : vertStep;
        // More rows cannot bring the step back up to the wished one, so the search ends here.
        if (rowsKeepStep && rows > 1 && down < vertStep - ROW_STEP_SLACK) break;
        // The tighter direction decides. Twenty cards 120 by 159 in a room of 600 by 400, with
        // wished steps of 48 and 79.5, get a share of 0.53 in one row and 1 in two; three rows tie
        // with two, so two stays.
        const float share = std::min(across / horiStep, down / vertStep);
        if (share > bestShare + SAME_SHARE) {
            bestShare = share;
            // A room smaller than a card gives negative steps; at 0 the cards lie on top of each
            // other instead of running backwards.
            best = {perRow, std::max(across, 0.f), std::max(down, 0.f)};
        }
    }
    return best;
}

// Placing

void CardView::sortChangeCard() { layOut(); }

// Steps first, then places: a flat layout reads the current steps unless a fit room replaces them.
void CardView::updateCardMetrics() {
    calHorAndVer();
    layOut();
}

void CardView::reorderCardDirty() { renumber(); }

void CardView::updateOrderAndSpace() {
    renumber();
    updateCardMetrics();
}

// Later cards cover earlier ones. Z order counts from 1 and follows the list, which also undoes
// repeats left by placeSprite.
void CardView::renumber() {
    for (std::size_t i = 0; i < _sprites.size(); ++i) _sprites[i]->setZOrder(static_cast<int>(i) + 1);
}

void CardView::layOut() {
    if (m_sortModel)
        sortCardByStack();
    else
        sortCardList();
}

// Works in two passes because a row's start depends on its full width. The first pass breaks the
// list into rows and stores each card's column and row on its sprite; the second reads them back
// and sets resting places.
void CardView::sortCardList() {
    if (_sprites.empty()) return;
    m_shootHeight = ROW_SHOOT_HEIGHT;
    float wrapWidth = m_maxWidth;
    Vec2 edgeKept;
    if (m_fitRoom) {
        const int count = static_cast<int>(_sprites.size());
        const Size card = cardOutline();
        float shrunk = 1;
        RowFit fit = fitRows(count, *m_fitRoom, card, m_maxHoriSpace, m_maxVertSpace, m_rowsKeepStep);
        // Drawn at this size, the rows stand taller than the room, as even one row does in a room lower than a card.
        const auto tooTall = [&](const RowFit& rows, float scale) {
            const int rowCount = (count + rows.perRow - 1) / rows.perRow;
            return scale * (card.height + float(rowCount - 1) * rows.vertStep) > m_fitRoom->height + ROW_STEP_SLACK;
        };
        while (m_rowsKeepStep &&
               (fit.horiStep < std::min(m_maxHoriSpace, card.width * RANK_SHARE) || tooTall(fit, shrunk)) &&
               shrunk > SMALLEST_SHRUNK + SAME_SHARE) {
            shrunk -= SHRINK_STEP;
            const float belowRanks = card.height * (1 - RANK_DEPTH);
            // The room is turned into units of the shrunk view. The part of the lowest row below
            // its ranks is left out of the division: at half size, height 300 with cards of 159
            // becomes 520.5, drawn as 260.25. Less the 39.75 below the ranks, that leaves 220.5,
            // just where 300 - 79.5 puts them at full size.
            const Size room{m_fitRoom->width / shrunk, (m_fitRoom->height - belowRanks) / shrunk + belowRanks};
            fit = fitRows(count, room, card, m_maxHoriSpace, m_maxVertSpace, true);
        }
        // Runs at 1 as well, so a view shrunk for an earlier long play returns to full size.
        if (m_rowsKeepStep) setScale(shrunk);
        // Shrunk about its anchor, the play keeps the outer edges of its first row where they were.
        const Vec2 keep = (Vec2{1, 1} - anchorPoint() * 2) * ((1 - shrunk) / shrunk / 2);
        // With an anchor x of 0, half size and a card 120 wide, the shift is -60. The first card's
        // left edge then lies at -120 and is drawn at -60, as at full size. A centred anchor gives
        // no shift.
        edgeKept = {-keep.x * card.width, keep.y * card.height};
        m_curHoriSpace = fit.horiStep;
        m_curVertSpace = fit.vertStep;
        wrapWidth = float(fit.perRow - 1) * fit.horiStep + WRAP_SLACK;
    }
    std::vector<float> widths;
    std::vector<CardSprite*> rowHeads;
    float rowWidth = 0;
    float height = 0;
    int column = 0;
    for (CardSprite* sprite : _sprites) {
        const float gap = sprite->getHoriRealSpace();
        // The test on column lets every row take one card whatever its gap, so no row is empty.
        if (column > 0 && rowWidth + gap > wrapWidth) {
            widths.push_back(rowWidth);
            height += sprite->getVertRealSpace();
            rowWidth = 0;
            column = 0;
        } else if (column > 0) {
            rowWidth += gap;
        }
        if (column == 0) rowHeads.push_back(sprite);
        sprite->setDimensionIndex(column++, static_cast<int>(rowHeads.size()) - 1);
    }
    // The last row has no wrap to record it, and the second pass needs a width for each row.
    widths.push_back(rowWidth);

    const Vec2 anchor = anchorPoint();
    float x = 0;
    // Rows run downwards from here: an anchor y of 0 puts the first row at the origin, and 1 puts
    // the last one there.
    float y = height * anchor.y + edgeKept.y;
    for (CardSprite* sprite : _sprites) {
        const int row = sprite->getVertIndex();
        if (sprite->getHoriIndex() == 0) {
            // Each row is aligned by its own width, measured between the centres of its outer
            // cards. Three cards at a step of 48 under a centred anchor start at -48.
            x = -widths[row] * anchor.x + edgeKept.x;
            // Must take the same gap off the same sprite as the first pass added, or the rows
            // would no longer match the height.
            if (row > 0) y -= sprite->getVertRealSpace();
        } else {
            x += sprite->getHoriRealSpace();
        }
        sprite->setNormalPos({x, y});
    }
}

void CardView::sortCardByStack() {
    if (m_CardList.empty()) return;
    const float n = static_cast<float>(m_CardList.size());
    const float step = std::min(m_maxHoriSpace, m_maxWidth / n);
    for (std::size_t i = 0; i < m_CardList.size(); ++i) {
        const Sprites& column = m_CardList[i];
        const int c = static_cast<int>(column.size());
        const float fan = c <= STACK_SHORT_COLUMN ? STACK_FAN_SHORT_STEP : STACK_FAN_LENGTH / static_cast<float>(c);
        // Columns are centred on the origin: three at a step of 112 stand at -112, 0 and 112.
        const float x = (static_cast<float>(i) + 0.5f - n / 2) * step;
        for (int j = 0; j < c; ++j) {
            CardSprite* sprite = column[j];
            sprite->setDimensionIndex(static_cast<int>(i), j);
            sprite->setVeroffset(c < 2 ? 0 : c <= STACK_SHORT_COLUMN ? SPRING_SHORT : SPRING_LONG);
            // The first card of a column stands highest and the last rests at 0, so three cards
            // lie at 80, 40 and 0. A lone card gets no fan and no spring.
            sprite->setNormalPos({x, c < 2 ? 0 : (c - 1 - j) * fan});
        }
    }
    m_shootHeight = m_CardList.back().size() > STACK_SHORT_COLUMN ? SPRING_LONG : SPRING_SHORT;
}

// Look

void CardView::setCardViewScale(float scale) {
    m_cardSpScale = scale;
    for (CardSprite* sprite : _sprites) sprite->setScale(scale);
}

void CardView::setCardColor() {
    for (CardSprite* sprite : _sprites) sprite->setGray();
}

// Turning marks on just records it; they appear with the next setCards, addCard, addCards or
// refreshBombMarks. Turning them off clears them at once.
void CardView::setShowBombImg(bool show) {
    m_isShowBombImg = show;
    if (!show) CardViewExtend::clearBombMark(this);
}

void CardView::clearlabel() { CardViewExtend::clearlabel(this); }

// Call it after the layout, since each sprite's present position is taken as its goal. The sprite
// is dropped by 30 and moved up by the same 30, so it ends where it stood, 0.18 seconds after the
// start.
void CardView::ShowOutCardsAni() {
    for (CardSprite* sprite : _sprites) {
        const Vec2 place = sprite->position();
        sprite->stopAllActions();
        sprite->setOpacity(0);
        sprite->setPosition(place.x, place.y - ENTRANCE_DROP);
        sprite->runAction(
            act::sequence({act::delay(ENTRANCE_DELAY),
                           act::spawn({act::moveBy(ENTRANCE_TIME, {0, ENTRANCE_DROP}), act::fadeIn(ENTRANCE_TIME)})}));
    }
}

void CardView::decorateAfterSet() {
    CardViewExtend::showBaiDaStar(this);
    if (m_isUseingFrame) CardViewExtend::addPokerFrame(this, m_pokerFrame);
    if (m_isShowBombImg) {
        CardViewExtend::showbombMark(this);
        CardViewExtend::setSelectBg(this);
    }
}

void CardView::decorateAfterAdd() {
    CardViewExtend::showBaiDaStar(this);
    if (m_isUseingFrame) CardViewExtend::addPokerFrame(this, m_pokerFrame);
    if (m_isShowBombImg) CardViewExtend::showbombMark(this);
}

void CardView::refreshBombMarks() {
    if (m_isShowBombImg) CardViewExtend::showbombMark(this);
}

void CardView::onExit() {
    setCardViewEnabled(false);
    releaseCache();
}

void CardView::releaseCache() { thePictures->purgeUnused(); }

}  // namespace qx::game
