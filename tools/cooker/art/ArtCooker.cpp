/*
 * Draws the catalogue's sprites into cached pictures, lays them out on textures and writes the
 * index that describes both. The steps pass their results on in members: drawing fills the
 * pictures, the search for ramps reads them, and the layout uses both to fill the index and a list
 * of texture jobs. Drawing, searching and packing run on many threads, while the layout between
 * them runs on one. The files are named by fingerprint, so that unchanged ones are not made again.
 */
#include "cooker/art/ArtCooker.h"

#include "cooker/art/AtlasPacker.h"
#include "cooker/art/Bitmap.h"
#include "cooker/art/Ramp.h"
#include "engine/render/cooked/PixelFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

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

// The margin between sprites lasts for as many halvings as its power of two, which sets the most
// levels. A shorter side of 100 allows 6, as 64 is the largest power of two in it. A page of 1920
// by 1080 without a margin gets 0.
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
        // The next steps load every picture, so they need all of them drawn. Drawing itself goes
        // ahead despite mistakes in the catalogue, so that one run reports both kinds.
        if (!m_Problems.Any())
            FindRamps();
        if (!m_Problems.Any())
            LayOut();
        RunJobs("Packing textures", m_TextureJobs, m_Problems);
        if (m_Problems.Any())
            return;
        // Comes after the textures that it names. The old ones are removed last, as the previous
        // index names them until it is replaced.
        WriteFile(m_Folders.Output / "sprites.json", m_Index.dump());
        RemoveOthers(m_Folders.Output / "textures", m_TextureFiles);
    }

