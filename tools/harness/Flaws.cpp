#include "harness/Flaws.h"

#include "base/Text.h"
#include "engine/ClassName.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WebPage.h"

#include <map>
#include <span>
#include <set>

namespace qx {

namespace {

// Pictures have soft margins that may hang over the edge or over their neighbours.
constexpr float OVERHANG = 14;
// Boxes that share less than this, across and up, only touch.
constexpr float TOUCHING = 2;
// A node fainter than this is not read.
constexpr int FAINT = 40;
// A group of tiles whose margins differ by less than this, or by this share of the view, is centred.
constexpr float OFF_CENTRE = 24;
constexpr float OFF_CENTRE_SHARE = 0.04f;
// A row that starts at a side of the screen no farther than this, as the lobby's corner buttons do, grows from there.
constexpr float EDGE_REACH = 64;
// The panel's own rounded corners and shadow are not its inside.
constexpr float PANEL_RIM = 18;
// Of the panel's inside, the share that may change with what lies behind it, and the change of a channel that counts.
constexpr double SEE_THROUGH_SHARE = 0.01;
constexpr int SEE_THROUGH_CHANGE = 3;
constexpr float CAPTURE_DENSITY = 0.5f;
// A picture that takes more of the screen than this is a backdrop that the others lie on.
constexpr float BACKDROP_SHARE = 0.2f;
// A panel's texts and controls stand at least this far inside its paper, unless they stand on its frame on purpose.
constexpr float PAPER_MARGIN = 6;
// Around a modal panel, past its frame's shadow, the screen behind is dimmed or covered: a point whose channels keep
// within this share of what they were, and a little more, shows it as it was, and at most this share of the points
// that had light enough to tell may do so.
constexpr float PANEL_SHADOW = 24;
constexpr double UNDIMMED_CHANGE = 0.2;
constexpr int UNDIMMED_SLACK = 8;
constexpr double UNDIMMED_SHARE = 0.5;
constexpr int TOO_DARK_TO_TELL = 48;
// Under dialogs opened over one another the screen keeps at least this share of its light, as under one dim: a dim
// over a dim turns it near black.
constexpr double LEAST_LIGHT_UNDER_DIALOGS = 0.2;

// Latin words that belong in Chinese text: units, marks, the cards' ranks, the game's own name and its currency (V币).
constexpr std::string_view LATIN_WORDS[] = {"VIP", "ID", "V", "Dravelune", "J", "Q", "K", "A", "M", "MB", "KB", "GB"};

// What a screen is meant to show as it stands, though a check below would call it unfinished: the widget, the widget
// that holds it, and why it stands so.
enum class Stated {
    TimesAsX,
    CalloutOffPaper,
    AsciiPunctuation,
    CodeInBrackets,
    OverSeat,
    OverResult,
    ReadsDownColumns,
    FromStart,
    Floats,
    HangsFromTop,
    RisesOverTable,
    ScrollsWithoutBar,
};
struct StatedPlacement {
    Stated what;
    std::string_view name;
    std::string_view within;
    std::string_view reason;
};
constexpr StatedPlacement STATED_PLACEMENTS[] = {
    {Stated::TimesAsX, "count", "box_reward_tip", "a liveness box's rewards are each counted as \"x\" and the number"},
    {Stated::TimesAsX, "txt_name", "panel_bg", "the daily pack names each reward, then \"x\" and its count"},
    {Stated::TimesAsX, "count", "showItemScrollView", "the limited offer counts each reward as \"x\" and the number"},
    {Stated::CalloutOffPaper, "box_reward_tip", "TaskLayer",
     "a liveness box's rewards stand 20 above the box, over the dialog's title, opening left from the fourth box"},
    {Stated::AsciiPunctuation, "win_rate_text", "TableChairInfoLayer", "a seated player's card reads \"胜率: 52.5%\""},
    {Stated::AsciiPunctuation, "charm_text", "TableChairInfoLayer", "a seated player's card reads \"魅力:\" and the charm"},
    {Stated::AsciiPunctuation, "record_text", "TableChairInfoLayer", "a seated player's card reads \"战绩: 3胜/2负/1平\""},
    {Stated::CodeInBrackets, "toast_text", "ToastLayer",
     "a toast writes the server's error code in grey as the message has it, as \"(80510)\""},
    {Stated::OverSeat, "win_atlas", "", "a seat's contribution pops up at the height of its face's frame and rises 50"},
    {Stated::OverSeat, "lose_atlas", "", "a seat's contribution pops up at the height of its face's frame and rises 50"},
    {Stated::OverSeat, "ani_layout", "", "a thrown prop ends at its target's seat, where its hit plays on the face"},
    {Stated::OverResult, "reward_node", "ResultNewLayer",
     "a won award ticket swells at the screen's centre over the result for 1.7 s, then flies to the player's face"},
    {Stated::ReadsDownColumns, "scrollview", "HallRoomLayer",
     "a game's rooms go two to a column, the first room of each pair above the second"},
    {Stated::FromStart, "scrollview", "HallRoomLayer",
     "beside the switcher a game's rooms line up from its right edge; only a list without it shrinks and is centred"},
    {Stated::ReadsDownColumns, "game_ScrollView", "HallMinorLayer",
     "a category's sub entries share a cell two by two, in list order, beside the main entries' cells"},
    {Stated::Floats, "bg_img", "MatchTimerLayer",
     "the match's floating countdown first stands at the left edge halfway up, over the scene, and is dragged away"},
    {Stated::HangsFromTop, "toast_bg", "ToastLayer",
     "a toast comes down 1.6 times its text's height from above the top edge and hangs from it, over what lies there"},
    {Stated::HangsFromTop, "toast_text", "ToastLayer",
     "a toast's words stand in its frame that hangs from the top edge, over what lies there"},
    {Stated::RisesOverTable, "tip_bg_img", "TipNode",
     "a notice rises 140 from the middle of the screen, over the table's layers, rests 1.5 s and fades"},
    {Stated::RisesOverTable, "img_gameadvancetip", "GameRoomLevelTipLayer",
     "a higher room's suggestion rises 140 from the middle of the screen, over the table's layers, and fades"},
    {Stated::RisesOverTable, "Img_tip", "GameResultTipNode",
     "a like's notice rises 100 from the middle of the screen, over the table's layers, and fades"},
    {Stated::ScrollsWithoutBar, "aristocrat_scrollview", "AristocratLayer",
     "a VIP page's privileges scroll with their bar hidden, the row past the view's edge telling that more follow"},
    {Stated::ScrollsWithoutBar, "reward_scrollview", "AristocratLayer",
     "a VIP page's discounted gifts scroll with their bar hidden, the gift past the view's edge telling that more follow"},
    {Stated::ScrollsWithoutBar, "scrollview", "NMSignInRuleLayer",
     "the month sign-in's rules scroll with their bar hidden, the line past the view's edge telling that more follow"},
};

// Texts that their screens write as they stand, with the ASCII punctuation that the check below would flag, and why.
// Some also write the players' names between straight quotes.
struct StatedText {
    std::u32string_view text;
    std::string_view reason;
    bool quotesNames = false;
};
constexpr StatedText STATED_TEXTS[] = {
    {U"抓到两张亮牌，位置保持不变", "the one holder of both bright cards is told so in these words", true},
    {U"抓到亮牌,已经是对家位置保持不变", "the bright cards' holders, already partners, are told so in these words",
     true},
    {U"抓到亮牌,即将成为对家", "the bright cards' holders, about to be partners, are told so in these words", true},
    {U"游戏正在进行中,不允许中途退出", "the table refuses to be left during a hand in these words"},
    {U"您确定退出房间么?", "the table asks in these words before it is left"},
    {U"您的手速不够快，再接再厉!没有抢到不会扣除您的金蛋!", "a lost shuffle race is told in these words"},
    {U"没有抢到不会消耗香炉哦~", "the grab-first tool says so under a held tool's count"},
    {U"没有抢到不会花费金蛋哦~", "the grab-first tool says so under its price"},
    {U"确认退出当前桌子?", "the lobby's text for leaving a table"},
    {U"您没有实名认证,请先实名认证！", "a room refuses a player without a real name in these words"},
    {U"无法登录房间，错误号: ", "a room's login failure names its code after these words"},
    {U"进入房间失败,请稍后重试！", "a game without an entry to start is told in these words"},
    {U"分享成功!", "a web page's share that succeeded is told in these words"},
};

bool isStated(Stated what, const Node* node) {
    for (const StatedPlacement& stated : STATED_PLACEMENTS) {
        if (stated.what != what || node->name() != stated.name) continue;
        if (stated.within.empty()) return true;
        // The holder by its name, or by its kind where code made it without one, as a result popup.
        for (const Node* holder = node->parent(); holder; holder = holder->parent())
            if (holder->name() == stated.within || className(holder) == stated.within) return true;
    }
    return false;
}

// Whether the node, or what holds it, stands as stated: a picture of an effect that the named widget plays.
bool isStatedWithin(Stated what, const Node* node) {
    for (const Node* at = node; at; at = at->parent())
        if (isStated(what, at)) return true;
    return false;
}

bool fillsScreen(const Node* node);
bool isName(const Node* node);

bool isPlayersWords(const Node* node) {
    return text::contains(node->name(), "motto") || text::contains(node->name(), "sign");
}

// Cut short with an ellipsis to fit its box: its last line ends in one that its words do not.
bool isShortened(const Node* node) {
    const auto lines = node->textLines();
    return !lines.empty() && lines.back().ends_with(U'…') && !node->displayedText().ends_with("…");
}

// A picture that answers a click, such as a tab that slides a list in, is pressed as a button is; a panel's
// backing, which only takes touches so that they stop there, is none. Texts may stand on such a picture, which is
// their plate, but no other control.
bool isPressablePicture(const Node* node) {
    const auto* image = dynamic_cast<const ImageView*>(node);
    return image && image->answersClicks() && !fillsScreen(node);
}

bool isControl(const Node* node) {
    return node->isTouchEnabled() && (dynamic_cast<const Button*>(node) || dynamic_cast<const CheckBox*>(node) ||
                                      dynamic_cast<const EditBox*>(node) || isPressablePicture(node));
}

bool isText(const Node* node) {
    return (dynamic_cast<const Text*>(node) || dynamic_cast<const RichText*>(node) ||
            dynamic_cast<const AtlasText*>(node)) &&
           !node->displayedText().empty();
}

bool isPicture(const Node* node) { return dynamic_cast<const ImageView*>(node) || dynamic_cast<const Sprite*>(node); }

// As drawn: an ancestor fades it only where it passes its opacity on, so a dialog's clear cover does not hide it.
int shownOpacity(const Node* node) {
    int opacity = node->opacity();
    for (const Node* at = node->parent(); at; at = at->parent())
        if (at->cascadesOpacity()) opacity = opacity * at->opacity() / 255;
    return opacity;
}

Rect screenBox() { return {{}, theDirector->visibleSize()}; }

// What of the box the clipping views around the node let show.
Rect unclipped(const Node* node, Rect box) {
    for (const Node* holder = node->parent(); holder; holder = holder->parent())
        if (holder->clipsChildren()) box = box.intersection(holder->worldBox());
    return box;
}

Rect worldOf(const Node* node, const Rect& local) {
    const Vec2 a = node->convertToWorldSpace(local.origin());
    const Vec2 b = node->convertToWorldSpace({local.right(), local.top()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool meets(const Rect& a, const Rect& b) {
    const Rect shared = a.intersection(b);
    return shared.width > TOUCHING && shared.height > TOUCHING;
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

std::string describe(const Node* node) {
    std::vector<std::string> names;
    for (const Node* at = node; at && names.size() < 2; at = at->parent())
        if (!at->name().empty()) names.insert(names.begin(), at->name());
    std::string words = names.empty() ? className(node) : text::join(names, "/");
    if (const std::string shown = node->displayedText(); !shown.empty())
        words += format(" \"{}\"", text::replaceAll(utf8::substr(shown, 0, 16), "\n", " "));
    return words;
}

// The texts and controls that a player sees, with their boxes on the screen, topmost first.
struct Item {
    const Node* node;
    Rect box;
    bool text;
};

bool fillsScreen(const Node* node) { return holds(node->worldBox(), screenBox().grown(-TOUCHING)); }

// The topmost node that takes every touch on the screen: a dialog's dimmed cover, or a page.
const Node* modalCover(const std::vector<Node*>& shown) {
    for (const Node* node : shown)
        if (node->parent() && node->isTouchEnabled() && node->swallowsTouches() && fillsScreen(node)) return node;
    return nullptr;
}

// That cover, or a picture that fills the screen above it, such as a page's background, if it is higher.
const Node* sightCover(const std::vector<Node*>& shown) {
    const Node* modal = modalCover(shown);
    for (const Node* node : shown) {
        if (node == modal) break;
        if (dynamic_cast<const ImageView*>(node) && shownOpacity(node) == 255 && fillsScreen(node)) return node;
    }
    return modal;
}

// The nodes whose box changed from the frame before the one judged: a flight, a rising tip, a sliding banner.
const std::set<const Node*>* theMoving = nullptr;

bool isMoving(const Node* node) { return theMoving && theMoving->contains(node); }

// Of those, the ones whose middle went somewhere, as a prop thrown at a face; the rest spin or swell in place, as a
// blast does.
const std::set<const Node*>* theTravelling = nullptr;

bool isTravelling(const Node* node) { return theTravelling && theTravelling->contains(node); }

// Where a node is judged: its box on the screen, and what of it the eye sees (a text's lines, a picture's ink).
struct Place {
    Rect world;
    Rect seen;
};

// The room that each node took while it was watched, from the first frame at which it stood where it ends: what a
// pulse, a swing or a shake reaches as it plays in place, which a single frame may not show.
const std::map<const Node*, Place>* theSwept = nullptr;

Rect sweptWorld(const Node* node, const Rect& box) {
    if (!theSwept) return box;
    const auto at = theSwept->find(node);
    return at == theSwept->end() ? box : uniteBoxes(box, at->second.world);
}

Rect sweptSeen(const Node* node, const Rect& box) {
    if (!theSwept) return box;
    const auto at = theSwept->find(node);
    return at == theSwept->end() ? box : uniteBoxes(box, at->second.seen);
}

// Above the cover, or the cover's own.
std::vector<Node*> inSight(const std::vector<Node*>& shown, const Node* cover) {
    if (!cover) return shown;
    const auto end = std::ranges::find(shown, cover);
    return {shown.begin(), end == shown.end() ? end : end + 1};
}

std::vector<Item> itemsOf(const std::vector<Node*>& nodes) {
    std::vector<Item> items;
    for (const Node* node : nodes) {
        const bool text = isText(node);
        if ((!text && !isControl(node)) || shownOpacity(node) < FAINT) continue;
        const Rect box = unclipped(node, text ? sweptSeen(node, worldOf(node, node->textBox()))
                                              : sweptWorld(node, node->worldBox()));
        if (box.width > TOUCHING && box.height > TOUCHING) items.push_back({node, box, text});
    }
    return items;
}

bool related(const Node* a, const Node* b) { return a->isWithin(b) || b->isWithin(a); }

bool inListWithin(const Node* node, const Node* holder) {
    for (const Node* at = node->parent(); at && at != holder; at = at->parent())
        if (dynamic_cast<const ScrollView*>(at)) return true;
    return false;
}

// Whether the layout says that the one, or what holds it, lies over the other or what holds that. `over` may
// name several widgets, separated by spaces. Naming a dialog or a page that takes the whole screen says that it lies
// over what that holds, the rows of its lists and its art, but not over its titles, bars and banners: a text of it
// that no list holds. A banner that drops over whatever scene runs names the scene, and lies over all of it; so do
// a floating view that stands where it is stated to, a toast that hangs from the top edge and a tip rising over the
// table.
bool liesOn(const Node* top, const Node* below) {
    if (isStatedWithin(Stated::Floats, top) || isStatedWithin(Stated::HangsFromTop, top) ||
        isStatedWithin(Stated::RisesOverTable, top))
        return true;
    for (const Node* at = top; at; at = at->parent())
        for (const std::string& named : text::split(liesOver(at), " "))
            if (!named.empty())
                for (const Node* under = below; under; under = under->parent())
                    if (under->name() == named &&
                        (under == below || !fillsScreen(under) || dynamic_cast<const Scene*>(under) ||
                         !isText(below) || inListWithin(below, under)))
                        return true;
    return false;
}

void findOverlaps(const std::vector<Item>& items, std::vector<std::string>& flaws) {
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const Item &top = items[i], &below = items[j];
            const bool onPlate =
                (top.text && isPressablePicture(below.node)) || (below.text && isPressablePicture(top.node));
            if (onPlate || related(top.node, below.node) || !meets(top.box, below.box) ||
                liesOn(top.node, below.node) || liesOn(below.node, top.node))
                continue;
            flaws.push_back(format("{} lies on {}", describe(top.node), describe(below.node)));
        }
}

// A control standing on a list's scroll bar, as a dialog's close button on its corner over a page's bar, hides the
// bar's end and reads as one with it. What the list holds is its own.
void findControlsOnScrollBars(const std::vector<Node*>& nodes, const std::vector<Item>& items,
                              std::vector<std::string>& flaws) {
    for (const Node* node : nodes) {
        const auto* view = dynamic_cast<const ScrollView*>(node);
        if (!view || !view->showsScrollBar()) continue;
        const Rect bar = unclipped(view, worldOf(view, view->scrollBarBox()));
        for (const Item& item : items)
            if (!item.text && !item.node->isWithin(view) && meets(item.box, bar))
                flaws.push_back(format("{} lies on the scroll bar of {}", describe(item.node), describe(view)));
    }
}

bool isBackdrop(const Rect& box) {
    return box.width * box.height >= BACKDROP_SHARE * screenBox().width * screenBox().height;
}

// A picture as the eye sees it: its ink, without soft shadows and clear margins, on the screen.
struct Figure {
    const Node* node;
    Rect ink;
};

Rect inkOf(const Node* node) {
    if (const auto* view = dynamic_cast<const ImageView*>(node)) return worldOf(node, view->inkBox());
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return worldOf(node, sprite->inkBox());
    return {};
}

std::vector<Figure> figuresOf(const std::vector<Node*>& nodes) {
    std::vector<Figure> figures;
    for (const Node* node : nodes) {
        // What moves, as a passing effect or a flight does, passes over what it likes.
        if (!isPicture(node) || shownOpacity(node) < FAINT || isMoving(node)) continue;
        const Rect ink = unclipped(node, sweptSeen(node, inkOf(node)));
        if (ink.width > TOUCHING && ink.height > TOUCHING && !isBackdrop(ink)) figures.push_back({node, ink});
    }
    return figures;
}

// A list's scroll bar that runs along a picture of its own rows, as a row's side post at the list's edge, lies on the
// post's rim and reads as a stray stroke of it. A row's plate that the bar crosses whole is what the bar lies on.
void findPicturesUnderScrollBars(const std::vector<Node*>& nodes, const std::vector<Figure>& figures,
                                 std::vector<std::string>& flaws) {
    for (const Node* node : nodes) {
        const auto* view = dynamic_cast<const ScrollView*>(node);
        if (!view || !view->showsScrollBar()) continue;
        const Rect bar = unclipped(view, worldOf(view, view->scrollBarBox()));
        const bool vertical = bar.height > bar.width;
        for (const Figure& figure : figures) {
            const Rect& ink = figure.ink;
            const bool whole = vertical ? ink.x <= bar.x && ink.right() >= bar.right()
                                        : ink.y <= bar.y && ink.top() >= bar.top();
            if (figure.node->isWithin(view) && !whole && meets(ink, bar))
                flaws.push_back(format("{} lies under the scroll bar of {}", describe(figure.node), describe(view)));
        }
    }
}

// The piece that a picture is part of: the outermost picture that holds it and is no backdrop, as a card holds its
// rank and suits, or a plate its icon.
const Node* pieceOf(const Node* node) {
    const Node* piece = node;
    for (const Node* at = node->parent(); at; at = at->parent())
        if (isPicture(at) && !isBackdrop(at->worldBox())) piece = at;
    return piece;
}

// The layer of the scene, or of the overlay over it, that draws the node.
const Node* layerOf(const Node* node) {
    while (node->parent() && node->parent()->parent()) node = node->parent();
    return node;
}

// The root of the layout file that placed the node, which code loaded, or none for what code alone draws. A file
// that a layout includes is placed by that layout, as a dialog places its rays and its title.
const Node* layoutOf(const Node* node) {
    const Node* file = nullptr;
    for (const Node* at = node; at; at = at->parent())
        if (const auto* layout = dynamic_cast<const Layout*>(at)) {
            file = layout;
            if (!layout->origin.element || layout->origin.element->tag != "include") break;
        }
    return file;
}

bool partOfControl(const Node* node) {
    for (const Node* at = node; at; at = at->parent())
        if (isControl(at)) return true;
    return false;
}

// The node that code made and fills with the sprites that it lays out, as a seat's view of its cards: the first node
// above the sprite that is no picture, when no layout file placed it. None for a picture of a file, and for sprites that
// code adds to a file's node, as digits on a plate, which that node places.
const Node* spriteHolder(const Node* node) {
    if (!dynamic_cast<const Sprite*>(node)) return nullptr;
    const Node* at = node->parent();
    while (at && isPicture(at)) at = at->parent();
    if (!at || !at->parent()) return nullptr;
    const auto* placed = dynamic_cast<const Placeable*>(at);
    return placed && placed->origin.element ? nullptr : at;
}

// Within one layer, the pictures of separate widgets whose ink crosses: each placed by a layout file of its own, such
// as the clock over the count of bombs in the tips' zone, or the shop keeper's bubble over the goods; or the sprites
// that code lays out in a holder of its own, such as a seat's played cards, and a picture outside that holder, such as
// another seat's pass mark. Pictures of one file are placed together by it, the sprites of one holder by its code,
// and so are the files or holders of one parent, as a hand fans its cards; a control may stand on art; and a picture
// that lies wholly on the other, as an icon on its plate, passes.
bool crossWithinLayer(const Figure& top, const Figure& below) {
    if (partOfControl(top.node) || partOfControl(below.node)) return false;
    const bool crosses = !holds(top.ink.grown(TOUCHING), below.ink) && !holds(below.ink.grown(TOUCHING), top.ink);
    const Node *topHolder = spriteHolder(top.node), *belowHolder = spriteHolder(below.node);
    if (topHolder || belowHolder) {
        if (topHolder == belowHolder || (topHolder && below.node->isWithin(topHolder)) ||
            (belowHolder && top.node->isWithin(belowHolder)) ||
            (topHolder && belowHolder && topHolder->parent() == belowHolder->parent()))
            return false;
        return crosses;
    }
    // Sprites that a file's node holds, as an effect's particles or a skeleton's bones, are placed with it.
    if (!dynamic_cast<const ImageView*>(top.node) || !dynamic_cast<const ImageView*>(below.node)) return false;
    const Node *topFile = layoutOf(top.node), *belowFile = layoutOf(below.node);
    if (!topFile || !belowFile || topFile == belowFile || topFile->parent() == belowFile->parent()) return false;
    return crosses;
}

// Two pictures whose ink meets: of different layers, bubbles, marks, counts, clocks and tips that lie on one another
// because two layers draw in one place; within a layer, separate widgets that cross.
void findFiguresMeeting(const std::vector<Figure>& figures, std::vector<std::string>& flaws) {
    std::set<std::pair<const Node*, const Node*>> told;
    for (std::size_t i = 0; i < figures.size(); ++i)
        for (std::size_t j = i + 1; j < figures.size(); ++j) {
            const Figure &top = figures[i], &below = figures[j];
            const Node *topPiece = pieceOf(top.node), *belowPiece = pieceOf(below.node);
            if (related(topPiece, belowPiece) || !meets(top.ink, below.ink) || liesOn(top.node, below.node) ||
                liesOn(below.node, top.node) || isStatedWithin(Stated::OverResult, top.node) ||
                isStatedWithin(Stated::OverResult, below.node))
                continue;
            if (layerOf(top.node) == layerOf(below.node) && !crossWithinLayer(top, below)) continue;
            if (!told.emplace(topPiece, belowPiece).second) continue;
            // The pieces of one holder, as a play's cards, are told once.
            std::string flaw = format("{} lies on {}", describe(topPiece), describe(belowPiece));
            if (std::ranges::find(flaws, flaw) == flaws.end()) flaws.push_back(std::move(flaw));
        }
}

// Whether the picture's ink box reaches over a part of the text worth reading: a share of a line's height, across
// more than a touch. A picture whose ink holds the whole text is the frame around it, or a panel that covers it.
bool reachesOverPartOf(const Rect& ink, const Item& text) {
    constexpr float LINE_SHARE = 0.25f;
    const Rect shared = ink.intersection(text.box);
    const float line = text.box.height / static_cast<float>(std::max<std::size_t>(1, text.node->textLines().size()));
    return shared.width > TOUCHING && shared.height >= LINE_SHARE * line && !holds(ink.grown(TOUCHING), text.box);
}

// The box's pixels in a capture of the screen, rows counted from the top.
struct Pixels {
    int left, right, top, bottom;
};

int colourGap(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

Pixels pixelsOf(const Rect& box, const Image& shown) {
    return {std::max(0, static_cast<int>(box.x * CAPTURE_DENSITY)),
            std::min(shown.width, static_cast<int>(std::ceil(box.right() * CAPTURE_DENSITY))),
            std::max(0, shown.height - static_cast<int>(std::ceil(box.top() * CAPTURE_DENSITY))),
            std::min(shown.height, shown.height - static_cast<int>(box.y * CAPTURE_DENSITY))};
}

// Of the pixels that the text paints, the share that the picture over it changes plainly, more than a tint does: the
// screen is painted as it is, without the picture, and without either. A pointer's box may reach over a text beside
// it while its ink does not.
double hiddenShare(const Node* picture, const Node* text, const Rect& box) {
    constexpr int INK_CHANGE = 64;
    Node* over = const_cast<Node*>(picture);
    Node* words = const_cast<Node*>(text);
    const Image shown = theDirector->capture(CAPTURE_DENSITY);
    over->setVisible(false);
    const Image bare = theDirector->capture(CAPTURE_DENSITY);
    words->setVisible(false);
    const Image neither = theDirector->capture(CAPTURE_DENSITY);
    words->setVisible(true);
    over->setVisible(true);
    const auto differ = [](Color a, Color b) { return colourGap(a, b) > INK_CHANGE; };
    const auto [left, right, top, bottom] = pixelsOf(box, shown);
    int ink = 0, hidden = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (differ(bare.at(x, y), neither.at(x, y))) {
                ++ink;
                hidden += differ(shown.at(x, y), bare.at(x, y));
            }
    return ink ? static_cast<double>(hidden) / ink : 0;
}

// A picture of one widget drawn over a part of the text of another, as a badge over the last digit of a name, unless
// the layout says that one lies on the other. A picture drawn under a text is its plate, and passes.
void findPicturesOverTexts(const std::vector<Node*>& nodes, const std::vector<Figure>& figures,
                           const std::vector<Item>& items, std::vector<std::string>& flaws) {
    constexpr double HIDDEN_SHARE = 0.05;
    std::map<const Node*, std::size_t> drawn;  // from the topmost
    for (std::size_t i = 0; i < nodes.size(); ++i) drawn.emplace(nodes[i], i);
    for (const Figure& figure : figures)
        for (const Item& item : items) {
            if (!item.text || isMoving(item.node) || drawn.at(figure.node) > drawn.at(item.node) ||
                related(figure.node, item.node) || !reachesOverPartOf(figure.ink, item) ||
                liesOn(figure.node, item.node) || liesOn(item.node, figure.node) ||
                isStatedWithin(Stated::OverResult, figure.node) ||
                hiddenShare(figure.node, item.node, item.box) < HIDDEN_SHARE)
                continue;
            flaws.push_back(format("{} lies on the text {}", describe(pieceOf(figure.node)), describe(item.node)));
        }
}

// A title's or a text's plate, a picture that a text of the screen lies on and that is sized to it (no more than three
// times as high as the tallest text it holds: a title's band, a label's plate, the paper of a page of rules), crossed
// by a picture of another widget drawn over it, as eggs that rise over the title of their gift or clouds over the
// paper of the rules. What the plate holds, what holds it, a picture wholly on it (an icon, a mark), a control
// standing on it and the pieces of one holder (a hand's cards) pass; a picture drawn under it is its background.
void findPlatesCrossed(const std::vector<Node*>& nodes, const std::vector<Figure>& figures,
                       const std::vector<Item>& items, std::vector<std::string>& flaws) {
    constexpr float PLATE_TO_TEXT = 3;
    std::map<const Node*, std::size_t> drawn;  // from the topmost
    for (std::size_t i = 0; i < nodes.size(); ++i) drawn.emplace(nodes[i], i);
    std::set<std::pair<const Node*, const Node*>> told;
    for (const Figure& plate : figures) {
        if (partOfControl(plate.node)) continue;
        auto text = items.end();
        for (auto item = items.begin(); item != items.end(); ++item)
            if (item->text && drawn.at(item->node) < drawn.at(plate.node) && !plate.node->isWithin(item->node) &&
                holds(plate.ink.grown(TOUCHING), item->box) &&
                (text == items.end() || item->box.height > text->box.height))
                text = item;
        if (text == items.end() || plate.ink.height > PLATE_TO_TEXT * text->box.height) continue;
        for (const Figure& over : figures) {
            if (drawn.at(over.node) > drawn.at(plate.node) || related(over.node, plate.node) ||
                pieceOf(over.node)->parent() == pieceOf(plate.node)->parent() || partOfControl(over.node) ||
                !meets(over.ink, plate.ink) || holds(plate.ink.grown(TOUCHING), over.ink) ||
                holds(over.ink.grown(TOUCHING), plate.ink) || liesOn(over.node, plate.node) ||
                !told.emplace(pieceOf(over.node), plate.node).second)
                continue;
            flaws.push_back(format("{} crosses {}, the plate of {}", describe(pieceOf(over.node)), describe(plate.node),
                                   describe(text->node)));
        }
    }
}

// How far the text stands past one rim of the picture, across or up: a share of its length that lies inside, and one
// that lies outside. None for a picture that the text crosses both ways, a strip under it such as a bar or a divider.
float shareAcross(float low, float high, float rimLow, float rimHigh) {
    if ((low < rimLow) == (high > rimHigh)) return 0;
    const float inside = std::min(high, rimHigh) - std::max(low, rimLow);
    return std::min(inside, high - low - inside) / (high - low);
}

// Of the text's box, the share on which the picture paints, the text itself hidden: near none where only the
// picture's box reaches it, as a wheel's sector or an icon's clear corner, and nearly all where the text lies on it.
double paintedShare(const Node* picture, const Node* text, const Rect& box) {
    constexpr int PAINT_CHANGE = 16;
    Node* under = const_cast<Node*>(picture);
    Node* words = const_cast<Node*>(text);
    words->setVisible(false);
    const Image shown = theDirector->capture(CAPTURE_DENSITY);
    under->setVisible(false);
    const Image bare = theDirector->capture(CAPTURE_DENSITY);
    under->setVisible(true);
    words->setVisible(true);
    const auto [left, right, top, bottom] = pixelsOf(box, shown);
    int all = 0, painted = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            ++all;
            painted += colourGap(shown.at(x, y), bare.at(x, y)) > PAINT_CHANGE;
        }
    return all ? static_cast<double>(painted) / all : 0;
}

// Turned, as a wheel's sectors are, so that its box is not its edges.
bool isTurned(const Node* node) {
    for (const Node* at = node; at; at = at->parent())
        if (at->rotation() != 0) return true;
    return false;
}

// A text that stands half on a picture drawn under it, its rim running through the words, as a count across its
// cell's lower edge. A text on a plate of its own that holds it (a badge on a tile's corner), a count on the cell that
// holds its icon, a control's picture, a picture that the layout says the text lies on, and what is turned pass.
void findTextsAcrossRims(const std::vector<Node*>& nodes, const std::vector<Figure>& figures,
                         const std::vector<Item>& items, std::vector<std::string>& flaws) {
    constexpr float SIDE_SHARE = 0.25f;
    std::map<const Node*, std::size_t> drawn;  // from the topmost
    for (std::size_t i = 0; i < nodes.size(); ++i) drawn.emplace(nodes[i], i);
    for (const Item& item : items) {
        if (!item.text || isMoving(item.node) || isTurned(item.node) || isStatedWithin(Stated::OverResult, item.node))
            continue;
        const Rect& words = item.box;
        // On a plate that holds it: one drawn over the picture that it crosses, or a cell that holds both, as a
        // count over the foot of its icon.
        const auto onItsPlate = [&](const Figure& crossed) {
            constexpr float CELL_TO_ICON = 4;
            const auto area = [](const Rect& box) { return box.width * box.height; };
            return std::ranges::any_of(figures, [&](const Figure& plate) {
                const std::size_t at = drawn.at(plate.node);
                if (at <= drawn.at(item.node) || !holds(plate.ink.grown(TOUCHING), words)) return false;
                return at < drawn.at(crossed.node) || (at > drawn.at(crossed.node) &&
                                                       holds(plate.ink.grown(TOUCHING), crossed.ink) &&
                                                       area(plate.ink) <= CELL_TO_ICON * area(crossed.ink));
            });
        };
        for (const Figure& plate : figures) {
            if (drawn.at(plate.node) < drawn.at(item.node) || !meets(plate.ink, words) ||
                partOfControl(plate.node) || isTurned(plate.node) || liesOn(item.node, plate.node) ||
                isStatedWithin(Stated::OverResult, plate.node))
                continue;
            const Rect& rim = plate.ink;
            const float up = shareAcross(words.y, words.top(), rim.y, rim.top());
            const float across = shareAcross(words.x, words.right(), rim.x, rim.right());
            if (std::max(up, across) < SIDE_SHARE || onItsPlate(plate)) continue;
            const double painted = paintedShare(plate.node, item.node, words);
            if (painted < SIDE_SHARE || painted > 1 - SIDE_SHARE) continue;
            flaws.push_back(format("the text {} stands across the rim of {}", describe(item.node),
                                   describe(pieceOf(plate.node))));
            break;
        }
    }
}

bool touchesEdge(const Rect& box, const Rect& screen) {
    return box.x <= screen.x + TOUCHING || box.right() >= screen.right() - TOUCHING || box.y <= screen.y + TOUCHING ||
           box.top() >= screen.top() - TOUCHING;
}

// The view that cuts part of the item off, as a list's edge cuts its last row; none for a view whose bar shows that
// it scrolls, or one that is moving.
const Node* cuttingView(const Node* node, const Rect& whole, bool listsOnly = false) {
    for (const Node* holder = node->parent(); holder; holder = holder->parent()) {
        if (!holder->clipsChildren()) continue;
        const auto* view = dynamic_cast<const ScrollView*>(holder);
        if (listsOnly && !view) continue;
        const Rect kept = whole.intersection(holder->worldBox());
        if (kept.width >= whole.width - TOUCHING && kept.height >= whole.height - TOUCHING) continue;
        if ((view && (view->showsScrollBar() || isStated(Stated::ScrollsWithoutBar, view))) || isMoving(node))
            return nullptr;
        return holder;
    }
    return nullptr;
}

const Node* cuttingView(const Item& item) {
    return cuttingView(item.node, item.text ? worldOf(item.node, item.node->textBox()) : item.node->worldBox());
}

// A row's picture, such as the card behind a friend's name, cut by the list that holds it, as the row's texts may not
// be; the pictures that a clipping node other than a list cuts on purpose, as a bar's filling, pass.
void findCutPictures(const std::vector<Figure>& figures, std::vector<std::string>& flaws) {
    std::set<const Node*> told;
    for (const Figure& figure : figures) {
        const Node* piece = pieceOf(figure.node);
        if (told.contains(piece)) continue;
        if (const Node* view = cuttingView(figure.node, inkOf(figure.node), true)) {
            told.insert(piece);
            flaws.push_back(format("{} is cut by the edge of {}", describe(piece), describe(view)));
        }
    }
}

void findCutEdges(const std::vector<Node*>& nodes, const std::vector<Item>& items, std::vector<std::string>& flaws) {
    const Rect screen = screenBox();
    for (const Item& item : items) {
        if (item.node->isTextCutOff()) flaws.push_back(format("{} is cut off by its box", describe(item.node)));
        // What a player writes, his name or his motto, may be cut short where it is long; our own texts are whole.
        if (isShortened(item.node) && !isName(item.node) && !isPlayersWords(item.node))
            flaws.push_back(format("{} is cut short to fit its box", describe(item.node)));
        if (const Node* view = cuttingView(item))
            flaws.push_back(format("{} is cut by the edge of {}", describe(item.node), describe(view)));
        // What hangs from the top edge may reach past it.
        Rect room = screen;
        if (isStatedWithin(Stated::HangsFromTop, item.node)) room.height += item.box.height;
        if (!holds(room.grown(item.text ? TOUCHING : OVERHANG), item.box)) {
            flaws.push_back(format("{} is cut by the screen's edge", describe(item.node)));
            continue;
        }
        // A curtain or a bar at the screen's edge, drawn over it.
        for (const Node* node : nodes) {
            if (node == item.node) break;
            if (!isPicture(node) || related(node, item.node) || shownOpacity(node) < FAINT || isMoving(node) ||
                liesOn(node, item.node))
                continue;
            const Rect cover = unclipped(node, sweptWorld(node, node->worldBox()));
            if (touchesEdge(cover, screen) && meets(cover, item.box) && !holds(cover, item.box)) {
                flaws.push_back(format("{} is cut by {}", describe(item.node), describe(node)));
                break;
            }
        }
    }
}

bool isChinese(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }
bool isLatin(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Punctuation and spaces, which do not make a line of their own worth reading.
bool isMark(char32_t c) { return !isChinese(c) && !isLatin(c) && !isDigit(c) && c < 0x1F000; }

bool isName(const Node* node) {
    for (const Node* at = node; at; at = at->parent())
        if (text::contains(at->name(), "name") || text::contains(at->name(), "nick")) return true;
    return false;
}

// An "x" that stands alone beside a digit, as in "x2" or "3 x 4".
bool writesTimes(const std::u32string& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] != U'x' || (i > 0 && isLatin(words[i - 1])) || (i + 1 < words.size() && isLatin(words[i + 1])))
            continue;
        const auto digitAt = [&](std::size_t at) { return at < words.size() && isDigit(words[at]); };
        if ((i > 0 && digitAt(i - 1)) || digitAt(i + 1) || (i > 1 && words[i - 1] == U' ' && digitAt(i - 2)) ||
            (words.size() > i + 2 && words[i + 1] == U' ' && digitAt(i + 2)))
            return true;
    }
    return false;
}

void findLatin(const Node* node, const std::u32string& words, std::vector<std::string>& flaws) {
    for (std::size_t i = 0; i < words.size();) {
        if (!isLatin(words[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < words.size() && isLatin(words[end])) ++end;
        const std::string word = utf8::encode(words.substr(i, end - i));
        const bool byDigit = (i > 0 && isDigit(words[i - 1])) || (end < words.size() && isDigit(words[end]));
        // A tag in brackets, as a log's "[error]", is machine text quoted as it stands.
        const bool tag = i > 0 && words[i - 1] == U'[' && end < words.size() && words[end] == U']';
        // So is an address, a mail box's or a site's, which is written as it is typed.
        std::size_t from = i, to = end;
        const auto inAddress = [](char32_t c) {
            return isLatin(c) || isDigit(c) || std::u32string_view(U"@._-/:").find(c) != std::u32string_view::npos;
        };
        while (from > 0 && inAddress(words[from - 1])) --from;
        while (to < words.size() && inAddress(words[to])) ++to;
        const std::u32string around = words.substr(from, to - from);
        const bool address = around.find(U'@') != around.npos || around.find(U"://") != around.npos;
        if (word == "x" && byDigit) {
            if (!isStated(Stated::TimesAsX, node)) flaws.push_back(format("{} writes \"x\" for \"×\"", describe(node)));
        } else if (std::ranges::find(LATIN_WORDS, word) == std::end(LATIN_WORDS) && !isName(node) && !tag && !address)
            flaws.push_back(format("{} has the Latin \"{}\" in Chinese text", describe(node), word));
        i = end;
    }
}

// A server's error code, an opening bracket, four digits or more and a closing one, stands as the server writes it.
void blankErrorCodes(std::u32string& words) {
    constexpr std::size_t SHORTEST_CODE = 4;
    for (std::size_t open = words.find(U'('); open != words.npos; open = words.find(U'(', open + 1)) {
        std::size_t close = open + 1;
        while (close < words.size() && isDigit(words[close])) ++close;
        if (close < words.size() && words[close] == U')' && close - open > SHORTEST_CODE)
            words.replace(open, close - open + 1, close - open + 1, U'0');
    }
}

// Chinese text takes full-width punctuation: an ASCII comma, question or exclamation mark, colon, semicolon, quote,
// tilde or bracket beside a Chinese character is flagged.
void findAsciiPunctuation(const Node* node, const std::u32string& said, std::vector<std::string>& flaws) {
    constexpr std::u32string_view ASCII_MARKS = U",!?:;\"~()";
    if (isStated(Stated::AsciiPunctuation, node)) return;
    std::u32string words = said;
    for (const StatedText& stated : STATED_TEXTS) {
        if (stated.quotesNames && words.find(stated.text) != words.npos) std::ranges::replace(words, U'"', U'。');
        for (std::size_t at = words.find(stated.text); at != words.npos; at = words.find(stated.text, at))
            words.replace(at, stated.text.size(), stated.text.size(), U'。');
    }
    if (isStated(Stated::CodeInBrackets, node)) blankErrorCodes(words);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (ASCII_MARKS.find(words[i]) == std::u32string_view::npos) continue;
        if ((i > 0 && isChinese(words[i - 1])) || (i + 1 < words.size() && isChinese(words[i + 1]))) {
            flaws.push_back(
                format("{} has the ASCII \"{}\" in Chinese text", describe(node), utf8::encode(words.substr(i, 1))));
            return;
        }
    }
}

std::ptrdiff_t readableCount(std::u32string_view words) {
    return std::ranges::count_if(words, [](char32_t c) { return !isMark(c); });
}

// The paragraphs of a text, each with the range of its wrapped lines: a paragraph takes the wrapped lines that
// together hold as many characters worth reading as it does.
struct Paragraph {
    std::u32string_view words;
    std::size_t first = 0, end = 0;
};
std::vector<Paragraph> paragraphsOf(std::u32string_view whole, const std::vector<std::u32string>& lines) {
    std::vector<Paragraph> paragraphs;
    std::size_t line = 0;
    for (std::size_t start = 0; start <= whole.size();) {
        const std::size_t end = std::min(whole.find(U'\n', start), whole.size());
        const std::u32string_view words = whole.substr(start, end - start);
        start = end + 1;
        const auto wanted = readableCount(words);
        if (wanted == 0) {
            if (line < lines.size() && readableCount(lines[line]) == 0) ++line;
            continue;
        }
        std::ptrdiff_t taken = 0;
        const std::size_t first = line;
        while (line < lines.size() && taken < wanted) taken += readableCount(lines[line++]);
        paragraphs.push_back({words, first, line});
    }
    return paragraphs;
}

// The end of a wrapped line and the start of the next, as "…往秋收冬|金".
std::string lineBreak(const std::vector<std::u32string>& lines, std::size_t before, std::size_t next) {
    const std::u32string& end = lines[before];
    return format("…{}|{}", utf8::encode(end.substr(end.size() - std::min<std::size_t>(end.size(), 4))),
                  utf8::encode(lines[before + 1].substr(0, next)));
}

// The last line of a paragraph that wrapped and keeps a single character there, in any paragraph of the text, with
// the end of the line before it.
std::optional<std::string> orphanedLine(const Node* node) {
    const auto lines = node->textLines();
    if (lines.size() < 2) return {};
    const std::u32string whole = utf8::decode(node->displayedText());
    for (const Paragraph& paragraph : paragraphsOf(whole, lines))
        if (paragraph.end - paragraph.first > 1 && readableCount(lines[paragraph.end - 1]) == 1)
            return lineBreak(lines, paragraph.end - 2, lines[paragraph.end - 1].size());
    return {};
}

// A list of short items, as "特权：标识、道具、专属头像框", whose wrapped lines break inside an item rather than after
// its separator, as "专属头像|框": the end of the line before the break and the start of the next.
std::optional<std::string> brokenListItem(const Node* node) {
    constexpr std::u32string_view SEPARATORS = U"、，：；。！？";
    constexpr std::ptrdiff_t LONGEST_ITEM = 6;
    constexpr std::ptrdiff_t FEWEST_COMMAS = 2;
    const auto lines = node->textLines();
    if (lines.size() < 2) return {};
    const auto isList = [&](std::u32string_view paragraph) {
        if (std::ranges::count(paragraph, U'、') < FEWEST_COMMAS) return false;
        for (std::size_t start = 0; start < paragraph.size();) {
            const std::size_t end = std::min(paragraph.find_first_of(SEPARATORS, start), paragraph.size());
            if (readableCount(paragraph.substr(start, end - start)) > LONGEST_ITEM) return false;
            start = end + 1;
        }
        return true;
    };
    const std::u32string whole = utf8::decode(node->displayedText());
    for (const Paragraph& paragraph : paragraphsOf(whole, lines)) {
        if (!isList(paragraph.words)) continue;
        for (std::size_t at = paragraph.first; at + 1 < paragraph.end; ++at)
            if (!lines[at].empty() && SEPARATORS.find(lines[at].back()) == SEPARATORS.npos)
                return lineBreak(lines, at, 2);
    }
    return {};
}

// The pages of the web views in sight, whose text is read whole, as laid out at the view's width, wherever the page
// has been scrolled to. Their words stand in the page's own flow, so they are read but not laid beside the other
// texts and controls of the screen.
std::vector<Item> pagesOf(const std::vector<Node*>& nodes) {
    std::vector<Item> pages;
    for (const Node* node : nodes)
        if (dynamic_cast<const WebPage*>(node) && shownOpacity(node) >= FAINT && !node->displayedText().empty())
            pages.push_back({node, node->worldBox(), true});
    return pages;
}

void findTypography(const std::vector<Item>& items, std::vector<std::string>& flaws) {
    for (const Item& item : items) {
        if (!item.text && !dynamic_cast<const Button*>(item.node)) continue;
        const std::u32string words = utf8::decode(item.node->displayedText());
        if (std::ranges::none_of(words, isChinese)) {
            const bool onlyX = std::ranges::all_of(words, [](char32_t c) { return !isLatin(c) || c == U'x'; });
            if (onlyX && writesTimes(words) && !isStated(Stated::TimesAsX, item.node))
                flaws.push_back(format("{} writes \"x\" for \"×\"", describe(item.node)));
            continue;
        }
        findLatin(item.node, words, flaws);
        if (!isName(item.node)) findAsciiPunctuation(item.node, words, flaws);
        if (const auto orphan = orphanedLine(item.node))
            flaws.push_back(format("{} leaves one character on its last line (\"{}\")", describe(item.node), *orphan));
        if (const auto broken = brokenListItem(item.node))
            flaws.push_back(
                format("{} breaks an item of its list across lines (\"{}\")", describe(item.node), *broken));
    }
}

// A number drawn from a digit atlas whose digits stand apart, as cells cut wider than their digits leave them, so
// that "−70" reads as two numbers: the air between two neighbours' ink, digits or a sign before them, is wider than a
// share of the widest digit. A one, which is narrow in every face, keeps the air of its cell, and so do marks such as
// "/" or ".". Nor may two neighbours' ink lie on one another, as a spacing tighter than the digits do.
void findSpreadDigits(const std::vector<Item>& items, std::vector<std::string>& flaws) {
    constexpr float GAP_SHARE = 0.35f;
    // A slanted face's boxes of ink overlap a little where its digits do not.
    constexpr float OVERLAP_SHARE = 0.25f;
    constexpr std::u32string_view SIGNS = U"+-−";
    for (const Item& item : items) {
        const auto* atlas = dynamic_cast<const AtlasText*>(item.node);
        if (!atlas) continue;
        std::vector<AtlasText::Glyph> glyphs = atlas->glyphs();
        std::erase_if(glyphs, [](const AtlasText::Glyph& glyph) { return glyph.ink.empty(); });
        // A digit's width is the atlas's zero's, where the number has none (as "11" has not).
        float widest = atlas->inkWidthOf(U'0').value_or(0);
        for (const auto& glyph : glyphs)
            if (isDigit(glyph.character)) widest = std::max(widest, glyph.ink.width);
        const auto counts = [&](const AtlasText::Glyph& glyph) {
            return (isDigit(glyph.character) && glyph.character != U'1') || SIGNS.find(glyph.character) != SIGNS.npos;
        };
        float widestGap = 0;
        for (std::size_t i = 1; i < glyphs.size(); ++i)
            if (counts(glyphs[i - 1]) && counts(glyphs[i]))
                widestGap = std::max(widestGap, glyphs[i].ink.x - glyphs[i - 1].ink.right());
        if (widest > 0 && widestGap > GAP_SHARE * widest)
            flaws.push_back(format("{} stands its digits apart ({:.0f}% of a digit between two)", describe(item.node),
                                   100 * widestGap / widest));
        // And none reaches into the next, so that "+400" keeps reading as itself and not as "+4C0".
        const auto numeral = [&](const AtlasText::Glyph& glyph) {
            return isDigit(glyph.character) || SIGNS.find(glyph.character) != SIGNS.npos;
        };
        float deepest = 0;
        for (std::size_t i = 1; i < glyphs.size(); ++i)
            if (numeral(glyphs[i - 1]) && numeral(glyphs[i]))
                deepest = std::max(deepest, glyphs[i - 1].ink.right() - glyphs[i].ink.x);
        if (widest > 0 && deepest > OVERLAP_SHARE * widest)
            flaws.push_back(format("{} lays its digits on one another ({:.0f}% of a digit)", describe(item.node),
                                   100 * deepest / widest));
    }
}

// A row whose tiles begin at the side of the screen that it keeps to, and grow from there as they come.
bool growsFromEdge(const Rect& group, float left, float right) {
    const Rect screen = screenBox();
    return (left <= TOUCHING && group.x - screen.x <= EDGE_REACH) ||
           (right <= TOUCHING && screen.right() - group.right() <= EDGE_REACH);
}

// A view, grid or row whose children are laid out across a width larger than they take.
void findLopsided(const std::vector<Node*>& nodes, std::vector<std::string>& flaws) {
    for (const Node* node : nodes) {
        const auto* view = dynamic_cast<const ScrollView*>(node);
        const auto* stack = dynamic_cast<const Stack*>(node);
        if (!view && !stack) continue;
        const auto& tiles = view ? view->items() : node->children();
        Rect group;
        float firstMiddle = 0, lastMiddle = 0;
        int count = 0;
        for (const Node* tile : tiles) {
            if (!tile->isVisible()) continue;
            const Rect box = tile->worldBox();
            firstMiddle = count ? std::min(firstMiddle, box.center().x) : box.center().x;
            lastMiddle = count ? std::max(lastMiddle, box.center().x) : box.center().x;
            group = count++ ? uniteBoxes(group, box) : box;
        }
        if (count < 2) continue;
        const Rect frame = node->worldBox();
        if (group.width >= frame.width - OFF_CENTRE) continue;
        if (growsFromEdge(group, group.x - frame.x, frame.right() - group.right())) continue;
        if (group.x - frame.x <= TOUCHING && isStated(Stated::FromStart, node)) continue;
        // Measured from the tiles' middles, so that columns of tiles of different widths, each in the middle of its
        // column, count as centred.
        const float left = firstMiddle - frame.x, right = frame.right() - lastMiddle;
        if (std::abs(left - right) > std::max(OFF_CENTRE, OFF_CENTRE_SHARE * frame.width))
            flaws.push_back(format("{} holds {} tiles off centre ({:.0f} to the left, {:.0f} to the right)",
                                   describe(node), count, left, right));
    }
}

// The tiles that a view, grid or row lines up, and their box on the screen: none for what holds fewer than two.
std::optional<Rect> tilesOf(const Node* node, int* count = nullptr) {
    const auto* view = dynamic_cast<const ScrollView*>(node);
    if (!view && !dynamic_cast<const Stack*>(node)) return std::nullopt;
    Rect group;
    int tiles = 0;
    for (const Node* tile : view ? view->items() : node->children())
        if (tile->isVisible()) group = tiles++ ? uniteBoxes(group, tile->worldBox()) : tile->worldBox();
    if (count) *count = tiles;
    if (tiles < 2) return std::nullopt;
    return view ? group.intersection(unclipped(view, view->worldBox())) : group;
}

// At 21:9 a panel that the screen's width stretches, as the sub-lobby's board, may hold a grid or a list sized for a
// narrower window: the tiles float in its middle with more of the panel empty than they fill. A panel is the
// smallest picture that holds the tiles and spans half the screen's width or more and a third of its height; the
// tiles are what it is for, as high as a third of it or more, not a bar or a column of tabs along its side. What
// fills it is what the eye sees of the tiles, their pictures, texts and controls without their cells' clear margins,
// and what stands on the panel beside them, as a switcher of groups by a page's rooms. A list that is one tile of a
// larger group is judged with that group; a list of one column of tiles counts as what the column holds.
bool withinGroup(const Node* node) {
    for (const Node* holder = node->parent(); holder; holder = holder->parent())
        if (tilesOf(holder)) return true;
    return false;
}

bool seenOnPanel(const Node* node) {
    return isPicture(node) || isText(node) || isControl(node) || dynamic_cast<const Button*>(node);
}

// What the eye sees of a tile: the tile where it is a picture, a text or a control, else what it holds. Lines of text
// alone, as a log's, are no tiles: `pieces` counts only pictures and controls.
void inkOfTile(const Node* node, std::optional<Rect>& ink, int& pieces) {
    if (!node->isVisible()) return;
    if (seenOnPanel(node)) {
        ink = ink ? uniteBoxes(*ink, node->worldBox()) : node->worldBox();
        if (!isText(node)) ++pieces;
        return;
    }
    for (const Node* child : node->children()) inkOfTile(child, ink, pieces);
}

std::optional<Rect> tileInkOf(const Node* node, int& count) {
    const auto* view = dynamic_cast<const ScrollView*>(node);
    if (!view && !dynamic_cast<const Stack*>(node)) return std::nullopt;
    std::optional<Rect> ink;
    int pieces = 0;
    count = 0;
    for (const Node* tile : view ? view->items() : node->children())
        if (tile->isVisible()) {
            ++count;
            inkOfTile(tile, ink, pieces);
        }
    if (!ink || pieces < 2) return std::nullopt;
    if (count < 2) count = pieces;
    return view ? ink->intersection(unclipped(view, view->worldBox())) : *ink;
}

void findSparseGrids(const std::vector<Node*>& shown, const std::vector<Node*>& nodes, std::vector<std::string>& flaws) {
    constexpr float WIDE_SCREEN = 2.3f;
    constexpr float WIDE_PANEL = 0.5f;
    constexpr float FILLED = 2.0f / 3;
    constexpr float MAIN_CONTENT = 1.0f / 3;
    const Rect screen = screenBox();
    if (screen.width < WIDE_SCREEN * screen.height) return;
    for (const Node* node : nodes) {
        int count = 0;
        const auto tiles = tileInkOf(node, count);
        if (!tiles || tiles->empty() || withinGroup(node)) continue;
        const Node* panel = nullptr;
        // The panel may lie under the page that holds the tiles, as the board under a sub-lobby's page.
        for (const Node* under : shown) {
            if (!isPicture(under) || under->isWithin(node) || shownOpacity(under) < FAINT || fillsScreen(under)) continue;
            const Rect box = under->worldBox();
            if (!holds(box.grown(TOUCHING), *tiles)) continue;
            if (!panel || box.width * box.height < panel->worldBox().width * panel->worldBox().height) panel = under;
        }
        if (!panel) continue;
        const Rect box = panel->worldBox();
        if (box.width < WIDE_PANEL * screen.width || box.height < MAIN_CONTENT * screen.height ||
            tiles->height < MAIN_CONTENT * box.height)
            continue;
        Rect filled = *tiles;
        for (const Node* beside : shown) {
            const Rect at = beside->worldBox();
            if (beside != panel && seenOnPanel(beside) && !beside->isWithin(node) && !holds(at, *tiles) &&
                holds(box.grown(TOUCHING), at) && at.y < tiles->top() && at.top() > tiles->y)
                filled = uniteBoxes(filled, at);
        }
        if (filled.width < FILLED * box.width)
            flaws.push_back(format("{} fills {:.0f}% of the width of {} with its {} tiles", describe(node),
                                   100 * filled.width / box.width, describe(panel), count));
    }
}

// The controls that a list's tiles offer, in the order that the tiles and what they hold come: a tile that is a control
// itself, or the first controls found inside it, short of a list of its own.
void controlsInOrder(const Node* node, std::vector<const Node*>& found) {
    for (const Node* child : node->children()) {
        if (!child->isVisible() || dynamic_cast<const ScrollView*>(child)) continue;
        if (isControl(child))
            found.push_back(child);
        else
            controlsInOrder(child, found);
    }
}

// A list whose tiles read, left to right and then line by line down, in another order than they come, as
// rooms laid two to a column read the first and the third above the second and the fourth.
void findTilesOutOfOrder(const std::vector<Node*>& nodes, std::vector<std::string>& flaws) {
    constexpr std::size_t FEWEST = 3;
    for (const Node* node : nodes) {
        const auto* view = dynamic_cast<const ScrollView*>(node);
        if (!view || isStated(Stated::ReadsDownColumns, node)) continue;
        std::vector<const Node*> tiles;
        for (const Node* tile : view->items()) {
            if (!tile->isVisible()) continue;
            if (isControl(tile))
                tiles.push_back(tile);
            else
                controlsInOrder(tile, tiles);
        }
        if (tiles.size() < FEWEST) continue;
        for (std::size_t i = 1; i < tiles.size(); ++i) {
            const Rect was = tiles[i - 1]->worldBox(), next = tiles[i]->worldBox();
            // Tiles of one kind are of one size; a tile's own buttons, as its details beside it, are read as a piece.
            if (std::abs(was.width - next.width) > TOUCHING || std::abs(was.height - next.height) > TOUCHING) continue;
            // On one line when each one's middle lies within the other's height.
            const bool oneLine = std::abs(next.center().y - was.center().y) < std::min(was.height, next.height) / 2;
            if (oneLine ? next.center().x > was.center().x : next.center().y < was.center().y) continue;
            flaws.push_back(format("{} reads {} before {}, which comes first", describe(node), describe(tiles[i]),
                                   describe(tiles[i - 1])));
            break;
        }
    }
}

const Node* largestPanel(const std::vector<Node*>& nodes, const Node* holder) {
    const float screenArea = screenBox().width * screenBox().height;
    const Node* panel = nullptr;
    float largest = 0;
    for (const Node* node : nodes) {
        if (!node->isWithin(holder) || !(isPicture(node) || dynamic_cast<const Panel*>(node))) continue;
        const Rect box = node->worldBox().intersection(screenBox());
        const float area = box.width * box.height;
        if (area < 0.9f * screenArea && area > largest) std::tie(panel, largest) = std::tie(node, area);
    }
    return panel;
}

// The largest of the cover's pictures and panels that is not the whole screen: the panel that it shows. A cover that
// is only a catcher of touches shows the panel that lies over it in its layer.
const Node* panelOf(const std::vector<Node*>& nodes, const Node* cover) {
    if (const Node* panel = largestPanel(nodes, cover)) return panel;
    return cover->parent() ? largestPanel(nodes, cover->parent()) : nullptr;
}

// Hides, at every level up to the screen, one side of the node, and shows it again when done: what is drawn before it
// (the screen behind it), or the node itself and what is drawn after it (the screen as it was before the node came).
class Hidden {
public:
    enum class Side { Behind, NodeAndAfter };

    Hidden(Node* node, Side side) {
        const bool behind = side == Side::Behind;
        if (!behind) hide(node);
        for (const Node* at = node; at->parent(); at = at->parent()) {
            const auto& siblings = at->parent()->children();
            const auto place = std::ranges::find(siblings, at) - siblings.begin();
            for (std::ptrdiff_t i = 0; i < std::ssize(siblings); ++i) {
                const int z = siblings[i]->zOrder();
                const bool before = z < at->zOrder() || (z == at->zOrder() && i < place);
                const bool after = z > at->zOrder() || (z == at->zOrder() && i > place);
                if (behind ? before : after) hide(siblings[i]);
            }
        }
        const bool overlaid = node->isWithin(theDirector->overlay());
        if (behind && overlaid) hide(theDirector->runningScene());
        if (!behind && !overlaid) hide(theDirector->overlay());
    }
    ~Hidden() {
        for (Node* node : _hidden) node->setVisible(true);
    }
    Hidden(const Hidden&) = delete;
    Hidden& operator=(const Hidden&) = delete;

private:
    void hide(Node* node) {
        if (!node || !node->isVisible()) return;
        node->setVisible(false);
        _hidden.push_back(node);
    }
    std::vector<Node*> _hidden;
};

double changedShare(const Image& before, const Image& after, const Rect& box) {
    const int left = std::max(0, static_cast<int>(box.x * CAPTURE_DENSITY));
    const int right = std::min(before.width, static_cast<int>(box.right() * CAPTURE_DENSITY));
    const int top = std::max(0, before.height - static_cast<int>(box.top() * CAPTURE_DENSITY));
    const int bottom = std::min(before.height, before.height - static_cast<int>(box.y * CAPTURE_DENSITY));
    int changed = 0, all = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x, ++all) {
            const Color a = before.at(x, y), b = after.at(x, y);
            changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > SEE_THROUGH_CHANGE;
        }
    return all ? static_cast<double>(changed) / all : 0;
}

void findSeeThrough(const std::vector<Node*>& nodes, Node* cover, std::vector<std::string>& flaws) {
    const Node* panel = cover ? panelOf(nodes, cover) : nullptr;
    if (!panel) return;
    const Rect inside = panel->worldBox().intersection(screenBox()).grown(-PANEL_RIM);
    if (inside.empty()) return;
    const Image before = theDirector->capture(CAPTURE_DENSITY);
    const Image after = [&] {
        Hidden hidden(cover, Hidden::Side::Behind);
        return theDirector->capture(CAPTURE_DENSITY);
    }();
    if (const double share = changedShare(before, after, inside); share > SEE_THROUGH_SHARE)
        flaws.push_back(format("{} lets {:.0f}% of what lies behind it show through", describe(panel), share * 100));
}

// The layer that shows the cover's panel: the cover, or what holds a cover that is only a catcher of touches.
const Node* modalLayer(const Node* panel, const Node* cover) {
    return panel->isWithin(cover) || !cover->parent() ? cover : cover->parent();
}

// A modal panel's paper: the opaque body on which its texts and controls stand, and its box on the screen.
struct Paper {
    const Node* panel = nullptr;
    Rect box;
};

// The paper that a panel's style or layout gives (paper="left top right bottom"), of the topmost panel of the layer
// that has one, as a page of rules that a dialog lays over its own paper. The shown nodes are asked, those out of sight
// too: a shade may give the whole screen as the paper of a layer that a picture of its own covers, as a preview does.
Paper paperIn(const std::vector<Node*>& shown, const Node* layer) {
    for (const Node* node : shown) {
        const auto insets = paperOf(node);
        if (!insets || !node->isWithin(layer) || shownOpacity(node) < FAINT) continue;
        const Size size = node->contentSize();
        return {node, worldOf(node, {insets->left, insets->bottom, size.width - insets->left - insets->right,
                                     size.height - insets->top - insets->bottom})};
    }
    return {};
}

bool withinCallout(const Node* node, const Node* panel) {
    for (const Node* at = node; at && at != panel; at = at->parent())
        if (isCallout(at)) return true;
    return false;
}

bool onFrame(const Node* node, const Node* panel) {
    for (const Node* at = node; at && at != panel; at = at->parent())
        if (standsOnFrame(at)) return true;
    return false;
}

// How far the box keeps inside the paper at its nearest side; below nothing where it crosses the edge.
float clearance(const Rect& paper, const Rect& box) {
    return std::min({box.x - paper.x, paper.right() - box.right(), box.y - paper.y, paper.top() - box.top()});
}

// A text or control of the panel across its paper's edge, or so near it that it seems to touch it, onto a frame that
// is not drawn to hold it; what stands on the frame on purpose says so (on-frame="true", as the close button on the
// corner). A tip that the panel opens is judged whole by the next rule.
void findOffPaper(const std::vector<Node*>& nodes, const std::vector<Item>& items, const Paper& paper,
                  const Node* layer, std::vector<std::string>& flaws) {
    const Rect inner = paper.box.grown(-PAPER_MARGIN);
    // What the panel covers is not on its paper.
    const auto panelAt = std::ranges::find(nodes, paper.panel);
    const std::set<const Node*> under(panelAt, nodes.end());
    for (const Item& item : items) {
        const Node* node = item.node;
        if (!node->isWithin(layer) || isMoving(node) || paper.panel->isWithin(node)) continue;
        if (under.contains(node) && !node->isWithin(paper.panel)) continue;
        // A button is judged by its ink, without the soft shadow around it.
        const Rect box = item.text || !isPicture(node) ? item.box : unclipped(node, sweptSeen(node, inkOf(node)));
        if (holds(inner, box) || !meets(paper.box.grown(PAPER_MARGIN), box)) continue;
        if (onFrame(node, paper.panel) || withinCallout(node, paper.panel)) continue;
        const float kept = clearance(paper.box, box);
        flaws.push_back(kept < 0 ? format("{} crosses the edge of {}'s paper", describe(node), describe(paper.panel))
                                 : format("{} stands {:.0f} from the edge of {}'s paper", describe(node), kept,
                                          describe(paper.panel)));
    }
}

// A tip or call-out that the panel opens from one of its controls lies wholly on its paper.
void findCalloutsOffPaper(const std::vector<Node*>& nodes, const Paper& paper, const Node* layer,
                          std::vector<std::string>& flaws) {
    for (const Node* node : nodes) {
        if (!isCallout(node) || !node->isWithin(layer) || shownOpacity(node) < FAINT || isMoving(node)) continue;
        if (isStated(Stated::CalloutOffPaper, node)) continue;
        const Rect ink = sweptSeen(node, inkOf(node));
        if (!ink.empty() && !holds(paper.box.grown(TOUCHING), ink))
            flaws.push_back(format("{} opens outside {}'s paper", describe(node), describe(paper.panel)));
    }
}

void findPaperFlaws(const std::vector<Node*>& shown, const std::vector<Node*>& nodes, const std::vector<Item>& items,
                    const Node* cover, std::vector<std::string>& flaws) {
    const Node* panel = cover ? panelOf(nodes, cover) : nullptr;
    if (!panel) return;
    const Node* layer = modalLayer(panel, cover);
    const Paper paper = paperIn(shown, layer);
    // A panel that says nowhere where its paper lies could not be judged; every modal panel says so.
    if (!paper.panel) return flaws.push_back(format("{} gives no paper", describe(panel)));
    findOffPaper(nodes, items, paper, layer, flaws);
    findCalloutsOffPaper(nodes, paper, layer, flaws);
}

bool keeps(const Color& shown, const Color& was) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= UNDIMMED_CHANGE * b + UNDIMMED_SLACK; };
    return near(shown.r, was.r) && near(shown.g, was.g) && near(shown.b, was.b);
}

// Of the points outside the box (and within the other, where one is given) that had light enough to tell, the share
// that shows as it was.
double undimmedShare(const Image& shown, const Image& before, const Rect& panel,
                     const std::optional<Rect>& within = std::nullopt) {
    int told = 0, kept = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const Vec2 point{(x + 0.5f) / CAPTURE_DENSITY, (shown.height - y - 0.5f) / CAPTURE_DENSITY};
            const Color was = before.at(x, y);
            if (panel.contains(point) || (within && !within->contains(point)) ||
                std::max({was.r, was.g, was.b}) < TOO_DARK_TO_TELL)
                continue;
            ++told;
            kept += keeps(shown.at(x, y), was);
        }
    return told ? static_cast<double>(kept) / told : 0;
}

