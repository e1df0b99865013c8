/*
 * Swaps a release id for its development number through two fixed tables when the build is the
 * development one.
 */
#include "hall/config/MallMapping.h"

#include "hall/config/BuildEnv.h"

#include <algorithm>
#include <span>

namespace qx::MallMapping {

namespace {

struct IdPair {
    int release;
    int development;
};

constexpr IdPair MALL_ITEMS[] = {
    {30368, 2138591}, {30505, 2138686}, {30526, 2138699}, {60447, 2138685}, {60486, 2138824}};
constexpr IdPair MALL_INSTANCES[] = {{31003, 60059}};

int convert(std::span<const IdPair> pairs, int id) {
    const auto pair = std::ranges::find(pairs, id, &IdPair::release);
    // An id without a row stays as it is even in that build: 30368 becomes 2138591, but 30369
    // remains 30369.
    return buildEnv() == ENUM_BUILD_DEV && pair != pairs.end() ? pair->development : id;
}

}  // namespace

int convertToDebugMallId(int id) { return convert(MALL_ITEMS, id); }

int convertToDebugMallInstId(int id) { return convert(MALL_INSTANCES, id); }

}  // namespace qx::MallMapping
