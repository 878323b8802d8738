#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

enum class Fit { None, Min, Preferred };
ENGINE_ENUM(Fit, None, Min, Preferred);

/// Gives its rectangle the size that the text, image or layout group beside it asks for. It grows about its pivot.
class SizeFitter final : public LayoutController {
public:
    static void Describe(Class<SizeFitter>& type);

    void ArrangeSelf(int axis) override;

private:
    Fit m_Width = Fit::None;
    Fit m_Height = Fit::None;
};

enum class AspectMode { WidthSetsHeight, HeightSetsWidth, FitParent, CoverParent };
ENGINE_ENUM(AspectMode, WidthSetsHeight, HeightSetsWidth, FitParent, CoverParent);

/// Keeps its rectangle in proportion.
class AspectFitter final : public LayoutController {
public:
    static void Describe(Class<AspectFitter>& type);

    void ArrangeSelf(int axis) override;

private:
    AspectMode m_Mode = AspectMode::FitParent;
    float m_Ratio = 1; ///< Width over height.
};

} // namespace Engine