// A modal panel dims the screen around it, unless its layout says that it leaves it as it is (dim="false"). A page
// that draws the whole screen itself hides it, and a bar along the screen's edge, as a replay's, leaves the screen to
// be watched.
// The dialog that a cover belongs to: its dim may be the colour of a layer that holds the cover, drawn before it.
Node* dialogOf(Node* cover) {
    Node* dialog = cover;
    for (Node* at = cover->parent(); at && at->parent(); at = at->parent())
        if (dynamic_cast<const LayerColor*>(at)) dialog = at;
    return dialog;
}

void findUndimmed(const std::vector<Node*>& nodes, Node* cover, std::vector<std::string>& flaws) {
    const Node* panel = cover ? panelOf(nodes, cover) : nullptr;
    if (!panel || leavesUndimmed(panel) || !cover->parent()) return;
    if (dynamic_cast<const LayerColor*>(cover) && shownOpacity(cover) == 255) return;
    if (touchesEdge(panel->worldBox(), screenBox())) return;
    const Image shown = theDirector->capture(CAPTURE_DENSITY);
    // Under every dim, since the dim of a dialog below, which gives way to this one's, would paint once it is hidden.
    const Image before = [&] {
        Hidden hidden(dialogOf(cover), Hidden::Side::NodeAndAfter);
        theDirector->setDimsShown(false);
        const Image under = theDirector->capture(CAPTURE_DENSITY);
        theDirector->setDimsShown(true);
        return under;
    }();
    if (const double share = undimmedShare(shown, before, panel->worldBox().grown(PANEL_SHADOW));
        share > UNDIMMED_SHARE)
        flaws.push_back(format("{} leaves {:.0f}% of the screen behind it undimmed", describe(panel), share * 100));
}

