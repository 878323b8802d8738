#pragma once

#include "framework/cards/GameCard.h"

namespace Dorevi {

/// Melee, ranged or flying. Its icon is shown on attack previews.
class UnitType final : public Zelkra::GameCardType {
public:
    static void Describe(Engine::Class<UnitType>& type);

    bool Ranged = false;
    bool Flying = false;
};

} // namespace Dorevi
