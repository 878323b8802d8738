#pragma once

#include "economy/chests/IRewardChestService.h"
#include "framework/rewards/RewardPortion.h"

namespace Dorevi {

/// Draws the chests of a set of portions from the catalogue's daily rewards, none twice while there are enough.
class PortionChests {
public:
    explicit PortionChests(Engine::Ref<IRewardChestService> catalogue) : m_Catalogue(std::move(catalogue)) {}

    /// Begins a set. Those of a stored set are not drawn again.
    void Refill(const std::vector<Zelkra::RewardPortionData>& stored = {});
    /// The stored chest; or a new draw if none is stored, or the catalogue no longer has it.
    Engine::Ref<DoreviRewardChest> Take(const Zelkra::RewardPortionData* stored = nullptr);

private:
    Engine::Ref<IRewardChestService> m_Catalogue;
    ChestList m_Left;
};

} // namespace Dorevi