// The first of the dialogs under the topmost cover: the lowest cover above the page or the scene that they lie on.
Node* firstDialogUnder(const std::vector<Node*>& shown, const Node* cover) {
    Node* first = nullptr;
    for (auto at = std::ranges::find(shown, cover); at != shown.end(); ++at) {
        Node* node = *at;
        if (node == cover) continue;
        if (shownOpacity(node) == 255 && fillsScreen(node) &&
            (node->paintsOver() || dynamic_cast<const ImageView*>(node)))
            break;
        if (node->parent() && node->isTouchEnabled() && node->swallowsTouches() && fillsScreen(node)) first = node;
    }
    return first;
}

// Of the points around the panel that had light enough to tell, the middle one's share of the light it had.
double keptLight(const Image& shown, const Image& before, const Rect& panel) {
    std::vector<double> kept;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const Vec2 point{(x + 0.5f) / CAPTURE_DENSITY, (shown.height - y - 0.5f) / CAPTURE_DENSITY};
            const Color was = before.at(x, y), now = shown.at(x, y);
            const int light = std::max({was.r, was.g, was.b});
            if (panel.contains(point) || light < TOO_DARK_TO_TELL) continue;
            kept.push_back(static_cast<double>(std::max({now.r, now.g, now.b})) / light);
        }
    if (kept.empty()) return 1;
    const auto middle = kept.begin() + static_cast<std::ptrdiff_t>(kept.size() / 2);
    std::ranges::nth_element(kept, middle);
    return *middle;
}

