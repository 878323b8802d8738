#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/screen/CameraInjector.h"
#include "framework/screens/IScreenManager.h"
#include "framework/visuals/DynamicMaterial.h"
#include "ui/screens/hub/ICameraEffectService.h"

using namespace Engine;
using namespace Zelkra;

namespace Dorevi {

/// The flight is a clip that moves a camera of its own. Its events call `ColorFadeStart` and `FlyFinishedFinished`.
///
/// The flash is a material over the whole screen: white and brightened as the flight ends, then faded back to its
/// resting colour, in which it cannot be seen.
class CameraEffectService final : public Component,
                                  public virtual ICameraEffectService,
                                  public virtual INeedCamera,
                                  public virtual IInitializableContext {
public:
    static void Describe(Class<CameraEffectService>& type) {
        type.Required("FlyCamera", &CameraEffectService::m_FlyCamera)
            .Required("CamAnimation", &CameraEffectService::m_CamAnimation)
            .Required("Flash", &CameraEffectService::m_Flash)
            .Field("RefrerenceFovVertical", &CameraEffectService::m_RefrerenceFovVertical)
            .Field("DesignTimeWidth", &CameraEffectService::m_DesignTimeWidth)
            .Field("DesignTimeHeight", &CameraEffectService::m_DesignTimeHeight)
            .Method("ColorFadeStart", &CameraEffectService::ColorFadeStart)
            .Method("FlyFinishedFinished", &CameraEffectService::FlyFinishedFinished);
    }

    void Initialize(IDoreviGameContext& context) override {
        m_ScreenManager = context.ServiceLocator().Require<IScreenManager>();
    }
    void SetCamera(Ref<Camera> camera) override { m_MainCamera = std::move(camera); }
    bool IsFlying() const override { return m_Flying; }

    void Run(std::function<void()> flyFinished) override {
        if (m_Flying) {
            return;
        }
        AdjustFieldOfView();
        SetFlying(true);
        // Unseen as yet, it keeps every tap away.
        m_Brightening.Kill();
        m_Flash->SetBrightnessAddictive(0);
        m_Flash->SetColor(RestingColor);
        m_Flash->SetObjectActive(true);
        m_FlyFinished = std::move(flyFinished);
        m_CamAnimation->Play();
    }

    void Shake() override {
        Tweens::Complete(m_MainCamera->GetTransform());
        Tweens::ShakeRotation(m_MainCamera->GetTransform(), 0.3f, {0, 0, 5}, 30);
    }

    void ColorFadeStart() {
        m_Flash->SetColor(Color::White());
        Brighten(1, 0.2f);
    }

    /// The fight begins under the flash, and the cameras change over after it.
    void FlyFinishedFinished() {
        if (const auto flyFinished = std::exchange(m_FlyFinished, nullptr)) {
            flyFinished();
        }
        SetFlying(false);
        Brighten(0, 0.3f).OnComplete([flash = m_Flash] {
            flash->SetColor(RestingColor);
            flash->SetObjectActive(false);
        });
    }

private:
    void SetFlying(bool flying) {
        m_Flying = flying;
        m_FlyCamera->SetObjectActive(flying);
        m_MainCamera->SetObjectActive(!flying);
        m_ScreenManager->Canvas()->SetCamera(flying ? m_FlyCamera : m_MainCamera);
        m_ScreenManager->PreventEscapeClick = flying;
    }

    Tween Brighten(float brightness, float seconds) {
        m_Brightening.Kill();
        m_Brightening = Tweens::Between(m_Flash, m_Flash->BrightnessAddictive, brightness, seconds,
                                        [flash = m_Flash](float value) { flash->SetBrightnessAddictive(value); });
        return m_Brightening;
    }

    /// The camera sees as wide on this screen as on the one for which the flight was made.
    void AdjustFieldOfView() {
        const float halfWidth =
            std::tan(m_RefrerenceFovVertical * DegreesToRadians / 2) * m_DesignTimeWidth / m_DesignTimeHeight;
        m_FlyCamera->SetFieldOfView(2 * RadiansToDegrees *
                                    std::atan(halfWidth * Screen::ReferenceHeight / Screen::Width()));
    }

    Ref<Camera> m_FlyCamera;
    Ref<Camera> m_MainCamera;
    Ref<ClipPlayer> m_CamAnimation;
    static constexpr Color RestingColor{0.56f, 0.11f, 0, 0};

    Ref<DynamicMaterial> m_Flash;
    Tween m_Brightening;
    float m_RefrerenceFovVertical = 55.2f; ///< In degrees.
    float m_DesignTimeWidth = 1920;
    float m_DesignTimeHeight = 1280;

    std::function<void()> m_FlyFinished;
    bool m_Flying = false;
    Ref<IScreenManager> m_ScreenManager;
};
ENGINE_CLASS(CameraEffectService, Component);

} // namespace Dorevi
