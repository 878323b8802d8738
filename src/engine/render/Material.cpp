/*
 * Holds a shader's property values, pictures and keywords by name and resolves what a renderer
 * asks for. Values set here come before those derived from a picture or declared by the shader.
 * Changes pass through `Touch`, which gives the material a new revision and marks the scenes as
 * changed.
 */
#include "engine/render/Material.h"

#include "engine/render/Sprite.h"

#include <atomic>

namespace Engine {

namespace {

constexpr std::string_view s_RectSuffix = "_Rect";

// Searches by view, without building a string for the key. Null if the name is absent; the pointer
// is into the map, so use it before the map changes.
template <class Mapped>
const Mapped* FindByName(const OrderedMap<std::string, Mapped>& map, std::string_view name) {
    const auto* entry = FindIf(map, [&](const auto& each) { return each.first == name; });
    return entry ? &entry->second : nullptr;
}

} // namespace

// Text is read as a colour, and a lone number fills the first place. A list fills from the front
// and leaves zeros behind it: [1, 2] becomes (1, 2, 0, 0).
void Codec<MaterialValue>::Read(MaterialValue& target, const Value& data, Reader& reader) {
    if (data.IsText()) {
        Color color;
        Codec<Color>::Read(color, data, reader);
        target.Numbers = {color.r, color.g, color.b, color.a};
    } else if (!data.IsList()) {
        target.Numbers = {data.AsFloat(), 0, 0, 0};
    } else if (data.Items().size() <= 4) {
        target.Numbers = {};
        for (std::size_t index = 0; index < data.Items().size(); ++index) {
            target.Numbers[static_cast<int>(index)] = data.Items()[index].AsFloat();
        }
    } else {
        throw FormatError("expected at most four numbers");
    }
}

Value Codec<MaterialValue>::Write(const MaterialValue& source) {
    return Codec<Vector4>::Write(source.Numbers);
}

void Material::Describe(Class<Material>& type) {
    type.Field("Shader", &Material::m_Shader)
        .Field("CutOut", &Material::m_CutOut)
        .Field("Keywords", &Material::m_Keywords)
        .Field("Properties", &Material::m_Properties)
        .Field("Textures", &Material::m_Textures);
}
ENGINE_CLASS(Material, Asset);

std::shared_ptr<Material> Material::Create(Ref<Shader> shader) {
    const auto material = std::make_shared<Material>();
    // The name must be read before the next line moves the shader away.
    material->SetAssetName(shader ? shader->AssetName() : "");
    material->m_Shader = std::move(shader);
    return material;
}

void Material::SetCutOut(CutOut cutOut) {
    m_CutOut = cutOut;
    Touch();
}

void Material::SetOnlyGreys(bool onlyGreys) {
    if (std::exchange(m_OnlyGreys, onlyGreys) != onlyGreys) {
        Touch();
    }
}

// Looks for a value set here, then for a picture's area, then for the shader's default. A name
// that ends in `_Rect` never reaches the shader: without a sprite it gives the whole texture, (0,
// 0, 1, 1).
Vector4 Material::GetVector(std::string_view name) const {
    if (const MaterialValue* value = FindByName(m_Properties, name)) {
        return value->Numbers;
    }
    if (name.ends_with(s_RectSuffix)) {
        const Ref<Sprite> sprite = Picture(name.substr(0, name.size() - s_RectSuffix.size())).As<Sprite>();
        const Rect area = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
        // The lower corner goes into x and y, the size into z and w.
        return {area.Min(), area.Size()};
    }
    const Shader::Property* declared = m_Shader ? m_Shader->FindProperty(name) : nullptr;
    return declared ? declared->Default : Vector4();
}

void Material::SetVector(std::string_view name, Vector4 value) {
    if (GetVector(name) != value) {
        Touch();
    }
    // Stored even if it equals the present result, since that may come from a sprite or the
    // shader. From now on this entry wins, so a later picture no longer changes a `_Rect` that was
    // set.
    m_Properties[std::string(name)].Numbers = value;
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 numbers = GetVector(name);
    return {numbers.r, numbers.g, numbers.b, numbers.a};
}

Ref<Asset> Material::Picture(std::string_view name) const {
    const Ref<Asset>* picture = FindByName(m_Textures, name);
    return picture ? *picture : nullptr;
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    const Ref<Asset> picture = Picture(name);
    const Ref<Sprite> sprite = picture.As<Sprite>();
    return sprite ? sprite->GetTexture() : picture.As<Texture>();
}

void Material::SetTexture(std::string_view name, Ref<Asset> picture) {
    if (std::exchange(m_Textures[std::string(name)], picture) != picture) {
        Touch();
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return Contains(m_Keywords, keyword);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // Leaving early keeps a keyword from being listed twice, so removing the first match is enough
    // to disable it.
    if (enabled == IsKeywordEnabled(keyword)) {
        return;
    }
    if (enabled) {
        m_Keywords.emplace_back(keyword);
    } else {
        RemoveFirst(m_Keywords, keyword);
    }
    WhenSettingsChanged();
}

std::optional<std::pair<BlendFactor, BlendFactor>> Material::Blend() const {
    if (!m_Shader || m_Shader->SourceBlend().empty()) {
        return std::nullopt;
    }
    // The shader gives either the name of a factor or that of a property holding its number. The
    // clamp keeps a number from content within the enum: with ten factors, 12 would become 9.
    const auto factor = [this](const std::string& name) {
        const std::vector<std::string>& names = NamesOfEnum(BlendFactor{}).Names;
        const auto named = std::ranges::find(names, name);
        const int number = named != names.end() ? static_cast<int>(named - names.begin()) : GetInt(name);
        return static_cast<BlendFactor>(Clamp(number, 0, static_cast<int>(names.size()) - 1));
    };
    return std::pair(factor(m_Shader->SourceBlend()), factor(m_Shader->DestinationBlend()));
}

// One counter serves all materials, and being atomic it gives different numbers even to threads
// that ask at once. The first is 1.
std::uint32_t Material::NewRevision() {
    static std::atomic<std::uint32_t> s_Revisions = 0;
    return ++s_Revisions;
}

void Material::Touch() {
    m_Revision = NewRevision();
    Scenes::MarkChanged();
}

void Material::WhenSettingsChanged() {
    // In one order, equal sets of keywords share a compiled program.
    std::ranges::sort(m_Keywords);
    Touch();
}

} // namespace Engine