// Dialogs opened over one another, each dimming all below it, turn the screen near black: one dim lies over them all.
void findDimsOverDims(const std::vector<Node*>& shown, const std::vector<Node*>& nodes, Node* cover,
                      std::vector<std::string>& flaws) {
    const Node* panel = cover ? panelOf(nodes, cover) : nullptr;
    Node* first = panel ? firstDialogUnder(shown, cover) : nullptr;
    if (!first) return;
    const Image now = theDirector->capture(CAPTURE_DENSITY);
    const Image before = [&] {
        Hidden hidden(dialogOf(first), Hidden::Side::NodeAndAfter);
        return theDirector->capture(CAPTURE_DENSITY);
    }();
    if (const double kept = keptLight(now, before, panel->worldBox().grown(PANEL_SHADOW));
        kept < LEAST_LIGHT_UNDER_DIALOGS)
        flaws.push_back(format("the screen under {} and the dialogs below it keeps {:.0f}% of its light: a dim lies "
                               "over a dim",
                               describe(panel), kept * 100));
}

// The dialogs on the screen, topmost first: the panels that say where their paper lies and leave the screen around
// them, whatever covers them.
std::vector<const Node*> dialogsOf(const std::vector<Node*>& shown) {
    std::vector<const Node*> dialogs;
    for (const Node* node : shown)
        if (node->parent() && paperOf(node) && shownOpacity(node) >= FAINT && !isCallout(node) && !fillsScreen(node) &&
            !node->worldBox().intersection(screenBox()).empty())
            dialogs.push_back(node);
    return dialogs;
}

