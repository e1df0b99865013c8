/*
 * Each batch makes its rows and, while entries remain, puts a tagged action on the list that runs
 * the next one; by that tag a new fill, finish or stop cancels the waiting batch.
 */
#include "engine/ui/RowBatches.h"

#include "engine/Action.h"
#include "engine/ui/ListView.h"

#include <algorithm>

namespace qx {

void RowBatches::fill(ListView* list, std::size_t count, MakeRow make, std::size_t first) {
    stop();
    _list = list;
    _make = std::move(make);
    _count = count;
    _made = 0;
    list->removeAllItems();
    makeRows(first);
}

void RowBatches::finish() { makeRows(_count); }

void RowBatches::stop() {
    if (ListView* list = _list) list->stopActionByTag(TAG);
    // Lowering the count to what is made turns done() true, so a later finish() adds nothing.
    _count = _made;
}

void RowBatches::makeRows(std::size_t count) {
    ListView* list = _list;
    if (!list) return;
    list->stopActionByTag(TAG);
    for (const std::size_t end = std::min(_made + count, _count); _made < end;)
        if (Node* row = _make(_made++)) list->addItem(row);
    if (!done())
        list->runAction(act::sequence({act::delay(0), act::call(this, [this] { makeRows(_perFrame); })}).tagged(TAG));
}

}  // namespace qx
