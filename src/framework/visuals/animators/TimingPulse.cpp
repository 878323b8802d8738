/*
 * Feeds each update's delta time to the timing and turns the value that comes back into the
 * object's local scale.
 */
#include "framework/visuals/animators/TimingPulse.h"

using namespace Engine;

namespace Zelkra {

void TimingPulse::Describe(Class<TimingPulse>& type) {
    type.Field("Timing", &TimingPulse::m_Timing).Field("ScaleRange", &TimingPulse::m_ScaleRange);
}
ENGINE_CLASS(TimingPulse, UpdateInEditorCore);

void TimingPulse::WhenEnabled() {
    m_Timing.OnEnable();
    UpdateInEditorCore::WhenEnabled();
}

// `std::lerp` does not clamp: with a range from 1 to 2, a timing value of 1.2 gives 2.2.
void TimingPulse::OnUpdate() {
    GetTransform()->SetLocalScale(std::lerp(m_ScaleRange.x, m_ScaleRange.y, m_Timing.Update(GetDeltaTime())));
}

} // namespace Zelkra
