#include "engine/render/batching/Batcher.h"

#include "engine/render/ColorRamp.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/cooked/PixelFile.h"

#include <array>
#include <bit>
#include <cstring>

namespace Engine {

namespace {

/// Of the screen. A slot costs a software rasteriser more at each pixel than a draw call costs it at all, once a piece
/// is larger than about this, so such a piece shares its call with no other texture.
constexpr float s_LargeShare = 0.01f;
/// Of the screen, beyond which the quads of a mesh are compared one by one.
constexpr float s_SpreadShare = 0.05f;

std::uint8_t Times(unsigned first, unsigned second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

/// Meshes are small and scattered, so waiting for memory is most of what they cost.
template <class Item>
void Prefetch(const std::vector<Item>& items) {
    constexpr std::size_t cacheLine = 64, most = 16 * cacheLine;
    const std::span<const std::byte> bytes = std::as_bytes(std::span(items));
    for (std::size_t at = 0; at < std::min(bytes.size(), most); at += cacheLine) {
        __builtin_prefetch(&bytes[at]);
    }
}

/// Materials that look like the default are drawn as it, so that they share its draw calls.
const Material* Distinct(const Material* material) {
    if (!material || material->GetCutOut() != CutOut::None) {
        return material;
    }
    const Ref<Shader>& shader = material->GetShader();
    return shader && !shader->IsPlain() && !material->OnlyGreys() ? material : nullptr;
}

/// A fingerprint of the bytes, for telling whether a mesh changed. Each frame reads every vertex once this way, so it
/// takes four words at a time in lanes of their own, several times quicker than a general-purpose hash.
template <class Item>
std::uint64_t HashOf(std::span<const Item> items) {
    constexpr std::uint64_t odd = 0x9fb21c651e98df25;
    constexpr std::size_t word = sizeof(std::uint64_t), lanes = 4;
    const std::span<const std::byte> bytes = std::as_bytes(items);
    std::array<std::uint64_t, lanes> lane{0x243f6a8885a308d3, 0x13198a2e03707344, 0xa4093822299f31d0,
                                          0x082efa98ec4e6c89};
    const auto take = [&](std::uint64_t& state, std::uint64_t value) {
        state = (state ^ value) * odd;
        state ^= state >> 29;
    };
    std::size_t at = 0;
    for (; at + lanes * word <= bytes.size(); at += lanes * word) {
        for (std::size_t each = 0; each < lanes; ++each) {
            std::uint64_t value = 0;
            std::memcpy(&value, &bytes[at + each * word], word);
            take(lane[each], value);
        }
    }
    for (std::size_t each = 0; at < bytes.size(); at += word, ++each) {
        std::uint64_t value = 0;
        std::memcpy(&value, &bytes[at], std::min(word, bytes.size() - at));
        take(lane[each], value);
    }
    std::uint64_t hash = bytes.size();
    for (const std::uint64_t state : lane) {
        take(hash, state);
    }
    // The last multiplication's high bits reach the low ones too.
    return hash ^ hash >> 32;
}

std::uint64_t Mixed(std::uint64_t seed, std::uint64_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 12) + (seed >> 4));
}

Vector2 PixelOf(const Vector4& clipPoint, const Rect& viewport) {
    return viewport.Min() + (Vector2(clipPoint) / clipPoint.w + 1.0f) / 2.0f * viewport.Size();
}

/// A fingerprint of a quad or less that stays the same when it is only moved: its corners are taken from the first, to
/// a sixteenth of a pixel.
std::uint64_t ShapeOf(std::span<const PackedVertex> vertices, const Rect& viewport) {
    constexpr std::size_t most = 4;
    constexpr float steps = 16;
    std::array<PackedVertex, most> moved{};
    const Vector2 first = PixelOf(vertices[0].Position, viewport);
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        moved[corner] = vertices[corner];
        moved[corner].Position =
            Vector4(glm::round((PixelOf(vertices[corner].Position, viewport) - first) * steps), 0, 0);
    }
    return HashOf(std::span<const PackedVertex>(moved).first(vertices.size()));
}

