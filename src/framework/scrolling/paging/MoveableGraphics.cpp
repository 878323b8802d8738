/*
 * Gives graphics their pictures, fades them, and slides them in one of two ways: by moving the
 * rectangle or by offsetting the texture in its material. Pictures and fades reach the image and
 * those below it, whereas sliding acts on the main image's rectangle or material alone.
 */
#include "framework/scrolling/paging/MoveableGraphics.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "framework/core/screen/CanvasScalerCustom.h"

using namespace Engine;

namespace Zelkra {

void MoveableGraphic::Describe(Class<MoveableGraphic>& type) {
    type.Field("Graphic", &MoveableGraphic::m_Graphic);
}
ENGINE_CLASS(MoveableGraphic, Component);
ENGINE_CLASS(RectTransformMoveableGraphic, MoveableGraphic);
ENGINE_CLASS(TextureOffsetMoveableGraphic, MoveableGraphic);

Image& MoveableGraphic::Graphic() const {
    return m_Graphic ? *m_Graphic : *GetComponent<Image>();
}

Ref<Sprite> MoveableGraphic::GetSprite() const {
    return Graphic().GetSprite();
}

void MoveableGraphic::SetSprites(const SpriteArray& sprites) const {
    for (const Ref<Image>& image : Graphic().GetComponentsInChildren<Image>()) {
        image->SetSprite(sprites.at(Random::Cosmetic().Range(0, CountOf(sprites))));
    }
}

void MoveableGraphic::DOFade(float value, float time) const {
    for (const Ref<Engine::Graphic> image : Graphic().GetComponentsInChildren<Image>()) {
        // A fade still running would go on changing the alpha against the new value.
        Tweens::Kill(image);
        if (time > 0) {
            Tweens::Fade(image, value, time);
        } else {
            image->SetAlpha(value);
        }
    }
}

void RectTransformMoveableGraphic::WhenStarted() {
    // The size is taken once, so a later resize does not alter how far the graphic slides.
    m_Dimensions = Graphic().GetRect()->SizeDelta();
    if (const auto scaler = CanvasScalerCustom::Instance()) {
        m_CanvasSize = {scaler->Settings().RefrenceHeight, scaler->Settings().RefrenceWidth};
    }
}

void RectTransformMoveableGraphic::MoveGraphic(Vector2 moveInterval, float, float shift) {
    // A graphic 3000 wide with a shift of 0.2 and a canvas dimension of 1920 has 2400 - 1920 = 480
    // to move, so half a page puts it at -240.
    const float way = GetDimension(moveInterval, shift) - GetCanvasDimension(moveInterval);
    Graphic().GetRect()->SetAnchoredPosition(-moveInterval * way);
}

void TextureOffsetMoveableGraphic::MoveGraphic(Vector2 moveInterval, float speed, float shift) {
    if (!Graphic().GetMaterial()) {
        throw Error("Please asign Image texture material");
    }
    // An interval of practically zero leaves the last offset in place. Otherwise the shift is
    // added on both axes: (0.5, 0) with a shift of 0.2 and a speed of 2 gives (1.4, 0.4).
    if (glm::dot(moveInterval, moveInterval) >= 1e-10f) {
        Graphic().OwnMaterial()->SetVector("_MainTex_Offset", {(moveInterval + shift) * speed, 0, 0});
    }
}

} // namespace Zelkra
