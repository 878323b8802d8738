#pragma once

#include "map/MapEvents.h"
#include "map/walking/IInputService.h"

namespace Engine {
class Camera;
class LineRenderer;
} // namespace Engine

namespace Dorevi {

class IMapService;
class IWorldMapMovement;

/// Turns taps into walks: to a cell of the ground, or up to an object, which is then used. A new walk ends the last.
class PlayerMapNavigation final : public Engine::Component, public virtual IInitializableContext {
public:
    static void Describe(Engine::Class<PlayerMapNavigation>& type);

    void Initialize(IDoreviGameContext& context) override;
    void DeInitialize() override;

    /// To the middle of the cell that holds the point, which is marked meanwhile.
    void MoveTo(Engine::Vector3 position) { MoveWithTarget(position, BeginWalk()); }
    /// Ends when the way does, if that is within `reachDistance` of the point; otherwise only by its token.
    Engine::Task<> MoveToAsync(Engine::Vector3 position, Engine::CancellationToken token, float reachDistance);

private:
    void WhenCreated() override;
    void EveryFrame() override;

    void OnGameClick(PointerData pointer);
    void ProcessClick(Engine::Vector2 screenPosition);
    Engine::Task<> OnInteractableClick(InteractableClickEvent click);
    void OnMoveStart();
    Engine::Task<> MoveWithTarget(Engine::Vector3 position, Engine::CancellationToken token);
    /// Ends the walk that is under way, and gives the token of the next.
    Engine::CancellationToken BeginWalk();
    void EndWalk();
    bool ReachedTarget(Engine::Vector3 position, float reachDistance) const;
    Engine::Vector3 OffsetPosition() const;
    void FocusedReached();
    void SetFocus(Engine::Ref<IInteractable> object);
    void ClearFocus() { SetFocus(nullptr); }

    Engine::Ref<Engine::Camera> m_MapCamera; ///< The one that shows it, unless given.
    Engine::Ref<Engine::Transform> m_Target; ///< The mark on the ground.
    Engine::Ref<Engine::LineRenderer> m_LineRender;
    Engine::Vector2 m_CenterOffset;     ///< To a second point of the hero that counts for reaching an object.
    float m_PathReportInterval = 0.25f; ///< In seconds.

    Engine::Ref<IWorldMapMovement> m_Movement;
    Engine::Ref<Zelkra::IEventAggregator> m_EventAggregator;
    Engine::Ref<IInputService> m_Input;
    Engine::Ref<IMapService> m_MapService;
    Engine::Ref<IInteractable> m_FocusedObject; ///< The one being walked to.
    Engine::CancellationSource m_MovementInProgress;
    float m_PathReporting = 0; ///< The game time from which the next report is due.
};

} // namespace Dorevi
