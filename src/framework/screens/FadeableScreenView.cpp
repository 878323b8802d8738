/*
 * Plays a screen's entrance and exit, either through a coloured cover or by sliding, as the
 * manager's fade type decides. Both directions first call Cover to set the starting position and
 * colour, then start the tween. The view is activated before it enters and deactivated after it
 * has left.
 */
#include "framework/screens/FadeableScreenView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"

using namespace Engine;

namespace Zelkra {

void FadeableScreenView::Describe(Class<FadeableScreenView>& type) {
    type.Required("FadeInBlack", &FadeableScreenView::m_FadeInBlack);
}
ENGINE_CLASS(FadeableScreenView, ScreenView);

void FadeableScreenView::FadeIn(bool directionForward, std::function<void()> onCompete) {
    OnFadeIn.Raise(this);
    const auto uncover = [this] {
        m_Faded = false;
        m_FadeInBlack->SetEnabled(false);
    };
    // The cover stays opaque for 0.3 s and clears in another 0.2 s, so onCompete runs after 0.5 s.
    if (m_ScreenManager->FadeType() == FadeType::ImageFade) {
        Cover(1, 0);
        SetObjectActive(true);
        Tweens::NewSequence(this)
            .AppendInterval(FadeTime - 0.1f)
            .Append(Tweens::Fade(m_FadeInBlack, 0, FadeTime / 2).SetEase(Ease::OutSine))
            .AppendCallback(uncover)
            .OnComplete(std::move(onCompete));
    } else {
        // When sliding, onCompete runs at once, while the view still has 0.4 s to travel.
        Cover(0, SlideDistance(directionForward));
        SetObjectActive(true);
        Tweens::LocalMoveAxis(GetTransform(), 0, 0, FadeTime).SetEase(Ease::OutSine).OnComplete(uncover);
        onCompete();
    }
}

void FadeableScreenView::FadeOut(bool directionForward, std::function<void()> onCompete) {
    OnFadeOut.Raise(this);
    Cover(0, 0);
    const bool slides = m_ScreenManager->FadeType() == FadeType::MoveScreen;
    const Tween leaving = slides ? Tweens::LocalMoveAxis(GetTransform(), 0, -SlideDistance(directionForward), FadeTime)
                                 : Tweens::Fade(m_FadeInBlack, 1, FadeTime);
    leaving.SetEase(Ease::OutSine).SetOwner(this).OnComplete([this, slides, onCompete = std::move(onCompete)] {
        m_Faded = true;
        m_FadeInBlack->SetEnabled(!slides);
        SetObjectActive(false);
        onCompete();
    });
}

void FadeableScreenView::Cover(float alpha, float x) {
    GetTransform()->SetLocalPosition({x, 0, 0});
    m_FadeInBlack->SetEnabled(true);
    m_FadeInBlack->SetColor(m_ScreenManager->GetFadeColor(alpha));
}

// The sign gives the side: on a canvas 1000 wide, a forward change brings the new view in from x =
// 1000 and sends the old one to x = -1000.
float FadeableScreenView::SlideDistance(bool directionForward) const {
    const float width = m_ScreenManager->Canvas()->GetRect()->Size().x;
    return directionForward ? width : -width;
}

} // namespace Zelkra
