#include "engine/render/Renderer.h"

#include "engine/app/Stopwatch.h"
#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/batching/Batcher.h"
#include "engine/render/cooked/CookedSprites.h"
#include "engine/render/cooked/PixelFile.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/KeptPicture.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

namespace {

/// Beyond this, the boxes of a frame's change are joined into fewer.
constexpr int s_MostDrawCalls = 40;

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

} // namespace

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
    for (const PixelBox& box : damage) {
        const std::optional<DrawStart> start = HiddenBelow(cameras, box);
        m_Device->Confine(box, !start);
        Submit(cameras, start.value_or(DrawStart()));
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

void Renderer::Batch(const std::vector<const Camera*>& cameras, std::optional<Rect> viewport,
                     std::optional<Rect> target) {
    constexpr float overlayDepth = 100'000;
    const Matrix overlay = glm::orthoLH_NO<float>(0, Screen::Width(), 0, Screen::Height(), -overlayDepth, overlayDepth);
    m_Batchers.resize(std::max(m_Batchers.size(), cameras.size()));
    for (std::size_t view = 0; view < cameras.size(); ++view) {
        m_Batchers[view].Begin(cameras[view] ? cameras[view]->WorldToClip() : overlay, viewport, target);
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

void Renderer::Submit(const std::vector<const Camera*>& cameras, DrawStart start) {
    for (std::size_t view = 0; view < cameras.size(); ++view) {
        m_Device->Expect(m_Batchers[view].Result());
    }
    // The last screen's textures go before those of the next come.
    m_Device->ForgetUnused();
    for (std::size_t view = start.View; view < cameras.size(); ++view) {
        const Camera* camera = cameras[view];
        const Scene* scene = camera ? camera->GetSceneObject()->GetScene().Get() : nullptr;
        const bool isStart = view == start.View;
        m_Device->Draw(m_Batchers[view].Result(),
                       camera && (!isStart || start.OnBackground) ? camera->Background() : Color::Clear(),
                       !camera ? "overlay"
                       : scene ? Format("{0}:{1}", scene->Name(), camera->GetSceneObject()->Name())
                               : camera->GetSceneObject()->Name(),
                       isStart ? start.Batch : 0);
    }
}

} // namespace Engine
