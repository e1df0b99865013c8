/*
 * Draws and removes the decorations on a card view's sprites: stars, bomb marks, numbered group
 * backgrounds and card frames. No state is kept here. Stars, backgrounds, numbers and frames are
 * tagged children, and drawing one first removes the child under its tag, so the calls can be
 * repeated. Wild cards and the stack setting come from theHandTableState and the groups from
 * theCardClearUpManage, and both are tested before use because either may be absent. Group
 * positions rest on the grouped cards taking the last display indexes of the hand.
 */
#include "dravelune/views/hand/CardViewExtend.h"

#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/views/hand/CardClearUpManage.h"
#include "dravelune/views/hand/CardView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace qx::game::CardViewExtend {

namespace {

constexpr float STAR_PLACE = 0.2f;
constexpr int MIN_BOMB = 4;
constexpr float SELECT_BG_INSET = 10;
constexpr Vec2 SELECT_NUM_PLACE{15, 25};
constexpr float SELECT_NUM_SIZE = 24;
constexpr Color SELECT_NUM_COLOR{255, 248, 220, 255};
constexpr Color SELECT_NUM_OUTLINE{92, 54, 12, 255};
constexpr float POKER_FRAME_SHIFT = 3;
constexpr int LOGIC_SLOTS = 21;

// Without a table state the list is empty, so no card gets a star.
CardList wildCards() { return theHandTableState ? theHandTableState->getBaidaList() : CardList{}; }

bool isJokerByte(CardByte card) { return card == Card::SMALL_JOKER || card == Card::BIG_JOKER; }

void clearMarks(CardSprite* sprite) {
    sprite->showbombMark(false);
    sprite->setBombTxtMark(false);
}

// The lists are only candidates: the caller tests each for size and equal rank before it marks
// anything.
std::vector<std::vector<CardSprite*>> bombCandidates(CardView* view) {
    if (view->isSortModel()) return view->getColumns();
    return view->sortSprite(view->getAllCardSprites());
}

}  // namespace

void showBaiDaStar(CardView* view) {
    if (!view || view->getCardCount() == 0) return;
    const CardList wilds = wildCards();
    for (CardSprite* sprite : view->getAllCardSprites()) {
        // The old star goes before the wild test, so a card that is no longer wild loses its star
        // on the next call.
        sprite->removeChildByTag(STAR_TAG);
        if (std::ranges::find(wilds, sprite->getCard()) == wilds.end()) continue;
        auto* star = sprite->add<Sprite>(view->getImageFilePrefix() + "star.png");
        star->setTag(STAR_TAG);
        const Size size = sprite->contentSize();
        // The place is a fraction of the card's size: on a 100 by 140 card the star is put at 20,
        // 28.
        star->setPosition(size.width * STAR_PLACE, size.height * STAR_PLACE);
    }
}

// Compares ranks only. Two equal cards pass, so the caller must test the length itself. An empty
// list is refused before front() is read.
bool isBombList(const std::vector<CardSprite*>& sprites) {
    if (sprites.empty()) return false;
    const int rank = Card::value(sprites.front()->getCard());
    return std::ranges::all_of(sprites, [rank](const CardSprite* s) { return Card::value(s->getCard()) == rank; });
}

// Marks each bomb and writes its size on one carrier card. A raised card in a list still counts
// towards that size but ends without marks: a list of five with one raised card shows 5, unless
// the raised card is the carrier itself.
void showbombMark(CardView* view) {
    if (!view) return;
    const auto raised = view->getAllShootedCaredSprite();
    for (CardSprite* sprite : raised) sprite->showbombMark(false);
    if (view->getCardCount() < MIN_BOMB) return;
    for (const auto& list : bombCandidates(view)) {
        // The size test comes first, so front() is never read from an empty list.
        if (list.size() < MIN_BOMB || !isBombList(list) || isJokerByte(list.front()->getCard())) continue;
        for (CardSprite* sprite : list) sprite->showbombMark(true);
        CardSprite* carrier = view->isSortModel() ? list.back() : list.front();
        carrier->setBombTxtMark(true, static_cast<int>(list.size()));
    }
    // Must come last, because the loop above marks whole lists, raised cards included.
    for (CardSprite* sprite : raised) clearMarks(sprite);
}

void clearBombMark(CardView* view) {
    if (!view) return;
    for (CardSprite* sprite : view->getAllCardSprites()) clearMarks(sprite);
}

void clearShootedBombMark(CardView* view) {
    if (!view) return;
    for (CardSprite* sprite : view->getAllShootedCaredSprite()) clearMarks(sprite);
}

