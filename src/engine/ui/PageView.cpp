/*
 * A drag, a wheel notch or a call picks a page number, which turnTo limits, glides to and reports;
 * arrange then gives every page the size of the view.
 */
#include "engine/ui/PageView.h"

namespace qx {

namespace {

constexpr float TURN_SECONDS = 0.35f;
constexpr float TURNING_SHARE = 0.12f;  // of a page: a shorter swipe falls back

}  // namespace

void PageView::scrollToPage(int page) { turnTo(page, TURN_SECONDS); }

void PageView::jumpToPage(int page) { turnTo(page, 0); }

void PageView::turnTo(int page, float seconds) {
    arrange();
    const int before = currentPage();
    _page = page;
    // The raw number is stored first so that currentPage can limit it: with 3 pages, 5 becomes 2
    // and -1 becomes 0.
    _page = currentPage();
    axis().glideTo(_page * along(contentSize()), seconds);
    arrange();
    if (_page != before) _turnHandler(_page);
}

void PageView::arrange() {
    const Size page = contentSize();
    // At rest the offset follows from the page number, so a resized view still shows the same
    // page.
    if (!axis().isHeld() && !axis().isMoving()) axis().jumpTo(currentPage() * along(page));
    setInnerLength(itemCount() * along(page));
    for (int i = 0; i < itemCount(); ++i) {
        if (item(i)->contentSize() != page) item(i)->setContentSize(page);
        setCorner(*item(i), cornerAt(i * along(page), page, Align::Center));
    }
}

void PageView::onDragEnded(float distance) {
    const bool turns = std::abs(distance) > along(contentSize()) * TURNING_SHARE;
    scrollToPage(currentPage() + (!turns ? 0 : distance > 0 ? 1 : -1));
}

bool PageView::onWheel(Vec2 notches) {
    if (!isTouchEnabled() || !acceptsTouches()) return false;
    if (!axis().isMoving() && !axis().isHeld()) scrollToPage(currentPage() + (notches.x > notches.y ? 1 : -1));
    return true;
}

}  // namespace qx
