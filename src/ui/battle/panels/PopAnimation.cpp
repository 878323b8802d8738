#include "ui/battle/panels/PopAnimation.h"

#include "framework/components/motion/TweenExtensions.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

void PopAnimation::Show(const Ref<Transform>& panel, float seconds) {
    m_Running.Kill();
    if (!std::exchange(m_Shown, true)) {
        panel->SetLocalScale(0);
    }
    panel->SetObjectActive(true);
    m_Running = TweenExtensions::DOAnimateShow(panel, seconds);
}

void PopAnimation::Hide(const Ref<Transform>& panel, float seconds) {
    if (std::exchange(m_Shown, false)) {
        m_Running.Kill();
        m_Running = TweenExtensions::DOAnimateHide(panel, seconds, [panel] { panel->SetObjectActive(false); });
    }
}

} // namespace Dorevi
