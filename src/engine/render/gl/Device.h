#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/batching/DrawList.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace Engine {

class DrawnPicture;
class KeptView;

/// Carries out draw lists with OpenGL ES 3. It lives while a window's context is current.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    ~Device();

    /// Blackens the target, and has the screen fill `viewport`, which is in the target's pixels. With `damage`, only
    /// the pixels in it are touched until the next frame begins.
    void BeginFrame(const Rect& viewport, std::optional<PixelBox> damage = std::nullopt, bool blackens = true);
    /// From now on touches only the pixels in that box, which it blackens unless what is drawn next covers it, or with
    /// none all of them. Batches that lie outside it are passed over.
    void Confine(std::optional<PixelBox> damage, bool blackens = true);
    /// Has `draw` draw a frame into the texture instead of the window.
    /// Within `viewport`, or the whole of it; the rest is black.
    void DrawInto(Texture& target, const std::function<void()>& draw, std::optional<Rect> viewport = {});
    /// Call for every view of the frame before the first is drawn. `ForgetUnused` can then make room for its textures.
    void Expect(const DrawList& list);
    /// One view, on its background unless that is clear. `view` names it in the count of pixels filled. The batches
    /// before `from` are passed over, as what `Hiding` found hides them.
    void Draw(const DrawList& list, Color background, std::string_view view = "view", std::size_t from = 0);
    /// The last batch of the list that hides all behind it in that box of the target: one whose opaque, unclipped and
    /// unmasked pieces together cover the whole box, side by side. None in a view that marks a cut-out, whose marks
    /// hold for what follows. Nothing drawn before it would show in the box, and a
    /// software rasteriser would fill each of those pixels for nothing, as it does clearing them.
    std::optional<std::size_t> Hiding(const DrawList& list, const PixelBox& box);

    /// See `Renderer::WarmUp`.
    void WarmUp(const std::vector<std::shared_ptr<Texture>>& textures, std::span<const Material* const> looks);
    /// Has the next upload of each file take these pixels, of all its levels, instead of reading it.
    void ReadAhead(std::map<std::filesystem::path, std::vector<std::uint8_t>> pixels) {
        m_Uploads.ReadAhead(std::move(pixels));
    }
    /// For one texture, no keywords and none of the extras of a batch, as its materials mostly draw.
    void Compile(const Shader& shader);
    void KeepProgramsIn(std::filesystem::path folder) { m_Programs.KeepIn(std::move(folder)); }
    void ForgetUnused() {
        ForgetDrawn();
        m_Uploads.ForgetUnused();
    }
    /// Whether the window can take a `KeptView` by a copy of memory, as its driver keeps pictures of its kind.
    bool CopiesKeptViews() const { return m_CopiesKeptViews; }
    /// Draws the list into boxes of the kept view, over the background: into each box with the list's viewport moved
    /// by so many pixels, as the box lies in the view's picture.
    void DrawKept(KeptView& kept, const DrawList& list, Color background,
                  std::span<const std::pair<PixelBox, glm::ivec2>> boxes, std::string_view view);
    /// Shows boxes of the kept view in the target, each read upside down into a box of the target of its size: by a
    /// copy where it `IsCopied`, else as quads.
    void ShowKept(const KeptView& kept, std::span<const std::pair<PixelBox, PixelBox>> copies, std::string_view view);
    /// Draws those boxes of a texture of the bound target's size onto it, pixel for pixel. A software rasteriser
    /// copies this way at the cost of any draw, where a blit compiles code of its own at its first use.
    void Copy(GLuint texture, Vector2Int size, const std::vector<PixelBox>& boxes);

    /// The pixels of the target that the screen fills.
    PixelBox Picture() const {
        return {{m_Viewport.x, m_Viewport.y},
                glm::ivec2(m_Viewport.x, m_Viewport.y) + glm::ivec2(m_Viewport.z, m_Viewport.w)};
    }
    const FrameStatistics& Statistics() const { return m_Statistics; }
    /// See `Renderer::CountFill`.
    void CountFill(bool counts) { m_CountsFill = counts; }
    /// Whether a shader of this frame moves by itself.
    bool ShowedTime() const { return m_ShowedTime; }

private:
    /// Draws those quads of an opaque texture, by the plainest program and without blending, into the bound target,
    /// whose clip space lies on `viewport` (left, bottom, width, height). Gives the program.
    const Program& DrawOpaqueQuads(GLuint texture, const DrawList& quads, const Vector4& viewport);
    /// Whether any of them draws or keeps to a mask.
    static bool UsesStencil(std::span<const Batch> batches);
    /// Gives the program that drew it.
    const Program& DrawBatch(const Batch& batch);
    /// Whether each of its pixels takes the colour of its textures in full, and they are opaque everywhere: it is
    /// written without blending, which would read every pixel beneath for nothing.
    bool Hides(const Batch& batch);
    bool IsOpaque(const Texture& texture);
    /// Adds what the batch of that list fills within the box that draws are confined to.
    void CountFill(const DrawList& list, const Batch& batch, const Program& program, std::string_view view);
    void SetProperties(const Program& program, const Material& material);
    /// Without a texture, plain white.
    void Bind(const Texture* texture, int unit);
    void CopyBackdrop();
    /// Draws what is queued for the picture into the card's copy of it.
    void DrawQueued(DrawnPicture& picture);
    /// Lets go of the copies of pictures that are gone.
    void ForgetDrawn();

    /// The graphics card's copy of a `DrawnPicture`.
    struct DrawnCopy {
        GLuint Texture = 0;
        GLuint Framebuffer = 0;
    };

    Programs m_Programs;
    Uploads m_Uploads;
    GLuint m_White = 0;
    GLuint m_VertexArray = 0;
    std::array<GLuint, 2> m_Buffers{}; ///< Vertices and indices.
    GLuint m_Backdrop = 0;
    /// Samplers of the full level alone, clamped and repeated, for batches that show no picture smaller than it.
    std::array<GLuint, 2> m_FullLevel{};
    std::array<GLuint, Batch::Slots> m_SlotSamplers{}; ///< As bound.
    glm::ivec4 m_Viewport;
    /// Where the pixels of the list's areas lie in the target, as while drawing into a kept view.
    glm::ivec2 m_AreaShift{0};
    std::optional<PixelBox> m_Damage;
    std::vector<std::uint32_t> m_Within; ///< The indices of the triangles that reach into the box.
    std::unordered_map<Ref<const Texture>, DrawnCopy> m_Drawn;
    FrameStatistics m_Statistics;
    bool m_ShowedTime = false;
    bool m_CountsFill = false;
    bool m_CopiesKeptViews = false;
};

} // namespace Engine