/// How a driver samples a texture, as a rank: it makes ready code of its own for each kind in each slot of a call.
int SamplingOf(const Texture& texture) {
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    return (texture.Format() == TextureFormat::DistanceField ? 8 : 0) +
           (isPowerOfTwo(texture.Width()) && isPowerOfTwo(texture.Height()) ? 4 : 0) +
           (texture.MipLevels() > 0 ? 2 : 0) + (texture.Repeats() ? 1 : 0);
}

} // namespace

void Batcher::Box::Add(const Vector4& clipPoint) {
    // What reaches behind the camera may cover any part of the screen.
    const bool isInFront = clipPoint.w > 0;
    const Vector2 point = isInFront ? Vector2(clipPoint) / clipPoint.w : Vector2();
    Min = glm::min(Min, isInFront ? point : Vector2(-1));
    Max = glm::max(Max, isInFront ? point : Vector2(1));
}

void Batcher::TrimLists() {
    // One screen with a large mesh, such as a map's fog, would otherwise leave its size held behind every screen after
    // it. Sixty drawn frames in a row that use under a quarter of it let go; a frame that draws more again grows the
    // lists in a few steps.
    constexpr std::size_t smallBytes = 64 << 10;
    constexpr int sparseFrames = 60;
    std::vector<PackedVertex>& vertices = m_List.Vertices;
    const bool isSparse =
        vertices.capacity() * sizeof(PackedVertex) > smallBytes && vertices.size() * 4 < vertices.capacity();
    m_SparseFrames = isSparse ? m_SparseFrames + 1 : 0;
    if (m_SparseFrames < sparseFrames) {
        return;
    }
    m_SparseFrames = 0;
    const auto trim = [](auto& list) {
        std::remove_reference_t<decltype(list)> kept;
        kept.reserve(list.size() * 2);
        list.swap(kept);
    };
    trim(m_List.Vertices);
    trim(m_List.Indices);
    trim(m_List.Batches);
    trim(m_List.Pieces);
    trim(m_List.PieceSpans);
}

void Batcher::Begin(const Matrix& worldToClip, std::optional<Rect> viewport, std::optional<Rect> target) {
    TrimLists();
    m_List.Vertices.clear();
    m_List.Indices.clear();
    m_List.Batches.clear();
    m_List.Pieces.clear();
    m_List.PieceSpans.clear();
    m_List.Parts.clear();
    m_Viewport = viewport;
    m_Target = target;
    m_WorldToClip = worldToClip;
    m_Clips.assign(1, {Vector2(-1), Vector2(1)});
    m_Masks.clear();
    m_Opacities.assign(1, 1);
    m_LooksFrom.reset();
}

void Batcher::BeginPart(std::string_view layer, std::string_view object) {
    AddPart({.Layer = layer, .Objects = {object}});
}

void Batcher::BeginPartWithin(int depth, std::string_view object) {
    DrawList::Part part = m_List.Parts.empty() ? DrawList::Part() : m_List.Parts.back();
    part.Objects.at(depth) = object;
    std::fill(part.Objects.begin() + depth + 1, part.Objects.end(), std::string_view());
    AddPart(part);
}

void Batcher::AddPart(const DrawList::Part& part) {
    if (m_List.Parts.empty() || !(m_List.Parts.back() == part)) {
        m_List.Parts.push_back(part);
        m_List.Parts.back().FirstIndex = m_List.Indices.size();
    }
}

void Batcher::End() {
    for (std::size_t index = 0; index < m_List.Batches.size(); ++index) {
        SortTextures(index);
    }
}

