#pragma once

#include "framework/core/update/FastUpdate.h"
#include "framework/visuals/TimingWrapper.h"

namespace Zelkra {

/// Scales its object along a timing curve, from the first size of `ScaleRange` at 0 to the second at 1.
class TimingPulse final : public UpdateInEditorCore {
public:
    static void Describe(Engine::Class<TimingPulse>& type);

private:
    void WhenEnabled() override;
    void OnUpdate() override;

    TimingWrapper m_Timing;
    Engine::Vector2 m_ScaleRange{1, 1};
};

} // namespace Zelkra
