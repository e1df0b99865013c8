// Picks the discount packs to offer, from the room that the user failed to enter and the user's largest payment.
#pragma once

#include "hall/config/RechargeItem.h"

namespace qx::GameClientLibHelper {

// Up to three packs, cheapest first; one may appear twice. An empty room code stands for "11".
RechargeList getPreferentialRechargeList(std::string_view roomCode, bool isHappyBean);

// The pack at the room's position, from 1, and two that suit the largest payment.
RechargeList pickPacks(const RechargeList& packs, int roomPosition, double largestPayment);

}  // namespace qx::GameClientLibHelper
