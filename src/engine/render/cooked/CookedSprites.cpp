// Makes the sprites and textures that the cooker drew from content/art/ known to the content by their names.

#include "engine/render/cooked/CookedSprites.h"

#include "engine/Engine.h"
#include "engine/content/CookedIndex.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

/// A texture's file as the cooker wrote it.
struct CookedPixels {
    std::filesystem::path File;
    Vector2Int Size;
    int MipLevels = 0;
};

struct CookedTexture {
    CookedPixels Fine;
    std::optional<CookedPixels> Coarse;
};

struct CookedSprite {
    std::string Texture;
    Rect Area; ///< Counting rows from the top.
    Vector2 Pivot;
    Vector4 Border;
    float Scale = 1;
};

/// The cooker's list, read into records: as a tree of values it would take ten times the memory for good.
struct CookedIndex {
    std::map<std::string, CookedSprite, std::less<>> Sprites;
    std::map<std::string, CookedTexture, std::less<>> Textures;
};

CookedPixels PixelsOf(const Value& entry) {
    return {Content::CookedFolder() / entry["File"].AsText(),
            {entry["Width"].AsInt(), entry["Height"].AsInt()},
            entry["MipLevels"].AsInt()};
}

CookedIndex ReadIndex() {
    const Value index = ReadCookedIndex("sprites.json");
    CookedIndex read;
    for (const Value& entry : index["Sprites"].Items()) {
        read.Sprites.emplace(entry.Key(), CookedSprite{.Texture = entry["Texture"].AsText(),
                                                       .Area = Json::FromValue<Rect>(entry["Rect"]),
                                                       .Pivot = Json::FromValue<Vector2>(entry["Pivot"]),
                                                       .Border = Json::FromValue<Vector4>(entry["Border"]),
                                                       .Scale = entry["Scale"].AsFloat()});
    }
    for (const Value& entry : index["Textures"].Items()) {
        const Value* coarse = entry.Find("Coarse");
        read.Textures.emplace(entry.Key(),
                              CookedTexture{PixelsOf(entry), coarse ? std::optional(PixelsOf(*coarse)) : std::nullopt});
    }
    return read;
}

const CookedIndex& SpriteIndex() {
    static const CookedIndex index = ReadIndex();
    return index;
}

std::shared_ptr<Texture> TextureOf(const CookedPixels& pixels, std::shared_ptr<Texture> coarse = nullptr) {
    return Texture::FromFile(pixels.File, pixels.Size, pixels.MipLevels, std::move(coarse));
}

std::shared_ptr<Texture> TextureOf(const CookedTexture& entry) {
    return TextureOf(entry.Fine, entry.Coarse ? TextureOf(*entry.Coarse) : nullptr);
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
    const auto entry = SpriteIndex().Sprites.find(name);
    if (entry == SpriteIndex().Sprites.end()) {
        return nullptr;
    }
    const CookedSprite& cooked = entry->second;
    const std::shared_ptr<Texture> texture = SharedTexture(cooked.Texture);
    Rect area = cooked.Area;
    area.Y = static_cast<float>(texture->Height()) - area.Y - area.Height; // The index counts rows from the top.
    const Vector4& border = cooked.Border;
    const auto sprite =
        std::make_shared<Sprite>(texture, SpriteLayout{.Area = area,
                                                       .Pivot = cooked.Pivot,
                                                       .Border = {border[0], border[1], border[2], border[3]},
                                                       .Density = cooked.Scale});
    sprite->SetAssetName(name);
    return sprite;
}

/// A material names the texture of a sprite with `Atlas: own` as "textures/<sprite>".
std::shared_ptr<Asset> LoadTexture(const std::string& name) {
    return SpriteIndex().Textures.contains(name) ? SharedTexture(name) : nullptr;
}

[[maybe_unused]] const bool s_Added = Content::AddSource(&LoadSprite) && Content::AddSource(&LoadTexture);

} // namespace

void ReadCookedSprites() {
    SpriteIndex();
}

std::shared_ptr<Texture> OpenCookedTexture(std::string_view name) {
    const auto entry = SpriteIndex().Textures.find(name);
    if (entry == SpriteIndex().Textures.end()) {
        throw ArgumentError(Format("The cooker has made no texture named {0}; build the game again.", name));
    }
    return TextureOf(entry->second);
}

} // namespace Engine
