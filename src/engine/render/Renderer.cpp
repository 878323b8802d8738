#include "engine/render/Renderer.h"

#include "engine/app/Stopwatch.h"
#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Kept.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/batching/Batcher.h"
#include "engine/render/cooked/CookedSprites.h"
#include "engine/render/cooked/PixelFile.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/KeptPicture.h"
#include "engine/render/gl/KeptView.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

using Kept::Mixed;
using Kept::Wrapped;

namespace {

/// Beyond this, the boxes of a frame's change are joined into fewer.
constexpr int s_MostDrawCalls = 40;
/// A camera that keeps its picture draws from it until it has stood still for so many frames of the window, half a
/// second of motion.
constexpr int s_StillFramesKept = 30;

/// What a software rasteriser spends at each pixel on a batch's program, in pixels of plain colour written without
/// blending: a slot costs twice as much as that, a step half as much, and blending a third.
double CostAtPixel(const Batch& batch) {
    return 1 + 2.0 * batch.TextureCount + 0.5 * std::popcount(batch.Needs) + (batch.IsSolid ? 0 : 0.3);
}

void Fill(Texture& texture, Color32 color) {
    const std::span<std::uint8_t> bytes = texture.EditBytes();
    for (std::size_t at = 0; at < bytes.size(); at += sizeof color) {
        std::memcpy(&bytes[at], &color, sizeof color);
    }
}

PixelBox Moved(const PixelBox& box, glm::ivec2 by) {
    return {box.Min + by, box.Max + by};
}

} // namespace

/// What a camera that keeps its picture holds from one of the window's frames to the next. The view is batched upside
/// down, as the picture holds it, and on whole pixels: the world's pixels, in which the picture and its changes are
/// counted, are the view's counted from the pixel where the world's origin lies, which a camera that moves by whole
/// pixels only moves.
struct Renderer::KeptViewState {
    Ref<const Camera> Of;
    std::unique_ptr<KeptView> Picture;
    /// Compares what the view shows in the world's pixels.
    DamageTracker Damage;
    /// The world's pixels that the picture holds. The pixel p lies at p - Anchor modulo its size; a picture drawn anew
    /// is anchored at the corner of the view, so that it is drawn in one piece.
    std::optional<PixelBox> Held;
    glm::ivec2 Anchor{0};
    /// Of all that decides the picture but where the camera stands.
    std::uint64_t Fingerprint = 0;
    /// Where the world's pixel (0, 0) lies among the view's pixels, as batched.
    glm::ivec2 Origin{0};
    /// The view's pixels in the window. As batched, the same box, upside down: a row y of the window is row
    /// `Flip - 1 - y`.
    PixelBox View;
    int Flip = 0;
    /// What this frame draws into the picture, in the world's pixels.
    std::vector<PixelBox> Drawn;
    /// Where the camera stood in the last frame, in pixels of the window, and for how many frames since it stood so.
    Vector2 Offset{NAN};
    int StillFrames = 0;

    /// Rows of the window, as they lie among the view's rows as batched.
    std::pair<int, int> Flipped(int bottom, int top) const { return {Flip - top, Flip - bottom}; }
};

void FillCount::Add(const std::string& program, const std::string& part, std::string_view object, std::int64_t pixels) {
    Pixels += pixels;
    ByProgram[program] += pixels;
    ByPart[part] += pixels;
    ByObject[object.empty() ? part : Format("{0}/{1}", part, object)] += pixels;
}

Renderer::Renderer(Window& window, Drawing drawing)
    : m_Window(window),
      m_Drawing(drawing),
      m_Device(std::make_unique<Device>()),
      m_Kept(std::make_unique<KeptPicture>()) {
    Screen::SetWindowSize(m_Window.PixelSize());
}

void Renderer::BeginFrame() {
    Screen::SetWindowSize(m_Window.PixelSize());
}

Renderer::~Renderer() = default;

