#pragma once

#include "framework/cards/GameCard.h"

namespace Dorevi {

struct UnOwnedDoreviCard : Zelkra::UnOwnedCard {
    int UnlockRank = 0; ///< The arena from which it can be found.
};

} // namespace Dorevi
