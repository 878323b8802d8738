#pragma once

#include "battle/units/IUnit.h"
#include "engine/input/Pointer.h"
#include "framework/core/Identity.h"
#include "framework/events/IEventAggregator.h"
#include "map/interaction/Interaction.h"

namespace Engine {
class SpriteRenderer;
}

namespace Dorevi {

/// Something in the world that is tapped, and then runs the behaviours beside it.
class InteractableObject : public Engine::Component,
                           public virtual IInteractable,
                           public virtual IFocusable,
                           public virtual IMonoInstance,
                           public virtual Engine::IColliderHandler {
public:
    static void Describe(Engine::Class<InteractableObject>& type);

    std::string Name() const override { return GetSceneObject()->Name(); }
    Engine::Vector3 InteractionPoint() const override;
    Engine::Vector3 WorldPosition() const override { return GetTransform()->Position(); }
    float InteractionRadius() const override { return m_InteractionRadius; }
    void SetGraphic(Engine::Ref<Engine::Sprite> sprite) override;
    void Interact() override { Run(); }
    void SetFocus(bool focused) override;
    Engine::Ref<Engine::Component> MonoObject() override { return this; }

    void OnColliderHold() override;
    void OnColliderUp() override;

protected:
    void SetUpBehaviours();
    /// Highest priority first.
    std::vector<Engine::Ref<IInteractionFinishedBehaviour>> FinishedBehaviours() const;
    virtual void OnMouseClick() {}

private:
    Engine::Task<> Run();
    Engine::Task<> InteractionFinished(InteractionResultsCollection results);

    Engine::Ref<Engine::SpriteRenderer> m_Graphic;
    float m_InteractionRadius = 1;
    Engine::Ref<Engine::Transform> m_InteractionPoint; ///< Its own place, unless given.

    Engine::Ref<IFocusable> m_Focus;
    float m_Dragging = 0; ///< Seconds for which it has been held.
    bool m_Interacting = false;
};

/// One that belongs to a map, which saves by its id whether it is used up.
class MapInteractableObject final : public InteractableObject,
                                    public virtual IInitializableContext,
                                    public virtual Zelkra::IIdentificable,
                                    public virtual IExhaustable {
public:
    static void Describe(Engine::Class<MapInteractableObject>& type);

    void Initialize(IDoreviGameContext& context) override;
    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    void Exhaust() override;

    /// Whether one of its finished behaviours has a state to restore.
    bool UseAsActiveId() const { return !ProgressTargets().empty(); }
    bool CountsAsMapProgress() const;

private:
    void OnMouseClick() override;
    std::vector<Engine::Ref<IInteractableProgressTarget>> ProgressTargets() const;

    int m_Id = 0; ///< Unique within its map.
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
};

} // namespace Dorevi
