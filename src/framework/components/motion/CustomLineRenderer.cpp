/*
 * Lays an object along the way between two points. A refresh derives everything from the stored
 * points: the limited length goes into the object's width or x scale, the alignment picks its
 * place on the line, and the direction gives its angle. Changing the points through SetPositions
 * refreshes at once, and a line object has to be set by then.
 */
#include "framework/components/motion/CustomLineRenderer.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/core/helpers/MathHelper.h"

using namespace Engine;

namespace Zelkra {

void CustomLineRenderer::Describe(Class<CustomLineRenderer>& type) {
    type.Field("ScaleMode", &CustomLineRenderer::m_ScaleMode)
        .Field("OverrideWidth", &CustomLineRenderer::m_OverrideWidth)
        .Field("NewReferenceWidth", &CustomLineRenderer::m_NewReferenceWidth)
        .Field("MinWidth", &CustomLineRenderer::m_MinWidth)
        .Field("WidthMin", &CustomLineRenderer::m_WidthMin)
        .Field("MaxWidth", &CustomLineRenderer::m_MaxWidth)
        .Field("WidthMax", &CustomLineRenderer::m_WidthMax)
        .Field("SourceAlign", &CustomLineRenderer::m_SourceAlign)
        .Field("StartPosition", &CustomLineRenderer::m_StartPosition)
        .Field("EndPosition", &CustomLineRenderer::m_EndPosition)
        .Field("Line", &CustomLineRenderer::m_Line)
        .Field("Positioning", &CustomLineRenderer::m_Positioning);
}
ENGINE_CLASS(CustomLineRenderer, Component);

void CustomLineRenderer::SetPositions(Vector3 start, Vector3 end) {
    m_StartPosition = start;
    m_EndPosition = end;
    Refresh();
}

void CustomLineRenderer::SetPositions(Vector3 start, Vector3 end, Ref<SceneObject> line) {
    // The object is replaced before the positions are set, because setting them already stretches
    // and moves it.
    m_Line = std::move(line);
    SetPositions(start, end);
}

void CustomLineRenderer::Refresh(float extraAngle) {
    Stretch(Length());
    Place();
    const Vector3 way = m_EndPosition - m_StartPosition;
    // The angle is worked out anew each time, so extra angles do not add up over several
    // refreshes. A way of (1, 1) gives 45 degrees, and 55 with an extra angle of 10. Points that
    // coincide give just the extra angle.
    m_Rotation = extraAngle + std::atan2(way.y, way.x) * RadiansToDegrees;
    m_Line->GetTransform()->SetAngles({0, 0, m_Rotation});
}

float CustomLineRenderer::Length() const {
    // A distance of 300 with a reference width of 100 counts as 3. The limits apply after this
    // division, so they are in reference widths too. The upper limit comes last and wins if the
    // two contradict each other.
    float length = glm::distance(m_StartPosition, m_EndPosition) / (m_OverrideWidth ? m_NewReferenceWidth : 1);
    length = m_MinWidth ? std::max(length, m_WidthMin) : length;
    return m_MaxWidth ? std::min(length, m_WidthMax) : length;
}

void CustomLineRenderer::Stretch(float length) {
    m_Width = length;
    // An object without a rectangle falls through to scaling, even in the rectangle mode. The
    // height is kept in either case.
    if (const Ref<RectTransform> rect = m_Line->GetRect(); rect && m_ScaleMode == ScaleMode::RECTRANSFORM) {
        rect->SetSize({m_Width, rect->Size().y});
        return;
    }
    const Ref<SpriteRenderer> renderer = m_Line->GetComponent<SpriteRenderer>();
    if (m_ScaleMode == ScaleMode::SPRITE && renderer && renderer->GetSprite()) {
        const float spriteWidth = renderer->GetSprite()->Size().x;
        // Without a reference width, a length of 300 and a sprite 50 wide give a scale of 6.
        // Width() then reports this scale and not the length. If there is no sprite to measure,
        // the length itself becomes the scale.
        m_Width /= m_OverrideWidth ? m_NewReferenceWidth / spriteWidth : spriteWidth;
    }
    const Vector3 scale = m_Line->GetTransform()->LocalScale();
    m_Line->GetTransform()->SetLocalScale({m_Width, scale.y, scale.z});
}

void CustomLineRenderer::Place() {
    Transform& line = *m_Line->GetTransform();
    // LEFT is the start of the line and RIGHT its end, whichever way the line points on the
    // screen.
    const float share = m_SourceAlign == SourceAlign::CENTER ? 0.5f : m_SourceAlign == SourceAlign::RIGHT ? 1 : 0;
    const Vector3 point = MathHelper::PointOnLine(m_StartPosition, m_EndPosition, share);
    // Points in LOCAL are used as they are. Only WOLD_TO_LOCAL converts, and its result is then
    // written as a local position like theirs.
    m_LinePosition = m_Positioning == Positioning::WOLD_TO_LOCAL ? line.ToLocal(point) : point;
    if (m_Positioning == Positioning::WORLD) {
        line.SetPosition(m_LinePosition);
    } else {
        line.SetLocalPosition(m_LinePosition);
    }
}

} // namespace Zelkra
