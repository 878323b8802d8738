#pragma once

#include "engine/Engine.h"

namespace Engine {
class Graphic;
class Image;
class Material;
class Sprite;
class SpriteRenderer;
class Texture;
} // namespace Engine

namespace Zelkra {

/// One face for the graphics of the canvas and of the world. Without a graphic, setters do nothing.
class IRendererWrapper {
public:
    virtual ~IRendererWrapper() = default;

    virtual void SetGameObject(Engine::Ref<Engine::SceneObject> object) = 0;
    /// Looks for the graphics of that object again.
    virtual bool Inicialize() = 0;
    /// Whether it has a graphic.
    virtual bool IsRendererSupport() const = 0;
    /// A text that changes with the graphic's material, colour or sprite.
    virtual std::string GetHasCodeWraper() const = 0;
    virtual void SetActive(bool active) = 0;

    /// The x, y, width and height that the sprite takes in its texture.
    virtual Engine::Vector4 GetTextureCoords() const = 0;
    virtual Engine::Ref<Engine::Sprite> GetSprite() const = 0;
    /// A raw image takes the sprite's whole texture.
    virtual void SetSprite(Engine::Ref<Engine::Sprite> sprite) = 0;
    /// Only a raw image takes it.
    virtual void SetRawImageTexture(Engine::Ref<Engine::Texture> texture) = 0;
    void SetTexture(Engine::Ref<Engine::Texture> texture) { SetRawImageTexture(std::move(texture)); }
    /// White without a graphic.
    virtual Engine::Color GetColor() const = 0;
    virtual void SetColor(Engine::Color color) = 0;
    virtual Engine::Ref<Engine::Material> GetMaterial() const = 0;
    virtual void SetMaterial(Engine::Ref<Engine::Material> material) = 0;
    virtual void SetMaterialDefault() = 0;
};

/// A graphic of the canvas or a sprite renderer, or none; and the colour that it had when it was found.
class RendererPair {
public:
    RendererPair() = default;
    explicit RendererPair(Engine::Ref<Engine::Graphic> graphic);
    explicit RendererPair(Engine::Ref<Engine::SpriteRenderer> renderer);
    /// The first of those kinds that the object has.
    template <class... Kinds>
    static RendererPair FirstOf(const Engine::SceneObject& object) {
        RendererPair pair;
        ((pair = RendererPair(object.GetComponent<Kinds>())).GetComponent() || ...);
        return pair;
    }

    Engine::Ref<Engine::Component> GetComponent() const;
    Engine::Color DefaultColor() const { return m_DefaultColor; }

    Engine::Color GetColor() const;
    void SetColor(Engine::Color color) const;
    void SetAlpha(float alpha) const { SetColor(GetColor().WithAlpha(alpha)); }
    Engine::Ref<Engine::Material> GetMaterial() const;
    /// A text keeps its own.
    void SetMaterial(Engine::Ref<Engine::Material> material) const;
    void SetMaterialDefault() const;
    Engine::Ref<Engine::Sprite> GetSprite() const;
    void SetSprite(Engine::Ref<Engine::Sprite> sprite) const;
    std::string Fingerprint() const;

private:
    Engine::Ref<Engine::Graphic> m_Graphic;
    Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
    Engine::Color m_DefaultColor;
};

/// The image of one object, or else its sprite renderer, or else its raw image.
class RendererWrapper final : public virtual IRendererWrapper {
public:
    RendererWrapper() = default;
    explicit RendererWrapper(Engine::Ref<Engine::SceneObject> object) { SetGameObject(std::move(object)); }

    void SetGameObject(Engine::Ref<Engine::SceneObject> object) override;
    /// Keeps a graphic that it has, and tells whether it has one now.
    bool Inicialize() override;
    bool IsRendererSupport() const override { return static_cast<bool>(m_Renderer.GetComponent()); }
    std::string GetHasCodeWraper() const override { return m_Renderer.Fingerprint(); }
    void SetActive(bool active) override;

