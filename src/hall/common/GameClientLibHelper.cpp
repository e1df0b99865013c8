/*
 * Combines the pack tied to a room with up to two packs chosen by the user's largest payment.
 * getPreferentialRechargeList gathers the inputs from the configuration and the user's labels;
 * pickPacks works on its arguments alone. Indexes may be out of range until pickPacks copies the
 * packs, which is where they are checked.
 */
#include "hall/common/GameClientLibHelper.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"

namespace qx::GameClientLibHelper {

namespace {

constexpr int DEFAULT_ROOM_CODE = 11;

// Indexes into the packs; one outside the list stands for no pack.
std::vector<int> recommendedPacks(const RechargeList& packs, double largestPayment) {
    std::vector<int> recommendable;
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(packs); ++i) {
        if (!packs[i].recommend) continue;
        recommendable.push_back(i);
        if (packs[i].price >= largestPayment) candidates.push_back(i);
    }
    if (candidates.size() >= 2) return {candidates[0], candidates[1]};
    // A single candidate brings the pack listed before it, recommended or not: 4 gives {4, 3}, and
    // 0 gives {0, -1}, of which pickPacks drops the -1.
    if (candidates.size() == 1) return {candidates[0], candidates[0] - 1};
    // No recommended pack reaches the largest payment, so the last two recommended ones are taken,
    // or fewer if there are not two.
    return {recommendable.rbegin(), recommendable.rbegin() + std::min<std::ptrdiff_t>(2, std::ssize(recommendable))};
}

}  // namespace

RechargeList pickPacks(const RechargeList& packs, int roomPosition, double largestPayment) {
    std::vector<int> indexes = recommendedPacks(packs, largestPayment);
    // Positions count from 1, so position 1 is index 0. Nothing removes an index that is also
    // among the recommended ones.
    indexes.insert(indexes.begin(), roomPosition - 1);
    RechargeList picked;
    for (const int index : indexes) {
        if (index >= 0 && index < std::ssize(packs)) picked.push_back(packs[index]);
    }
    return sortedByPrice(std::move(picked));
}

RechargeList getPreferentialRechargeList(std::string_view roomCode, bool isHappyBean) {
    const auto& positions = theConfigMgr->getHallCfg().PreferentialIdxMap;
    // A code that is not a number is looked up as 0; a code without an entry gets position 1
    // below.
    const auto position = positions.find(roomCode.empty() ? DEFAULT_ROOM_CODE : text::toInt(roomCode).value_or(0));
    return pickPacks(isHappyBean ? theConfigMgr->getActivityHappyBeanRechargeJson()
                                 : theConfigMgr->getActivityRechargeJson(),
                     position == positions.end() ? 1 : position->second,
                     GameClientLibUtil::getUserLabelNumber(HallConstants::UE_MAX_PAY).value_or(0));
}

}  // namespace qx::GameClientLibHelper
