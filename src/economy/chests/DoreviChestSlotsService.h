#pragma once

#include "economy/rewards/RewardSetups.h"
#include "framework/core/Services.h"

namespace Dorevi {

/// What the rules need of the hub's row of chest slots.
class IChestSlotRow {
public:
    virtual ~IChestSlotRow() = default;

    virtual bool IsSlotAvailable() const = 0;
    /// Drops the chest into the first slot that holds one with its id.
    virtual void AnimateNewChest(const Zelkra::RewardChest& chest) = 0;
};

/// The way of battles to the slots. As a target of rewards it only animates: a `RewardChestAccuiredEvent` fills a slot.
class IDoreviChestSlotsService : public virtual Zelkra::IService, public virtual IChestRewardsTarget {
public:
    virtual void SetupSlots(Engine::Ref<IChestSlotRow> panel) = 0;
    /// False while there is no row.
    virtual bool IsChestSlotAvailable() const = 0;
};

class DoreviChestSlotsService final : public Engine::Object, public virtual IDoreviChestSlotsService {
public:
    void SetupSlots(Engine::Ref<IChestSlotRow> panel) override { m_Panel = std::move(panel); }
    bool IsChestSlotAvailable() const override { return m_Panel && m_Panel->IsSlotAvailable(); }
    void SetChestReward(const Zelkra::RewardChest& chest) override {
        if (m_Panel) {
            m_Panel->AnimateNewChest(chest);
        }
    }

private:
    Engine::Ref<IChestSlotRow> m_Panel;
};

} // namespace Dorevi
