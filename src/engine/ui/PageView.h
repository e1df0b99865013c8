// Pages side by side, one in view at a time; a swipe turns to the next. Its items are the pages, counted from 0.
#pragma once

#include "engine/ui/ScrollView.h"

namespace qx {

class PageView : public ScrollView {
public:
    PageView() : ScrollView(Direction::Horizontal) {}

    // The page in view, or the one that it is turning to.
    int currentPage() const { return std::max(std::min(_page, itemCount() - 1), 0); }
    void scrollToPage(int page);
    void jumpToPage(int page);
    // The current page changed, by a swipe or by a call.
    void onTurn(Callback<void(int page)> handler) { _turnHandler = std::move(handler); }

    void arrange() override;

protected:
    void onDragEnded(float distance) override;
    bool onWheel(Vec2 notches) override;

private:
    void turnTo(int page, float seconds);

    int _page = 0;
    Callback<void(int)> _turnHandler;
};

}  // namespace qx
