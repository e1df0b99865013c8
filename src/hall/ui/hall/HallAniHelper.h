// Puts the lobby's decorative animations in place: the looping backgrounds, the quick-start button's sweep and
// lion, the sweep cycle over the main page's game buttons, the buttons' own animations and the inner-lobby button.
// It keeps no state: what it starts lives on the nodes it is given, and named children are replaced, not stacked.
#pragma once

#include "engine/Geometry.h"

#include <array>
#include <optional>
#include <string_view>

namespace qx {

class GameTreeNode;
class Layout;
class Node;

namespace HallAniHelper {

inline constexpr int TAG_SAOGUANG = 2001;
inline constexpr double DELAY_HALL_BTN_1 = 4;
inline constexpr double DELAY_HALL_BTN_2 = 4;
inline constexpr double DELAY_HALL_BTN_3 = 4;
inline constexpr double DELAY_HALL_BTN_4 = 10;
inline constexpr const char* ANI_NODE = "AniNode";
inline constexpr const char* IMG_SKELETION = "ImgSkeletion";
inline constexpr const char* BUTTON_SPINE_FOLDER = "animation/spine/hallBtns/";
inline constexpr int SWEEP_COUNT = 4;

struct Sweep {
    Node* timelineNode = nullptr;  // a layout with its own timeline, shown once its skeleton has passed
    Layout* skeleton = nullptr;
};

Layout* loadLoginBgAni(Node* parent);
Layout* loadHallBgAni(Node* parent);
// Returns the sweep skeleton, not started; its animation's name is the entry's.
Layout* loadFastStartSaoGuangAni(Node* button);
Layout* initButtonSaoGuangAni(int index, Node* holder);
void startButtonSaoGuangAni(Node* owner, const std::array<Sweep, SWEEP_COUNT>& sweeps);
void initHallButtonAni(int index, const GameTreeNode* node, Node* button, Node* image);
void initInnerButtonAni(Node* parent, Vec2 position);

Layout* createSkeletion(std::string_view dataPath);
// The skeleton seen only where the stencil is, in a clipping node at the position.
Node* makeClipSkeletion(Vec2 position, Node* stencil, Node* skeleton);
// Replaces the parent's "AniNode"; null when the file is missing.
Layout* addCsbAni(Node* parent, Vec2 position, std::string_view path);
Layout* addSpineAni(Node* parent, Vec2 position, std::string_view dataPath, std::string_view animation, bool loop);

}  // namespace HallAniHelper

}  // namespace qx
