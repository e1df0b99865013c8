// One card of a card view: the background frame with its face on top, and the states that the view's layout and
// selection set on it. It asks its view for the steps, the rise and whether moves glide.
#pragma once

#include "dravelune/models/core/rules/Card.h"
#include "engine/Sprite.h"

#include <optional>
#include <string>
#include <utility>

namespace qx::game {

class CardNode;
class CardView;

struct CardState {
    static constexpr const char* selectBgName = "card_bg_2";
    static constexpr const char* bombBgName = "card_bg_3";
};

// A card has two positions: the one its layout gave it and the destination derived from that by
// its state. The raised, selected, expanded, disabled and sprung flags are stored separately, so
// changing one does not in itself clear another.
class CardSprite : public Sprite {
public:
    static constexpr Color TINT_NORMAL{255, 255, 255, 255};
    static constexpr Color TINT_DISABLED{100, 100, 100, 255};
    static constexpr Color TINT_GREY{180, 180, 180, 255};

    // Null when the card's face frames are not loaded.
    static CardSprite* create(const std::string& prefix, CardByte card, bool forHand);
    // The pip and rank frame names; two empty names for an empty prefix.
    static std::pair<std::string, std::string> getCardSpriteFramePath(const std::string& prefix, CardByte card);
    // Both face frames must be found; an empty prefix gives false without a lookup.
    static bool checkSpriteFrameLoadead(const std::string& prefix, CardByte card);

    // Cascading makes a tint set on the card reach the face, which is a child node.
    explicit CardSprite(bool forHand) : _forHand(forHand) { setCascadeColorEnabled(true); }

    void setImageFilePrefix(const std::string& prefix);
    const std::string& getImageFilePrefix() const { return m_imageFilePrefix; }
    // Setting the card it already has does nothing. As the byte starts at 0, a new sprite has no
    // face until it is given some other value.
    void setCard(CardByte card);
    CardByte getCard() const { return m_card; }
    void setCardView(CardView* view);
    CardNode* getFace() const { return _face; }

    bool isShooted() const { return m_shooted; }
    void setShooted(bool raised);
    void setSpriteshooted(bool raised);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded) { m_expanded = expanded; }
    bool isDisabled() const { return m_disabled; }
    void setDisabled(bool disabled);
    int getShootedOrder() const { return m_shootedZOrder; }
    void setShootedOrder(int order) { m_shootedZOrder = order; }
    bool getUpspring() const { return m_upSpring; }
    // Springs the card: its stack column spreads upward.
    void setCardHeigh();
    // Without moving the card.
    void setUpspringFlag(bool sprung) { m_upSpring = sprung; }
    float getVeroffset() const { return m_verOffset; }
    // The extra height per stack step that a sprung card gets; it takes effect at the next move,
    // as nothing is moved here.
    void setVeroffset(float unit) { m_verOffset = unit; }
    // Changes the tint alone and leaves the disabled flag as it is, so setDisabled(false) on a
    // card that was not disabled does not remove the grey.
    void setGray() { setColor(TINT_GREY); }
    // Follows the raised flag and not the selected one, which it neither reads nor changes.
    void setCardColorWithstackstate();
    void showbombMark(bool on);
    void setBombTxtMark(bool on, int count = 0);

    float getHoriSpaceFactor() const { return m_horiSpaceFactor; }
    void setHoriSpaceFactor(float factor) { m_horiSpaceFactor = factor; }
    float getVertSpaceFactor() const { return m_vertSpaceFactor; }
    void setVertSpaceFactor(float factor) { m_vertSpaceFactor = factor; }
    float getHoriFixedSpace() const { return m_horiFixedSpace; }
    // Takes the place of factor times view step while it is not 0; 0 goes back to the view's step.
    void setHoriFixedSpace(float space) { m_horiFixedSpace = space; }
    int getHoriIndex() const { return m_horiIndex; }
    void setHoriIndex(int index) { m_horiIndex = index; }
    int getVertIndex() const { return m_vertIndex; }
    void setVertIndex(int index) { m_vertIndex = index; }
    void setDimensionIndex(int hori, int vert) { m_horiIndex = hori, m_vertIndex = vert; }
    float getHoriRealSpace() const;
    float getVertRealSpace() const;

    Vec2 getNormalPos() const { return m_normalPos; }
    void setNormalPos(Vec2 position);
    Vec2 getDestPos() const { return m_destPos; }
    float getDestPosX() const { return m_destPos.x; }
    float getDestPosY() const { return m_destPos.y; }
    void setDestPos(Vec2 position);
    Vec2 calcDestPos(Vec2 laidOut) const;

private:
    void updateSpriteFrame();
    // Must run after any change to the raised or sprung flag that should be seen, since the
    // destination is worked out only here.
    void moveToDestination() { setDestPos(calcDestPos(m_normalPos)); }
    // False without a view, so such a card is treated as standing in a row.
    bool inStack() const;
    std::string frame(const std::string& name) const { return m_imageFilePrefix + name + ".png"; }

    // Chooses the face's layout when the face is made, and is not used after that.
    bool _forHand;
    CardByte m_card = 0;
    std::string m_imageFilePrefix;
    bool m_shooted = false;
    bool m_selected = false;
    bool m_expanded = false;
    bool m_disabled = false;
    bool m_upSpring = false;
    float m_horiSpaceFactor = 1;
    float m_vertSpaceFactor = 1;
    float m_horiFixedSpace = 0;
    int m_horiIndex = 0;
    int m_vertIndex = 0;
    // Stays at -1 until setShootedOrder gives the card a place.
    int m_shootedZOrder = -1;
    float m_verOffset = 0;
    // The position as laid out, without rise or spread; every destination is computed from it.
    Vec2 m_normalPos{-1, -1};
    Vec2 m_destPos{-1, -1};
    // Not owned by the card; it is tested before each use, and without it the card takes its
    // laid-out position at once.
    Weak<CardView> m_cardView;
    // Made by the first setCard that changes the byte and then reused for later cards; null before
    // that, which is why the marking methods test it.
    CardNode* _face = nullptr;
};

}  // namespace qx::game
