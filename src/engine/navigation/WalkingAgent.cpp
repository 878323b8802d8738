/*
 * Cuts a way into closely spaced points and walks them frame by frame. SetDestination fills the
 * path, and EveryFrame moves m_Next on to the next point to reach; once it equals the path's size,
 * the walk is over.
 */
#include "engine/navigation/WalkingAgent.h"

#include "engine/app/MainLoop.h"
#include "engine/navigation/NavigationGrid.h"

namespace Engine {

void WalkingAgent::Describe(Class<WalkingAgent>& type) {
    type.Required("Grid", &WalkingAgent::m_Grid)
        .Field("Speed", &WalkingAgent::m_Speed)
        .Field("StepLength", &WalkingAgent::m_StepLength);
}
ENGINE_CLASS(WalkingAgent, Component);

void WalkingAgent::SetDestination(Vector3 destination) {
    m_Path = {GetTransform()->Position()};
    m_Next = 1;
    for (const Vector3& corner : m_Grid->FindPath(m_Path.front(), destination)) {
        const Vector3 from = m_Path.back();
        // The first corner is the position already in the path, so it gives 0 steps and no
        // duplicate. A stretch of 0.5 with step length 0.2 gives 3 steps.
        const int steps = CeilToInt(glm::distance(from, corner) / m_StepLength);
        for (int step = 1; step <= steps; ++step) {
            m_Path.push_back(step == steps ? corner
                                           : Lerp(from, corner, static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
}

void WalkingAgent::ClearPath() {
    m_Path.clear();
    m_Next = 0;
    m_Velocity = {};
}

void WalkingAgent::CheckContent(std::vector<std::string>& problems) const {
    if (m_StepLength <= 0) {
        problems.emplace_back("its StepLength must be above 0");
    }
}

void WalkingAgent::EveryFrame() {
    // Cleared first, so a frame without walking reports no speed.
    m_Velocity = {};
    float stride = m_Speed * Time::Delta();
    // This also keeps a frame time of 0 from reaching the division below.
    if (m_Next == m_Path.size() || stride <= 0) {
        return;
    }
    const Vector3 before = GetTransform()->Position();
    Vector3 position = before;
    // One stride may pass several points. With 0.5 to go and points 0.2 apart, it passes two and
    // goes halfway to the third.
    for (; m_Next < m_Path.size(); ++m_Next) {
        const float gap = glm::distance(position, m_Path[m_Next]);
        if (gap > stride) {
            position = Lerp(position, m_Path[m_Next], stride / gap);
            break;
        }
        position = m_Path[m_Next];
        stride -= gap;
    }
    GetTransform()->SetPosition(position);
    m_Velocity = Vector2(position - before) / Time::Delta();
    PostponeRest();
}

} // namespace Engine
