#pragma once

#include "battle/units/IUnitTemplate.h"
#include "profile/army/CardUnitStack.h"

namespace Dorevi {

/// Stacks in the order in which they joined. Armies share stacks: what one loses, all that hold the stack lose.
template <class S>
class IUnitArmy {
public:
    virtual ~IUnitArmy() = default;

    virtual const std::vector<std::shared_ptr<S>>& Army() const = 0;
    StackList Stacks() const { return {Army().begin(), Army().end()}; }

    /// Merges it into a stack of the very same template object, or else appends it.
    virtual void AddStack(std::shared_ptr<S> stack) = 0;
    virtual void RemoveDead() = 0;
    /// Removes the first stack of that kind of creature, if there is one.
    virtual void Remove(const IUnitTemplate& unit) = 0;
};

template <class S>
class BaseArmy : public virtual IUnitArmy<S> {
public:
    using Stack = std::shared_ptr<S>;

    BaseArmy() = default;
    explicit BaseArmy(std::vector<Stack> stacks) : m_Stacks(std::move(stacks)) {}

    const std::vector<Stack>& Army() const override { return m_Stacks; }
    /// The first stack of that kind of creature, or none.
    Stack Find(int unitId) const {
        const Stack* found =
            Engine::FindIf(m_Stacks, [&](const Stack& each) { return each->UnitTemplate()->Id() == unitId; });
        return found ? *found : nullptr;
    }

    void AddStack(Stack stack) override {
        const auto isSame = [&](const Stack& each) { return each->UnitTemplate() == stack->UnitTemplate(); };
        if (const Stack* held = Engine::FindIf(m_Stacks, isSame)) {
            (*held)->SetCount(MergedCount(**held, *stack));
        } else {
            m_Stacks.push_back(std::move(stack));
        }
    }
    void RemoveDead() override {
        std::erase_if(m_Stacks, [](const Stack& each) { return each->Count() <= 0; });
    }
    void Remove(int unitId) { Engine::RemoveFirst(m_Stacks, Find(unitId)); }
    void Remove(const IUnitTemplate& unit) override { Remove(unit.Id()); }

    std::size_t size() const { return m_Stacks.size(); }
    bool empty() const { return m_Stacks.empty(); }
    auto begin() const { return m_Stacks.begin(); }
    auto end() const { return m_Stacks.end(); }

protected:
    virtual int MergedCount(const S& held, const S& added) const { return held.Count() + added.Count(); }

    std::vector<Stack> CloneStacks() const {
        std::vector<Stack> clones;
        for (const Stack& stack : m_Stacks) {
            clones.push_back(std::dynamic_pointer_cast<S>(stack->Clone()));
        }
        return clones;
    }

private:
    std::vector<Stack> m_Stacks;
};

/// An army of unit cards. Merging never takes a stack beyond the `MaxCount` of the one that is added.
class UnitCardArmy final : public BaseArmy<CardUnitStack> {
public:
    using BaseArmy::BaseArmy;

    std::shared_ptr<UnitCardArmy> Clone() const { return std::make_shared<UnitCardArmy>(CloneStacks()); }

private:
    int MergedCount(const CardUnitStack& held, const CardUnitStack& added) const override {
        return Engine::Clamp(held.Count() + added.Count(), 0, added.MaxCount());
    }
};

} // namespace Dorevi
