#pragma once

#include "engine/render/Painter.h"
#include "engine/render/batching/DrawList.h"

namespace Engine {

/// Joins a view's meshes into as few draw calls as their order allows. It needs no graphics card.
class Batcher final : public Painter {
public:
    /// With `viewport`, the part of the window in pixels that the view fills, it also lists what each mesh looks like.
    /// Without, `target` is that part of the target, if it is known.
    void Begin(const Matrix& worldToClip, std::optional<Rect> viewport = std::nullopt,
               std::optional<Rect> target = std::nullopt);
    /// Lists each piece's look with its corners' places counted from that pixel of the viewport, and its area beyond
    /// the view's edges: a view that moved by whole pixels lists the pieces that stayed with the same looks, and
    /// their areas moved by as many pixels. Until the next `Begin`.
    void ListLooksFrom(Vector2 pixel) { m_LooksFrom = pixel; }
    /// Call when the view has been drawn: orders the textures of each batch by how they are sampled.
    void End();
    const DrawList& Result() const { return m_List; }
    /// Moves a listed piece by so many pixels of the viewport.
    void Shift(std::size_t piece, Vector2 pixels);
    /// That batch and the next as one call would draw them, with the textures and steps of both, if they can share
    /// one: they are of one state, and hold no more textures between them than a call's slots.
    std::optional<Batch> Joined(std::size_t first) const;
    /// Draws that batch and the next by one call, as `Joined` gives it. After `End`.
    void Join(std::size_t first);

    void Draw(const Mesh& mesh, const Matrix& toWorld, const Paint& paint) override;
    void PushClip(const Rect& area, const Matrix& toWorld) override;
    void PopClip() override { m_Clips.pop_back(); }
    void PushMask(const Mesh& mesh, const Matrix& toWorld, const Texture* picture, bool inverted) override;
    void PopMask() override;
    void PushOpacity(float opacity) override { m_Opacities.push_back(m_Opacities.back() * opacity); }
    void PopOpacity() override { m_Opacities.pop_back(); }
    bool IsInView(const Rect& area, const Matrix& toWorld) const override;
    std::optional<Rect> TargetPixels() const override { return m_Viewport ? m_Viewport : m_Target; }
    bool DrawsWindow() const override { return m_Viewport.has_value(); }
    bool DrawsKeptView() const override { return m_LooksFrom.has_value(); }
    void BeginPart(std::string_view layer, std::string_view object) override;
    void BeginPartWithin(int depth, std::string_view object) override;

private:
    /// The upright box on the screen around what has been added to it.
    struct Box {
        Vector2 Min{INFINITY};
        Vector2 Max{-INFINITY};

        void Add(const Vector4& clipPoint);
        Box Within(const Box& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
        bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
    };

    Box BoxAround(const Rect& area, const Matrix& toWorld) const;
    bool IsLarge(const Mesh& mesh, const Matrix& toClip) const;
    /// Whether the triangles of a piece, appended last, show its picture of that size no smaller than the sampler
    /// takes its full level for alone; not if the target's pixels are not known.
    bool SamplesFullLevel(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices,
                          Vector2Int textureSize) const;
    /// The ramp of the piece's picture, as the texture that the card shows holds it, if strips of it would look as
    /// that texture does.
    const ColorRamp* RampShown(const Mesh& mesh, const Matrix& toClip, const Paint& paint, const BatchState& state);
    void Append(const Mesh& mesh, const Matrix& toClip, const Paint& paint, const BatchState& state,
                bool isLarge = false);
    void Cover(const Box& box, const BatchState& state);
    /// Makes the last batch one of that state which holds the texture, for a piece whose vertices begin at
    /// `firstVertex`, and gives its slot there.
    std::uint8_t Continue(const BatchState& state, bool isLarge, const Texture* texture, std::uint8_t needs,
                          std::size_t firstVertex);
    int MaskDepth() const { return static_cast<int>(m_Masks.size()); }
    void AddPiece(const Mesh& mesh, const Paint& paint, const BatchState& state, std::size_t firstVertex);
    /// Gives back what the lists hold beyond their use, once frames have used only a small part of it for a while.
    void TrimLists();

    /// Orders the batch's textures by how they are sampled.
    void SortTextures(std::size_t index);
    /// Begins another part where it differs from the last.
    void AddPart(const DrawList::Part& part);

    DrawList m_List;
    int m_SparseFrames = 0; ///< Drawn in a row while the lists held over four times what they used.
    Matrix m_WorldToClip;
    std::vector<Box> m_Clips; ///< In clip space, as are the masks.
    std::vector<Box> m_Masks;
    std::vector<float> m_Opacities;
    std::optional<Rect> m_Viewport;
    std::optional<Rect> m_Target;
    std::optional<Vector2> m_LooksFrom;
    std::vector<PackedVertex> m_Placed; ///< Room for a piece's vertices as its look is listed from a pixel.
    /// Room for the parts of a mesh that share no vertices, and for the indices of one from its first vertex.
    std::vector<std::pair<std::size_t, std::uint32_t>> m_Parts;
    std::vector<std::uint32_t> m_PartIndices;
    Mesh m_Strips;                       ///< A ramp's piece as it is drawn.
    std::vector<PackedVertex> m_Corners; ///< A ramp's piece as its texture would be drawn.
};

} // namespace Engine