void Batcher::SortTextures(std::size_t index) {
    // Batches meet their textures in any order, and a driver that made ready the code for one order of kinds in the
    // slots makes it anew for another: held in order of kind, the same kinds take the same code, whatever came first.
    std::vector<Batch>& batches = m_List.Batches;
    Batch& batch = batches[index];
    std::array<int, Batch::Slots> kinds{};
    std::array<std::uint8_t, Batch::Slots> order{0, 1, 2, 3};
    bool isSorted = true;
    for (int slot = 0; slot < batch.TextureCount; ++slot) {
        kinds[slot] = SamplingOf(*batch.Textures[slot]);
        // Of two of one kind, the first met stays first.
        for (int at = slot; at > 0 && kinds[order[at]] < kinds[order[at - 1]]; --at) {
            std::swap(order[at], order[at - 1]);
            isSorted = false;
        }
    }
    if (isSorted) {
        return;
    }
    std::array<std::uint8_t, Batch::Slots> moved{};
    std::array<const Texture*, Batch::Slots> textures{};
    for (int slot = 0; slot < batch.TextureCount; ++slot) {
        moved[order[slot]] = static_cast<std::uint8_t>(slot);
        textures[slot] = batch.Textures[order[slot]];
    }
    batch.Textures = textures;
    const std::size_t end = index + 1 < batches.size() ? batches[index + 1].FirstVertex : m_List.Vertices.size();
    for (PackedVertex& vertex : std::span(m_List.Vertices).subspan(batch.FirstVertex, end - batch.FirstVertex)) {
        if (vertex.Slot != PackedVertex::NoTexture) {
            vertex.Slot = moved[vertex.Slot];
        }
    }
}

std::optional<Batch> Batcher::Joined(std::size_t first) const {
    const std::vector<Batch>& batches = m_List.Batches;
    if (first + 1 >= batches.size() || batches[first].State != batches[first + 1].State) {
        return std::nullopt;
    }
    Batch joined = batches[first];
    const Batch& next = batches[first + 1];
    for (const Texture* texture : std::span(next.Textures).first(next.TextureCount)) {
        const auto end = joined.Textures.begin() + joined.TextureCount;
        if (std::find(joined.Textures.begin(), end, texture) != end) {
            continue;
        }
        if (joined.TextureCount == Batch::Slots) {
            return std::nullopt;
        }
        joined.Textures[joined.TextureCount++] = texture;
    }
    joined.IndexCount += next.IndexCount;
    joined.Needs |= next.Needs;
    joined.HoldsLarge |= next.HoldsLarge;
    joined.IsSolid &= next.IsSolid;
    joined.SamplesFullLevel &= next.SamplesFullLevel;
    joined.Area = joined.Area.With(next.Area);
    return joined;
}

void Batcher::Join(std::size_t first) {
    std::vector<Batch>& batches = m_List.Batches;
    const Batch joined = Joined(first).value();
    const Batch& next = batches.at(first + 1);
    // Where each of the next batch's textures is held in the call of both.
    std::array<std::uint8_t, Batch::Slots> slots{};
    for (int slot = 0; slot < next.TextureCount; ++slot) {
        slots[slot] = static_cast<std::uint8_t>(
            std::find(joined.Textures.begin(), joined.Textures.end(), next.Textures[slot]) - joined.Textures.begin());
    }
    const std::size_t end = first + 2 < batches.size() ? batches[first + 2].FirstVertex : m_List.Vertices.size();
    for (PackedVertex& vertex : std::span(m_List.Vertices).subspan(next.FirstVertex, end - next.FirstVertex)) {
        if (vertex.Slot != PackedVertex::NoTexture) {
            vertex.Slot = slots[vertex.Slot];
        }
    }
    batches[first] = joined;
    batches.erase(batches.begin() + static_cast<std::ptrdiff_t>(first) + 1);
    for (DrawList::PieceSpan& span : m_List.PieceSpans) {
        span.Batch -= span.Batch > first ? 1 : 0;
    }
    SortTextures(first);
}

void Batcher::Draw(const Mesh& mesh, const Matrix& toWorld, const Paint& paint) {
    Paint faded = paint;
    faded.Tint.a *= m_Opacities.back();
    faded.Greyed |= paint.Look && paint.Look->OnlyGreys();
    if (faded.Tint.a > 0 && !mesh.IsEmpty()) {
        Prefetch(mesh.Vertices);
        Prefetch(mesh.Indices);
        const Matrix toClip = m_WorldToClip * toWorld;
        const BatchState state{.Look = Distinct(paint.Look), .MaskDepth = MaskDepth()};
        const bool isLarge = IsLarge(mesh, toClip);
        if (const ColorRamp* ramp = RampShown(mesh, toClip, faded, state)) {
            m_Strips.Clear();
            if (ramp->AddStrips(mesh, m_Strips)) {
                faded.Picture = nullptr;
                return Append(m_Strips, toClip, faded, state, isLarge);
            }
        }
        Append(mesh, toClip, faded, state, isLarge);
    }
}

