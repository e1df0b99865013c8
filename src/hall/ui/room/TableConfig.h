// What "hallConfig/table.json" says of a room's tables: the base score shown by table id, and the tables that the
// four quick-jump buttons find. A missing file says nothing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qx {

struct TableConfig {
    struct Range {
        int first = 0;
        int last = 0;
        std::string times;
    };
    static constexpr int JUMP_COUNT = 4;

    static TableConfig load();
    // Where ranges overlap, the last one wins.
    std::optional<std::string> baseScore(int tableId) const;

    std::vector<Range> ranges;
    std::array<std::optional<int>, JUMP_COUNT> jumps{};
};

}  // namespace qx
