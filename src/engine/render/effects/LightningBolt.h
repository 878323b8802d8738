#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Has the line renderers of its object flicker as a jagged bolt between two points.
class LightningBolt final : public Component {
public:
    static void Describe(Class<LightningBolt>& type);

    /// Each end lies `offset` from its object in the world, or at `offset` where there is no object.
    void SetStart(Ref<SceneObject> object, Vector3 offset = {});
    void SetEnd(Ref<SceneObject> object, Vector3 offset = {});

private:
    void WhenEnabled() override { Strike(); }
    void AfterEveryFrame() override;
    void Strike();

    Ref<SceneObject> m_StartObject;
    Vector3 m_StartPosition;
    Ref<SceneObject> m_EndObject;
    Vector3 m_EndPosition;
    int m_Generations = 4;    ///< How often each stretch is split in two.
    float m_Chaos = 0.15f;    ///< The widest first kink, as a share of the length.
    float m_Duration = 0.05f; ///< Seconds for which one shape stays.
    float m_Remaining = 0;
};

} // namespace Engine