// Whether an opaque picture that fills the screen is drawn between the two, as a celebration's night sky is over the
// dialog that paid it: nothing of the one below then shows.
bool screenedBetween(const std::vector<Node*>& shown, const Node* top, const Node* below) {
    const auto from = std::find(shown.begin(), shown.end(), top);
    return std::any_of(from, std::find(from, shown.end(), below), [](const Node* node) {
        return dynamic_cast<const ImageView*>(node) && shownOpacity(node) == 255 && fillsScreen(node);
    });
}

// The part of the tree that holds the dialog above and not the one below: hidden, it takes with it whatever dims the
// one below for it.
Node* branchOver(const Node* top, const Node* below) {
    Node* branch = const_cast<Node*>(top);
    while (branch->parent() && !below->isWithin(branch->parent())) branch = branch->parent();
    return branch;
}

// A dialog that opens over another dims it, as it dims the lobby: the one below, left bright around it, reads as a
// second dialog at the same level, its buttons as live as the new one's.
void findUndimmedBelow(const Node* top, const Node* below, std::vector<std::string>& flaws) {
    const Image shown = theDirector->capture(CAPTURE_DENSITY);
    const Image before = [&] {
        Hidden hidden(branchOver(top, below), Hidden::Side::NodeAndAfter);
        return theDirector->capture(CAPTURE_DENSITY);
    }();
    if (const double share = undimmedShare(shown, before, top->worldBox().grown(PANEL_SHADOW), below->worldBox());
        share > UNDIMMED_SHARE)
        flaws.push_back(format("{} lies over {} and leaves {:.0f}% of it undimmed", describe(top), describe(below),
                               share * 100));
}