const ColorRamp* Batcher::RampShown(const Mesh& mesh, const Matrix& toClip, const Paint& paint,
                                    const BatchState& state) {
    // Strips of plain colour show what the texture shows where it is sampled at its full level with its edges held: not
    // through a material's shader, in grey, tiled, once its pixels are no longer those of its file, or where it is
    // shown smaller than the sampler takes that level alone for.
    const Texture* picture = paint.Picture;
    if (!paint.Ramp || !picture || state.Look || paint.Greyed || picture->Format() != TextureFormat::Rgba ||
        picture->Repeats() || picture->File().empty()) {
        return nullptr;
    }
    // A small window shows the texture's coarse copy, whose steps are blurred, as the card does for a view of at most
    // that share of the screen's height.
    const std::optional<Rect> target = TargetPixels();
    const bool isCoarse =
        target && &picture->Coarse() != picture && target->Height / Screen::Height() <= PixelFile::CoarseScale;
    const ColorRamp* ramp = isCoarse ? paint.Ramp->Coarse.get() : paint.Ramp;
    if (!ramp || picture->MipLevels() == 0) {
        return ramp;
    }
    m_Corners.clear();
    for (const Vertex& vertex : mesh.Vertices) {
        m_Corners.push_back({.Position = toClip * Vector4(vertex.Position, 1), .Uv = vertex.Uv});
    }
    return SamplesFullLevel(m_Corners, mesh.Indices, picture->Size()) ? ramp : nullptr;
}

void Batcher::PushClip(const Rect& area, const Matrix& toWorld) {
    m_Clips.push_back(BoxAround(area, toWorld).Within(m_Clips.back()));
}

void Batcher::PushMask(const Mesh& mesh, const Matrix& toWorld, const Texture* picture, bool inverted) {
    const Matrix toClip = m_WorldToClip * toWorld;
    Box entered;
    if (inverted) {
        entered = m_Clips.back();
        Cover(entered, {.MaskDepth = MaskDepth(), .Step = MaskStep::Enter});
        Append(mesh, toClip, {picture}, {.MaskDepth = MaskDepth() + 1, .Step = MaskStep::Leave});
    } else {
        for (const Vertex& vertex : mesh.Vertices) {
            entered.Add(toClip * Vector4(vertex.Position, 1));
        }
        Append(mesh, toClip, {picture}, {.MaskDepth = MaskDepth(), .Step = MaskStep::Enter});
    }
    m_Masks.push_back(entered.Within(m_Clips.back()));
}

void Batcher::PopMask() {
    Cover(m_Masks.back(), {.MaskDepth = MaskDepth(), .Step = MaskStep::Leave});
    m_Masks.pop_back();
}

bool Batcher::IsInView(const Rect& area, const Matrix& toWorld) const {
    return !BoxAround(area, toWorld).Within(m_Clips.back()).IsEmpty();
}

Batcher::Box Batcher::BoxAround(const Rect& area, const Matrix& toWorld) const {
    const Vector4 corner = m_WorldToClip * (toWorld * Vector4(area.Min(), 0, 1));
    const Vector4 across = m_WorldToClip * toWorld[0] * area.Width;
    const Vector4 up = m_WorldToClip * toWorld[1] * area.Height;
    Box box;
    for (const Vector4& point : {corner, corner + across, corner + up, corner + across + up}) {
        box.Add(point);
    }
    return box;
}

bool Batcher::IsLarge(const Mesh& mesh, const Matrix& toClip) const {
    // These three span a rectangle or a sliced sprite exactly, and anything else well enough.
    Box box;
    for (const std::size_t index : {std::size_t(0), mesh.Vertices.size() / 2, mesh.Vertices.size() - 1}) {
        box.Add(toClip * Vector4(mesh.Vertices[index].Position, 1));
    }
    box = box.Within(m_Clips.back());
    const Vector2 share = (box.Max - box.Min) / 2.0f;
    return !box.IsEmpty() && share.x * share.y > s_LargeShare;
}

