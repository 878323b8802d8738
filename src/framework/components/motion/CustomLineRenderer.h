#pragma once

#include "engine/Engine.h"

namespace Zelkra {

/// Stretches and turns an object so that it lies between two points.
class CustomLineRenderer final : public Engine::Component {
public:
    /// What takes the length: the rectangle's width, the x scale, or the x scale in widths of the sprite.
    enum class ScaleMode { RECTRANSFORM, TRANSFORM, SPRITE };
    /// Where on the line the object's origin goes.
    enum class SourceAlign { CENTER, LEFT, RIGHT };
    /// The space of the points.
    enum class Positioning { LOCAL, WORLD, WOLD_TO_LOCAL };

    static void Describe(Engine::Class<CustomLineRenderer>& type);

    void SetPositions(Engine::Vector3 start, Engine::Vector3 end);
    void SetPositions(Engine::Vector3 start, Engine::Vector3 end, Engine::Ref<Engine::SceneObject> line);
    /// Turns the line on by `extraAngle` degrees.
    void Refresh(float extraAngle = 0);

    // What the last refresh gave the line.
    float Width() const { return m_Width; }
    float Rotation() const { return m_Rotation; }

private:
    float Length() const;
    void Stretch(float length);
    void Place();

    ScaleMode m_ScaleMode = ScaleMode::RECTRANSFORM;
    bool m_OverrideWidth = false; ///< Counts the length in reference widths.
    float m_NewReferenceWidth = 1;
    bool m_MinWidth = false;
    float m_WidthMin = 0;
    bool m_MaxWidth = false;
    float m_WidthMax = 100;
    SourceAlign m_SourceAlign = SourceAlign::CENTER;
    Engine::Vector3 m_StartPosition;
    Engine::Vector3 m_EndPosition;
    Engine::Ref<Engine::SceneObject> m_Line;
    Positioning m_Positioning = Positioning::LOCAL;

    float m_Width = 0;
    Engine::Vector3 m_LinePosition;
    float m_Rotation = 0;
};
ENGINE_ENUM(CustomLineRenderer::ScaleMode, RECTRANSFORM, TRANSFORM, SPRITE);
ENGINE_ENUM(CustomLineRenderer::SourceAlign, CENTER, LEFT, RIGHT);
ENGINE_ENUM(CustomLineRenderer::Positioning, LOCAL, WORLD, WOLD_TO_LOCAL);

} // namespace Zelkra