std::shared_ptr<Texture> Renderer::Capture(Vector2Int size, const Camera* camera) {
    const std::shared_ptr<Texture> picture = Texture::Create(size);
    Renderer* renderer = Runtime::Find<Renderer>();
    if (!renderer) {
        Fill(*picture, camera ? camera->Background().WithAlpha(1) : Color::Black());
        return picture;
    }
    const Rect target = Rect::Between({}, size);
    renderer->m_Device->DrawInto(*picture, [&] {
        if (!camera) {
            return renderer->DrawScreen(target);
        }
        std::vector<const Camera*> cameras;
        for (const Ref<Camera>& earlier : Camera::All()) {
            if (camera->Background().a < 1 && earlier->Depth() < camera->Depth()) {
                cameras.push_back(earlier.Get());
            }
        }
        cameras.push_back(camera);
        renderer->DrawViews(cameras, target);
    });
    renderer->m_Statistics = renderer->m_Device->Statistics();
    return picture;
}

std::shared_ptr<Texture> Renderer::CaptureWindow(Vector2Int size) {
    const std::shared_ptr<Texture> picture = Texture::Create(size);
    Renderer* renderer = Runtime::Find<Renderer>();
    if (!renderer) {
        Fill(*picture, Color::Black());
        return picture;
    }
    const Rect target = Screen::FitInto(size);
    renderer->m_Device->DrawInto(*picture, [&] { renderer->DrawScreen(target); }, target);
    renderer->m_Statistics = renderer->m_Device->Statistics();
    return picture;
}

std::shared_ptr<Texture> Renderer::ReadShown() const {
    return m_Kept->Read();
}

Renderer::ReadAhead Renderer::ReadCookedTextures(std::span<const char* const> names, Vector2Int windowSize) {
    ReadAhead read;
    const bool isCoarse = static_cast<float>(windowSize.y) / Screen::ReferenceHeight <= PixelFile::CoarseScale;
    for (const char* name : names) {
        const std::shared_ptr<Texture>& texture = read.Textures.emplace_back(OpenCookedTexture(name));
        const Texture& shown = isCoarse ? texture->Coarse() : *texture;
        std::size_t bytes = 0;
        for (int level = 0; level <= shown.MipLevels(); ++level) {
            const Vector2Int size = shown.Size() >> level;
            bytes += static_cast<std::size_t>(size.x) * size.y * 4;
        }
        std::vector<std::uint8_t>& pixels = read.Pixels[shown.File()];
        pixels.resize(bytes);
        PixelFile(shown.File()).Read(pixels);
    }
    return read;
}

void Renderer::WarmUp(ReadAhead read, std::span<const Material* const> looks) {
    const std::vector<std::shared_ptr<Texture>> textures = std::move(read.Textures);
    m_Device->BeginFrame(Screen::FitInto(m_Window.PixelSize()));
    m_Device->ReadAhead(std::move(read.Pixels));
    m_Device->WarmUp(textures, looks);
}

void Renderer::Compile(const Shader& shader) {
    m_Device->Compile(shader);
}

void Renderer::KeepProgramsIn(std::filesystem::path folder) {
    m_Device->KeepProgramsIn(std::move(folder));
}

void Renderer::CountFill(bool counts) {
    m_Device->CountFill(counts);
}

void Renderer::Invalidate() {
    m_DrawnChanges.reset();
    m_Damage.Invalidate();
}

