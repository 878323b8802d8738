#include "cooker/art/ArtCooker.h"

#include "cooker/art/AtlasPacker.h"
#include "cooker/art/Bitmap.h"
#include "engine/render/cooked/PixelFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <bit>

namespace Cooker {

namespace {

using Json = nlohmann::json;

/// A backdrop of this size is never drawn much smaller, and does without mip-maps.
constexpr int ScreenHeight = 1080;

/// A texture with a side up to this long would save too little by a coarse copy.
constexpr int LargestWithoutCoarse = 128;

/// A side of the copy for small windows.
int Coarse(int side) {
    return int(std::lround(side * Engine::PixelFile::CoarseScale));
}

int MipLevelsOf(const AtlasPage& page, int margin) {
    constexpr int Most = std::bit_width(unsigned(AtlasPage::Margin)) - 1;
    const int side = std::min(page.Width, page.Height);
    return side >= ScreenHeight && margin == 0 ? 0 : std::min<int>(Most, std::bit_width(unsigned(side)) - 1);
}

class ArtCooker {
public:
    ArtCooker(const Folders& folders, Problems& problems)
        : m_Folders(folders), m_Problems(problems), m_Catalogue(folders, problems) {}

    void Cook() {
        DrawSprites();
        if (!m_Problems.Any())
            LayOut();
        RunJobs("Packing textures", m_TextureJobs, m_Problems);
        if (m_Problems.Any())
            return;
        WriteFile(m_Folders.Output / "sprites.json", m_Index.dump());
        RemoveOthers(m_Folders.Output / "textures", m_TextureFiles);
    }

private:
    void DrawSprites() {
        std::vector<Job> jobs;
        std::set<std::string> wanted;
        for (const auto& [name, sprite] : m_Catalogue.Sprites()) {
            const Path& picture = m_Pictures[name] = CachedPicture(m_Folders, sprite);
            if (wanted.insert(picture.filename()).second && !exists(picture))
                jobs.push_back({sprite.Place, [&] { Bitmap::FromSvg(sprite.Svg, sprite.Scale).Save(picture); }});
        }
        RunJobs("Drawing sprites", jobs, m_Problems);
        if (!m_Problems.Any())
            RemoveOthers(m_Folders.Output / "cache", wanted);
    }

    void LayOut() {
        std::map<std::string, std::vector<Placement>> groups;
        for (const auto& [name, sprite] : m_Catalogue.Sprites())
            m_Problems.Attempt(sprite.Place, [&] {
                const auto [width, height] = Bitmap::SizeOf(m_Pictures.at(name));
                const Placement whole{name, width, height};
                if ((sprite.Border[0] + sprite.Border[2]) * sprite.Scale > width ||
                    (sprite.Border[1] + sprite.Border[3]) * sprite.Scale > height)
                    throw std::runtime_error("the Border is larger than the sprite");
                if (sprite.Atlas == SpriteRecipe::OwnTexture)
                    AddTexture("textures/" + name, {width, height, {whole}}, 0);
                else if (FitsAtlas(whole))
                    groups[sprite.Atlas].push_back(whole);
                else
                    throw std::runtime_error("the sprite is too large for an atlas; give it Atlas: own");
            });
        for (const auto& [group, sprites] : groups) {
            int number = 0;
            for (const AtlasPage& page : PackAtlas(sprites))
                AddTexture(fmt::format("atlases/{}-{}", group, ++number), page, AtlasPage::Margin);
        }
    }

    /// A texture's file is named for what is on it, so one that exists is up to date.
    void AddTexture(const std::string& name, const AtlasPage& page, int margin) {
        std::string contents = std::to_string(margin);
        for (const Placement& placed : page.Sprites) {
            const SpriteRecipe& sprite = m_Catalogue.Sprites().at(placed.Name);
            contents += fmt::format(" {} {} {}", m_Pictures.at(placed.Name).stem().string(), placed.X, placed.Y);
            m_Index["Sprites"][placed.Name] = {{"Texture", name},
                                               {"Rect", {placed.X, placed.Y, placed.Width, placed.Height}},
                                               {"Scale", sprite.Scale},
                                               {"Border", sprite.Border},
                                               {"Pivot", sprite.Pivot}};
        }
        const auto addFile = [&](int width, int height, int mipLevels) -> Json {
            const std::string fileName = Fingerprint(fmt::format("{} {} {}", contents, width, height)) + ".pixels";
            const Path file = m_Folders.Output / "textures" / fileName;
            if (m_TextureFiles.insert(fileName).second && !exists(file))
                m_TextureJobs.push_back(
                    {name, [=, this] { Assemble(page, margin).Shrunk(width, height).SaveTexture(file, mipLevels); }});
            return {{"File", "textures/" + fileName}, {"Width", width}, {"Height", height}, {"MipLevels", mipLevels}};
        };
        const int mipLevels = MipLevelsOf(page, margin);
        Json& entry = m_Index["Textures"][name] = addFile(page.Width, page.Height, mipLevels);
        // Its margins shrink too, and last for one halving less.
        if (std::min(page.Width, page.Height) > LargestWithoutCoarse)
            entry["Coarse"] = addFile(Coarse(page.Width), Coarse(page.Height), std::max(mipLevels - 1, 0));
    }

    Bitmap Assemble(const AtlasPage& page, int margin) const {
        Bitmap texture(page.Width, page.Height);
        for (const Placement& placed : page.Sprites)
            texture.Paste(Bitmap::Load(m_Pictures.at(placed.Name)), placed.X, placed.Y, margin);
        return texture;
    }

    const Folders& m_Folders;
    Problems& m_Problems;
    ArtCatalogue m_Catalogue;
    std::map<std::string, Path> m_Pictures;
    std::set<std::string> m_TextureFiles;
    std::vector<Job> m_TextureJobs;
    Json m_Index{{"Textures", Json::object()}, {"Sprites", Json::object()}};
};

} // namespace

void CookArt(const Folders& folders, Problems& problems) {
    ArtCooker(folders, problems).Cook();
}

Path CachedPicture(const Folders& folders, const SpriteRecipe& sprite) {
    return folders.Output / "cache" / (Fingerprint(fmt::format("{} {}", sprite.Scale, sprite.Svg)) + ".png");
}

} // namespace Cooker
