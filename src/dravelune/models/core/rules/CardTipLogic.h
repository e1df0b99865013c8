// Completes the raised cards to a whole combination when the player taps one more. Only real cards are used.
#pragma once

#include "dravelune/models/core/rules/Card.h"
#include "dravelune/models/core/rules/GameShare.h"

namespace qx::game::CardTipLogic {

// The cards to raise, by face value; none when there is nothing to complete. The touched cards are in the order in
// which they were raised and include the tapped one. Flatten a stacked hand first.
CardList getCardTipList(GameMode mode, CardSpan hand, CardSpan touched, CardByte tapped, const Trick& trick);

}  // namespace qx::game::CardTipLogic