void Renderer::Draw() {
    m_Device->ForgetUnused();
    if (m_Drawing == Drawing::CapturesOnly || m_DrawnChanges == Scenes::ChangeCount()) {
        return;
    }
    const std::uint64_t changes = Scenes::ChangeCount();
    const Vector2Int size = m_Window.PixelSize();
    const std::vector<const Camera*> cameras = ScreenViews();
    std::vector<PixelBox> damage = FindDamage(cameras, size);
    if (damage.empty()) {
        m_DrawnChanges = changes;
        return;
    }
    // Each box draws again every batch that reaches into it, so boxes are joined while they would cost too many calls.
    int calls = CallsFor(damage, cameras.size());
    while (damage.size() > 1 && calls > s_MostDrawCalls) {
        DamageTracker::Join(damage, damage.size() - 1);
        calls = CallsFor(damage, cameras.size());
    }
    if (calls > s_MostDrawCalls) {
        ShareCalls(damage.front(), cameras.size(), calls, s_MostDrawCalls);
    }
    m_Device->BeginFrame(Screen::FitInto(size), damage.front(), false);
    for (std::size_t box = 0; box < damage.size(); ++box) {
        const std::optional<DrawStart> start = HiddenBelow(cameras, damage[box]);
        m_Device->Confine(damage[box], !start);
        Submit(cameras, start.value_or(DrawStart()), &damage[box], box == 0);
    }
    m_LastDamage = std::move(damage);
    m_Statistics = m_Device->Statistics();
    const Stopwatch presenting;
    m_Kept->CopyToWindow(*m_Device, ChangedSinceShown());
    m_Statistics.Filled = m_Device->Statistics().Filled;
    m_Window.Present();
    m_Statistics.DriverSeconds += presenting.Seconds();

    ++m_FramesDrawn;
    m_DrawnChanges = m_Device->ShowedTime() ? std::nullopt : std::optional(changes);
}

std::vector<PixelBox> Renderer::FindDamage(const std::vector<const Camera*>& cameras, Vector2Int size) {
    const Rect viewport = Screen::FitInto(size);
    Batch(cameras, viewport);
    if (m_Kept->Bind(size, m_Window.BufferAge() == 1)) {
        m_Damage.Invalidate();
    }
    m_Damage.Begin(size);
    const PixelBox picture = PixelBox::Around(viewport);
    // The view and the place in its list of each piece added, if it has one.
    std::vector<std::pair<std::size_t, std::size_t>> added;
    for (std::size_t view = 0; view < cameras.size(); ++view) {
        // A kept view is one piece in the window, which changes where the camera moved, and else where its world did.
        if (const KeptViewState* kept = m_Keeps[view]) {
            for (const PixelBox& box : FindKeptDamage(view)) {
                m_Damage.Damage(box);
            }
            std::uint64_t look = Mixed(kept->Fingerprint, kept->Origin);
            look = Mixed(look, kept->Picture.get());
            m_Damage.Add({.Look = look, .Area = kept->View});
            added.emplace_back(view, SIZE_MAX);
            continue;
        }
        if (const Color background = cameras[view] ? cameras[view]->Background() : Color::Clear(); background.a > 0) {
            const Color32 shade = background.WithAlpha(1);
            std::uint32_t bits = 0;
            std::memcpy(&bits, &shade, sizeof bits);
            m_Damage.Add({.Look = bits, .Area = picture});
            added.emplace_back(view, SIZE_MAX);
        }
        const std::vector<DrawnPiece>& pieces = m_Batchers[view].Result().Pieces;
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            m_Damage.Add(pieces[piece]);
            added.emplace_back(view, piece);
        }
    }
    std::vector<PixelBox> damage = m_Damage.Finish();
    for (const auto& [index, shift] : m_Damage.Held()) {
        m_Batchers[added[index].first].Shift(added[index].second, shift);
    }
    return damage;
}