void Batcher::Cover(const Box& box, const BatchState& state) {
    if (box.IsEmpty()) {
        return;
    }
    // The margin takes in the pixels on the rim, however they are rounded.
    constexpr float margin = 0.01f;
    Mesh quad;
    quad.AddRect(Rect::Between(box.Min - margin, box.Max + margin), {});
    Append(quad, Matrix(1), {}, state);
}

void Batcher::Append(const Mesh& mesh, const Matrix& toClip, const Paint& paint, const BatchState& state,
                     bool isLarge) {
    const Box& clip = m_Clips.back();
    if (mesh.IsEmpty() || clip.IsEmpty()) {
        return;
    }
    const Vector4 steps =
        (Vector4(clip.Min, clip.Max) + 1.0f) * Vector4(Screen::Size(), Screen::Size()) * (PackedVertex::ClipSteps / 2);
    const bool isField = paint.Picture && paint.Picture->Format() == TextureFormat::DistanceField;
    const bool isClipped =
        glm::any(glm::greaterThan(clip.Min, Vector2(-1))) || glm::any(glm::lessThan(clip.Max, Vector2(1)));
    const std::uint8_t needs =
        (isField ? Batch::Fields : 0) | (paint.Greyed ? Batch::Greys : 0) | (isClipped ? Batch::Clips : 0);
    PackedVertex shared{.Slot = 0};
    shared.Flags = (isField ? PackedVertex::DistanceField : 0) | (paint.Additive ? PackedVertex::Additive : 0) |
                   (paint.Greyed ? PackedVertex::Greyed : 0);
    for (int side = 0; side < 4; ++side) {
        shared.Clip[side] = static_cast<std::int16_t>(steps[side] + 0.5f);
    }

    const Color32 tint = paint.Tint;
    const bool isTinted = tint != Color32();
    const auto base = static_cast<std::uint32_t>(m_List.Vertices.size());
    std::uint8_t leastAlpha = 255;
    Box box;
    // A copy, which the compiler need not read again after every vertex that is written.
    const Matrix transform = toClip;
    for (const Vertex& vertex : mesh.Vertices) {
        PackedVertex& packed = m_List.Vertices.emplace_back(shared);
        packed.Position = transform * Vector4(vertex.Position, 1);
        box.Add(packed.Position);
        packed.Uv = vertex.Uv;
        packed.Tint = vertex.Tint;
        if (isField) {
            packed.Outline = vertex.Outline;
            packed.OutlineWidth = Color32::ToByte(vertex.OutlineWidth * 2);
            packed.Weight = Color32::ToByte(vertex.Weight + 0.5f);
        }
        if (isTinted) {
            packed.Tint.r = Times(vertex.Tint.r, tint.r);
            packed.Tint.g = Times(vertex.Tint.g, tint.g);
            packed.Tint.b = Times(vertex.Tint.b, tint.b);
            packed.Tint.a = Times(vertex.Tint.a, tint.a);
            packed.Outline.a = Times(vertex.Outline.a, tint.a);
        }
        leastAlpha = std::min(leastAlpha, packed.Tint.a);
    }
    // A piece that lies wholly within its clip, as most rows of a list do, has no pixel to cut away.
    const bool isWithinClip =
        glm::all(glm::greaterThanEqual(box.Min, clip.Min)) && glm::all(glm::lessThanEqual(box.Max, clip.Max));
    const std::uint8_t used = isWithinClip ? needs & ~Batch::Clips : needs;
    if (const std::uint8_t slot = Continue(state, isLarge, paint.Picture, used, base); slot != shared.Slot) {
        for (PackedVertex& packed : std::span(m_List.Vertices).subspan(base)) {
            packed.Slot = slot;
        }
    }
    Batch& batch = m_List.Batches.back();
    batch.IsSolid &= leastAlpha == 255 && !isField && !paint.Additive;
    batch.Needs |= used;
    if (paint.Picture && paint.Picture->MipLevels() > 0) {
        batch.SamplesFullLevel &= SamplesFullLevel(std::span(m_List.Vertices).subspan(base), mesh.Indices,
                                                   paint.Picture->Size());
    }

    const std::size_t first = m_List.Indices.size();
    m_List.Indices.resize(first + mesh.Indices.size());
    std::transform(mesh.Indices.begin(), mesh.Indices.end(), &m_List.Indices[first],
                   [base](std::uint32_t index) { return base + index; });
    batch.IndexCount += mesh.Indices.size();
    if (m_Viewport) {
        AddPiece(mesh, paint, state, base);
    }
}

