/*
 * Draws a jagged line between two ends through the line renderers of its own object, and draws a
 * new one whenever its time runs out. Each strike starts from a straight line and halves every
 * stretch several times, moving the new points aside at random. Setting an end clears the
 * remaining time, so the next update strikes at once.
 */
#include "engine/render/effects/LightningBolt.h"

#include "engine/render/effects/LineRenderer.h"

namespace Engine {

namespace {

// Each generation doubles the stretches, so 8 of them already make 256 stretches with 257 points.
constexpr int s_MostGenerations = 8;

Vector3 EndPoint(const Ref<SceneObject>& object, Vector3 offset) {
    return object ? object->GetTransform()->Position() + offset : offset;
}

/// Puts a point in the middle of every stretch, moved sideways by up to `chaos` of its length.
std::vector<Vector3> Kinked(const std::vector<Vector3>& points, float chaos) {
    std::vector<Vector3> kinked{points.front()};
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vector3 way = points[index] - points[index - 1];
        // The shift is at right angles to the stretch in the XY plane: for a way of (4, 0, 0) and
        // a chaos of 0.25, the middle moves up or down by at most 1.
        const Vector3 aside = Vector3(-way.y, way.x, 0) * Random::Cosmetic().Range(-chaos, chaos);
        kinked.insert(kinked.end(), {points[index] - way / 2.0f + aside, points[index]});
    }
    return kinked;
}

} // namespace

void LightningBolt::Describe(Class<LightningBolt>& type) {
    type.Field("StartObject", &LightningBolt::m_StartObject)
        .Field("StartPosition", &LightningBolt::m_StartPosition)
        .Field("EndObject", &LightningBolt::m_EndObject)
        .Field("EndPosition", &LightningBolt::m_EndPosition)
        .Field("Generations", &LightningBolt::m_Generations)
        .Field("Chaos", &LightningBolt::m_Chaos)
        .Field("Duration", &LightningBolt::m_Duration);
}
ENGINE_CLASS(LightningBolt, Component);

void LightningBolt::SetStart(Ref<SceneObject> object, Vector3 offset) {
    m_StartObject = std::move(object);
    m_StartPosition = offset;
    m_Remaining = 0;
}

void LightningBolt::SetEnd(Ref<SceneObject> object, Vector3 offset) {
    m_EndObject = std::move(object);
    m_EndPosition = offset;
    m_Remaining = 0;
}

void LightningBolt::AfterEveryFrame() {
    m_Remaining -= Time::Delta();
    if (m_Remaining <= 0) {
        Strike();
    }
}

void LightningBolt::Strike() {
    m_Remaining = m_Duration;
    // An object that was set but is gone stops the strike, while one never set leaves its offset
    // as a world position. The time was renewed above, so the next try waits a full duration.
    if ((m_StartObject.WasSet() && !m_StartObject) || (m_EndObject.WasSet() && !m_EndObject)) {
        return;
    }
    std::vector<Vector3> points{EndPoint(m_StartObject, m_StartPosition), EndPoint(m_EndObject, m_EndPosition)};
    for (int generation = 0; generation < std::min(m_Generations, s_MostGenerations); ++generation) {
        points = Kinked(points, m_Chaos);
    }
    // Several lines make a bright core with a glow around it.
    for (const Ref<LineRenderer>& line : GetComponents<LineRenderer>()) {
        line->SetWorldSpace(true);
        line->SetPoints(points);
    }
}

} // namespace Engine
