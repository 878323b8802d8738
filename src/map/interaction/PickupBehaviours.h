/*
 * Builds the giving steps on one guardable base. The base only offers IsGuarded and does not call
 * it, so each new step has to ask before it gives anything. Piles go through
 * PickupInteractionBehaviour, which leaves the actual taking to OnPickup; cards and chests write
 * their own OnInteraction because they wait in the middle of it. Steps that can be filled from an
 * author's record do so in LoadFrom, which replaces what they held.
 */
#pragma once

#include "economy/rewards/RewardSetups.h"
#include "map/MapEvents.h"
#include "map/interaction/InteractableSettings.h"
#include "map/interaction/Interaction.h"

// Steps that give the player something. None uses its object up: that takes a finished behaviour on `WasPicked`.

namespace Dorevi {

class IDoreviRewardService;
class IMapService;

// Leaves OnInteraction to its subclasses and adds just the guards.
class GuardableBaseInteractionBehaviour : public Engine::Component, public virtual IInteractionBehaviour {
public:
    static void Describe(Engine::Class<GuardableBaseInteractionBehaviour>& type);

    /// Whether any of its guards still exists. Those that do are pinged.
    bool IsGuarded() const;

private:
    // Entries are not removed when a guard disappears; IsGuarded skips them instead. An empty list
    // means unguarded.
    std::vector<Engine::Ref<Engine::SceneObject>> m_Guards;
};

// A pile with a list of items. Derived classes override OnPickup, and its answer decides the
// outcome of the interaction.
class PickupInteractionBehaviour : public GuardableBaseInteractionBehaviour,
                                   public virtual ISettingsTarget<ResourceInteractableSettings> {
public:
    static void Describe(Engine::Class<PickupInteractionBehaviour>& type);

    const std::vector<PickableItem>& PickableItems() const { return m_Items; }
    /// Whether the object looks and sounds like its first item.
    bool EffectOverride() const { return m_OverridesGraphic && !m_Items.empty(); }

    void Setup(IInteractable& interactable) override;
    Engine::Task<InteractionOutcome> OnInteraction(Engine::Ref<IInteractable> interactable) override;
    // Replaces the whole list with a single item; the record's Id and Description are not used.
    void LoadFrom(const ResourceInteractableSettings& settings) override {
        m_Items = {{settings.Type, settings.Value}};
    }

protected:
    /// Tells whether the items were taken.
    virtual bool OnPickup(const IInteractable& interactable) { return true; }

private:
    std::vector<PickableItem> m_Items;
    // Has no effect while the list is empty, as EffectOverride checks both.
    bool m_OverridesGraphic = true;
};

/// A pile of currencies.
class TriggerPickupEventPickupBehaviour final : public PickupInteractionBehaviour,
                                                public virtual IInitializableContext {
public:
    void Initialize(IDoreviGameContext& context) override;

private:
    bool OnPickup(const IInteractable& interactable) override;

    // Unset until Initialize; OnPickup dereferences it.
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

// Gives a fixed set of cards. As an IRewardSetup it forwards to m_Rewards, so Clone returns what
// the setup makes of itself and not another component.
class CardPickupBehaviour final : public GuardableBaseInteractionBehaviour,
                                  public virtual IInitializableContext,
                                  public virtual IRewardSetup {
public:
    static void Describe(Engine::Class<CardPickupBehaviour>& type);

    void Initialize(IDoreviGameContext& context) override;
    Engine::Task<InteractionOutcome> OnInteraction(Engine::Ref<IInteractable> interactable) override;
    void DoSetup(IRewardsTarget& target) const override { m_Rewards.DoSetup(target); }
    std::shared_ptr<IRewardSetup> Clone() const override { return m_Rewards.Clone(); }

private:
    // The kind under which the cards are announced on the map; the cards themselves come from
    // m_Rewards.
    Engine::Ref<PickableItemType> m_PickableItemType;
    CardRewardSetup m_Rewards;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

// Opens a chest whose rewards depend on the rank of the current map. It also restores the opened
// look from saved progress.
class OpenChestBehaviour final : public GuardableBaseInteractionBehaviour,
                                 public virtual IInitializableContext,
                                 public virtual ISettingsTarget<ChestInteractableSettings>,
                                 public virtual IInteractableProgressTarget {
public:
    static void Describe(Engine::Class<OpenChestBehaviour>& type);

    void Initialize(IDoreviGameContext& context) override;
    void Setup(IInteractable& interactable) override;
    Engine::Task<InteractionOutcome> OnInteraction(Engine::Ref<IInteractable> interactable) override;
    void LoadFrom(const ChestInteractableSettings& settings) override { m_PickupChest = settings.Chest; }
    void LoadProgress(const IInteractableProgressData& progress, IInteractable& target) override;
    bool IsPartOfTotalProgress() const override { return m_IsPartOfTotalProgress; }

private:
    bool m_IsPartOfTotalProgress = true;
    // Dereferenced by Setup, OnInteraction and LoadProgress, so it has to be set before any of
    // them runs.
    Engine::Ref<DoreviRewardChest> m_PickupChest;

    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IMapService> m_MapService;
    Engine::Ref<IDoreviRewardService> m_RewardService;
};

} // namespace Dorevi