bool Batcher::SamplesFullLevel(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices,
                               Vector2Int textureSize) const {
    const std::optional<Rect> target = TargetPixels();
    if (!target) {
        return false;
    }
    // The sampler takes the full level alone up to a level of detail of a half, with the shaders' bias: up to 2^0.9
    // texels a pixel along either side of the screen. A little is kept in hand for the driver's rounding.
    const float mostTexels = 0.94f * std::exp2(0.5f - Batch::SamplingBias);
    const Vector2 halfPixels = target->Size() / 2.0f;
    const Vector2 texels(textureSize);
    // Each triangle of a mesh maps the screen to its picture in a way of its own, as a sliced sprite's parts do.
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const PackedVertex& a = vertices[indices[first]];
        const PackedVertex& b = vertices[indices[first + 1]];
        const PackedVertex& c = vertices[indices[first + 2]];
        // Seen in perspective, a picture is smaller at its far end than its corners tell.
        const float w = a.Position.w;
        if (!(w > 0) || std::abs(b.Position.w - w) > 1e-4f * w || std::abs(c.Position.w - w) > 1e-4f * w) {
            return false;
        }
        const auto pixelOf = [&](const PackedVertex& vertex) { return Vector2(vertex.Position) / w * halfPixels; };
        const glm::mat2 pixels(pixelOf(b) - pixelOf(a), pixelOf(c) - pixelOf(a));
        if (std::abs(glm::determinant(pixels)) < 1e-6f) {
            continue;
        }
        // Its columns are the texels a pixel along x and along y of the screen.
        const glm::mat2 across = glm::mat2((b.Uv - a.Uv) * texels, (c.Uv - a.Uv) * texels) * glm::inverse(pixels);
        if (!(std::max(glm::length(across[0]), glm::length(across[1])) <= mostTexels)) {
            return false;
        }
    }
    return true;
}

