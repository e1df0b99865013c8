// Results of the room controller's quick-start and stage-room queries.
#pragma once

namespace qx::ErrorDefine {

enum QueryResult {
    QUERY_PASS_GAME_SUCCESS = 0,  // a room was chosen and its query sent
    QUERY_PASS_GAME_NOROOM = 1,
};

}  // namespace qx::ErrorDefine