// The close button on the frame of the dialog below that the one above leaves in sight.
const Node* closeLeftShowing(const std::vector<Node*>& shown, const Node* below, const Rect& above) {
    for (const Node* node : shown)
        if (node->isWithin(below) && isControl(node) && onFrame(node, below) && shownOpacity(node) >= FAINT &&
            !holds(above.grown(TOUCHING), inkOf(node)))
            return node;
    return nullptr;
}

// A dialog laid over another of nearly its size, as a page of rules over the dialog that opened it: the frame, the
// title band and the close button of the one below peek out around the one above, and read as a second of each. A panel
// that lies on the other's paper is a well of it; one that hides the other whole leaves nothing to read twice. A
// smaller one dims the one below; one nearly as wide, though lower, leaves the title band and the close of the one
// below standing over its own, as a question over the box that asked it, unless that close gives way meanwhile.
void findStackedDialogs(const std::vector<Node*>& shown, std::vector<std::string>& flaws) {
    constexpr float NEARLY = 0.7f;
    constexpr float TITLE_BAND = 60;
    const std::vector<const Node*> dialogs = dialogsOf(shown);
    if (dialogs.size() < 2) return;
    const Node* top = dialogs.front();
    const Rect above = top->worldBox();
    for (const Node* below : std::span(dialogs).subspan(1)) {
        const Rect under = below->worldBox();
        const auto insets = paperOf(below);
        // Only a frame with a title band over its paper shows a second title and a second close.
        if (insets->top < TITLE_BAND) continue;
        const Rect paper = worldOf(below, {insets->left, insets->bottom,
                                           below->contentSize().width - insets->left - insets->right,
                                           below->contentSize().height - insets->top - insets->bottom});
        if (!meets(above, under) || holds(above.grown(TOUCHING), under) || screenedBetween(shown, top, below))
            continue;
        // A dialog of its own that opens on the other's paper is no well of it.
        const bool well = holds(paper.grown(TOUCHING), above);
        const auto share = [](float a, float b) { return std::min(a, b) / std::max(a, b); };
        const float across = share(above.width, under.width), up = share(above.height, under.height);
        const Node* close =
            across >= NEARLY && (!well || !top->isWithin(below)) ? closeLeftShowing(shown, below, above) : nullptr;
        if (!well && across >= NEARLY && up >= NEARLY)
            flaws.push_back(format("{} lies over {}, a dialog of nearly its size ({:.0f}% across, {:.0f}% up)",
                                   describe(top), describe(below), 100 * across, 100 * up));
        else if (close)
            flaws.push_back(format("{} lies over {}, a dialog nearly as wide ({:.0f}% across), whose title and {} "
                                   "show above it",
                                   describe(top), describe(below), 100 * across, describe(close)));
        else if (!well)
            findUndimmedBelow(top, below, flaws);
    }
}