void Batcher::AddPiece(const Mesh& mesh, const Paint& paint, const BatchState& state, std::size_t firstVertex) {
    const Shader* shader = paint.Look ? paint.Look->GetShader().Get() : nullptr;
    std::uint64_t look =
        Mixed(reinterpret_cast<std::uintptr_t>(paint.Picture), paint.Picture ? paint.Picture->Revision() : 0);
    look = Mixed(look, reinterpret_cast<std::uintptr_t>(paint.Look));
    look = Mixed(look, paint.Look ? paint.Look->Revision() : 0);
    look = Mixed(look, static_cast<std::uint64_t>(state.MaskDepth) << 8 | static_cast<std::uint64_t>(state.Step));

    const Rect& viewport = *m_Viewport;
    const auto boxAround = [](std::span<const PackedVertex> vertices) {
        Box box;
        for (const PackedVertex& vertex : vertices) {
            box.Add(vertex.Position);
        }
        return box;
    };
    // The corners of a piece counted from a pixel, to a sixteenth of one, as its look is listed from there.
    const auto placed = [&](std::span<const PackedVertex> vertices) {
        constexpr float steps = 16;
        m_Placed.assign(vertices.begin(), vertices.end());
        for (PackedVertex& vertex : m_Placed) {
            const Vector2 pixel = glm::round((PixelOf(vertex.Position, viewport) - *m_LooksFrom) * steps);
            // Without -0, which is another word than 0.
            vertex.Position = Vector4(pixel + 0.0f, vertex.Position.z, vertex.Position.w);
        }
        return HashOf(std::span<const PackedVertex>(m_Placed));
    };
    const auto add = [&](std::span<const PackedVertex> vertices, std::uint64_t shape, Box box) {
        box = m_LooksFrom && m_Clips.size() == 1 ? box : box.Within(m_Clips.back());
        if (box.IsEmpty()) {
            return;
        }
        // A pixel more on each side takes in the rim, however it is rounded and filtered.
        Vector2 min = viewport.Min() + (box.Min + 1.0f) / 2.0f * viewport.Size() - 1.0f;
        Vector2 max = viewport.Min() + (box.Max + 1.0f) / 2.0f * viewport.Size() + 1.0f;
        if (m_LooksFrom) {
            // To a sixteenth of a pixel from there, as its look is, so that a piece that stayed keeps its area.
            min = glm::round((min - *m_LooksFrom) * 16.0f) / 16.0f + *m_LooksFrom;
            max = glm::round((max - *m_LooksFrom) * 16.0f) / 16.0f + *m_LooksFrom;
        }
        const PixelBox area = PixelBox::Around(Rect::Between(min, max));
        m_List.Batches.back().Area = m_List.Batches.back().Area.With(area);
        // What may be behind the eye is not placed on the screen.
        constexpr std::size_t quad = 4;
        const bool isPlaced = vertices.size() <= quad && std::ranges::all_of(vertices, [](const PackedVertex& vertex) {
                                  return vertex.Position.w > 0;
                              });
        m_List.Pieces.push_back({.Look = Mixed(Mixed(look, m_LooksFrom ? placed(vertices) : HashOf(vertices)), shape),
                                 .Shape = isPlaced ? Mixed(Mixed(look, ShapeOf(vertices, viewport)), shape) | 1 : 0,
                                 .Place = isPlaced ? PixelOf(vertices[0].Position, viewport) : Vector2(0),
                                 .Area = area,
                                 .Moves = shader && shader->FollowsTime(),
                                 .ShowsBehind = shader && shader->ShowsBackdrop()});
        m_List.PieceSpans.push_back({.Batch = m_List.Batches.size() - 1,
                                     .FirstVertex = static_cast<std::size_t>(vertices.data() - m_List.Vertices.data()),
                                     .VertexCount = vertices.size()});
    };

    const std::span<const PackedVertex> vertices = std::span(m_List.Vertices).subspan(firstVertex);
    // Particles and the like are many quads in one mesh that spreads over much of the screen. Each quad is a piece of
    // its own, so that a few sparks that drift across it change only where they are. Smaller meshes, as texts, stay
    // whole.
    constexpr std::size_t quad = 4;
    const Box whole = boxAround(vertices);
    const Vector2 span = glm::max(whole.Max - whole.Min, Vector2(0)) / 2.0f;
    bool isQuads = span.x * span.y > s_SpreadShare && vertices.size() > quad && vertices.size() % quad == 0 &&
                   mesh.Indices.size() % 3 == 0;
    for (std::size_t at = 0; isQuads && at < mesh.Indices.size(); at += 3) {
        isQuads = mesh.Indices[at] / quad == mesh.Indices[at + 1] / quad &&
                  mesh.Indices[at] / quad == mesh.Indices[at + 2] / quad;
    }
    if (!isQuads && span.x * span.y > s_SpreadShare && mesh.Indices.size() % 3 == 0) {
        // So too each part of a larger mesh whose triangles share no vertex with those before, as the cells of a sheet
        // of fog are: a cell that changes, or one added at the sheet's edge as it follows a camera, changes only there.
        std::vector<std::pair<std::size_t, std::uint32_t>>& parts = m_Parts; // Their first index and first vertex.
        parts.clear();
        std::uint32_t most = 0;
        bool isApart = true; ///< No triangle reaches back into a part before its own.
        for (std::size_t at = 0; isApart && at < mesh.Indices.size(); at += 3) {
            const auto [least, last] = std::minmax({mesh.Indices[at], mesh.Indices[at + 1], mesh.Indices[at + 2]});
            if (parts.empty() || least > most) {
                parts.emplace_back(at, parts.empty() ? 0 : most + 1);
            }
            isApart = least >= parts.back().second;
            most = std::max(most, last);
        }
        if (isApart && parts.size() > 1) {
            for (std::size_t part = 0; part < parts.size(); ++part) {
                const auto [firstIndex, first] = parts[part];
                const bool isLast = part + 1 == parts.size();
                const std::size_t endIndex = isLast ? mesh.Indices.size() : parts[part + 1].first;
                const std::size_t end = isLast ? vertices.size() : parts[part + 1].second;
                m_PartIndices.assign(mesh.Indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                                     mesh.Indices.begin() + static_cast<std::ptrdiff_t>(endIndex));
                for (std::uint32_t& index : m_PartIndices) {
                    index -= first;
                }
                const std::span<const PackedVertex> within = vertices.subspan(first, end - first);
                add(within, HashOf(std::span<const std::uint32_t>(m_PartIndices)), boxAround(within));
            }
            return;
        }
    }
    if (!isQuads) {
        return add(vertices, HashOf(std::span(mesh.Indices)), whole);
    }
    for (std::size_t first = 0; first < vertices.size(); first += quad) {
        add(vertices.subspan(first, quad), 0, boxAround(vertices.subspan(first, quad)));
    }
}

