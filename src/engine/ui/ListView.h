// A scroll view that lines its visible items up, from the top or the left, and sizes its inner area to them.
#pragma once

#include "engine/ui/ScrollView.h"

namespace qx {

class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void insertItem(Node* item, int index);
    void removeItem(int index);

    void setGap(float gap) { _gap = gap; }
    float gap() const { return _gap; }
    // Before the first item and after the last.
    void setPadding(float padding) { _padding = padding; }
    float padding() const { return _padding; }
    void setAlign(Align align) { _align = align; }
    // Items that take less than the view stand in its middle, rather than from its start.
    void setCentred(bool centred) { _centred = centred; }

    void arrange() override;

private:
    float _gap = 0;
    float _padding = 0;
    Align _align = Align::Center;
    bool _centred = false;
};

}  // namespace qx
