#pragma once

#include "engine/Engine.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Zelkra {

using SpriteArray = std::vector<Engine::Ref<Engine::Sprite>>;

/// An image, with those below it, that slides as a page is scrolled through.
class MoveableGraphic : public Engine::Component {
public:
    static void Describe(Engine::Class<MoveableGraphic>& type);

    Engine::Ref<Engine::Sprite> GetSprite() const;
    void SetSprite(const Engine::Ref<Engine::Sprite>& sprite) const { SetSprites({sprite}); }
    /// Each image draws its own.
    void SetSprites(const SpriteArray& sprites) const;
    /// Replaces the fade before it.
    void DOFade(float value, float time) const;

    /// `moveInterval` is the share of the page that has passed, and `shift` the share of the whole way that is in view.
    virtual void MoveGraphic(Engine::Vector2 moveInterval, float speed, float shift) = 0;

protected:
    Engine::Image& Graphic() const;

private:
    Engine::Ref<Engine::Image> m_Graphic; ///< By default the one on its object.
};

/// Moves by what the graphic is larger than the canvas, whatever the speed.
class RectTransformMoveableGraphic final : public MoveableGraphic {
public:
    void MoveGraphic(Engine::Vector2 moveInterval, float speed, float shift) override;

    float GetDimension(Engine::Vector2 move, float shift) const { return m_Dimensions[Axis(move)] * (1 - shift); }
    float GetCanvasDimension(Engine::Vector2 move) const { return m_CanvasSize[Axis(move)]; }

private:
    static int Axis(Engine::Vector2 move) { return move.y > 0 ? 1 : 0; }
    void WhenStarted() override;

    Engine::Vector2 m_Dimensions;
    Engine::Vector2 m_CanvasSize; ///< Height first, as the reference area is given upright; zero without a scaler.
};

/// Moves the picture within the graphic, whose material needs a shader like `zk/ScrollingTexture`.
class TextureOffsetMoveableGraphic final : public MoveableGraphic {
public:
    void MoveGraphic(Engine::Vector2 moveInterval, float speed, float shift) override;
};

} // namespace Zelkra