std::vector<PixelBox> Renderer::FindKeptDamage(std::size_t view) {
    KeptViewState& kept = *m_Keeps[view];
    if (!kept.Picture || kept.Picture->Size() != kept.View.Size()) {
        kept.Picture.reset();
        kept.Picture = std::make_unique<KeptView>(kept.View.Size(), m_Device->CopiesKeptViews());
        kept.Held.reset();
    }
    // The view's pixels in the world's, which hold the same box upside down.
    const PixelBox shown = Moved(kept.View, -kept.Origin);
    kept.Damage.Begin(shown);
    const DrawList& list = m_Batchers[view].Result();
    for (const DrawnPiece& piece : list.Pieces) {
        DrawnPiece inWorld = piece;
        // A place is given only with a shape.
        inWorld.Place -= piece.Shape != 0 ? Vector2(kept.Origin) : Vector2(0);
        inWorld.Area = Moved(piece.Area, -kept.Origin);
        kept.Damage.Add(inWorld);
    }
    const bool isWhole = !kept.Held || !kept.Held->Overlaps(shown);
    if (isWhole) {
        kept.Damage.Invalidate();
        kept.Anchor = shown.Min;
    }
    std::vector<PixelBox> changed = kept.Damage.Finish();
    for (const auto& [piece, shift] : kept.Damage.Held()) {
        m_Batchers[view].Shift(piece, shift);
    }
    kept.Drawn = changed;
    if (!isWhole) {
        // What came into view: a band along each side that moved in, where what went out of view lay.
        const PixelBox held = kept.Held->Within(shown);
        for (const PixelBox& band :
             {PixelBox{shown.Min, {held.Min.x, shown.Max.y}}, PixelBox{{held.Max.x, shown.Min.y}, shown.Max},
              PixelBox{{held.Min.x, shown.Min.y}, {held.Max.x, held.Min.y}},
              PixelBox{{held.Min.x, held.Max.y}, {held.Max.x, shown.Max.y}}}) {
            if (!band.IsEmpty()) {
                kept.Drawn.push_back(band);
            }
        }
    }
    kept.Held = shown;
    // What changed in the world, in the window's pixels: a camera that moved changes the whole view anyway.
    for (PixelBox& box : changed) {
        box = Moved(box, kept.Origin);
        std::tie(box.Min.y, box.Max.y) = kept.Flipped(box.Min.y, box.Max.y);
    }
    return changed;
}

std::optional<std::vector<PixelBox>> Renderer::ChangedSinceShown() {
    // The window's back buffer may hold a picture that was shown some frames ago, and then lacks what they changed.
    constexpr std::size_t longest = 4;
    m_ShownDamage.push_front(m_LastDamage);
    if (m_ShownDamage.size() > longest) {
        m_ShownDamage.pop_back();
    }
    const int age = m_Window.BufferAge();
    if (age < 1 || age > std::ssize(m_ShownDamage)) {
        return std::nullopt;
    }
    std::vector<PixelBox> boxes;
    for (int frame = 0; frame < age; ++frame) {
        boxes.insert(boxes.end(), m_ShownDamage[frame].begin(), m_ShownDamage[frame].end());
    }
    return boxes;
}

int Renderer::CallsFor(const std::vector<PixelBox>& damage, std::size_t views) const {
    // A batch is drawn in a box only where one of its pieces reaches into it: a batch of texts spread over the screen
    // costs no call in a box that holds only a spark.
    int calls = 0;
    std::vector<bool> reached;
    for (std::size_t view = 0; view < views; ++view) {
        // A kept view reaches the window by a copy; what it draws into its picture is its own.
        if (m_Keeps[view]) {
            calls += static_cast<int>(damage.size());
            continue;
        }
        const DrawList& list = m_Batchers[view].Result();
        for (const PixelBox& box : damage) {
            reached.assign(list.Batches.size(), false);
            for (std::size_t piece = 0; piece < list.Pieces.size(); ++piece) {
                const std::size_t batch = list.PieceSpans[piece].Batch;
                if (!reached[batch] && list.Pieces[piece].Area.Overlaps(box)) {
                    reached[batch] = true;
                    ++calls;
                }
            }
        }
    }
    return calls;
}

