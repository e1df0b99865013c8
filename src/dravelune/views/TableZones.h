// The table's plan of zones: where each kind of table layer draws, so that no two meet at any window shape and in
// any state. The screen is always 768 high, so the heights are fixed; the middle zones are centred across it, clear
// of the side seats, which keep to its edges. A layer that draws in the middle of the table takes its place here.
//
//   768 ┌ header: multipliers (left), the room's title (middle), the clock and the menu (right) ────────┐
//       │ the top seat, under the title: face, count and name plate                                  │
//   575 │ side seats:   the others' plays, growing down to the tips                        side seats: │
//       │ face, count,  TIPS: the table's notices; tips rest over it; blasts at the centre face, count,│
//   400 │ name plate    ACTIONS: the play buttons with the player's clock, the doubling      name plate  │
//       │ and marks     choice, the shuffle and grab offers; the player's own play          and marks   │
//   250 │ tools (left)  the actions' notes (costs, cards left)                        chat (right)     │
//       │ the hand                                                                                    │
//     0 └ the player's bar: face, name, amounts, marks ──────────────────────────────────────────────┘
//
// A seat's marks (ready, auto-play, doubling, its finishing place) lie around its face, each on its own side; the
// place stands under the card count, which a seat that has finished still shows.
#pragma once

#include "dravelune/models/core/rules/GameShare.h"
#include "engine/Action.h"
#include "engine/Director.h"

