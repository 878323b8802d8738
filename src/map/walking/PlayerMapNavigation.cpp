/*
 * Walks the hero to tapped ground or to a tapped object, and uses the object on arrival. Ground
 * taps come from the input service and object taps as events. A walk to an object is tied to a
 * cancellation token and to m_FocusedObject; BeginWalk ends the previous walk before handing out a
 * new token, so one focused walk is under way at a time. Meanwhile EveryFrame draws the remaining
 * path and reports the hero's position.
 */
#include "map/walking/PlayerMapNavigation.h"

#include "engine/input/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/logging/Logging.h"
#include "map/IMapService.h"
#include "map/IWorldMap.h"
#include "map/interaction/Interaction.h"
#include "map/walking/PlayerWorldMapMovement.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

static const Logger s_Log = LoggingConfiguration::GetLogger<PlayerMapNavigation>();

void PlayerMapNavigation::Describe(Class<PlayerMapNavigation>& type) {
    type.Field("MapCamera", &PlayerMapNavigation::m_MapCamera)
        .Required("Target", &PlayerMapNavigation::m_Target)
        .Required("LineRender", &PlayerMapNavigation::m_LineRender)
        .Field("CenterOffset", &PlayerMapNavigation::m_CenterOffset)
        .Field("PathReportInterval", &PlayerMapNavigation::m_PathReportInterval);
}
ENGINE_CLASS(PlayerMapNavigation, Component);

void PlayerMapNavigation::WhenCreated() {
    m_Movement = GetComponent<IWorldMapMovement>();
}

void PlayerMapNavigation::Initialize(IDoreviGameContext& context) {
    m_EventAggregator = context.ServiceLocator().Require<IEventAggregator>();
    m_Input = context.ServiceLocator().Require<IInputService>();
    m_MapService = context.ServiceLocator().Require<IMapService>();
    m_EventAggregator->Register<InteractableClickEvent>(this, &PlayerMapNavigation::OnInteractableClick);
    m_EventAggregator->Register<MovePlayerToOriginEvent>(this, &PlayerMapNavigation::EndWalk);
    m_Input->OnClick.Subscribe(this, &PlayerMapNavigation::OnGameClick);
}

// Undoes each subscription of Initialize, and has to be kept in step with it. The null checks let
// it run even if Initialize never did.
void PlayerMapNavigation::DeInitialize() {
    m_MovementInProgress.Cancel();
    if (m_EventAggregator) {
        m_EventAggregator->Unregister<InteractableClickEvent>(this, &PlayerMapNavigation::OnInteractableClick);
        m_EventAggregator->Unregister<MovePlayerToOriginEvent>(this, &PlayerMapNavigation::EndWalk);
    }
    if (m_Input) {
        m_Input->OnClick.UnsubscribeAll(this);
    }
}

void PlayerMapNavigation::OnGameClick(PointerData pointer) {
    // The interface is checked twice: where the pointer went down and where it is now. A loaded
    // map is needed because MoveWithTarget reads the grid from it.
    if (GetSceneObject()->IsActive() && !pointer.IsOverUI && !m_Input->IsPointerOverUI() && m_MapService->LoadedMap()) {
        ProcessClick(pointer.Position);
    }
}

void PlayerMapNavigation::ProcessClick(Vector2 screenPosition) {
    const Ref<Camera> camera = m_MapCamera ? m_MapCamera : Camera::Showing(*GetSceneObject());
    const Vector3 point = camera->ScreenToPlane(screenPosition);
    if (!Collider::At(point)) { // Objects answer their own taps.
        MoveTo(point);
    }
}

void PlayerMapNavigation::OnMoveStart() {
    m_EventAggregator->Trigger<PlayerCameraRecenter>();
}

Task<> PlayerMapNavigation::MoveWithTarget(Vector3 position, CancellationToken token) {
    OnMoveStart();
    // The marker is snapped to the grid first and the hero walks to the marker, so he ends at the
    // grid position and not at the exact tap.
    m_Target->SetPosition(m_MapService->LoadedMap()->GetGridPosition({Vector2(position), 0}));
    m_Target->SetObjectActive(true);
    co_await m_Movement->MoveToDestinationAsync(m_Target->Position(), token);
    m_Target->SetObjectActive(false);
}

