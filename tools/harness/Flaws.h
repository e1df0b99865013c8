// What a player would call unfinished on the screen as it stands: what the gallery fails a picture for, and what a
// test may ask of a screen that it built. Each entry names the nodes that it is about.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qx {

// Of the screen above its topmost modal cover (and that cover's panel):
// - a text cut off by its box; a text or a control cut by the screen's edge, or by a picture at the edge drawn over it;
// - two texts, a text and a control, or two controls of different widgets whose boxes meet, unless one of them (or
//   what holds it) says in its layout that it lies over the other (over="plate_img");
// - two pictures whose ink meets, of different layers, or of separate widgets of one layer that cross;
// - a picture of one widget over a part of another's text, and a text's plate crossed by another widget's picture;
// - a modal panel through which what lies behind it shows, or that leaves the screen around it undimmed unless its
//   layout says dim="false";
// - a text or control of a modal panel across its paper's edge or too near it, unless it stands on the frame on
//   purpose (on-frame="true"), and a tip of the panel (callout="true") off its paper;
// - in Chinese text, a web page's too, a last line of one character, an ASCII "x" by a digit, and Latin letters that
//   are not a name, a unit or a word of the game's own;
// - a number from a digit atlas whose digits stand apart, or lie on one another;
// - a dialog over another of nearly its size, whose title band and close peek out around it, and a dialog that
//   nothing of it lets the player leave;
// - a control that answers a press in the disabled style's grey;
// - a band or a frame, less than half the screen high, that the screen's two sides both cut;
// - tiles that are not centred as a group in the view, grid or row that holds them.
// Everything is judged where it stands.
std::vector<std::string> findScreenFlaws();
// The screen as it plays, stepped a frame at a time by nextFrame: judged a frame on, where what changed its box
// between the two frames (a flight, a rising tip, a sliding banner) passes, and judged again once nothing changes its
// box from one frame to the next, or after `longest` seconds, where only what still moves passes. What plays in place
// (a fade, a glow, a pulse of frames) is judged both times.
std::vector<std::string> findScreenFlaws(const std::function<void()>& nextFrame, double longest = 3);

}  // namespace qx
