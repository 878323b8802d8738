/*
 * Declares the views for stacks of creatures and two panels that list them, one plain and one for
 * a hero. The plain panel just hands each stack to its view. The hero's panel adds numbered empty
 * slots up to the largest army size, and passes on clicks together with the stack they concern.
 * `Init` fills such a padded panel and `Clear` empties it, slots included.
 */
#pragma once

#include "framework/components/Panels.h"
#include "profile/army/Army.h"
#include "ui/cards/views/Elements.h"

namespace Dorevi {

class UnitSlot;

/// A kind of creature, and how many there are.
class UnitStackDisplay : public Engine::Component {
public:
    static void Describe(Engine::Class<UnitStackDisplay>& type);

    void SetUnit(std::shared_ptr<IUnitStack> stack);
    const std::shared_ptr<IUnitStack>& Stack() const { return m_Stack; }

private:
    Engine::Ref<UnitSlot> m_Slot;
    Engine::Ref<Engine::Text> m_CountText;
    // Shared with the army's owner; null until `SetUnit`.
    std::shared_ptr<IUnitStack> m_Stack;
};

// Adds nothing to its base, but gives `ArmyPanel` a row type of its own, registered under its own
// name.
class UnitTemplateStackDisplay final : public UnitStackDisplay {};

/// An army to look at.
class ArmyPanel final : public Zelkra::GenericItemPanel<std::shared_ptr<IUnitStack>, UnitTemplateStackDisplay> {
public:
    static void Describe(Engine::Class<ArmyPanel>& type);

private:
    void SetupPrefab(const std::shared_ptr<IUnitStack>& stack, UnitTemplateStackDisplay& view) override {
        view.SetUnit(stack);
    }
};

class EmptyArmySlot final : public Engine::Component {
public:
    static void Describe(Engine::Class<EmptyArmySlot>& type);

    void Setup(int index, bool locked);
    /// From 1.
    int Index() const { return m_Index; }

private:
    Engine::Ref<Engine::Image> m_LockedImage;
    int m_Index = 0;
};

/// What a hero carries, followed by empty slots, of which the hero cannot use the last ones yet.
template <class T, class TPrefab>
class PaddedItemPanel : public Zelkra::GenericItemPanel<T, TPrefab> {
public:
    static void Describe(Engine::Class<PaddedItemPanel>& type) {
        type.template Include<Zelkra::PrefabPanel<TPrefab>>().Required("EmptySlotPrefab",
                                                                       &PaddedItemPanel::m_EmptySlotPrefab);
    }

    // Slot numbers go on from the units. With 3 units, a hero's size of 5 and a maximum of 7,
    // slots 4 and 5 are open while 6 and 7 are locked. When the units already reach the maximum,
    // no slot is added.
    void Init(const std::vector<T>& units, int heroArmySize, int maxArmySize) {
        this->Create(units);
        for (int number = Engine::CountOf(units) + 1; number <= maxArmySize; ++number) {
            m_EmptySlots.push_back(Engine::Instantiate(m_EmptySlotPrefab, this->m_PanelContent));
            m_EmptySlots.back()->Setup(number, number > heroArmySize);
        }
    }

    // The base knows only the unit rows, so the empty slots are destroyed here. Without this they
    // would stay behind and a later `Init` would add a second set.
    void Clear() override {
        Zelkra::GenericItemPanel<T, TPrefab>::Clear();
        for (const Engine::Ref<EmptyArmySlot>& slot : std::exchange(m_EmptySlots, {})) {
            slot->GetSceneObject()->Destroy();
        }
    }

    const std::vector<Engine::Ref<EmptyArmySlot>>& EmptySlots() const { return m_EmptySlots; }

private:
    Engine::Ref<EmptyArmySlot> m_EmptySlotPrefab;
    std::vector<Engine::Ref<EmptyArmySlot>> m_EmptySlots;
};

// Sends its current stack with each click, so one handler can serve all rows.
class HeroArmyUnitSlot final : public UnitStackDisplay {
public:
    static void Describe(Engine::Class<HeroArmyUnitSlot>& type);

    void RemoveClick() { OnRemoveClick.Raise(Stack()); }
    void UnitClick() { OnUnitClick.Raise(Stack()); }

    Engine::Event<std::shared_ptr<IUnitStack>> OnRemoveClick;
    Engine::Event<std::shared_ptr<IUnitStack>> OnUnitClick;
};

class HeroArmyPanel final : public PaddedItemPanel<std::shared_ptr<IUnitStack>, HeroArmyUnitSlot> {
public:
    static void Describe(Engine::Class<HeroArmyPanel>& type);

    // Raised with the stack of the clicked row; the rows are tied to these two events in
    // `SetupPrefab`.
    Engine::Event<std::shared_ptr<IUnitStack>> OnRemoveClick;
    Engine::Event<std::shared_ptr<IUnitStack>> OnUnitClick;

private:
    void SetupPrefab(const std::shared_ptr<IUnitStack>& stack, HeroArmyUnitSlot& view) override;
};

} // namespace Dorevi
