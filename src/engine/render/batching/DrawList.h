#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/batching/Damage.h"

#include <array>

namespace Engine {

/// A vertex as the graphics card takes it.
struct PackedVertex {
    enum Flag : std::uint8_t { DistanceField = 1, Additive = 2, Greyed = 4 };
    static constexpr std::uint8_t NoTexture = 255;
    /// The clip is kept in this many steps to a reference pixel.
    static constexpr float ClipSteps = 8;

    Vector4 Position; ///< In clip space.
    Vector2 Uv;
    Color32 Tint;
    Color32 Outline;
    std::array<std::int16_t, 4> Clip; ///< Left, bottom, right and top on the screen.
    std::uint8_t Slot;                ///< Which of its batch's textures it shows.
    std::uint8_t Flags;
    std::uint8_t OutlineWidth; ///< 255 is half of the field's range.
    std::uint8_t Weight;       ///< 255 is the whole range, and 128 leaves the edge where it is.
};

/// What a batch does with the count of masks that each pixel lies within.
enum class MaskStep : std::uint8_t { None, Enter, Leave };

/// What all triangles of one draw call share.
struct BatchState {
    const Material* Look = nullptr;
    int MaskDepth = 0; ///< Only pixels with this count are touched.
    MaskStep Step = MaskStep::None;

    bool operator==(const BatchState&) const = default;
};

struct Batch {
    static constexpr int Slots = 4;
    /// What the shaders add to the level of detail at which they sample a batch's textures: it keeps small sprites
    /// crisp.
    static constexpr float SamplingBias = -0.4f;
    /// What some of its pixels need beyond a texture in a tint. A software rasteriser does all that its shader can do
    /// at every pixel, needed or not, so a batch is drawn by a shader with only those that it needs.
    enum Need : std::uint8_t { Fields = 1, Greys = 2, Clips = 4 };

    BatchState State;
    std::array<const Texture*, Slots> Textures{};
    int TextureCount = 0;
    std::size_t FirstIndex = 0;
    std::size_t IndexCount = 0;
    std::size_t FirstVertex = 0; ///< Its vertices run from here to the next batch's first.
    std::uint8_t Needs = 0;      ///< Of `Need`.
    /// Whether it holds a piece of more than a hundredth of the screen. Each slot costs time at every pixel, so such a
    /// piece shares its call with no other texture, nor with a small piece that needs a step that it lacks.
    bool HoldsLarge = false;
    /// Whether each of its pixels takes the colour of its textures in full, where they are opaque: it has no material,
    /// text, added light or tint that lets through what lies behind.
    bool IsSolid = false;
    /// Whether no piece shows a picture with smaller levels at under about half its size, the smallest at which the
    /// sampler still takes the full level alone, and no material's shader samples it elsewhere. Such a batch is drawn
    /// without the levels, the same picture, which a software rasteriser would otherwise choose between at every
    /// pixel.
    bool SamplesFullLevel = false;
    PixelBox Area; ///< The pixels that it may touch, if the batcher listed its pieces.
};

/// One view, ready to be drawn. It points at textures and materials, so it is good for this frame only.
struct DrawList {
    std::vector<PackedVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;
    /// What each mesh looked like, for finding what changed; only if the batcher was given the target's pixels.
    std::vector<DrawnPiece> Pieces;
    /// Where each piece lies in the list.
    struct PieceSpan {
        std::size_t Batch = 0;
        std::size_t FirstVertex = 0;
        std::size_t VertexCount = 0;
    };
    std::vector<PieceSpan> PieceSpans;
    /// Where the triangles that were drawn for one object begin, in order, with its sorting layer and the object at
    /// the top of the view's order that it belongs to, followed by those between them (see `Painter::BeginPart`).
    struct Part {
        std::size_t FirstIndex = 0;
        std::string_view Layer;
        std::array<std::string_view, 3> Objects;

        bool operator==(const Part& other) const { return Layer == other.Layer && Objects == other.Objects; }
    };
    std::vector<Part> Parts;
};

/// The pixels that those triangles of the list cover within `box`, each triangle counted whole, as a rasteriser fills
/// them. `viewport` as below.
double AreaWithin(const DrawList& list, std::span<const std::uint32_t> corners, const PixelBox& box,
                  const glm::ivec4& viewport);

/// Appends the triangles of `batch` that may touch `box` to `indices`, and tells how many indices it added. `viewport`
/// (left, bottom, width, height) is where clip space lies in the target's pixels. A batch is drawn once for each box of
/// change, and a software rasteriser pays for every vertex of it each time, whether its triangles reach in or not.
std::size_t AppendTrianglesWithin(const DrawList& list, const Batch& batch, const PixelBox& box,
                                  const glm::ivec4& viewport, std::vector<std::uint32_t>& indices);

} // namespace Engine
