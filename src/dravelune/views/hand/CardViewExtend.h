// What the card views draw over their cards: stars on wild cards, bomb marks with their count, the numbered
// backgrounds of the player's groups and the frame of a worn card-frame item. Plain operations; no state.
#pragma once

#include "dravelune/views/hand/CardSprite.h"

#include <string>
#include <vector>

namespace qx::game {

class CardView;

namespace CardViewExtend {

inline constexpr int STAR_TAG = 111;
inline constexpr int SELECTTEXT = 100;
inline constexpr int SELECTBG1 = 200;
inline constexpr int SELECTBG2 = 201;
inline constexpr int POKERFRAME = 300;
inline constexpr int LABEL_TAGS[] = {125, 126};
inline constexpr int SELECT_NUM_Z = 99;
inline constexpr int SELECT_BG_Z = 98;
inline constexpr const char* SELECT_BG_FOLDER = "dravelune/images/game/";

void showBaiDaStar(CardView* view);
void showbombMark(CardView* view);
void clearBombMark(CardView* view);
void clearShootedBombMark(CardView* view);
bool isBombList(const std::vector<CardSprite*>& sprites);
void setSelectBg(CardView* view);
void setCardSelectBg(CardSprite* sprite, const std::string& frame, int group);
void addSelectNum(CardSprite* sprite, int group);
void clearSelectBg(const std::vector<CardSprite*>& sprites);
void addPokerFrame(CardView* view, const std::string& frame);
// Whether a display index lies in that group, from 1, or in any group for 0.
bool isSortCard(int index, int group);
void clearlabel(CardView* view);
// The same marks by logic value, wherever the cards lie.
void showBombImg(CardView* view);
void clearBombImg(CardView* view);

}  // namespace CardViewExtend

}  // namespace qx::game
