#pragma once

#include "framework/components/labels/AdditionLabels.h"

namespace Engine {
class Image;
}

namespace Zelkra {

/// A bar with the caption "value/maximum".
class FillBar : public Engine::Component {
public:
    static void Describe(Engine::Class<FillBar>& type);

    /// As last set.
    int Value() const { return m_Value; }

    /// `difference` is the addition that flies from the caption. With a maximum of 0 the bar is empty.
    void SetFill(int value, int maxValue, bool animate = false, int difference = 0);
    /// Shows another caption until the next `SetFill`.
    void OwerideLabel(std::string label);

protected:
    const Engine::Ref<ITextAditionAnimation>& BarLabel() const { return m_BarLabel; }
    const Engine::Ref<Engine::Image>& FillerImage() const { return m_FillerImage; }

private:
    float ShownFill() const;
    void ShowFill(float fill);

    Engine::Ref<ITextAditionAnimation> m_BarLabel;
    Engine::Ref<Engine::Image> m_FillerImage;
    bool m_AnchorFill = false; ///< Stretches the filler by its right anchor, instead of setting its fill amount.
    float m_AnchorBase = 0;    ///< The least that anchor may be.
    int m_Value = 0;
    Engine::Tween m_Filling;
};

} // namespace Zelkra