Task<> PlayerMapNavigation::OnInteractableClick(InteractableClickEvent click) {
    if (m_Input->IsPointerOverUI()) {
        co_return;
    }
    const Ref<IInteractable> object = click.ClickedObject;
    // Must come before SetFocus, because ending the old walk also clears the focus.
    const CancellationToken token = BeginWalk();
    SetFocus(object);
    s_Log.Info("Moving to {0}", object->Name());
    co_await MoveToAsync({Vector2(object->InteractionPoint()), 0}, token, object->InteractionRadius());
    FocusedReached();
}

void PlayerMapNavigation::FocusedReached() {
    if (m_FocusedObject) { // It may have been used up on the way.
        // Interact comes before the focus is cleared, as it needs the reference.
        m_FocusedObject->Interact();
    }
    ClearFocus();
}

Task<> PlayerMapNavigation::MoveToAsync(Vector3 position, CancellationToken token, float reachDistance) {
    OnMoveStart();
    m_Target->SetObjectActive(false);
    // A hero who already stands near enough does not set off, and the caller goes on to the
    // interaction at once.
    if (ReachedTarget(position, reachDistance)) {
        co_return;
    }
    m_Movement->MoveToDestination(position);
    while (!ReachedTarget(position, reachDistance)) {
        // Waiting on the token lets EndWalk break off this loop.
        co_await NextFrame(token);
    }
    m_Movement->Stop();
}

// Measures from the hero's position and from his offset centre, and takes the nearer. With the
// hero at (0, 0), an offset of (0, 1) and a point at (0, 3), the distances are 3 and 2, so a
// radius of 2 suffices. Being near is not enough while he is still walking: the movement must have
// ended or be impossible.
bool PlayerMapNavigation::ReachedTarget(Vector3 position, float reachDistance) const {
    const float distance =
        std::min(glm::distance(m_Movement->WorldPosition(), position), glm::distance(OffsetPosition(), position));
    return (m_Movement->ReachedEnd() || !m_Movement->CanMove()) && distance <= reachDistance;
}

Vector3 PlayerMapNavigation::OffsetPosition() const {
    return m_Movement->WorldPosition() + Vector3(m_CenterOffset, 0);
}

CancellationToken PlayerMapNavigation::BeginWalk() {
    EndWalk();
    // A fresh source is needed, as the old one has just been cancelled and so would be its tokens.
    m_MovementInProgress = {};
    return m_MovementInProgress.Token();
}

// Also the handler for MovePlayerToOriginEvent. It may be called with no walk under way.
void PlayerMapNavigation::EndWalk() {
    if (m_FocusedObject) {
        s_Log.Info("Canceling Moving to {0}", m_FocusedObject->Name());
    }
    m_MovementInProgress.Cancel();
    m_Target->SetObjectActive(false);
    ClearFocus();
}

void PlayerMapNavigation::SetFocus(Ref<IInteractable> object) {
    // The old object loses its highlight before the new one gains it, so focusing the same object
    // again leaves it lit.
    if (const auto before = std::exchange(m_FocusedObject, object).As<IFocusable>()) {
        before->SetFocus(false);
    }
    if (const auto now = object.As<IFocusable>()) {
        now->SetFocus(true);
    }
}

void PlayerMapNavigation::EveryFrame() {
    if (!m_Movement->IsMoving()) {
        // Clears the line once after a walk, not in each frame of standing still.
        if (!m_LineRender->Points().empty()) {
            m_LineRender->SetPoints({});
        }
        return;
    }
    if (Time::SinceStart() < m_PathReporting) {
        return;
    }
    // Limits both the line and the position event to once per interval.
    m_PathReporting = Time::SinceStart() + m_PathReportInterval;
    const std::vector<Vector3> path = m_Movement->GetPath();
    // Leaves out the first point when more than two remain: a path of A, B, C is drawn from B to
    // C, while A, B is drawn whole so that a line is left.
    m_LineRender->SetPoints({path.begin() + (path.size() > 2 ? 1 : 0), path.end()});
    if (m_EventAggregator) {
        m_EventAggregator->Trigger(PlayerPositionChangedEvent{.CurrentPosition = m_Movement->WorldPosition()});
    }
}

} // namespace Dorevi