bool isEnabledControl(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    return isControl(node) && (!widget || widget->isEnabled());
}

// A dialog that a player can leave only by waiting or by guessing: nothing of it answers a press, no button, no
// close. A stage that fills the screen is left by a tap anywhere, as a celebration is.
void findWithoutWayOut(const std::vector<Node*>& nodes, const Node* cover, std::vector<std::string>& flaws) {
    const Node* panel = cover ? panelOf(nodes, cover) : nullptr;
    if (!panel || !cover->parent() || fillsScreen(panel)) return;
    const Node* layer = modalLayer(panel, cover);
    const auto stage = [&](const Node* node) { return node != cover && isPicture(node) && fillsScreen(node); };
    const auto wayOut = [&](const Node* node) { return isEnabledControl(node) || stage(node); };
    if (std::ranges::none_of(nodes, [&](const Node* node) { return node->isWithin(layer) && wayOut(node); }))
        flaws.push_back(format("{} offers no way out", describe(panel)));
}

// A band or a frame drawn wider than the window, as a celebration's band in a 4:3 one: the window's sides cut both its
// ends off. A picture as tall as half the screen or more is scenery, which the sides may cut, and so are the rays that
// turn behind a celebration.
void findCutAcross(const std::vector<Node*>& nodes, std::vector<std::string>& flaws) {
    const Rect screen = screenBox();
    for (const Node* node : nodes) {
        if (!isPicture(node) || shownOpacity(node) < FAINT || isMoving(node) || node->rotation() != 0) continue;
        const Rect ink = unclipped(node, sweptSeen(node, inkOf(node)));
        if (ink.height <= TOUCHING || ink.height >= screen.height / 2) continue;
        if (ink.x < screen.x - OVERHANG && ink.right() > screen.right() + OVERHANG)
            flaws.push_back(format("{} is cut by both sides of the screen", describe(node)));
    }
}

// A picture that the window's edge cuts, as a ribbon on a face's corner at the left edge of a narrow window: the eye
// sees a piece of art with a part gone. Scenery that reaches half across or up the screen, a bar or a band that runs
// along an edge from one side to the other, a strip that hangs from an edge along its length, as a banner that drops
// from the top, the rays that turn behind a celebration and what is still on its way in or out are drawn past the edge
// on purpose; a band cut by both sides is told by the check before.
void findArtCutByAnEdge(const std::vector<Node*>& nodes, std::vector<std::string>& flaws) {
    const Rect screen = screenBox();
    for (const Node* node : nodes) {
        if (!isPicture(node) || shownOpacity(node) < FAINT || isTravelling(node) || node->rotation() != 0) continue;
        const Rect ink = unclipped(node, sweptSeen(node, inkOf(node)));
        if (ink.width <= TOUCHING || ink.height <= TOUCHING || ink.width >= screen.width / 2 ||
            ink.height >= screen.height / 2)
            continue;
        // The ink, without the soft margins, is cut where it passes the edge at all.
        const bool left = ink.x < screen.x - TOUCHING, right = ink.right() > screen.right() + TOUCHING;
        const bool bottom = ink.y < screen.y - TOUCHING, top = ink.top() > screen.top() + TOUCHING;
        constexpr float STRIP = 3;
        const bool hangs = (bottom != top && ink.width >= STRIP * ink.height) ||
                           (left != right && ink.height >= STRIP * ink.width);
        if (top && !bottom && left == right && isStatedWithin(Stated::HangsFromTop, node)) continue;
        if ((left != right || bottom != top) && !hangs)
            flaws.push_back(format("{} is cut by the {} edge of the screen", describe(pieceOf(node)),
                                   left != right ? (left ? "left" : "right") : (bottom ? "bottom" : "top")));
    }
}

// A seat at the table: what holds its face, as each player_N_layout does, the face's ink and the name's plate, or the
// name itself where no plate holds it.
struct Seat {
    const Node* holder;
    Rect face;
    Rect name;
};

std::vector<Seat> seatsOf(const std::vector<Node*>& nodes) {
    std::vector<Seat> seats;
    for (const Node* node : nodes) {
        const Node* holder = node->parent();
        if (node->name() != "face_img" || !isPicture(node) || !holder || !holder->name().starts_with("player_") ||
            shownOpacity(node) < FAINT)
            continue;
        Rect name;
        for (const Node* other : nodes)
            if (other->name() == "name_text" && other->isWithin(holder) && isText(other)) {
                const Node* plate = other->parent();
                name = plate != holder && isPicture(plate) ? inkOf(plate) : worldOf(other, other->textBox());
            }
        seats.push_back({holder, unclipped(node, inkOf(node)), name});
    }
    return seats;
}

bool coversPart(const Rect& over, const Rect& part) {
    const Rect shared = over.intersection(part);
    return !part.empty() && shared.width > OVERHANG / 2 && shared.height > OVERHANG / 2;
}

// A number or an effect of another widget drawn over a seat's face or its name, or bursting behind them, as a bomb's
// blast around the top seat's plate or a seat's score across its face: the player can no longer tell who sits there.
// The seat's own marks lie on it as its layout places them, and its own words on its plate; a picture still in flight
// passes, though a number that rises across a face does not.
void findOverSeats(const std::vector<Node*>& nodes, const std::vector<Item>& items, std::vector<std::string>& flaws) {
    // Scenery, as the felt and its rail, takes half the screen or more; a blast in the middle of the table, less.
    constexpr float SCENERY_SHARE = 0.5f;
    const Rect screen = screenBox();
    std::vector<Figure> figures;
    for (const Node* node : nodes) {
        if (!isPicture(node) || shownOpacity(node) < FAINT || isTravelling(node)) continue;
        const Rect ink = unclipped(node, sweptSeen(node, inkOf(node)));
        if (ink.width * ink.height < SCENERY_SHARE * screen.width * screen.height) figures.push_back({node, ink});
    }
    for (const Seat& seat : seatsOf(nodes)) {
        const auto judge = [&](const Node* node, const Rect& box, bool own) {
            if (seat.holder->isWithin(node) || isStatedWithin(Stated::OverSeat, node)) return;
            // The seat's own words stand on its name's plate; none of them on its face.
            const bool onPlate = own && holds(seat.name.grown(TOUCHING), box);
            for (const auto& [part, what] : {std::pair{seat.face, "face"}, std::pair{seat.name, "name"}})
                if (coversPart(box, part) && !onPlate) {
                    flaws.push_back(format("{} lies over the {} of {}", describe(pieceOf(node)), what,
                                           describe(seat.holder)));
                    return;
                }
        };
        for (const Figure& figure : figures)
            if (!figure.node->isWithin(seat.holder)) judge(figure.node, figure.ink, false);
        for (const Item& item : items)
            if (item.text) judge(item.node, item.box, item.node->isWithin(seat.holder));
    }
}

// The disabled style's grey, between its gradient's two ends (#C9CED8 and #9299A8) with a little room: no colour to
// speak of, a touch of blue, and neither dark nor white.
bool isDisabledGrey(const Color& c) {
    constexpr int COLOURLESS = 26, DARKEST = 0x84, LIGHTEST = 0xDE;
    const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    return high - low <= COLOURLESS && c.b >= c.r && high >= DARKEST && high <= LIGHTEST;
}

// Of the points of the box, or of those that differ from the picture without it, the share in the disabled grey.
double greyShare(const Image& shown, const Rect& box, const Image* without) {
    constexpr double LEAST_OWN = 0.25;
    int grey = 0, own = 0, all = 0;
    for (int y = std::max(0, shown.height - static_cast<int>(box.top() * CAPTURE_DENSITY));
         y < std::min(shown.height, shown.height - static_cast<int>(box.y * CAPTURE_DENSITY)); ++y)
        for (int x = std::max(0, static_cast<int>(box.x * CAPTURE_DENSITY));
             x < std::min(shown.width, static_cast<int>(box.right() * CAPTURE_DENSITY)); ++x, ++all) {
            const Color a = shown.at(x, y);
            if (without) {
                const Color b = without->at(x, y);
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= SEE_THROUGH_CHANGE)
                    continue;
            }
            ++own;
            grey += isDisabledGrey(a);
        }
    if (!all || own < LEAST_OWN * all) return 0;
    return static_cast<double>(grey) / own;
}

