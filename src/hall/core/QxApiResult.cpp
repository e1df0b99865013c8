/*
 * Builds the result from an answer; the braces evaluate left to right, so both reads precede the
 * move.
 */
#include "hall/core/QxApiResult.h"

namespace qx {

QxApiResult QxApiResult::fromJson(Json answer) {
    return {answer["IsSuccess"].asBool(), answer["Message"].asString(), std::move(answer)};
}

}  // namespace qx
