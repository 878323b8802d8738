/*
 * Finds the graphics of an object and reads or writes them alike, whether they belong to the
 * canvas or the world. A `RendererPair` holds one graphic of either sort and picks the right call
 * for it; the single wrapper forwards to one pair, and the group loops over many. Binding an
 * object starts the search, and until then there are no pairs, so reads give white or null and
 * writes go nowhere.
 */
#include "framework/visuals/RendererWrapper.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/visuals/materials/SharedMaterial.h"

using namespace Engine;

namespace Zelkra {

namespace {

std::string IdentityOf(const RefBase& object) {
    return object ? ToText(reinterpret_cast<std::uintptr_t>(object.Identity())) : "null";
}

} // namespace

// Members are set in the order the class declares them, so `GetColor()` already sees the graphic.
// `m_DefaultColor` must stay declared last.
RendererPair::RendererPair(Ref<Graphic> graphic) : m_Graphic(std::move(graphic)), m_DefaultColor(GetColor()) {}

RendererPair::RendererPair(Ref<SpriteRenderer> renderer)
    : m_SpriteRenderer(std::move(renderer)), m_DefaultColor(GetColor()) {}

Ref<Component> RendererPair::GetComponent() const {
    return m_Graphic ? Ref<Component>(m_Graphic) : Ref<Component>(m_SpriteRenderer);
}

Color RendererPair::GetColor() const {
    return m_Graphic ? m_Graphic->GetColor() : m_SpriteRenderer ? m_SpriteRenderer->GetColor() : Color::White();
}

void RendererPair::SetColor(Color color) const {
    if (m_Graphic) {
        m_Graphic->SetColor(color);
    } else if (m_SpriteRenderer) {
        m_SpriteRenderer->SetColor(color);
    }
}

Ref<Material> RendererPair::GetMaterial() const {
    return m_Graphic ? m_Graphic->GetMaterial() : m_SpriteRenderer ? m_SpriteRenderer->GetMaterial() : nullptr;
}

void RendererPair::SetMaterial(Ref<Material> material) const {
    if (material == GetMaterial()) {
        return;
    }
    // A text fails this test and has no sprite renderer to fall back on, so the call leaves it as
    // it is.
    if (m_Graphic && !m_Graphic.Is<Text>()) {
        m_Graphic->SetMaterial(std::move(material));
    } else if (m_SpriteRenderer) {
        m_SpriteRenderer->SetMaterial(std::move(material));
    }
}

// Canvas graphics, texts included, are given null; a sprite renderer gets the shared `ALPHA`
// material instead.
void RendererPair::SetMaterialDefault() const {
    if (m_Graphic) {
        m_Graphic->SetMaterial(nullptr);
    } else if (m_SpriteRenderer) {
        m_SpriteRenderer->SetMaterial(SharedMaterial::Instance().ALPHA);
    }
}

// Raw images and texts have no sprite to give, so they yield null.
Ref<Sprite> RendererPair::GetSprite() const {
    const Ref<Image> image = m_Graphic.As<Image>();
    return image ? image->GetSprite() : m_SpriteRenderer ? m_SpriteRenderer->GetSprite() : nullptr;
}

void RendererPair::SetSprite(Ref<Sprite> sprite) const {
    if (const Ref<Image> image = m_Graphic.As<Image>()) {
        image->SetSprite(std::move(sprite));
    } else if (const Ref<RawImage> raw = m_Graphic.As<RawImage>()) {
        // A null sprite clears the raw image's texture.
        raw->SetTexture(sprite ? sprite->GetTexture() : nullptr);
    } else if (m_SpriteRenderer) {
        m_SpriteRenderer->SetSprite(std::move(sprite));
    }
}

// Joins four parts: material, colour, component and sprite. A part that is missing reads "null",
// so the others keep their places.
std::string RendererPair::Fingerprint() const {
    return Join({IdentityOf(GetMaterial()), GetColor().ToHex(), IdentityOf(GetComponent()), IdentityOf(GetSprite())},
                ":");
}

void RendererWrapper::SetGameObject(Ref<SceneObject> object) {
    // `std::exchange` gives the object bound before. Binding the same one again keeps the pair,
    // and with it the default colour first recorded; another object drops both.
    if (std::exchange(m_GameObject, object) != object) {
        m_Renderer = {};
    }
    Inicialize();
}

// Searches only while empty, so it is cheap to repeat and finds a graphic that was added after
// binding.
bool RendererWrapper::Inicialize() {
    if (IsEmpty() && m_GameObject) {
        m_Renderer = RendererPair::FirstOf<Image, SpriteRenderer, RawImage>(*m_GameObject);
    }
    return IsRendererSupport();
}

void RendererWrapper::SetActive(bool active) {
    if (const Ref<Component> renderer = m_Renderer.GetComponent()) {
        // Switches the component alone; the object and its other components stay as they are.
        renderer->SetEnabled(active);
    }
}

Vector4 RendererWrapper::GetTextureCoords() const {
    return TextureHelper::GetUvInAtlasVector4(GetSprite());
}

void RendererWrapper::SetRawImageTexture(Ref<Texture> texture) {
    if (const Ref<RawImage> raw = m_Renderer.GetComponent().As<RawImage>()) {
        raw->SetTexture(std::move(texture));
    }
}

bool RendererWrapper::IsRawImage() const {
    return m_Renderer.GetComponent().Is<RawImage>();
}

bool RendererWrapper::IsImage() const {
    return m_Renderer.GetComponent().Is<Image>();
}

bool RendererWrapper::IsSpriteRenderer() const {
    return m_Renderer.GetComponent().Is<SpriteRenderer>();
}

bool RendererWrapper::IsSubtexture() const {
    return TextureHelper::IsSubTexture(GetSprite());
}

// Unlike the single wrapper, this searches afresh even for the same object. An ignore list must be
// set beforehand to count.
void RendererWrapperGroup::SetGameObject(Ref<SceneObject> object) {
    m_GameObject = std::move(object);
    Inicialize();
}

void RendererWrapperGroup::SetIgnoreListGameObjects(std::vector<Ref<SceneObject>> objects) {
    m_IgnoringGameObjects = std::move(objects);
}

// Each new pair records the colour its graphic has now. Searching again after `SetColor` therefore
// makes the tint the default colour that `SetMaterialDefault` gives back.
bool RendererWrapperGroup::Inicialize() {
    m_Renderes.clear();
    const auto add = [this](const auto& renderers) {
        for (const auto& renderer : renderers) {
            m_Renderes.emplace_back(renderer);
        }
    };
    add(m_GameObject->GetComponentsInChildren<Text>());
    add(m_GameObject->GetComponentsInChildren<Image>());
    add(m_GameObject->GetComponentsInChildren<RawImage>());
    add(m_GameObject->GetComponentsInChildren<SpriteRenderer>());

    const auto objectOf = [](const RendererPair& pair) { return pair.GetComponent()->GetSceneObject(); };
    // `First()` answers all reads, so the object's own graphic goes to the front: text, child
    // image, own image becomes own image, child image, text.
    if (const auto own = std::ranges::find(m_Renderes, m_GameObject, objectOf); own != m_Renderes.end()) {
        std::swap(*own, m_Renderes.front());
    }
    // Runs after the swap and keeps the order, so if the object itself is ignored, the next pair
    // left answers the reads.
    std::erase_if(m_Renderes, [&](const RendererPair& pair) {
        const bool ignored = Contains(m_IgnoringGameObjects, objectOf(pair));
        if (ignored) {
            // The group stops writing to this graphic, so a material it was given earlier has to
            // be taken off here.
            pair.SetMaterialDefault();
        }
        return ignored;
    });
    return false;
}

// Watches the first graphic and the count; a change to one of the others shows only if it alters
// the count.
std::string RendererWrapperGroup::GetHasCodeWraper() const {
    return Format("{0}:{1}", First().Fingerprint(), m_Renderes.size());
}

void RendererWrapperGroup::SetColor(Color color) {
    for (const RendererPair& pair : m_Renderes) {
        pair.SetColor(color);
    }
}

void RendererWrapperGroup::SetAlpha(float alpha) {
    for (const RendererPair& pair : m_Renderes) {
        pair.SetAlpha(alpha);
    }
}

void RendererWrapperGroup::SetMaterial(Ref<Material> material) {
    for (const RendererPair& pair : m_Renderes) {
        pair.SetMaterial(material);
    }
}

void RendererWrapperGroup::SetMaterialDefault() {
    for (const RendererPair& pair : m_Renderes) {
        pair.SetMaterialDefault();
        pair.SetColor(pair.DefaultColor());
    }
}

bool TextureHelper::IsSubTexture(const Ref<Sprite>& sprite) {
    return sprite && sprite->IsPacked();
}

Rect TextureHelper::GetUVInAtlas(const Ref<Sprite>& sprite) {
    return sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
}

// An area from (0.25, 0.5) to (0.5, 1) gives 0.25, 0.5, 0.25, 0.5: the corner, then the size.
Vector4 TextureHelper::GetUvInAtlasVector4(const Ref<Sprite>& sprite) {
    const Rect area = GetUVInAtlas(sprite);
    return {area.Min(), area.Size()};
}

Ref<Texture> TextureHelper::LoadRepeating(const std::string& name) {
    const Ref<Texture> texture = Content::Get<Texture>("textures/" + name);
    // This changes the texture object itself, so whatever else draws with that object sees it
    // repeat too.
    texture->SetRepeats(true);
    return texture;
}

} // namespace Zelkra
