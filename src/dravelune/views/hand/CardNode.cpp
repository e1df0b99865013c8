/*
 * Loads one of two card layouts on creation and keeps pointers to its sprites, which the setters
 * then picture, show or hide. The setters use those pointers unchecked, so they may run only after
 * onCreate.
 */
#include "dravelune/views/hand/CardNode.h"

#include "engine/ui/Layout.h"

namespace qx::game {

void CardNode::onCreate() {
    Layout* root = loadLayout(_forHand ? HAND_LAYOUT : OUT_LAYOUT);
    addChild(root);
    setContentSize(root->contentSize());
    setAnchorPoint({0.5, 0.5});
    _flowerBig = seek<Sprite>(root, "sp_flower_big");
    _flowerSmall = seek<Sprite>(root, "sp_flower_small");
    _value = seek<Sprite>(root, "sp_card_value");
    _state = seek<Sprite>(root, "sp_card_bg_state");
    _bomb = seek<Sprite>(root, "sp_bomb");
    _bombTxt = seek<Sprite>(root, "sp_bomb_txt");
    // The select or bomb overlay and the bomb count stay hidden until a setter shows them.
    _state->setVisible(false);
    _bomb->setVisible(false);
}

void CardNode::setFlowerSpriteFrame(const std::string& frame, bool isJoker) {
    _flowerBig->setPicture(frame);
    // A joker uses the big sprite alone; the small one keeps its former frame while hidden.
    _flowerSmall->setVisible(!isJoker);
    if (!isJoker) _flowerSmall->setPicture(frame);
}

void CardNode::setCardValueSpriteFrame(const std::string& frame) { _value->setPicture(frame); }

void CardNode::setCardStateSprite(bool visible, const std::string& frame) {
    _state->setVisible(visible);
    if (!frame.empty()) _state->setPicture(frame);
}

void CardNode::setBombTxt(bool visible, const std::string& frame) {
    _bomb->setVisible(visible);
    if (!frame.empty()) _bombTxt->setPicture(frame);
}

}  // namespace qx::game
