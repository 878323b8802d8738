// Makes the sprites and textures that the cooker drew from content/art/ known to the content by their names.

#include "engine/render/cooked/CookedSprites.h"

#include "engine/Engine.h"
#include "engine/content/CookedIndex.h"
#include "engine/render/ColorRamp.h"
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
    /// If its pixels change along one axis only: 0 from left to right, 1 from top to bottom.
    int RampAxis = -1;
    /// The texel along that axis, counted from the sprite's left or top, and its colour, as four bytes.
    std::vector<std::pair<int, Color32>> RampStops;
    /// The same in the texture's coarse copy, counted from its left or top.
    std::vector<std::pair<int, Color32>> CoarseRampStops;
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

/// A ramp's stops as the cooker writes them: each its texel and four bytes of colour.
std::vector<std::pair<int, Color32>> StopsOf(const Value& written) {
    std::vector<std::pair<int, Color32>> stops;
    for (const Value& stop : written.Items()) {
        const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(stop.Items().at(at).AsInt()); };
        Color32 colour;
        colour.r = byte(1);
        colour.g = byte(2);
        colour.b = byte(3);
        colour.a = byte(4);
        stops.emplace_back(stop.Items().at(0).AsInt(), colour);
    }
    return stops;
}

CookedIndex ReadIndex() {
    const Value index = ReadCookedIndex("sprites.json");
    CookedIndex read;
    for (const Value& entry : index["Sprites"].Items()) {
        CookedSprite& sprite =
            read.Sprites
                .emplace(entry.Key(), CookedSprite{.Texture = entry["Texture"].AsText(),
                                                   .Area = Json::FromValue<Rect>(entry["Rect"]),
                                                   .Pivot = Json::FromValue<Vector2>(entry["Pivot"]),
                                                   .Border = Json::FromValue<Vector4>(entry["Border"]),
                                                   .Scale = entry["Scale"].AsFloat()})
                .first->second;
        if (const Value* ramp = entry.Find("Ramp")) {
            sprite.RampAxis = (*ramp)["Axis"].AsInt();
            sprite.RampStops = StopsOf((*ramp)["Stops"]);
            if (const Value* coarse = ramp->Find("Coarse")) {
                sprite.CoarseRampStops = StopsOf(*coarse);
            }
        }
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

/// The cooker's stops at the centres of their texels in a texture of that size, each at so many texels from its left or
/// top.
std::vector<ColorRamp::Stop> StopsIn(const std::vector<std::pair<int, Color32>>& cooked, int axis, float offset,
                                     Vector2Int textureSize) {
    std::vector<ColorRamp::Stop> stops;
    const auto side = static_cast<float>(textureSize[axis]);
    for (const auto& [texel, colour] : cooked) {
        const float fromStart = offset + static_cast<float>(texel) + 0.5f;
        // The cooker counts rows from the top, and the texture from the bottom.
        stops.push_back({.At = (axis == 0 ? fromStart : side - fromStart) / side, .Colour = colour.ToColor()});
    }
    std::ranges::sort(stops, {}, &ColorRamp::Stop::At);
    return stops;
}

std::shared_ptr<const ColorRamp> RampOf(const CookedSprite& cooked, const Texture& texture) {
    const int axis = cooked.RampAxis;
    const auto ramp = std::make_shared<ColorRamp>();
    ramp->Axis = axis;
    ramp->Stops = StopsIn(cooked.RampStops, axis, cooked.Area.Min()[axis], texture.Size());
    if (&texture.Coarse() != &texture && !cooked.CoarseRampStops.empty()) {
        const auto coarse = std::make_shared<ColorRamp>();
        coarse->Axis = axis;
        coarse->Stops = StopsIn(cooked.CoarseRampStops, axis, 0, texture.Coarse().Size());
        ramp->Coarse = coarse;
    }
    return ramp;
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
    if (cooked.RampAxis >= 0) {
        sprite->SetRamp(RampOf(cooked, *texture));
    }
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
