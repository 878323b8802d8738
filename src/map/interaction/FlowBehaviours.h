#pragma once

#include "map/interaction/Interaction.h"

// Steps that shape a run without giving anything: waits and calls, and what becomes of the object afterwards.

namespace Dorevi {

class DelayInteractionBehaviour : public Engine::Component, public virtual IInteractionBehaviour {
public:
    static void Describe(Engine::Class<DelayInteractionBehaviour>& type);

    Engine::Task<InteractionOutcome> OnInteraction(Engine::Ref<IInteractable> interactable) override;

private:
    float m_Delay = 0; ///< Seconds of game time.
};

/// Makes its calls, and then waits.
class TriggerEngineActionBehaviour final : public DelayInteractionBehaviour {
public:
    static void Describe(Engine::Class<TriggerEngineActionBehaviour>& type);

    Engine::Task<InteractionOutcome> OnInteraction(Engine::Ref<IInteractable> interactable) override;

private:
    Engine::DataEvent<> m_Action;
};

enum class InteractionCondition { NoCondition, WasPicked, BattleWon };
ENGINE_ENUM(InteractionCondition, NoCondition, WasPicked, BattleWon);

class ConditionalAfterBehaviour : public Engine::Component, public virtual IInteractionFinishedBehaviour {
public:
    static void Describe(Engine::Class<ConditionalAfterBehaviour>& type);

    int Priority() const override { return m_Priority; }
    Engine::Task<> OnInteractionFinished(InteractionResultsCollection results,
                                         Engine::Ref<IInteractable> interactable) override;
    bool ShouldTrigger(const InteractionResultsCollection& results) const;

protected:
    virtual Engine::Task<> Trigger(IInteractable& interactable) = 0;

private:
    int m_Priority = 0;
    InteractionCondition m_TriggerCondition = InteractionCondition::NoCondition;
};

class DelayAfterBehaviour : public ConditionalAfterBehaviour {
public:
    static void Describe(Engine::Class<DelayAfterBehaviour>& type);

protected:
    Engine::Task<> Trigger(IInteractable& interactable) override;

private:
    float m_Delay = 0; ///< Real seconds.
};

/// Makes its calls, and then waits.
class TriggerEngineActionAfterBehaviour final : public DelayAfterBehaviour {
public:
    static void Describe(Engine::Class<TriggerEngineActionAfterBehaviour>& type);

private:
    Engine::Task<> Trigger(IInteractable& interactable) override;

    Engine::DataEvent<> m_Action;
};

/// A change that is made again whenever the map is loaded with the object used up.
class LastingAfterBehaviour : public ConditionalAfterBehaviour, public virtual IInteractableProgressTarget {
public:
    static void Describe(Engine::Class<LastingAfterBehaviour>& type);

    bool IsPartOfTotalProgress() const override { return m_IsPartOfTotalProgress; }
    void LoadProgress(const IInteractableProgressData& progress, IInteractable& target) override;

private:
    Engine::Task<> Trigger(IInteractable& interactable) override;
    virtual void Change(IInteractable& interactable) = 0;

    bool m_IsPartOfTotalProgress = true;
};

/// Uses the object up, and destroys it or else those listed.
class DestroyObjectAfterBehaviour final : public LastingAfterBehaviour {
public:
    static void Describe(Engine::Class<DestroyObjectAfterBehaviour>& type);

    void DestroyObjects();

private:
    void Change(IInteractable& interactable) override;

    std::vector<Engine::Ref<Engine::SceneObject>> m_Objects;
};

/// Uses the object up, and leaves its picture.
class DisableInteractionAfterBehaviour final : public LastingAfterBehaviour {
    void Change(IInteractable& interactable) override;
};

/// It does not use the object up.
class SwitchGraphicAfterBehaviour final : public LastingAfterBehaviour {
public:
    static void Describe(Engine::Class<SwitchGraphicAfterBehaviour>& type);

private:
    void Change(IInteractable& interactable) override { interactable.SetGraphic(m_SwapGraphic); }

    Engine::Ref<Engine::Sprite> m_SwapGraphic;
};

} // namespace Dorevi
