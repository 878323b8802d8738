#pragma once

#include "framework/screens/ScreenView.h"

namespace Zelkra {

/// A screen that comes and goes with the manager's transition: through a colour, or sliding sideways.
class FadeableScreenView : public ScreenView {
public:
    static constexpr float FadeTime = 0.4f; ///< In seconds.

    static void Describe(Engine::Class<FadeableScreenView>& type);

    void FadeIn(bool directionForward, std::function<void()> onCompete);
    void FadeOut(bool directionForward, std::function<void()> onCompete);
    bool Faded() const { return m_Faded; }

    static inline Engine::StaticEvent<Engine::Ref<ScreenView>> OnFadeIn;
    static inline Engine::StaticEvent<Engine::Ref<ScreenView>> OnFadeOut;

private:
    /// Covers the view with the fade colour, which also keeps taps from it.
    void Cover(float alpha, float x);
    float SlideDistance(bool directionForward) const;

    Engine::Ref<Engine::Image> m_FadeInBlack;
    bool m_Faded = false;
};

} // namespace Zelkra