void Renderer::ShareCalls(const PixelBox& box, std::size_t views, int calls, int most) {
    // What each batch fills within the box, and whether it is drawn there at all.
    std::vector<std::vector<double>> filled(views);
    for (std::size_t view = 0; view < views; ++view) {
        if (m_Keeps[view]) {
            continue;
        }
        const DrawList& list = m_Batchers[view].Result();
        filled[view].assign(list.Batches.size(), -1);
        for (std::size_t piece = 0; piece < list.Pieces.size(); ++piece) {
            if (const PixelBox area = list.Pieces[piece].Area; area.Overlaps(box)) {
                double& pixels = filled[view][list.PieceSpans[piece].Batch];
                pixels = std::max(pixels, 0.0) + static_cast<double>(area.Within(box).Area());
            }
        }
    }
    // The work that drawing a batch and the next in one call adds to their pixels, each then drawn by the program of
    // both; none where they cannot share one, or where one is not drawn in the box and so costs no call of its own.
    const auto added = [&](std::size_t view, std::size_t first) -> std::optional<double> {
        if (filled[view][first] < 0 || filled[view][first + 1] < 0) {
            return std::nullopt;
        }
        const auto joined = m_Batchers[view].Joined(first);
        if (!joined) {
            return std::nullopt;
        }
        const double cost = CostAtPixel(*joined);
        const std::vector<Engine::Batch>& batches = m_Batchers[view].Result().Batches;
        return filled[view][first] * (cost - CostAtPixel(batches[first])) +
               filled[view][first + 1] * (cost - CostAtPixel(batches[first + 1]));
    };
    for (; calls > most; --calls) {
        std::optional<std::pair<std::size_t, std::size_t>> cheapest;
        double least = INFINITY;
        for (std::size_t view = 0; view < views; ++view) {
            for (std::size_t first = 0; first + 1 < filled[view].size(); ++first) {
                if (const std::optional<double> cost = added(view, first); cost && *cost < least) {
                    least = *cost;
                    cheapest = {view, first};
                }
            }
        }
        if (!cheapest) {
            return;
        }
        const auto [view, first] = *cheapest;
        m_Batchers[view].Join(first);
        filled[view][first] += filled[view][first + 1];
        filled[view].erase(filled[view].begin() + static_cast<std::ptrdiff_t>(first) + 1);
    }
}

std::vector<const Camera*> Renderer::ScreenViews() {
    std::vector<const Camera*> cameras;
    for (const Ref<Camera>& camera : Camera::All()) {
        cameras.push_back(camera.Get());
    }
    cameras.push_back(nullptr);
    return cameras;
}

void Renderer::DrawScreen(const Rect& target) {
    DrawViews(ScreenViews(), target);
}

void Renderer::DrawViews(const std::vector<const Camera*>& cameras, const Rect& target) {
    Batch(cameras, std::nullopt, target);
    Submit(cameras, DrawStart());
}

Renderer::KeptViewState* Renderer::KeptViewOf(const Camera& camera) {
    const Matrix worldToClip = camera.WorldToClip();
    // A pixel of the view is scale × the world point + offset, for an upright camera without perspective.
    const bool isUpright = worldToClip[0][1] == 0 && worldToClip[1][0] == 0 && worldToClip[0][3] == 0 &&
                           worldToClip[1][3] == 0 && worldToClip[2][3] == 0 && worldToClip[3][3] == 1;
    if (!camera.KeepsPicture() || !isUpright || camera.Background().a < 1) {
        return nullptr;
    }
    for (const std::unique_ptr<KeptViewState>& kept : m_KeptViews) {
        if (kept->Of && kept->Of.Get() == &camera) {
            return kept.get();
        }
    }
    m_KeptViews.push_back(std::make_unique<KeptViewState>());
    m_KeptViews.back()->Of = Ref<const Camera>(&camera);
    return m_KeptViews.back().get();
}

