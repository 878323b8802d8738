/*
 * Runs one animation at a time on a panel and keeps flags that tell which way it is going.
 */
#include "ui/battle/panels/PopAnimation.h"

#include "framework/components/motion/TweenExtensions.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void PopAnimation::Show(const Ref<Transform>& panel, float seconds) {
    m_Running.Kill();
    // Cleared here too, as a hide that is replaced may not reach the callback that clears it.
    m_Hiding = false;
    // A panel already shown keeps its scale; one caught halfway through hiding counts as hidden
    // and starts again from 0.
    if (!std::exchange(m_Shown, true)) {
        panel->SetLocalScale(0);
    }
    panel->SetObjectActive(true);
    m_Running = TweenExtensions::DOAnimateShow(panel, seconds);
}

void PopAnimation::Hide(const Ref<Transform>& panel, float seconds, std::function<void()> hidden) {
    if (std::exchange(m_Shown, false)) {
        m_Running.Kill();
        m_Hiding = true;
        // The panel belongs to the owner of this, so this outlives the animation.
        m_Running = TweenExtensions::DOAnimateHide(panel, seconds, [this, panel, hidden = std::move(hidden)] {
            m_Hiding = false;
            panel->SetObjectActive(false);
            // Runs last, so it finds IsHiding false and the panel off.
            if (hidden) {
                hidden();
            }
        });
    }
}

} // namespace Dorevi