void Batcher::Shift(std::size_t piece, Vector2 pixels) {
    const DrawList::PieceSpan& span = m_List.PieceSpans.at(piece);
    const Vector2 across = pixels * 2.0f / m_Viewport.value().Size();
    for (PackedVertex& vertex : std::span(m_List.Vertices).subspan(span.FirstVertex, span.VertexCount)) {
        vertex.Position.x += across.x * vertex.Position.w;
        vertex.Position.y += across.y * vertex.Position.w;
    }
}

std::uint8_t Batcher::Continue(const BatchState& state, bool isLarge, const Texture* texture, std::uint8_t needs,
                               std::size_t firstVertex) {
    std::vector<Batch>& batches = m_List.Batches;
    const auto add = [](Batch& batch, const Texture* added) {
        if (!added) {
            return PackedVertex::NoTexture;
        }
        batch.Textures[batch.TextureCount] = added;
        return static_cast<std::uint8_t>(batch.TextureCount++);
    };
    if (!batches.empty() && batches.back().State == state) {
        Batch& batch = batches.back();
        const auto end = batch.Textures.begin() + batch.TextureCount;
        const auto held = std::find(batch.Textures.begin(), end, texture);
        const bool isHeld = !texture || held != end;
        const auto slot = [&] {
            return texture ? static_cast<std::uint8_t>(held - batch.Textures.begin()) : PackedVertex::NoTexture;
        };
        if (batch.HoldsLarge || isLarge) {
            // A large piece costs at each pixel only its texture: a small piece goes on in its call, as a highlight's
            // dark sides do in the panel's, if it adds no texture and no step, and a large one joins a call that holds
            // no other texture, and if it holds only small pieces, no step that the large one lacks. Large pieces
            // share their steps, which cost far less than a slot, as a page and a greyed band over it do.
            // A large piece of plain colour, as a ramp drawn in strips, costs a tenth of a textured one at each pixel,
            // and so shares no call with a texture.
            const bool isPlain = batch.HoldsLarge && batch.TextureCount == 0;
            const bool addsNoSlot =
                isLarge ? (texture ? batch.TextureCount <= 1 && (isHeld || batch.TextureCount == 0) && !isPlain
                                   : batch.TextureCount == 0)
                        : isHeld;
            const bool addsNothing = addsNoSlot && (isLarge || (needs & ~batch.Needs) == 0) &&
                                     (!isLarge || batch.HoldsLarge || (batch.Needs & ~needs) == 0);
            if (addsNothing) {
                batch.HoldsLarge |= isLarge;
                return isHeld ? slot() : add(batch, texture);
            }
        } else if (isHeld) {
            return slot();
        } else if (batch.TextureCount < Batch::Slots) {
            return add(batch, texture);
        }
    }
    batches.push_back({.State = state,
                       .FirstIndex = m_List.Indices.size(),
                       .FirstVertex = firstVertex,
                       .HoldsLarge = isLarge,
                       .IsSolid = !state.Look && state.Step == MaskStep::None,
                       // A material's shader may sample elsewhere than the pieces' corners say.
                       .SamplesFullLevel = !state.Look});
    return add(batches.back(), texture);
}

} // namespace Engine