private:
    void DrawSprites() {
        std::vector<Job> jobs;
        std::set<std::string> wanted;
        for (const auto& [name, sprite] : m_Catalogue.Sprites()) {
            // The job refers to this path and to the sprite until it runs, which works because a
            // map's elements stay in place when others are added.
            const Path& picture = m_Pictures[name] = CachedPicture(m_Folders, sprite);
            // Sprites with the same drawing and scale share a picture. Only the first adds a job,
            // so no two threads draw the same file.
            if (wanted.insert(picture.filename()).second && !exists(picture))
                jobs.push_back({sprite.Place, [&] { Bitmap::FromSvg(sprite.Svg, sprite.Scale).Save(picture); }});
        }
        RunJobs("Drawing sprites", jobs, m_Problems);
        // After a mistake the list may lack sprites, whose pictures would be deleted and have to
        // be drawn again.
        if (!m_Problems.Any())
            RemoveOthers(m_Folders.Output / "cache", wanted);
    }

    /// A sprite whose pixels change along one axis only is drawn by the game as strips of plain colour.
    void FindRamps() {
        std::vector<Job> jobs;
        for (const auto& [name, sprite] : m_Catalogue.Sprites()) {
            // Each place in the map is made here, before the threads start; a job then fills only
            // its own and leaves the map's structure alone.
            std::optional<Ramp>& ramp = m_Ramps[name];
            jobs.push_back(
                {sprite.Place, [&ramp, &picture = m_Pictures.at(name)] { ramp = FindRamp(Bitmap::Load(picture)); }});
        }
        RunJobs("Finding ramps", jobs, m_Problems);
    }

    void LayOut() {
        std::map<std::string, std::vector<Placement>> groups;
        for (const auto& [name, sprite] : m_Catalogue.Sprites())
            m_Problems.Attempt(sprite.Place, [&] {
                const auto [width, height] = Bitmap::SizeOf(m_Pictures.at(name));
                const Placement whole{name, width, height};
                // The border is in reference pixels: 30 left and 30 right at a scale of 2 need a
                // picture at least 120 wide.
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
        // Groups and their sprites come in the order of their names, so the packer gets the same
        // input on each run.
        for (const auto& [group, sprites] : groups) {
            int number = 0;
            for (const AtlasPage& page : PackAtlas(sprites))
                AddTexture(fmt::format("atlases/{}-{}", group, ++number), page, AtlasPage::Margin);
        }
    }

    /// A texture's file is named for what is on it, so one that exists is up to date.
    void AddTexture(const std::string& name, const AtlasPage& page, int margin) {
        // Gathers all that decides the pixels: the margin, then each picture's fingerprint, from
        // its file name, and its position. Moving or redrawing one sprite thus gives the texture a
        // new file name.
        std::string contents = std::to_string(margin);
        for (const Placement& placed : page.Sprites) {
            const SpriteRecipe& sprite = m_Catalogue.Sprites().at(placed.Name);
            contents += fmt::format(" {} {} {}", m_Pictures.at(placed.Name).stem().string(), placed.X, placed.Y);
            m_Index["Sprites"][placed.Name] = {{"Texture", name},
                                               {"Rect", {placed.X, placed.Y, placed.Width, placed.Height}},
                                               {"Scale", sprite.Scale},
                                               {"Border", sprite.Border},
                                               {"Pivot", sprite.Pivot}};
            if (const std::optional<Ramp>& ramp = m_Ramps.at(placed.Name)) {
                Json& entry =
                    m_Index["Sprites"][placed.Name]["Ramp"] = {{"Axis", ramp->Axis}, {"Stops", StopsJson(ramp->Stops)}};
                if (HasCoarse(page))
                    entry["Coarse"] = StopsJson(CoarseStops(placed, page, margin, ramp->Axis));
            }
        }
        // Adds a file of the given size and returns its index entry. The size is part of the name,
        // which keeps the coarse copy apart from the full one. The job copies the page, because it
        // runs after the layout has let go of it.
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
        if (HasCoarse(page))
            entry["Coarse"] = addFile(Coarse(page.Width), Coarse(page.Height), std::max(mipLevels - 1, 0));
    }

    // The shorter side decides: a page of 1000 by 100 has no coarse copy.
    static bool HasCoarse(const AtlasPage& page) { return std::min(page.Width, page.Height) > LargestWithoutCoarse; }

    static Json StopsJson(const std::vector<Ramp::Stop>& stops) {
        Json written = Json::array();
        for (const Ramp::Stop& stop : stops)
            written.push_back({stop.Texel, stop.Colour.Red, stop.Colour.Green, stop.Colour.Blue, stop.Colour.Alpha});
        return written;
    }

    /// A ramp's stops in the coarse copy of its page, which blurs its steps, at texels counted from the page's left or
    /// top.
    std::vector<Ramp::Stop> CoarseStops(const Placement& placed, const AtlasPage& page, int margin, int axis) const {
        // The pixels change along one axis only, so the first row or column stands for the whole
        // picture.
        const Bitmap picture = Bitmap::Load(m_Pictures.at(placed.Name));
        const int length = axis == 0 ? page.Width : page.Height, coarse = Coarse(length);
        const int start = axis == 0 ? placed.X : placed.Y, size = axis == 0 ? placed.Width : placed.Height;
        const auto at = [axis](auto& bitmap, int texel) -> auto& {
            return axis == 0 ? bitmap.At(texel, 0) : bitmap.At(0, texel);
        };
        // The line along the page as it is assembled, the margin repeating the edge, and shrunk as the copy is.
        Bitmap line(axis == 0 ? length : 1, axis == 0 ? 1 : length);
        // With start 10, size 4 and margin 2 this fills texels 8 to 15: 8 and 9 repeat the
        // sprite's first pixel, 14 and 15 its last.
        for (int texel = std::max(0, start - margin); texel < std::min(length, start + size + margin); ++texel)
            at(line, texel) = at(picture, std::clamp(texel - start, 0, size - 1));
        const Bitmap shrunk = axis == 0 ? line.Shrunk(coarse, 1) : line.Shrunk(1, coarse);
        // The texels of the copy that the sprite reaches into, and one more on each side, in its margin, with which
        // the sampler mixes its edges.
        const double scale = double(coarse) / length;
        // At a scale of one half, a start of 20 and a size of 10 give texels 9 to 15: the sprite
        // covers 10 to 14, with one more on each side. Both ends are kept within the copy.
        const int first = std::max(0, int(std::floor(start * scale)) - 1);
        const int last = std::min(coarse - 1, int(std::ceil((start + size) * scale)));
        std::vector<Bitmap::Pixel> pixels;
        for (int texel = first; texel <= last; ++texel)
            pixels.push_back(at(shrunk, texel));
        std::vector<Ramp::Stop> stops = StopsOf(pixels);
        // The stops were counted from the first texel gathered; the index wants them from the
        // page's edge.
        for (Ramp::Stop& stop : stops)
            stop.Texel += first;
        return stops;
    }

    // Loads the pictures only when its job runs, so that the pages in work are the only ones in
    // memory. It changes no member, so many threads can call it at once.
    Bitmap Assemble(const AtlasPage& page, int margin) const {
        Bitmap texture(page.Width, page.Height);
        for (const Placement& placed : page.Sprites)
            texture.Paste(Bitmap::Load(m_Pictures.at(placed.Name)), placed.X, placed.Y, margin);
        return texture;
    }

    const Folders& m_Folders;
    Problems& m_Problems;
    ArtCatalogue m_Catalogue;
    // The cached picture of each sprite by name. Jobs refer to these paths.
    std::map<std::string, Path> m_Pictures;
    // Holds an entry for each sprite, empty if it is no ramp.
    std::map<std::string, std::optional<Ramp>> m_Ramps;
    // The texture files of this run: a name already here gets no second job, and files not named
    // here are deleted at the end.
    std::set<std::string> m_TextureFiles;
    std::vector<Job> m_TextureJobs;
    // Starts with both objects, so that they are written even if there are no sprites.
    Json m_Index{{"Textures", Json::object()}, {"Sprites", Json::object()}};
};

} // namespace

void CookArt(const Folders& folders, Problems& problems) {
    ArtCooker(folders, problems).Cook();
}

// The scale counts because it changes the pixels. Border, pivot and atlas do not, so changing them
// keeps the picture.
Path CachedPicture(const Folders& folders, const SpriteRecipe& sprite) {
    return folders.Output / "cache" / (Fingerprint(fmt::format("{} {}", sprite.Scale, sprite.Svg)) + ".png");
}

} // namespace Cooker