    Engine::Vector4 GetTextureCoords() const override;
    Engine::Ref<Engine::Sprite> GetSprite() const override { return m_Renderer.GetSprite(); }
    void SetSprite(Engine::Ref<Engine::Sprite> sprite) override { m_Renderer.SetSprite(std::move(sprite)); }
    void SetRawImageTexture(Engine::Ref<Engine::Texture> texture) override;
    Engine::Color GetColor() const override { return m_Renderer.GetColor(); }
    void SetColor(Engine::Color color) override { m_Renderer.SetColor(color); }
    Engine::Ref<Engine::Material> GetMaterial() const override { return m_Renderer.GetMaterial(); }
    void SetMaterial(Engine::Ref<Engine::Material> material) override { m_Renderer.SetMaterial(std::move(material)); }
    void SetMaterialDefault() override { m_Renderer.SetMaterialDefault(); }

    bool IsEmpty() const { return !IsRendererSupport(); }
    bool IsImage() const;
    bool IsRawImage() const;
    bool IsSpriteRenderer() const;
    bool IsSubtexture() const;
    /// 0 without a graphic.
    float GetAlpha() const { return IsEmpty() ? 0 : GetColor().a; }
    void SetAlpha(float alpha) { m_Renderer.SetAlpha(alpha); }

private:
    Engine::Ref<Engine::SceneObject> m_GameObject;
    RendererPair m_Renderer;
};

/// The graphics and sprite renderers that were active on and below an object when it was bound. It writes to all,
/// and reads from the object's own or else the first. It has no sprite, and cannot be switched off.
class RendererWrapperGroup final : public virtual IRendererWrapper {
public:
    void SetGameObject(Engine::Ref<Engine::SceneObject> object) override;
    /// Objects, without their children, that the next `Inicialize` leaves out.
    void SetIgnoreListGameObjects(std::vector<Engine::Ref<Engine::SceneObject>> objects);
    /// Always false.
    bool Inicialize() override;
    bool IsRendererSupport() const override { return !m_Renderes.empty(); }
    std::string GetHasCodeWraper() const override;
    void SetActive(bool) override {}

    Engine::Vector4 GetTextureCoords() const override { return {0, 0, 1, 1}; }
    Engine::Ref<Engine::Sprite> GetSprite() const override { return nullptr; }
    void SetSprite(Engine::Ref<Engine::Sprite>) override {}
    void SetRawImageTexture(Engine::Ref<Engine::Texture>) override {}
    Engine::Color GetColor() const override { return First().GetColor(); }
    void SetColor(Engine::Color color) override;
    void SetAlpha(float alpha);
    Engine::Ref<Engine::Material> GetMaterial() const override { return First().GetMaterial(); }
    void SetMaterial(Engine::Ref<Engine::Material> material) override;
    /// Also gives each its colour back.
    void SetMaterialDefault() override;

private:
    RendererPair First() const { return m_Renderes.empty() ? RendererPair() : m_Renderes.front(); }

    Engine::Ref<Engine::SceneObject> m_GameObject;
    std::vector<RendererPair> m_Renderes;
    std::vector<Engine::Ref<Engine::SceneObject>> m_IgnoringGameObjects;
};

namespace TextureHelper {
/// Whether it is a part of a larger texture; false for none.
bool IsSubTexture(const Engine::Ref<Engine::Sprite>& sprite);
/// In texture coordinates; all of the texture for none.
Engine::Rect GetUVInAtlas(const Engine::Ref<Engine::Sprite>& sprite);
/// The same as x, y, width and height.
Engine::Vector4 GetUvInAtlasVector4(const Engine::Ref<Engine::Sprite>& sprite);
/// The picture of that name that has a texture to itself, set to repeat.
Engine::Ref<Engine::Texture> LoadRepeating(const std::string& name);
} // namespace TextureHelper

} // namespace Zelkra
