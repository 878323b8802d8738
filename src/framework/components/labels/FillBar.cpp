/*
 * Shows a value as a share of its maximum, both as a caption and as the filler's extent. SetFill
 * works out the share once and either sets both at once or lets the label and a tween run side by
 * side. ShownFill and ShowFill hide from the tween which of the two ways of filling is in use.
 */
#include "framework/components/labels/FillBar.h"

#include "engine/canvas/Image.h"
#include "engine/text/Localization.h"

using namespace Engine;

namespace Zelkra {

namespace {
constexpr float FillSeconds = 0.3f;
}

void FillBar::Describe(Class<FillBar>& type) {
    type.Required("BarLabel", &FillBar::m_BarLabel)
        .Required("FillerImage", &FillBar::m_FillerImage)
        .Field("AnchorFill", &FillBar::m_AnchorFill)
        .Field("AnchorBase", &FillBar::m_AnchorBase);
}
ENGINE_CLASS(FillBar, Component);

void FillBar::SetFill(int value, int maxValue, bool animate, int difference) {
    m_Value = value;
    // A filler stretched by its anchor may keep a least width, so at 0 it is hidden instead.
    m_FillerImage->SetObjectActive(!m_AnchorFill || value != 0);

    // The share is capped: 15 of 10 fills the bar like 10 of 10, while the caption still says
    // 15/10.
    const float share = maxValue == 0 ? 0 : std::min(static_cast<float>(value) / static_cast<float>(maxValue), 1.0f);
    const float fill = m_AnchorFill ? std::max(share, m_AnchorBase) : share;
    const std::string caption = Localization::FormatText("{0}/{1}", value, maxValue);

    // An earlier tween would keep writing its own fill over the new one. The next tween starts
    // from what is shown, so an interrupted filling goes on without a jump.
    m_Filling.Kill();
    if (animate) {
        m_BarLabel->AnimateAddCount(caption, difference);
        m_Filling = Tweens::Property(Ref(this), &FillBar::ShownFill, &FillBar::ShowFill, fill, FillSeconds);
    } else {
        m_BarLabel->SetCount(caption);
        ShowFill(fill);
    }
}

void FillBar::OwerideLabel(std::string label) {
    // The flag keeps an animation that is still running from putting its number over this caption.
    m_BarLabel->SetOverriden(true);
    m_BarLabel->SetCount(std::move(label));
}

float FillBar::ShownFill() const {
    return m_AnchorFill ? m_FillerImage->GetRect()->AnchorMax().x : m_FillerImage->FillAmount();
}

void FillBar::ShowFill(float fill) {
    if (m_AnchorFill) {
        m_FillerImage->GetRect()->SetAnchorMax({fill, 1});
    } else {
        m_FillerImage->SetFillAmount(fill);
    }
}

} // namespace Zelkra