namespace qx::game::zones {

// The middle column keeps this far from each edge, clear of the side seats and the tool buttons.
inline constexpr float SIDE_MARGIN = 200;

// The header's pills, the room's title and the clock, hang this far from the top edge.
inline constexpr float HEADER_DROP = 60;

// The top seat's name plate, centred under its face; the side seats' bubbles keep clear of it.
inline constexpr float TOP_PLATE_HALF_WIDTH = 75;
// The top seat's card count stands right of its face, past the plate's end.
inline constexpr float TOP_COUNT_RIGHT = 108;

// The row of the player's choices stands this far over the cannot-beat panel: over a hand in rows, and over a hand
// in stacks, much higher, with the tips resting between the stacks and the row.
inline constexpr float CANNOT_BEAT_Y = 46;
inline constexpr float ACTIONS_RISE = 270;
inline constexpr float STACKED_ACTIONS_RISE = 404;
inline constexpr float ACTIONS_Y = CANNOT_BEAT_Y + ACTIONS_RISE;
inline constexpr float STACKED_ACTIONS_Y = CANNOT_BEAT_Y + STACKED_ACTIONS_RISE;
// Half the height of the row's buttons and of the player's clock.
inline constexpr float ACTIONS_HALF_HEIGHT = 36;
// The player's clock stands this much over the middle of the row.
inline constexpr float CLOCK_RISE = 10;
// A choice's note, such as its price, lies this far under the row.
inline constexpr float NOTE_DROP = 62;

// The table's middle band, where its notices show: under every other seat's plays, which keep above it, and over the
// player's own play and the actions, with the clock's swing in its last seconds. The rising tips pass through it
// from the middle of the screen and rest over it, over the table's layers.
inline constexpr float TIPS_Y = 420;
// Half the height of the band.
inline constexpr float TIPS_HALF_HEIGHT = 36;
// Over stacks the band lies under the row instead, narrower, in the strip between it and the stacks: a stack of eight,
// the most of one rank, rises to 362, and the row's buttons begin at 414.
inline constexpr float STACKED_TIPS_Y = 385;
inline constexpr float STACKED_TIPS_HALF_HEIGHT = 22;

// The strip between the row and a hand in rows: the cover that cancels auto-play and the band that says that nothing
// beats the play before, side by side when both show, clear of the clock's swing in its last seconds and of the hand's
// top.
inline constexpr float UNDER_ACTIONS_Y = 230;

inline float actionsY(bool stacked) { return stacked ? STACKED_ACTIONS_Y : ACTIONS_Y; }
inline float tipsY(bool stacked) { return stacked ? STACKED_TIPS_Y : TIPS_Y; }
// The player's own play, over a hand in rows under the tips; over stacks in the row, which is hidden while it shows.
inline constexpr float OWN_PLAY_Y = 330;
// The side seats' pass marks beside their plays, or over a row over stacks, level with the top seat's.
inline constexpr float SIDE_PASS_Y = 490;
inline constexpr float STACKED_SIDE_PASS_Y = 530;
inline float ownPlayY(bool stacked) { return stacked ? STACKED_ACTIONS_Y : OWN_PLAY_Y; }
inline float sidePassY(bool stacked) { return stacked ? STACKED_SIDE_PASS_Y : SIDE_PASS_Y; }
// The side seats' middle, and where they rise to when the row over stacks, from the pass button to the play button,
// would reach them: below this width its ends come within a seat's width of the edges.
inline constexpr float SIDE_SEAT_Y = 494;
inline constexpr float RISEN_SIDE_SEAT_Y = 590;
inline constexpr float SIDE_SEAT_WIDTH = 184;
inline constexpr float SEATS_RISE_BELOW_WIDTH = 1182;
// The multipliers' panel then makes room for the left one beside the top seat, inward of it.
inline bool sideSeatsRisen(bool stacked) {
    return stacked && theDirector->visibleSize().width < SEATS_RISE_BELOW_WIDTH;
}
// The right seat cannot rise there: the quest pack keeps the right edge at that height. It steps down instead, under
// the row's end and beside the hand, which over stacks keeps well clear of the edges; the chat button under it then
// moves down under its plate.
inline constexpr ViewSeat RIGHT_SEAT{2};
inline constexpr float LOWERED_RIGHT_SEAT_Y = 260;
inline constexpr float LOWERED_CHAT_Y = 110;
inline bool rightSeatLowered(bool stacked) { return sideSeatsRisen(stacked); }
inline float sideSeatY(ViewSeat view, bool stacked) {
    if (!sideSeatsRisen(stacked)) return SIDE_SEAT_Y;
    return view == RIGHT_SEAT ? LOWERED_RIGHT_SEAT_Y : RISEN_SIDE_SEAT_Y;
}
// What a sort change moves to make room for the risen seats glides there, as the re-laid hand does, rather than jump;
// a new window shape places it at once.
inline constexpr double SORT_GLIDE_SECONDS = 0.25;
inline constexpr int SORT_GLIDE_TAG = 916;
inline void placeForSort(Node* node, Vec2 to, bool glide) {
    node->stopActionByTag(SORT_GLIDE_TAG);
    if (!glide || !node->isShown() || node->position() == to) return node->setPosition(to);
    node->runAction(act::moveTo(SORT_GLIDE_SECONDS, to).eased(Ease::SineOut).tagged(SORT_GLIDE_TAG));
}
inline float actionsRise(bool stacked) { return stacked ? STACKED_ACTIONS_RISE : ACTIONS_RISE; }
inline float tipsHalfHeight(bool stacked) { return stacked ? STACKED_TIPS_HALF_HEIGHT : TIPS_HALF_HEIGHT; }
inline float tipsTop(bool stacked) { return tipsY(stacked) + tipsHalfHeight(stacked); }
// The lowest line of the actions, over the hand; the player's own chat bubble hangs from just under it.
inline float actionsBottom(bool stacked) { return actionsY(stacked) - ACTIONS_HALF_HEIGHT; }
inline float actionsTop(bool stacked) { return actionsY(stacked) + ACTIONS_HALF_HEIGHT; }

inline Vec2 actions(bool stacked) { return {theDirector->center().x, actionsY(stacked)}; }
// Where the top seat's name plate begins and ends across the screen.
inline float topPlateLeft() { return theDirector->center().x - TOP_PLATE_HALF_WIDTH; }
inline float topPlateRight() { return theDirector->center().x + TOP_PLATE_HALF_WIDTH; }
inline float topCountRight() { return theDirector->center().x + TOP_COUNT_RIGHT; }
// How wide the middle column is at this window shape.
inline float middleWidth() { return theDirector->visibleSize().width - 2 * SIDE_MARGIN; }

// The screen box of what a node and its shown descendants draw.
Rect drawnBox(const Node* node);

// A panel of the header that gives way to the seats' chat bubbles where one opens over it, as they do where the side
// seats rise beside the top seat: it fades away while a bubble covers a part of it, and comes back once none does.
class GiveWay {
public:
    static constexpr double FADE_SECONDS = 0.15;

    explicit GiveWay(Node* panel = nullptr) : _panel(panel), _restOpacity(panel ? panel->opacity() : 255) {}
    // The box that the seat's bubble now covers on the screen; an empty one when it has gone.
    void cover(ViewSeat view, const Rect& box);

private:
    Node* _panel;
    int _restOpacity;
    PerView<Rect> _covers{};
    Rect _hiddenBox;  // where the panel stood when it gave way
    bool _away = false;
};

}  // namespace qx::game::zones
