#pragma once

#include "battle/units/IUnitStack.h"
#include "engine/Engine.h"

namespace Dorevi {

class DoreviUnitCard;

/// The creatures of one unit card in an army.
class CardUnitStack final : public Engine::Object, public virtual IUnitStack {
public:
    CardUnitStack(std::shared_ptr<IUnitTemplate> unitTemplate, int count, int maxCount = 0)
        : m_UnitTemplate(std::move(unitTemplate)), m_Count(count), m_MaxCount(maxCount) {}

    std::shared_ptr<IUnitTemplate> UnitTemplate() const override { return m_UnitTemplate; }
    void SetUnitTemplate(std::shared_ptr<IUnitTemplate> unit) override { m_UnitTemplate = std::move(unit); }
    /// Those that are alive.
    int Count() const override { return m_Count; }
    void SetCount(int count) override { m_Count = count; }
    /// The size to which it heals: for the player, the number of cards owned.
    int MaxCount() const { return m_MaxCount; }
    void SetMaxCount(int count) { m_MaxCount = count; }
    /// The creatures that it lacks.
    int Losses() const { return m_MaxCount - m_Count; }

    /// The copy has no `MaxCount`.
    std::shared_ptr<IUnitStack> Clone() const override {
        return std::make_shared<CardUnitStack>(m_UnitTemplate, m_Count);
    }

private:
    std::shared_ptr<IUnitTemplate> m_UnitTemplate;
    int m_Count;
    int m_MaxCount;
};

/// An owned unit card with its stack in the player's army.
struct ArmyStackCard {
    int Id = 0; ///< Of the card.
    std::shared_ptr<DoreviUnitCard> Card;
    std::shared_ptr<CardUnitStack> Stack;
};

} // namespace Dorevi
