// The face of a card: suit pips, rank mark, the select or bomb overlay and the bomb count, from one of two layouts.
// Cards in a hand and played cards share the frames but place them differently.
#pragma once

#include "engine/Sprite.h"

#include <string>

namespace qx {
class Layout;
}

namespace qx::game {

class CardNode : public Node {
public:
    static constexpr const char* HAND_LAYOUT = "dravelune/ui/card_node.csb";
    static constexpr const char* OUT_LAYOUT = "dravelune/ui/out_card_node.csb";

    explicit CardNode(bool forHand) : _forHand(forHand) {}

    void setFlowerSpriteFrame(const std::string& frame, bool isJoker);
    void setCardValueSpriteFrame(const std::string& frame);
    // An empty frame keeps the one shown.
    void setCardStateSprite(bool visible, const std::string& frame = {});
    void setBombTxt(bool visible, const std::string& frame = {});

    const Sprite* stateSprite() const { return _state; }
    const Sprite* bombSprite() const { return _bomb; }
    const Sprite* bombTxtSprite() const { return _bombTxt; }
    const Sprite* smallFlowerSprite() const { return _flowerSmall; }
    const Sprite* bigFlowerSprite() const { return _flowerBig; }

protected:
    void onCreate() override;

private:
    bool _forHand;
    Sprite* _flowerBig = nullptr;
    Sprite* _flowerSmall = nullptr;
    Sprite* _value = nullptr;
    Sprite* _state = nullptr;
    Sprite* _bomb = nullptr;
    Sprite* _bombTxt = nullptr;
};

}  // namespace qx::game