// Gives each group in turn the next run of display indexes, ending at the last card. With 20 cards
// and groups of 4 and 5, first starts at 20 + 1 - 9 = 12, so group 1 covers 12 to 15 and group 2
// covers 16 to 20.
void setSelectBg(CardView* view) {
    if (!view || !theCardClearUpManage) return;
    const auto groups = theCardClearUpManage->getClearUpCards();
    if (groups.empty()) return;
    int grouped = 0;
    for (const auto& group : groups) grouped += static_cast<int>(group.size());
    const bool stacked = theHandTableState && theHandTableState->isStackType();
    // The flat layout paints below only the cards that are in a group now, so a card that has left
    // its group must lose its background here.
    if (!stacked) clearSelectBg(view->getAllCardSprites());
    int first = view->getCardCount() + 1 - grouped;
    for (std::size_t k = 1; k <= groups.size(); ++k) {
        const std::string frame = std::string(SELECT_BG_FOLDER) + (k % 2 == 0 ? "select_bg2" : "select_bg1") + ".png";
        const int count = static_cast<int>(groups[k - 1].size());
        if (stacked) {
            // A stacked group carries one background and one number, on its last index: a group at
            // 12 to 15 is marked on card 15.
            if (CardSprite* front = view->getCardSprite(first + count - 1)) {
                setCardSelectBg(front, frame, static_cast<int>(k));
                addSelectNum(front, static_cast<int>(k));
            }
        } else {
            for (int i = first; i < first + count; ++i)
                if (CardSprite* sprite = view->getCardSprite(i)) setCardSelectBg(sprite, frame, static_cast<int>(k));
            if (CardSprite* head = view->getCardSprite(first)) addSelectNum(head, static_cast<int>(k));
        }
        first += count;
    }
}

void setCardSelectBg(CardSprite* sprite, const std::string& frame, int group) {
    if (!sprite) return;
    // Both tags are removed because the card may have moved between an odd and an even group since
    // the last drawing.
    sprite->removeChildByTag(SELECTBG1);
    sprite->removeChildByTag(SELECTBG2);
    auto* background = create<Sprite>(frame);
    const Size frameSize = background->picture().size();
    const Size size = sprite->contentSize();
    background->setPosition(size.width / 2, frameSize.height / 2);
    // The width follows the card and the height follows the picture, each less the inset, so a
    // card 120 wide gets a background 110 wide.
    background->setContentSize({size.width - SELECT_BG_INSET, frameSize.height - SELECT_BG_INSET});
    // The tags run opposite to the frame names: group 1 has select_bg1 but the tag SELECTBG2. Code
    // that looks for a background should check both tags.
    background->setTag(group % 2 == 0 ? SELECTBG1 : SELECTBG2);
    sprite->addChild(background, SELECT_BG_Z);
}

void addSelectNum(CardSprite* sprite, int group) {
    if (!sprite) return;
    sprite->removeChildByTag(SELECTTEXT);
    TextStyle style{.face = FontFace::Bold, .size = SELECT_NUM_SIZE, .color = SELECT_NUM_COLOR};
    style.outlineColor = SELECT_NUM_OUTLINE;
    style.outlineWidth = 2;
    auto* number = create<Text>(std::to_string(group), style);
    number->setPosition(SELECT_NUM_PLACE);
    number->setTag(SELECTTEXT);
    // The number's z is one above the background's, so it stays on top whichever of the two is
    // added first.
    sprite->addChild(number, SELECT_NUM_Z);
}

void clearSelectBg(const std::vector<CardSprite*>& sprites) {
    for (CardSprite* sprite : sprites) {
        sprite->removeChildByTag(SELECTBG1);
        sprite->removeChildByTag(SELECTBG2);
    }
}

// An empty frame name returns before the loop and leaves the frames already on the cards as they
// are.
void addPokerFrame(CardView* view, const std::string& frame) {
    if (!view || frame.empty()) return;
    for (CardSprite* sprite : view->getAllCardSprites()) {
        sprite->removeChildByTag(POKERFRAME);
        auto* overlay = sprite->add<Sprite>(frame);
        const Size size = sprite->contentSize();
        overlay->setPosition(size.width / 2 + POKER_FRAME_SHIFT, size.height / 2);
        overlay->setTag(POKERFRAME);
        overlay->setName("poker_frame");
    }
}

// Counts from the front: first the ungrouped cards, then the groups in order. With 11 ungrouped
// cards and groups of 4 and 5, group 2 starts after 15 and holds 16 to 20, while group 0 accepts
// every index above 11. A group number out of range gives false, as does a missing manager.
bool isSortCard(int index, int group) {
    if (!theCardClearUpManage) return false;
    const int remaining = CardClearUpManage::getOldcardCount(theCardClearUpManage->getMyoldCards());
    if (group == 0) return index > remaining;
    const auto groups = theCardClearUpManage->getClearUpCards();
    if (group < 1 || group > static_cast<int>(groups.size())) return false;
    int start = remaining;
    for (int k = 1; k < group; ++k) start += static_cast<int>(groups[k - 1].size());
    return index > start && index <= start + static_cast<int>(groups[group - 1].size());
}

void clearlabel(CardView* view) {
    if (!view) return;
    for (int tag : LABEL_TAGS) view->removeChildByTag(tag);
}

void showBombImg(CardView* view) {
    if (!view) return;
    clearBombImg(view);
    if (view->getCardCount() < MIN_BOMB) return;
    // Counts cover the whole hand, raised cards included, so equal cards need not lie together.
    // Logic values outside 1 to 20 are not counted, which leaves slot 0 at zero.
    std::array<int, LOGIC_SLOTS> counts{};
    for (CardByte card : view->getCards())
        if (const int logic = Card::logicValue(card); logic > 0 && logic < LOGIC_SLOTS) ++counts[logic];
    for (CardSprite* sprite : view->getAllCardSprites())
        if (counts[Card::logicValue(sprite->getCard())] >= MIN_BOMB) sprite->showbombMark(true);
}

void clearBombImg(CardView* view) {
    if (!view) return;
    for (CardSprite* sprite : view->getAllCardSprites()) sprite->showbombMark(false);
}

}  // namespace qx::game::CardViewExtend