void Renderer::Batch(const std::vector<const Camera*>& cameras, std::optional<Rect> viewport,
                     std::optional<Rect> target) {
    constexpr float overlayDepth = 100'000;
    const Matrix overlay = glm::orthoLH_NO<float>(0, Screen::Width(), 0, Screen::Height(), -overlayDepth, overlayDepth);
    m_Batchers.resize(std::max(m_Batchers.size(), cameras.size()));
    // Only the window's frames keep views; a capture draws them straight. A picture goes with its camera, and while it
    // is switched off.
    m_Keeps.assign(cameras.size(), nullptr);
    if (viewport) {
        std::vector<const KeptViewState*> keeping;
        for (std::size_t view = 0; view < cameras.size(); ++view) {
            KeptViewState* kept = cameras[view] ? KeptViewOf(*cameras[view]) : nullptr;
            if (!kept) {
                continue;
            }
            keeping.push_back(kept);
            // A view that stands still draws straight: what changes in a still world is a few small boxes, which
            // cost less drawn straight into the window than drawn into the picture and copied from there.
            const Matrix worldToClip = cameras[view]->WorldToClip();
            const Vector2 offset = viewport->Min() + (Vector2(worldToClip[3]) + 1.0f) * viewport->Size() / 2.0f;
            kept->StillFrames = offset == kept->Offset ? kept->StillFrames + 1 : 0;
            kept->Offset = offset;
            if (kept->StillFrames < s_StillFramesKept) {
                m_Keeps[view] = kept;
            } else {
                // Not kept up to date meanwhile, it is drawn anew when the camera next moves.
                kept->Held.reset();
            }
        }
        std::erase_if(m_KeptViews,
                      [&](const std::unique_ptr<KeptViewState>& kept) { return !Contains(keeping, kept.get()); });
    }
    for (std::size_t view = 0; view < cameras.size(); ++view) {
        Matrix worldToClip = cameras[view] ? cameras[view]->WorldToClip() : overlay;
        if (KeptViewState* kept = m_Keeps[view]) {
            // On whole pixels, where the camera stands between two, and upside down.
            const Vector2 scale = Vector2(worldToClip[0][0], worldToClip[1][1]) * viewport->Size() / 2.0f;
            const Vector2 offset = viewport->Min() + (Vector2(worldToClip[3]) + 1.0f) * viewport->Size() / 2.0f;
            const Vector2 snapped = glm::round(offset);
            kept->View = PixelBox::Around(*viewport);
            kept->Flip = kept->View.Min.y + kept->View.Max.y;
            kept->Origin = {snapped.x, kept->Flip - static_cast<int>(snapped.y)};
            std::uint64_t print = Mixed(0xcbf29ce484222325, scale);
            print = Mixed(print, worldToClip[2]);
            print = Mixed(print, worldToClip[3].z);
            print = Mixed(print, cameras[view]->Background());
            print = Mixed(print, kept->View.Size());
            if (std::exchange(kept->Fingerprint, print) != print) {
                kept->Held.reset();
            }
            worldToClip = glm::scale(Matrix(1), Vector3(1, -1, 1)) * worldToClip *
                          glm::translate(Matrix(1), Vector3((snapped - offset) / scale, 0));
        }
        m_Batchers[view].Begin(worldToClip, viewport, target);
        if (const KeptViewState* kept = m_Keeps[view]) {
            m_Batchers[view].ListLooksFrom(Vector2(kept->Origin));
        }
        m_Order.Draw(m_Batchers[view], cameras[view]);
        m_Batchers[view].End();
    }
}

std::optional<Renderer::DrawStart> Renderer::HiddenBelow(const std::vector<const Camera*>& cameras,
                                                         const PixelBox& box) const {
    if (!m_Device->Picture().Holds(box)) {
        return std::nullopt;
    }
    for (std::size_t view = cameras.size(); view-- > 0;) {
        // A kept view reaches the window by a copy of its picture, opaque over the whole view.
        if (const KeptViewState* kept = view < m_Keeps.size() ? m_Keeps[view] : nullptr) {
            if (kept->View.Holds(box)) {
                return DrawStart{.View = view, .OnBackground = false};
            }
            continue;
        }
        if (const std::optional<std::size_t> batch = m_Device->Hiding(m_Batchers[view].Result(), box)) {
            return DrawStart{.View = view, .Batch = *batch, .OnBackground = false};
        }
        // A camera's background fills the whole picture.
        if (cameras[view] && cameras[view]->Background().a > 0) {
            return DrawStart{.View = view};
        }
    }
    return std::nullopt;
}

