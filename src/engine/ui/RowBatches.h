// Fills a list with rows made on demand: the rows that it shows at first at once, the others a batch a frame, so that
// a list of a hundred rows opens as fast as one of ten and no frame makes more than a batch.
#pragma once

#include "base/Owner.h"

#include <cstddef>
#include <functional>

namespace qx {

class ListView;
class Node;

class RowBatches : public Owner {
public:
    static constexpr std::size_t FIRST_ROWS = 8;
    static constexpr std::size_t ROWS_PER_FRAME = 24;

    // The row of entry `index`, or nullptr when that entry has none (it is gone since the list was asked for).
    using MakeRow = std::function<Node*(std::size_t index)>;

    explicit RowBatches(std::size_t perFrame = ROWS_PER_FRAME) : _perFrame(perFrame) {}

    // Empties the list and makes the rows of entries 0 to count - 1 in order, `first` of them now; a fill that is
    // still going is given up.
    void fill(ListView* list, std::size_t count, MakeRow make, std::size_t first = FIRST_ROWS);
    // Makes every row still to come now, for a change that needs them all.
    void finish();
    // Gives up the rows still to come.
    void stop();

    bool done() const { return _made >= _count; }
    // Entries handled so far, rows made or skipped.
    std::size_t made() const { return _made; }

private:
    static constexpr int TAG = 0x526F77;  // the list's action that makes the next batch

    void makeRows(std::size_t count);

    Weak<ListView> _list;
    MakeRow _make;
    std::size_t _perFrame;
    std::size_t _count = 0;
    std::size_t _made = 0;
};

}  // namespace qx
