// How a bot, or a player on auto-play, chooses. It is given only what a player at the table can see.
#pragma once

#include "local/dealer/Hand.h"

namespace qx::local::bot {

struct View {
    game::GameLogic logic;
    CardList cards;
    game::Trick trick;
    bool partnerLeads = false;
    int partnerCards = 0;
    int opponentCards = 0;  // of the opponent who is closest to going out
};

View viewOf(const Hand& hand, Chair chair);

// A legal play, or no cards for a pass.
CardList choosePlay(const View& view);

// How many bombs the cards hold, with longer ones and wild cards counting extra.
int strength(const game::GameLogic& logic, const CardList& cards);

}  // namespace qx::local::bot
