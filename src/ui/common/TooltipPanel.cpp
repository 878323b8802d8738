/*
 * Runs one tooltip window that is reused for plain text and for panels handed in. Both ways of
 * showing remove the old content, size the window, and let OpenAt place it and scale it up. Hiding
 * scales it down to 0 but leaves its content in place until the next Show. The original size has
 * to be recorded at creation, as text tooltips start from it.
 */
#include "ui/common/TooltipPanel.h"

#include "engine/canvas/Text.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace Dorevi {
namespace {

constexpr float ScaleSeconds = 0.5f;
// The sum of both sides. A panel of 300 by 200 gets a window of 320 by 260, and being centred has
// 10 free left and right, 30 above and below.
const Vector2 PanelMargin{20, 60};

} // namespace

void TooltipPanel::Describe(Class<TooltipPanel>& type) {
    type.Required("Text", &TooltipPanel::m_Text).Required("TooltipWindow", &TooltipPanel::m_TooltipWindow);
}
ENGINE_CLASS(TooltipPanel, Component);

void TooltipPanel::WhenCreated() {
    m_OriginalSize = m_TooltipWindow->SizeDelta();
    m_TooltipWindow->SetLocalScale(0);
}

void TooltipPanel::EveryFrame() {
    const bool pressed = Input::PointerWentDown() || Input::KeyWentDown(Key::Escape);
    // The press that opened the tooltip can still count as down in the same frame, and would close
    // it at once.
    if (m_TooltipVisible && pressed && Time::FrameCount() != m_ShownInFrame) {
        Hide();
    }
}

void TooltipPanel::Show(std::string text, Ref<Transform> origin, bool centerX) {
    RemoveContent();
    // Undoes the size left by an earlier tooltip, so that the text is measured against the
    // original window.
    m_TooltipWindow->SetSizeDelta(m_OriginalSize);
    m_Text->SetText(std::move(text));
    m_Text->SetObjectActive(true);
    // A text that needs 130 in a field 80 high adds 50 to the window. A shorter one leaves the
    // original size.
    const float missingHeight = std::max(0.0f, m_Text->PreferredHeight() - m_Text->GetRect()->Size().y);
    m_TooltipWindow->SetSizeDelta(m_OriginalSize + Vector2(0, missingHeight));
    OpenAt(*origin, centerX);
}

void TooltipPanel::Show(Ref<RectTransform> tooltip, Ref<Transform> origin) {
    // The panel on show is being shown again: it is let go first, or RemoveContent would destroy
    // it.
    if (tooltip == m_Child) {
        m_Child = nullptr;
    }
    RemoveContent();
    // Read before the new parent and anchors can alter it. With both anchors at one point, the
    // size delta set below is the size itself.
    const Vector2 size = tooltip->Size();
    m_TooltipWindow->SetSizeDelta(size + PanelMargin);
    m_Child = tooltip;
    tooltip->SetParent(m_TooltipWindow, Keep::LocalPlacement);
    tooltip->SetPivot(Vector2(0.5f));
    tooltip->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    tooltip->SetSizeDelta(size);
    tooltip->SetAnchoredPosition({});
    tooltip->SetLocalScale(1);
    OpenAt(*origin, false);
}

void TooltipPanel::Hide() {
    ScaleWindow(0);
    m_TooltipVisible = false;
}

// Works from position and size delta, not from the scale, so the answer holds while the window is
// still growing.
Rect TooltipPanel::OpenArea(const Transform& space) const {
    // The window's pivot is at the middle of its foot, and its anchors at the middle of this panel.
    const Vector2 foot = m_TooltipWindow->AnchoredPosition(), size = m_TooltipWindow->SizeDelta();
    const auto corner = [&](Vector2 local) {
        return Vector2(space.ToLocal(GetTransform()->ToWorld({local.x, local.y, 0})));
    };
    const Vector2 low = corner({foot.x - size.x / 2, foot.y}), high = corner({foot.x + size.x / 2, foot.y + size.y});
    // The other space may be mirrored, which would swap the corners. The minimum and the absolute
    // value keep the size positive.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

void TooltipPanel::RemoveContent() {
    if (const Ref<RectTransform> child = std::exchange(m_Child, nullptr)) {
        child->GetSceneObject()->Destroy();
    }
    m_Text->SetObjectActive(false);
}

void TooltipPanel::OpenAt(const Transform& origin, bool centerX) {
    Vector3 foot;
    if (const Ref<RectTransform> rect = origin.GetRect()) {
        const Rect& area = rect->LocalRect();
        // The foot goes to the top edge of the origin, with x at its pivot unless centred. An
        // origin without a rectangle is marked by its own position.
        foot = {centerX ? area.Center().x : 0, area.Max().y, 0};
    }
    const Vector3 point = GetTransform()->ToLocal(origin.ToWorld(foot));
    const Vector2 half = GetRect()->Size() / 2.0f;
    const Vector2 size = m_TooltipWindow->Size();
    // In a panel 1000 wide, a window of 300 may move 350 to either side. One wider than the panel
    // gets 0 and stays in the middle; a negative reach would turn the limits of the clamp around.
    const float reach = std::max(0.0f, half.x - size.x / 2);
    m_TooltipWindow->SetAnchoredPosition({std::clamp(point.x, -reach, reach), std::min(point.y, half.y - size.y)});

    GetTransform()->SetAsLastSibling();
    ScaleWindow(1);
    m_TooltipVisible = true;
    m_ShownInFrame = Time::FrameCount();
}

void TooltipPanel::ScaleWindow(float scale) {
    // Stops a scaling still under way, so that a quick Show after Hide does not leave two of them
    // working against each other.
    Tweens::Kill(m_TooltipWindow);
    Tweens::Scale(m_TooltipWindow, scale, ScaleSeconds).SetEase(Ease::InOutSine);
}

} // namespace Dorevi