// A control that answers a press but wears the disabled style's grey, as a replay's button drawn as if it could not be
// pressed: a player takes it for one that cannot be.
void findLiveGreyControls(const std::vector<Item>& items, std::vector<std::string>& flaws) {
    constexpr double GREY_SHARE = 0.5;
    std::optional<Image> screen;
    for (const Item& item : items) {
        const auto* button = dynamic_cast<const Button*>(item.node);
        if (!button || !isEnabledControl(button) || isMoving(button) || shownOpacity(button) < FAINT) continue;
        const Rect ink = unclipped(button, inkOf(button)).intersection(screenBox());
        if (ink.empty()) continue;
        if (!screen) screen = theDirector->capture(CAPTURE_DENSITY);
        if (greyShare(*screen, ink, nullptr) < GREY_SHARE) continue;
        // Judged again by the points that it paints itself, which change when it is hidden: a drop-down's disabled
        // options over it are not its own.
        const Image without = [&] {
            auto* shown = const_cast<Button*>(button);
            shown->setVisible(false);
            Image picture = theDirector->capture(CAPTURE_DENSITY);
            shown->setVisible(true);
            return picture;
        }();
        if (greyShare(*screen, ink, &without) >= GREY_SHARE)
            flaws.push_back(format("{} answers a press but wears the disabled grey", describe(button)));
    }
}

// The mean colour of the points of a box of the picture, those off the picture left out; none when no point is on it.
std::optional<Color> meanColour(const Image& shown, const Rect& box, float density) {
    long r = 0, g = 0, b = 0, count = 0;
    const int left = std::max(0, static_cast<int>(box.x * density));
    const int right = std::min(shown.width, static_cast<int>(std::ceil(box.right() * density)));
    const int top = std::max(0, shown.height - static_cast<int>(std::ceil(box.top() * density)));
    const int bottom = std::min(shown.height, shown.height - static_cast<int>(box.y * density));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x, ++count) {
            const Color c = shown.at(x, y);
            r += c.r;
            g += c.g;
            b += c.b;
        }
    if (!count) return std::nullopt;
    return Color{static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
                 static_cast<std::uint8_t>(b / count), 255};
}

// Of the points along a picture's edge, the share at which its rim stands out from what lies around it: a frame, a
// shadow or a body of another colour. A rounded corner is left out.
double edgeContrast(const Image& shown, const Rect& ink, float density) {
    constexpr float CORNER = 18, STEP = 4, RIM = 4, GAP = 3, AROUND = 6;
    constexpr int STANDS_OUT = 40;
    int seen = 0, standing = 0;
    const auto sample = [&](const Rect& inside, const Rect& outside) {
        const auto rim = meanColour(shown, inside, density), around = meanColour(shown, outside, density);
        if (!rim || !around) return;
        ++seen;
        standing += std::max({std::abs(rim->r - around->r), std::abs(rim->g - around->g),
                              std::abs(rim->b - around->b)}) >= STANDS_OUT;
    };
    for (float x = ink.x + CORNER; x + STEP <= ink.right() - CORNER; x += STEP) {
        sample({x, ink.top() - RIM, STEP, RIM}, {x, ink.top() + GAP, STEP, AROUND});
        sample({x, ink.y, STEP, RIM}, {x, ink.y - GAP - AROUND, STEP, AROUND});
    }
    for (float y = ink.y + CORNER; y + STEP <= ink.top() - CORNER; y += STEP) {
        sample({ink.x, y, RIM, STEP}, {ink.x - GAP - AROUND, y, AROUND, STEP});
        sample({ink.right() - RIM, y, RIM, STEP}, {ink.right() + GAP, y, AROUND, STEP});
    }
    return seen ? static_cast<double>(standing) / seen : 1;
}

// A drop-down or a list of choices laid over other fields, as an amount's choices over the boxes for an ID and a
// phone: a picture that holds two controls or more and is drawn over a field or a control of another widget. Unless
// its rim stands out from what lies around it along most of its edge, its choices read as more of the fields.
void findUnframedDropDowns(const std::vector<Node*>& nodes, const std::vector<Item>& items,
                           std::vector<std::string>& flaws) {
    constexpr float DENSITY = 1;
    constexpr double FRAMED_SHARE = 0.6;
    std::map<const Node*, std::size_t> drawn;  // from the topmost
    for (std::size_t i = 0; i < nodes.size(); ++i) drawn.emplace(nodes[i], i);
    std::optional<Image> screen;
    for (const Node* list : nodes) {
        if (!dynamic_cast<const ImageView*>(list) || shownOpacity(list) < FAINT || isMoving(list) || fillsScreen(list))
            continue;
        const Rect ink = unclipped(list, inkOf(list));
        if (ink.empty() || isBackdrop(ink)) continue;
        const auto choices = std::ranges::count_if(
            items, [&](const Item& item) { return !item.text && item.node->isWithin(list) && item.node != list; });
        const bool overFields = std::ranges::any_of(items, [&](const Item& item) {
            return !item.text && !related(item.node, list) && drawn.at(item.node) > drawn.at(list) &&
                   meets(item.box, ink);
        });
        if (choices < 2 || !overFields) continue;
        if (!screen) screen = theDirector->capture(DENSITY);
        if (edgeContrast(*screen, ink, DENSITY) < FRAMED_SHARE)
            flaws.push_back(format("{} lies over other fields without a frame of its own", describe(list)));
    }
}

using Places = std::map<const Node*, Place>;

Places placesInSight() {
    Places places;
    for (const Node* node : Input::shownNodes()) {
        const Rect world = node->worldBox();
        const Rect seen = isText(node) ? worldOf(node, node->textBox()) : isPicture(node) ? inkOf(node) : world;
        places.emplace(node, Place{world, seen});
    }
    return places;
}

bool sameBox(const Rect& a, const Rect& b) {
    constexpr float STILL = 0.5f;
    return std::abs(a.x - b.x) <= STILL && std::abs(a.y - b.y) <= STILL && std::abs(a.width - b.width) <= STILL &&
           std::abs(a.height - b.height) <= STILL;
}

// What has a box in both and changed it by more than a little.
std::set<const Node*> movedBetween(const Places& before, const Places& after) {
    std::set<const Node*> moved;
    for (const auto& [node, place] : after)
        if (const auto was = before.find(node); was != before.end() && !sameBox(was->second.world, place.world))
            moved.insert(node);
    return moved;
}

// What has a box in both whose middle moved by more than a little against what holds it: a shake of the whole table
// carries every seat and effect along, and moves none of them from the others.
std::set<const Node*> travelledBetween(const Places& before, const Places& after) {
    constexpr float STILL = 0.5f;
    const auto shift = [&](const Node* node) -> std::optional<Vec2> {
        const auto was = before.find(node), is = after.find(node);
        if (was == before.end() || is == after.end()) return std::nullopt;
        return is->second.world.center() - was->second.world.center();
    };
    std::set<const Node*> travelled;
    for (const auto& [node, place] : after) {
        const auto own = shift(node);
        if (!own) continue;
        Vec2 carried{};
        for (const Node* holder = node->parent(); holder; holder = holder->parent())
            if (const auto by = shift(holder)) {
                carried = *by;
                break;
            }
        const Vec2 moved = *own - carried;
        if (std::abs(moved.x) > STILL || std::abs(moved.y) > STILL) travelled.insert(node);
    }
    return travelled;
}

// For each node of the last frame, the room it took from the first frame at which it stood where it ends. A node that
// arrived, as a tip that rises or a badge that slides in, takes only its resting place; one that plays in place, its
// whole swing.
Places sweptPlaces(const std::vector<Places>& frames) {
    Places swept;
    if (frames.empty()) return swept;
    for (const auto& [node, last] : frames.back()) {
        // Of the frames that showed it without a break up to the last, the first at which it stood where it ends.
        auto first = frames.end() - 1;
        for (auto frame = first; frame != frames.begin();) {
            --frame;
            const auto at = frame->find(node);
            if (at == frame->end()) break;
            if (sameBox(at->second.world, last.world)) first = frame;
        }
        Place room = last;
        for (auto frame = first; frame != frames.end(); ++frame) {
            const Place& at = frame->at(node);
            room = {uniteBoxes(room.world, at.world), uniteBoxes(room.seen, at.seen)};
        }
        swept.emplace(node, room);
    }
    return swept;
}

class Judging {
public:
    Judging(const std::set<const Node*>& moving, const std::set<const Node*>& travelling, const Places* swept) {
        theMoving = &moving;
        theTravelling = &travelling;
        theSwept = swept;
    }
    ~Judging() {
        theMoving = nullptr;
        theTravelling = nullptr;
        theSwept = nullptr;
    }
    Judging(const Judging&) = delete;
    Judging& operator=(const Judging&) = delete;
};

void addNew(std::vector<std::string>& flaws, std::vector<std::string> more, std::string_view when = {}) {
    for (auto& flaw : more)
        if (std::ranges::find(flaws, flaw) == flaws.end()) flaws.push_back(std::move(flaw) + std::string(when));
}

}  // namespace

std::vector<std::string> findScreenFlaws(const std::function<void()>& nextFrame, double longest) {
    constexpr double FRAME = 1.0 / 60;
    // A pulse of the last seconds of a clock plays once a second: watched this long, its swing shows.
    constexpr double SHORTEST = 1.05;
    // As it stands, what moves from this frame to the next passing.
    std::vector<Places> frames{placesInSight()};
    nextFrame();
    frames.push_back(placesInSight());
    std::set<const Node*> moving = movedBetween(frames[0], frames[1]);
    std::set<const Node*> travelling = travelledBetween(frames[0], frames[1]);
    std::vector<std::string> flaws = [&] {
        Judging judging(moving, travelling, nullptr);
        return findScreenFlaws();
    }();
    // And once what moved has come to rest: no box changes from one frame to the next. What plays in place is judged
    // by the room its swing takes; what still travels then, as a marquee does, passes.
    double waited = FRAME;
    bool changed = !moving.empty();
    for (; waited < longest && (waited < SHORTEST || !moving.empty()); waited += FRAME) {
        nextFrame();
        frames.push_back(placesInSight());
        moving = movedBetween(frames[frames.size() - 2], frames.back());
        travelling = travelledBetween(frames[frames.size() - 2], frames.back());
        changed = changed || !moving.empty();
    }
    if (!changed) return flaws;
    std::erase_if(moving, [&](const Node* node) {
        // Back where it stood before, as a pulse comes back: it plays in place, and its room is judged.
        const auto& last = frames.back().at(node);
        return std::ranges::any_of(frames.begin(), frames.end() - 2, [&](const Places& frame) {
            const auto at = frame.find(node);
            return at != frame.end() && sameBox(at->second.world, last.world);
        });
    });
    const Places swept = sweptPlaces(frames);
    std::erase_if(travelling, [&](const Node* node) { return !moving.contains(node); });
    Judging judging(moving, travelling, &swept);
    addNew(flaws, findScreenFlaws(), format(" (as it plays or once at rest, {:.1f} s later)", waited));
    return flaws;
}

std::vector<std::string> findScreenFlaws() {
    const std::vector<Node*> shown = Input::shownNodes();
    Node* cover = const_cast<Node*>(modalCover(shown));
    const std::vector<Node*> nodes = inSight(shown, sightCover(shown));
    const std::vector<Item> items = itemsOf(nodes);
    std::vector<std::string> flaws;
    findCutEdges(nodes, items, flaws);
    findOverlaps(items, flaws);
    findControlsOnScrollBars(nodes, items, flaws);
    const std::vector<Figure> figures = figuresOf(nodes);
    findFiguresMeeting(figures, flaws);
    findPicturesUnderScrollBars(nodes, figures, flaws);
    findPicturesOverTexts(nodes, figures, items, flaws);
    findPlatesCrossed(nodes, figures, items, flaws);
    findTextsAcrossRims(nodes, figures, items, flaws);
    findCutPictures(figures, flaws);
    findTypography(items, flaws);
    findTypography(pagesOf(nodes), flaws);
    findSpreadDigits(items, flaws);
    findLopsided(nodes, flaws);
    findSparseGrids(shown, nodes, flaws);
    findTilesOutOfOrder(nodes, flaws);
    findSeeThrough(nodes, cover, flaws);
    findPaperFlaws(shown, nodes, items, cover, flaws);
    findUndimmed(nodes, cover, flaws);
    findDimsOverDims(shown, nodes, cover, flaws);
    findStackedDialogs(shown, flaws);
    findWithoutWayOut(nodes, cover, flaws);
    findLiveGreyControls(items, flaws);
    findUnframedDropDowns(nodes, items, flaws);
    findCutAcross(nodes, flaws);
    findArtCutByAnEdge(nodes, flaws);
    findOverSeats(nodes, items, flaws);
    return flaws;
}

}  // namespace qx
