#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"

namespace Engine {

class Sprite;

/// How an image shows only a share of itself.
enum class FillMode {
    None,
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    Clockwise, ///< From twelve o'clock.
    Anticlockwise
};
ENGINE_ENUM(FillMode, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise);

/// A sprite in a rectangle, or without one a plain colour. A sprite that has borders is drawn in nine slices.
class Image : public Graphic, public virtual ILayoutSource {
public:
    static void Describe(Class<Image>& type);

    Image() : Graphic(true) {}

    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Shown in place of its sprite while it is set.
    const Ref<Sprite>& GetOverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(Ref<Sprite> sprite);

    /// Whether a sprite's borders keep their size.
    bool IsSliced() const { return m_Sliced; }
    void SetSliced(bool sliced);
    /// Whether a sprite that is not drawn in slices keeps its proportions, centred in the rectangle.
    bool KeepsAspect() const { return m_KeepAspect; }
    void SetKeepAspect(bool keep);

    FillMode GetFillMode() const { return m_Fill; }
    void SetFillMode(FillMode mode);
    /// From 0 to 1. A sliced sprite is shortened, and so keeps both its ends; any other is cut.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    LayoutWish Measure(int axis) const override;

protected:
    void BuildMesh(GraphicMesh& mesh) override;

private:
    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    bool m_Sliced = true;
    float m_BorderScale = 1;
    bool m_KeepAspect = false;
    FillMode m_Fill = FillMode::None;
    float m_FillAmount = 1;
};

} // namespace Engine
