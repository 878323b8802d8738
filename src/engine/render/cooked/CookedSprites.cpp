// Makes the sprites and textures that the cooker drew from content/art/ known to the content by their names.

#include "engine/render/cooked/CookedSprites.h"

#include "engine/Engine.h"
#include "engine/content/CookedIndex.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

const Value& SpriteIndex() {
    static const Value index = ReadCookedIndex("sprites.json");
    return index;
}

std::shared_ptr<Texture> TextureOf(const Value& entry) {
    const Value* coarse = entry.Find("Coarse");
    return Texture::FromFile(Content::CookedFolder() / entry["File"].AsText(),
                             {entry["Width"].AsInt(), entry["Height"].AsInt()}, entry["MipLevels"].AsInt(),
                             coarse ? TextureOf(*coarse) : nullptr);
}

std::shared_ptr<Texture> SharedTexture(const std::string& name) {
    static Global<std::map<std::string, std::shared_ptr<Texture>>> s_Textures;
    std::shared_ptr<Texture>& texture = (*s_Textures)[name];
    if (!texture) {
        texture = OpenCookedTexture(name);
        texture->SetAssetName(name);
    }
    return texture;
}

std::shared_ptr<Asset> LoadSprite(const std::string& name) {
    const Value* entry = SpriteIndex()["Sprites"].Find(name);
    if (!entry) {
        return nullptr;
    }
    const std::shared_ptr<Texture> texture = SharedTexture((*entry)["Texture"].AsText());
    Rect area = Json::FromValue<Rect>((*entry)["Rect"]);
    area.Y = static_cast<float>(texture->Height()) - area.Y - area.Height; // The index counts rows from the top.
    const auto border = Json::FromValue<Vector4>((*entry)["Border"]);
    const auto sprite =
        std::make_shared<Sprite>(texture, SpriteLayout{.Area = area,
                                                       .Pivot = Json::FromValue<Vector2>((*entry)["Pivot"]),
                                                       .Border = {border[0], border[1], border[2], border[3]},
                                                       .Density = (*entry)["Scale"].AsFloat()});
    sprite->SetAssetName(name);
    return sprite;
}

/// A material names the texture of a sprite with `Atlas: own` as "textures/<sprite>".
std::shared_ptr<Asset> LoadTexture(const std::string& name) {
    return SpriteIndex()["Textures"].Find(name) ? SharedTexture(name) : nullptr;
}

[[maybe_unused]] const bool s_Added = Content::AddSource(&LoadSprite) && Content::AddSource(&LoadTexture);

} // namespace

void ReadCookedSprites() {
    SpriteIndex();
}

std::shared_ptr<Texture> OpenCookedTexture(std::string_view name) {
    const Value* entry = SpriteIndex()["Textures"].Find(name);
    if (!entry) {
        throw ArgumentError(Format("The cooker has made no texture named {0}; build the game again.", name));
    }
    return TextureOf(*entry);
}

} // namespace Engine