void Renderer::Submit(const std::vector<const Camera*>& cameras, DrawStart start, const PixelBox* box, bool drawsKept) {
    for (std::size_t view = 0; view < cameras.size(); ++view) {
        m_Device->Expect(m_Batchers[view].Result());
    }
    // The last screen's textures go before those of the next come.
    m_Device->ForgetUnused();
    const auto nameOf = [](const Camera* camera) {
        const Scene* scene = camera ? camera->GetSceneObject()->GetScene().Get() : nullptr;
        return !camera ? "overlay"
               : scene ? Format("{0}:{1}", scene->Name(), camera->GetSceneObject()->Name())
                       : camera->GetSceneObject()->Name();
    };
    for (std::size_t view = 0; drawsKept && view < cameras.size(); ++view) {
        const KeptViewState* kept = view < m_Keeps.size() ? m_Keeps[view] : nullptr;
        if (!kept) {
            continue;
        }
        // Each box of the world where it lies in the picture, and how far the view's pixels lie from there.
        std::vector<std::pair<PixelBox, glm::ivec2>> parts;
        const glm::ivec2 size = kept->Picture->Size();
        for (const PixelBox& world : kept->Drawn) {
            const PixelBox drawn = Moved(world, -kept->Anchor);
            for (const auto& [column, pictureColumn, columns] : Wrapped(drawn.Min.x, drawn.Max.x, size.x)) {
                for (const auto& [row, pictureRow, rows] : Wrapped(drawn.Min.y, drawn.Max.y, size.y)) {
                    const glm::ivec2 at(pictureColumn, pictureRow);
                    parts.emplace_back(PixelBox{at, at + glm::ivec2(columns, rows)},
                                       at - glm::ivec2(column, row) - kept->Anchor - kept->Origin);
                }
            }
        }
        m_Device->DrawKept(*kept->Picture, m_Batchers[view].Result(), cameras[view]->Background(), parts,
                           nameOf(cameras[view]) + " kept");
    }
    for (std::size_t view = start.View; view < cameras.size(); ++view) {
        const Camera* camera = cameras[view];
        const KeptViewState* kept = view < m_Keeps.size() ? m_Keeps[view] : nullptr;
        if (!kept) {
            const bool isStart = view == start.View;
            m_Device->Draw(m_Batchers[view].Result(),
                           camera && (!isStart || start.OnBackground) ? camera->Background() : Color::Clear(),
                           nameOf(camera), isStart ? start.Batch : 0);
            continue;
        }
        // The picture's boxes that show in the frame's box, each read upside down into the window.
        const PixelBox shown = box ? kept->View.Within(*box) : kept->View;
        if (shown.IsEmpty()) {
            continue;
        }
        std::vector<std::pair<PixelBox, PixelBox>> copies;
        const glm::ivec2 size = kept->Picture->Size();
        const auto [bottom, top] = kept->Flipped(shown.Min.y, shown.Max.y);
        const glm::ivec2 from = glm::ivec2(shown.Min.x, bottom) - kept->Origin - kept->Anchor;
        const glm::ivec2 to = glm::ivec2(shown.Max.x, top) - kept->Origin - kept->Anchor;
        for (const auto& [column, pictureColumn, columns] : Wrapped(from.x, to.x, size.x)) {
            for (const auto& [row, pictureRow, rows] : Wrapped(from.y, to.y, size.y)) {
                const glm::ivec2 at(pictureColumn, pictureRow);
                const glm::ivec2 batched = glm::ivec2(column, row) + kept->Anchor + kept->Origin;
                const glm::ivec2 into(batched.x, kept->Flip - (batched.y + rows));
                copies.emplace_back(PixelBox{at, at + glm::ivec2(columns, rows)},
                                    PixelBox{into, into + glm::ivec2(columns, rows)});
            }
        }
        m_Device->ShowKept(*kept->Picture, copies, nameOf(camera));
    }
}

} // namespace Engine
