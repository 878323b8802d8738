#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class NavigationGrid;

/// Walks its object along the ways of a grid, in game time.
class WalkingAgent final : public Component {
public:
    static void Describe(Class<WalkingAgent>& type);

    /// Finds a way at once. It leads as near to the point as the grid allows.
    void SetDestination(Vector3 destination);
    /// It stands where it is.
    void ClearPath();
    /// All of the way, with what lies behind it, in short steps; empty if it has none.
    const std::vector<Vector3>& Path() const { return m_Path; }
    bool ReachedEndOfPath() const { return !m_Path.empty() && m_Next == m_Path.size(); }

    /// In units a second.
    Vector2 Velocity() const { return m_Velocity; }
    bool CanMove() const { return IsEnabled(); }

    void CheckContent(std::vector<std::string>& problems) const override;

private:
    void EveryFrame() override;
    void WhenDisabled() override { m_Velocity = {}; }

    Ref<NavigationGrid> m_Grid;
    float m_Speed = 3;         ///< In units a second.
    float m_StepLength = 0.2f; ///< The most that lies between two points of a path.

    std::vector<Vector3> m_Path;
    std::size_t m_Next = 0;
    Vector2 m_Velocity;
};

} // namespace Engine
