#include "engine/render/gl/Device.h"

#include "engine/app/Stopwatch.h"
#include "engine/render/DrawnPicture.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/KeptView.h"

namespace Engine {

namespace {

// The stencil buffer counts the masks around a pixel in its lower bits, and marks cut-outs in the highest.
constexpr GLuint s_DepthBits = 0x7f;
constexpr GLuint s_CutOutBit = 0x80;

GLenum ToGl(BlendFactor factor) {
    static constexpr std::array<GLenum, 11> factors{GL_ZERO,
                                                    GL_ONE,
                                                    GL_DST_COLOR,
                                                    GL_SRC_COLOR,
                                                    GL_ONE_MINUS_DST_COLOR,
                                                    GL_SRC_ALPHA,
                                                    GL_ONE_MINUS_SRC_COLOR,
                                                    GL_DST_ALPHA,
                                                    GL_ONE_MINUS_DST_ALPHA,
                                                    GL_SRC_ALPHA_SATURATE,
                                                    GL_ONE_MINUS_SRC_ALPHA};
    return factors.at(static_cast<std::size_t>(factor));
}

void SetStencil(const BatchState& state, CutOut cutOut) {
    if (state.MaskDepth == 0 && state.Step == MaskStep::None && cutOut == CutOut::None) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    const bool testsCutOut = cutOut == CutOut::Inside || cutOut == CutOut::Outside;
    const bool wantsCutOut = cutOut == CutOut::Inside || cutOut == CutOut::Mark;
    const GLenum change = cutOut == CutOut::Mark          ? GL_REPLACE
                          : state.Step == MaskStep::Enter ? GL_INCR_WRAP
                          : state.Step == MaskStep::Leave ? GL_DECR_WRAP
                                                          : GL_KEEP;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, state.MaskDepth | (wantsCutOut ? s_CutOutBit : 0),
                  s_DepthBits | (testsCutOut ? s_CutOutBit : 0));
    glStencilOp(GL_KEEP, GL_KEEP, change);
    glStencilMask(cutOut == CutOut::Mark ? s_CutOutBit : s_DepthBits);
}

/// A colour and a stencil buffer that are drawn to for as long as this lives.
class Offscreen {
public:
    explicit Offscreen(Vector2Int size) {
        glGenFramebuffers(1, &m_Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glGenRenderbuffers(m_Buffers.size(), m_Buffers.data());
        Attach(m_Buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
        Attach(m_Buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, size);
    }
    Offscreen(const Offscreen&) = delete;
    ~Offscreen() {
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(m_Buffers.size(), m_Buffers.data());
    }

private:
    static void Attach(GLuint buffer, GLenum format, GLenum attachment, Vector2Int size) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    GLuint m_Framebuffer = 0;
    std::array<GLuint, 2> m_Buffers{};
};

} // namespace

Device::Device() {
    const Color32 white;
    glGenTextures(1, &m_White);
    glBindTexture(GL_TEXTURE_2D, m_White);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glGenTextures(1, &m_Backdrop);
    glGenVertexArrays(1, &m_VertexArray);
    glBindVertexArray(m_VertexArray);
    glGenBuffers(m_Buffers.size(), m_Buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);

    GLuint location = 0;
    const auto attribute = [&](std::size_t offset, GLint count, GLenum type, bool normalized) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, normalized, sizeof(PackedVertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(offsetof(PackedVertex, Position), 4, GL_FLOAT, false);
    attribute(offsetof(PackedVertex, Uv), 2, GL_FLOAT, false);
    attribute(offsetof(PackedVertex, Tint), 4, GL_UNSIGNED_BYTE, true);
    attribute(offsetof(PackedVertex, Outline), 4, GL_UNSIGNED_BYTE, true);
    attribute(offsetof(PackedVertex, Clip), 4, GL_SHORT, false);
    attribute(offsetof(PackedVertex, Slot), 4, GL_UNSIGNED_BYTE, false);

    glGenSamplers(m_FullLevel.size(), m_FullLevel.data());
    for (std::size_t index = 0; index < m_FullLevel.size(); ++index) {
        const GLint wrap = index == 0 ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glSamplerParameteri(m_FullLevel[index], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(m_FullLevel[index], GL_TEXTURE_WRAP_T, wrap);
        glSamplerParameteri(m_FullLevel[index], GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(m_FullLevel[index], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }

    glEnable(GL_BLEND);
    glDisable(GL_DITHER);

    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    m_CopiesKeptViews =
        extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
}

Device::~Device() {
    for (const auto& [texture, copy] : m_Drawn) {
        if (texture) {
            if (DrawnPicture* picture = DrawnPicture::Of(*texture)) {
                picture->SetKept(false);
            }
        }
        glDeleteFramebuffers(1, &copy.Framebuffer);
        glDeleteTextures(1, &copy.Texture);
    }
    glDeleteSamplers(m_FullLevel.size(), m_FullLevel.data());
    glDeleteTextures(1, &m_White);
    glDeleteTextures(1, &m_Backdrop);
    glDeleteBuffers(m_Buffers.size(), m_Buffers.data());
    glDeleteVertexArrays(1, &m_VertexArray);
}

void Device::WarmUp(const std::vector<std::shared_ptr<Texture>>& textures, std::span<const Material* const> looks) {
    // Drivers put off much of their work until something is really drawn, and then make a program ready anew for each
    // way of blending, each use of the stencil, and each kind of texture in each slot (its format, whether its sides
    // are powers of two, whether it has smaller levels). Each speck here is drawn as a batch of the first picture is.
    DrawList speck{.Indices = {0, 1, 2}};
    for (const Vector2& corner : {Vector2(0), Vector2(0.01f, 0), Vector2(0, 0.01f)}) {
        speck.Vertices.push_back({.Position = {corner, 0, 1}});
    }
    // Pictures drawn alone, as backdrops are, need none of the extras, and the variant without them is warmed up so.
    for (const std::shared_ptr<Texture>& texture : textures) {
        speck.Batches.push_back({.Textures = {texture.get()}, .TextureCount = 1, .IndexCount = 3});
        // And shown no smaller than its full level, without the smaller ones.
        if (texture->MipLevels() > 0) {
            speck.Batches.push_back(speck.Batches.back());
            speck.Batches.back().SamplesFullLevel = true;
        }
    }
    // Like the glyphs' atlas: a field whose sides are powers of two, without smaller levels. It goes with this call.
    const std::shared_ptr<Texture> glyphs = Texture::Create({64, 64}, TextureFormat::DistanceField);
    if (!textures.empty()) {
        const Texture* picture = textures.front().get();
        for (const Material* look : looks) {
            speck.Batches.push_back(
                {.State = {.Look = look}, .Textures = {picture}, .TextureCount = 1, .IndexCount = 3});
        }
        // Texts over a picture, the picture first as the batcher orders them. Those over several are left to the first
        // frame: the driver would rather make ready a program for the very textures that they show, and hold the
        // warm-up's beside it.
        speck.Batches.push_back(
            {.Textures = {picture, glyphs.get()}, .TextureCount = 2, .IndexCount = 3, .Needs = Batch::Fields});
        // A mask: its shape marks the stencil, what it holds is drawn where it is marked, and the mark is taken away.
        speck.Batches.push_back(
            {.State = {.Step = MaskStep::Enter}, .Textures = {picture}, .TextureCount = 1, .IndexCount = 3});
        speck.Batches.push_back({.State = {.MaskDepth = 1}, .Textures = {picture}, .TextureCount = 1, .IndexCount = 3});
        speck.Batches.push_back({.State = {.MaskDepth = 1, .Step = MaskStep::Leave}, .IndexCount = 3});
    }
    Draw(speck, Color::Clear());
    // The driver draws on its own threads meanwhile.
    glFlush();
    for (const std::shared_ptr<Texture>& texture : textures) {
        m_Uploads.KeepAsStandIn(texture);
    }
    // The textures of the materials, too, would otherwise be sent again for the same materials of the game.
    for (const Material* look : looks) {
        if (!look->GetShader()) {
            continue;
        }
        for (const Shader::Property& property : look->GetShader()->Properties()) {
            if (const Ref<Texture> texture = look->GetTexture(property.Name)) {
                m_Uploads.KeepAsStandIn(texture.Share());
            }
        }
    }
    // Plain colours, as dimmers and bars are, and texts over pictures within a list's clip.
    m_Programs.Get(nullptr, {}, ShaderOutput::Premultiplied, 0, 0);
    m_Programs.Get(nullptr, {}, ShaderOutput::Premultiplied, 2, Batch::Fields | Batch::Clips);
    // For masks, which are mostly plain pictures, as are the graphics that a material's shader draws.
    m_Programs.Get(nullptr, {}, ShaderOutput::Shape, 1, 0);
}

void Device::Compile(const Shader& shader) {
    m_Programs.Get(&shader, {}, shader.SourceBlend().empty() ? ShaderOutput::Premultiplied : ShaderOutput::Straight, 1,
                   0);
}

void Device::BeginFrame(const Rect& viewport, std::optional<PixelBox> damage, bool blackens) {
    const Stopwatch driver;
    m_Viewport = {viewport.Min(), viewport.Size()};
    m_ShowedTime = false;
    m_Uploads.BeginFrame(viewport.Height / Screen::Height());
    m_Programs.ReleaseCompiler();
    glViewport(m_Viewport.x, m_Viewport.y, m_Viewport.z, m_Viewport.w);
    m_Statistics = {};
    Confine(damage, blackens);
    m_Statistics.DriverSeconds += driver.Seconds();
}

void Device::Confine(std::optional<PixelBox> damage, bool blackens) {
    const Stopwatch driver;
    m_Damage = damage;
    if (m_Damage) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(m_Damage->Min.x, m_Damage->Min.y, m_Damage->Size().x, m_Damage->Size().y);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (blackens) {
        glColorMask(true, true, true, true);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    m_Statistics.DriverSeconds += driver.Seconds();
}

void Device::DrawInto(Texture& target, const std::function<void()>& draw, std::optional<Rect> viewport) {
    const Offscreen offscreen(target.Size());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error(Format("The graphics driver cannot draw {0} by {1} pixels.", target.Width(), target.Height()));
    }
    BeginFrame(viewport.value_or(Rect::Between({}, target.Size())));
    draw();
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, target.EditBytes().data());
}

void Device::Expect(const DrawList& list) {
    for (const Batch& batch : list.Batches) {
        for (int slot = 0; slot < batch.TextureCount; ++slot) {
            if (DrawnPicture* picture = DrawnPicture::Of(*batch.Textures[slot])) {
                DrawQueued(*picture);
            } else {
                m_Uploads.Expect(*batch.Textures[slot]);
            }
        }
        const Material* material = batch.State.Look;
        if (!material || !material->GetShader()) {
            continue;
        }
        for (const Shader::Property& property : material->GetShader()->Properties()) {
            if (const Ref<Texture> texture = material->GetTexture(property.Name)) {
                m_Uploads.Expect(*texture);
            }
        }
    }
}

void Device::Draw(const DrawList& list, Color background, std::string_view view, std::size_t from) {
    Stopwatch driver;
    const std::span<const Batch> shown = std::span(list.Batches).subspan(std::min(from, list.Batches.size()));
    const bool usesStencil = UsesStencil(shown);
    if (usesStencil) {
        glStencilMask(s_DepthBits | s_CutOutBit);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    const PixelBox picture{{m_Viewport.x, m_Viewport.y},
                           glm::ivec2(m_Viewport.x, m_Viewport.y) + glm::ivec2(m_Viewport.z, m_Viewport.w)};
    if (background.a > 0) {
        const PixelBox cleared = m_Damage ? picture.Within(*m_Damage) : picture;
        glEnable(GL_SCISSOR_TEST);
        glScissor(cleared.Min.x, cleared.Min.y, cleared.Size().x, cleared.Size().y);
        glColorMask(true, true, true, true);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (m_Damage) {
            glScissor(m_Damage->Min.x, m_Damage->Min.y, m_Damage->Size().x, m_Damage->Size().y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }

    m_Statistics.DriverSeconds += driver.Seconds();

    // Within a box, each batch draws only its triangles that reach into it. Choosing them is ours, not the driver's.
    // A box that holds the whole picture keeps every triangle that the driver would not clip away anyway.
    const bool isWhole = !m_Damage || m_Damage->Holds(picture);
    std::vector<Batch> batches;
    std::vector<const Batch*> drawn; ///< What each of them was in the list.
    m_Within.clear();
    for (const Batch& batch : shown) {
        if (isWhole) {
            batches.push_back(batch);
            drawn.push_back(&batch);
        } else if (PixelBox{batch.Area.Min + m_AreaShift, batch.Area.Max + m_AreaShift}.Overlaps(*m_Damage)) {
            Batch within = batch;
            within.FirstIndex = m_Within.size();
            within.IndexCount = AppendTrianglesWithin(list, batch, *m_Damage, m_Viewport, m_Within);
            if (within.IndexCount > 0) {
                batches.push_back(within);
                drawn.push_back(&batch);
            }
        }
    }
    driver = {};
    if (!batches.empty()) {
        const std::span<const std::uint32_t> indices = isWhole ? std::span(list.Indices) : std::span(m_Within);
        glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices).size_bytes(), list.Vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
    }
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Program& program = DrawBatch(batches[index]);
        ++m_Statistics.DrawCalls;
        if (m_CountsFill) {
            CountFill(list, *drawn[index], program, view);
        }
    }
    m_Statistics.Vertices += static_cast<int>(list.Vertices.size());
    m_Statistics.DriverSeconds += driver.Seconds();
}

void Device::CountFill(const DrawList& list, const Batch& batch, const Program& program, std::string_view view) {
    const PixelBox picture{{m_Viewport.x, m_Viewport.y},
                           glm::ivec2(m_Viewport.x, m_Viewport.y) + glm::ivec2(m_Viewport.z, m_Viewport.w)};
    const PixelBox box = m_Damage ? picture.Within(*m_Damage) : picture;
    // The batch's triangles, each counted with the part of the view that it was drawn for.
    const std::size_t end = batch.FirstIndex + batch.IndexCount;
    auto part = std::ranges::upper_bound(list.Parts, batch.FirstIndex, {}, &DrawList::Part::FirstIndex);
    for (std::size_t from = batch.FirstIndex; from < end;) {
        const std::size_t to = part == list.Parts.end() ? end : std::min(end, part->FirstIndex);
        const DrawList::Part drawn = part == list.Parts.begin() ? DrawList::Part() : *std::prev(part);
        const auto pixels = static_cast<std::int64_t>(
            std::llround(AreaWithin(list, std::span(list.Indices).subspan(from, to - from), box, m_Viewport)));
        std::string object;
        for (const std::string_view name : drawn.Objects) {
            object.append(object.empty() || name.empty() ? "" : "/").append(name);
        }
        m_Statistics.Filled.Add(program.Name,
                                drawn.Layer.empty() ? std::string(view) : Format("{0}/{1}", view, drawn.Layer), object,
                                pixels);
        from = to;
        part += part == list.Parts.end() ? 0 : 1;
    }
}

namespace {

/// Adds a quad of those corners, each where it lies in clip space and the texture, in order round it.
void AddQuad(DrawList& quads, const std::array<std::pair<Vector2, Vector2>, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(quads.Vertices.size());
    for (const auto& [at, texel] : corners) {
        quads.Vertices.push_back(
            {.Position = {at, 0, 1}, .Uv = texel, .Clip = {INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX}});
    }
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
        quads.Indices.push_back(first + corner);
    }
}

} // namespace

const Program& Device::DrawOpaqueQuads(GLuint texture, const DrawList& quads, const Vector4& viewport) {
    // A plain picture, which needs none of the extras of a batch.
    const Program& program = m_Programs.Get(nullptr, {}, ShaderOutput::Premultiplied, 1, 0);
    glDisable(GL_STENCIL_TEST);
    glColorMask(true, true, true, true);
    glUseProgram(program.Id);
    glUniform4fv(program.Viewport, 1, &viewport[0]);
    glUniform2fv(program.ScreenSize, 1, &Screen::Size()[0]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (m_SlotSamplers[0] != 0) {
        glBindSampler(0, 0);
        m_SlotSamplers[0] = 0;
    }
    // The picture is opaque, and blending would leave each pixel as it is, only slower.
    glDisable(GL_BLEND);
    glBufferData(GL_ARRAY_BUFFER, std::span(quads.Vertices).size_bytes(), quads.Vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(quads.Indices).size_bytes(), quads.Indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.Indices.size()), GL_UNSIGNED_INT, nullptr);
    return program;
}

void Device::Copy(GLuint texture, Vector2Int size, const std::vector<PixelBox>& boxes) {
    DrawList quads;
    const Vector2 clip = Vector2(2) / Vector2(size);
    for (const PixelBox& box : boxes) {
        std::array<std::pair<Vector2, Vector2>, 4> corners;
        for (std::size_t corner = 0; const Vector2Int& at : {box.Min, Vector2Int(box.Max.x, box.Min.y), box.Max,
                                                             Vector2Int(box.Min.x, box.Max.y)}) {
            corners[corner++] = {Vector2(at) * clip - Vector2(1), Vector2(at) / Vector2(size)};
        }
        AddQuad(quads, corners);
    }
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    const Program& program =
        DrawOpaqueQuads(texture, quads, Vector4(0, 0, static_cast<float>(size.x), static_cast<float>(size.y)));
    if (m_CountsFill) {
        std::int64_t pixels = 0;
        for (const PixelBox& box : boxes) {
            pixels += box.Within({{}, size}).Area();
        }
        m_Statistics.Filled.Add(program.Name, "window", {}, pixels);
    }
}

bool Device::UsesStencil(std::span<const Batch> batches) {
    return std::ranges::any_of(batches, [](const Batch& each) {
        return each.State.Step != MaskStep::None || (each.State.Look && each.State.Look->GetCutOut() != CutOut::None);
    });
}

void Device::DrawKept(KeptView& kept, const DrawList& list, Color background,
                      std::span<const std::pair<PixelBox, glm::ivec2>> boxes, std::string_view view) {
    if (boxes.empty()) {
        return;
    }
    const Stopwatch driver;
    if (UsesStencil(list.Batches)) {
        kept.HoldStencil();
    }
    GLint shown = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.Framebuffer());
    const glm::ivec4 viewport = m_Viewport;
    const std::optional<PixelBox> damage = m_Damage;
    m_Statistics.DriverSeconds += driver.Seconds();
    for (const auto& [box, shift] : boxes) {
        m_Viewport = {viewport.x + shift.x, viewport.y + shift.y, viewport.z, viewport.w};
        m_AreaShift = shift;
        m_Damage = box;
        glViewport(m_Viewport.x, m_Viewport.y, m_Viewport.z, m_Viewport.w);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.Min.x, box.Min.y, box.Size().x, box.Size().y);
        Draw(list, background, view);
    }
    const Stopwatch back;
    m_Viewport = viewport;
    m_AreaShift = {};
    m_Damage = damage;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
    glViewport(m_Viewport.x, m_Viewport.y, m_Viewport.z, m_Viewport.w);
    if (m_Damage) {
        glScissor(m_Damage->Min.x, m_Damage->Min.y, m_Damage->Size().x, m_Damage->Size().y);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    m_Statistics.DriverSeconds += back.Seconds();
}

void Device::ShowKept(const KeptView& kept, std::span<const std::pair<PixelBox, PixelBox>> copies,
                      std::string_view view) {
    if (copies.empty()) {
        return;
    }
    const Stopwatch driver;
    std::int64_t pixels = 0;
    for (const auto& [from, to] : copies) {
        pixels += to.Area();
    }
    if (kept.IsCopied()) {
        // A driver copies memory only for a blit of whole pixels, one for one, with its source upside down and no
        // scissor: the boxes keep to the frame's confines themselves.
        GLint shown = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &shown);
        // A mask's shape drawn last may have left the colours unwritten, which some drivers keep to in a blit.
        glColorMask(true, true, true, true);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.Framebuffer());
        glDisable(GL_SCISSOR_TEST);
        for (const auto& [from, to] : copies) {
            glBlitFramebuffer(from.Min.x, from.Max.y, from.Max.x, from.Min.y, to.Min.x, to.Min.y, to.Max.x, to.Max.y,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(shown));
        if (m_Damage) {
            glEnable(GL_SCISSOR_TEST);
        }
        ++m_Statistics.DrawCalls;
        if (m_CountsFill) {
            m_Statistics.Filled.Add("copy", std::string(view), {}, pixels);
        }
        m_Statistics.DriverSeconds += driver.Seconds();
        return;
    }
    // Else as quads of the plainest program, each pixel on one of the picture's.
    DrawList quads;
    const Vector2 origin(m_Viewport.x, m_Viewport.y), across(m_Viewport.z, m_Viewport.w);
    const Vector2 texels(kept.Size());
    for (const auto& [from, to] : copies) {
        const std::array<std::pair<Vector2Int, Vector2Int>, 4> pixels{{{to.Min, {from.Min.x, from.Max.y}},
                                                                       {{to.Max.x, to.Min.y}, from.Max},
                                                                       {to.Max, {from.Max.x, from.Min.y}},
                                                                       {{to.Min.x, to.Max.y}, from.Min}}};
        std::array<std::pair<Vector2, Vector2>, 4> corners;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            corners[corner] = {(Vector2(pixels[corner].first) - origin) / across * 2.0f - 1.0f,
                               Vector2(pixels[corner].second) / texels};
        }
        AddQuad(quads, corners);
    }
    const Program& program = DrawOpaqueQuads(kept.Colour(), quads, Vector4(m_Viewport));
    ++m_Statistics.DrawCalls;
    if (m_CountsFill) {
        m_Statistics.Filled.Add(program.Name, std::string(view), {}, pixels);
    }
    m_Statistics.DriverSeconds += driver.Seconds();
}

const Program& Device::DrawBatch(const Batch& batch) {
    const Material* material = batch.State.Look;
    const CutOut cutOut = material ? material->GetCutOut() : CutOut::None;
    const auto blend = material ? material->Blend() : std::nullopt;
    const bool isShape = batch.State.Step != MaskStep::None || cutOut == CutOut::Mark;
    const ShaderOutput output = isShape ? ShaderOutput::Shape
                                : blend ? ShaderOutput::Straight
                                        : ShaderOutput::Premultiplied;
    // A software rasteriser samples every slot of a program and does every step that it has at each pixel, whichever
    // the pixel uses: so a batch is drawn by the variant with the textures and the extras that it has and no more, and
    // one of plain colours samples none.
    const int slots = batch.TextureCount;
    const std::uint8_t needs = batch.Needs;
    const Program& program =
        material ? m_Programs.Get(material->GetShader().Get(), material->Keywords(), output, slots, needs)
                 : m_Programs.Get(nullptr, {}, output, slots, needs);

    glUseProgram(program.Id);
    glUniform4fv(program.Viewport, 1, &Vector4(m_Viewport)[0]);
    glUniform2fv(program.ScreenSize, 1, &Screen::Size()[0]);
    if (program.Time >= 0) {
        glUniform1f(program.Time, Time::SinceStart());
        m_ShowedTime = true;
    }
    if (program.Backdrop >= 0) {
        CopyBackdrop();
    }
    if (material) {
        SetProperties(program, *material);
    }
    for (int slot = 0; slot < slots; ++slot) {
        const Texture* texture = batch.Textures[slot];
        Bind(texture, slot);
        // Where it would take the full level alone, the sampler need not choose between levels at every pixel.
        const GLuint sampler =
            batch.SamplesFullLevel && texture && texture->MipLevels() > 0 ? m_FullLevel[texture->Repeats() ? 1 : 0] : 0;
        if (m_SlotSamplers[slot] != sampler) {
            glBindSampler(slot, sampler);
            m_SlotSamplers[slot] = sampler;
        }
    }

    SetStencil(batch.State, cutOut);
    glColorMask(!isShape, !isShape, !isShape, !isShape);
    if (Hides(batch)) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // The target stays opaque, whatever is drawn on it.
        glBlendFuncSeparate(blend ? ToGl(blend->first) : GL_ONE, blend ? ToGl(blend->second) : GL_ONE_MINUS_SRC_ALPHA,
                            GL_ZERO, GL_ONE);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.FirstIndex * sizeof(std::uint32_t)));
    return program;
}

bool Device::Hides(const Batch& batch) {
    return batch.IsSolid && !batch.State.Look && batch.State.Step == MaskStep::None &&
           std::all_of(batch.Textures.begin(), batch.Textures.begin() + batch.TextureCount,
                       [this](const Texture* texture) { return IsOpaque(*texture); });
}

bool Device::IsOpaque(const Texture& texture) {
    const DrawnPicture* picture = DrawnPicture::Of(texture);
    return picture ? picture->IsOpaque() : m_Uploads.IsOpaque(texture);
}

namespace {

/// Whether the batch's triangles that belong to those of its pieces fill the whole box, in pixels of a target whose
/// clip space is `viewport`: upright rectangles on the screen, each drawn as both halves along a diagonal, that do
/// not overlap and together take in the box, within their pieces' clips. A sprite is one such rectangle, a strip of
/// colours a row of them.
bool Covers(const DrawList& list, const Batch& batch, std::span<const DrawList::PieceSpan> pieces, const PixelBox& box,
            const glm::ivec4& viewport) {
    // Beyond this, finding out would cost more than the pixels that it might spare.
    constexpr std::size_t mostVertices = 1024;
    // Where each vertex of the pieces lies in the target, by its index in the list.
    std::vector<std::pair<std::uint32_t, Vector2>> at;
    const Vector2 origin(viewport.x, viewport.y), across(viewport.z, viewport.w);
    // Clips are in steps of a reference pixel of the screen; a piece's area reaches a pixel beyond its clip.
    const Vector2 perStep = across / (Screen::Size() * PackedVertex::ClipSteps);
    for (const DrawList::PieceSpan& piece : pieces) {
        if (at.size() + piece.VertexCount > mostVertices) {
            return false;
        }
        for (std::size_t index = piece.FirstVertex; index < piece.FirstVertex + piece.VertexCount; ++index) {
            const PackedVertex& vertex = list.Vertices[index];
            const Vector2 low = origin + Vector2(vertex.Clip[0], vertex.Clip[1]) * perStep;
            const Vector2 high = origin + Vector2(vertex.Clip[2], vertex.Clip[3]) * perStep;
            if (vertex.Position.w <= 0 || low.x > static_cast<float>(box.Min.x) ||
                low.y > static_cast<float>(box.Min.y) || high.x < static_cast<float>(box.Max.x) ||
                high.y < static_cast<float>(box.Max.y)) {
                return false;
            }
            at.emplace_back(static_cast<std::uint32_t>(index),
                            origin + (Vector2(vertex.Position) / vertex.Position.w + 1.0f) * across / 2.0f);
        }
    }
    std::ranges::sort(at, {}, &std::pair<std::uint32_t, Vector2>::first);
    const auto place = [&](std::uint32_t index) -> std::optional<Vector2> {
        const auto found = std::ranges::lower_bound(at, index, {}, &std::pair<std::uint32_t, Vector2>::first);
        return found != at.end() && found->first == index ? std::optional(found->second) : std::nullopt;
    };
    // The rectangles that their triangles are halves of, with the corners that each half leaves out (lower left 0,
    // lower right 1, upper left 2, upper right 3).
    struct Halves {
        Vector2 Least, Most;
        std::uint8_t LeftOut = 0;
    };
    std::vector<Halves> rectangles;
    for (std::size_t index = batch.FirstIndex; index + 2 < batch.FirstIndex + batch.IndexCount; index += 3) {
        std::array<Vector2, 3> corners;
        bool isTheirs = true;
        for (std::size_t corner = 0; corner < 3 && isTheirs; ++corner) {
            const std::optional<Vector2> point = place(list.Indices[index + corner]);
            isTheirs = point.has_value();
            corners[corner] = point.value_or(Vector2(0));
        }
        if (!isTheirs) {
            continue;
        }
        const Vector2 least = glm::min(glm::min(corners[0], corners[1]), corners[2]);
        const Vector2 most = glm::max(glm::max(corners[0], corners[1]), corners[2]);
        if (least.x == most.x || least.y == most.y) {
            continue;
        }
        std::uint8_t used = 0;
        for (const Vector2& point : corners) {
            if ((point.x != least.x && point.x != most.x) || (point.y != least.y && point.y != most.y)) {
                return false;
            }
            used |= static_cast<std::uint8_t>(1u << ((point.x == most.x ? 1 : 0) + (point.y == most.y ? 2 : 0)));
        }
        if (std::popcount(used) != 3) {
            return false;
        }
        auto found = std::ranges::find_if(rectangles,
                                          [&](const Halves& each) { return each.Least == least && each.Most == most; });
        if (found == rectangles.end()) {
            found = rectangles.insert(rectangles.end(), Halves{least, most});
        }
        found->LeftOut |= static_cast<std::uint8_t>(~used & 0b1111);
    }
    std::erase_if(rectangles, [](const Halves& each) {
        return (each.LeftOut & 0b1001) != 0b1001 && (each.LeftOut & 0b0110) != 0b0110;
    });
    double within = 0;
    for (std::size_t one = 0; one < rectangles.size(); ++one) {
        const Halves& rectangle = rectangles[one];
        for (std::size_t other = one + 1; other < rectangles.size(); ++other) {
            const Halves& next = rectangles[other];
            if (rectangle.Least.x < next.Most.x && next.Least.x < rectangle.Most.x && rectangle.Least.y < next.Most.y &&
                next.Least.y < rectangle.Most.y) {
                return false;
            }
        }
        const glm::dvec2 low = glm::max(glm::dvec2(rectangle.Least), glm::dvec2(box.Min));
        const glm::dvec2 high = glm::min(glm::dvec2(rectangle.Most), glm::dvec2(box.Max));
        within += std::max(0.0, high.x - low.x) * std::max(0.0, high.y - low.y);
    }
    return within >= static_cast<double>(box.Area()) - 1e-6;
}

} // namespace

std::optional<std::size_t> Device::Hiding(const DrawList& list, const PixelBox& box) {
    // The marks of a cut-out hold for all that follows in the view, hidden or not.
    if (std::ranges::any_of(list.Batches, [](const Batch& batch) {
            return batch.State.Look && batch.State.Look->GetCutOut() == CutOut::Mark;
        })) {
        return std::nullopt;
    }
    // Batch by batch from the last, the pieces that are opaque themselves, whatever else shares their call: blending
    // leaves an opaque pixel as it is drawn.
    std::vector<DrawList::PieceSpan> opaque;
    std::int64_t reach = 0; ///< Of their areas within the box, which at least the box must be.
    for (std::size_t piece = list.Pieces.size(); piece-- > 0;) {
        const DrawList::PieceSpan& span = list.PieceSpans[piece];
        const Batch& batch = list.Batches[span.Batch];
        if (const PixelBox area = list.Pieces[piece].Area.Within(box); !area.IsEmpty() && batch.State == BatchState()) {
            const bool isOpaque = std::ranges::all_of(
                std::span(list.Vertices).subspan(span.FirstVertex, span.VertexCount), [&](const PackedVertex& vertex) {
                    const Texture* texture =
                        vertex.Slot == PackedVertex::NoTexture ? nullptr : batch.Textures[vertex.Slot];
                    return vertex.Tint.a == 255 &&
                           (vertex.Flags & (PackedVertex::DistanceField | PackedVertex::Additive)) == 0 &&
                           (!texture || IsOpaque(*texture));
                });
            if (isOpaque) {
                opaque.push_back(span);
                reach += area.Area();
            }
        }
        const bool isBatchsFirst = piece == 0 || list.PieceSpans[piece - 1].Batch != span.Batch;
        if (isBatchsFirst && !opaque.empty()) {
            if (reach >= box.Area() && Covers(list, batch, opaque, box, m_Viewport)) {
                return span.Batch;
            }
            opaque.clear();
            reach = 0;
        }
    }
    return std::nullopt;
}

void Device::SetProperties(const Program& program, const Material& material) {
    static constexpr std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    int unit = Program::FirstMaterialUnit;
    for (std::size_t index = 0; index < program.Properties.size(); ++index) {
        const Shader::Property& property = material.GetShader()->Properties().at(index);
        const GLint location = program.Properties[index];
        if (location < 0) {
            continue;
        }
        if (property.Components > 0) {
            setters[property.Components - 1](location, 1, &material.GetVector(property.Name)[0]);
        } else {
            Bind(material.GetTexture(property.Name).Get(), unit);
            glUniform1i(location, unit++);
        }
    }
}

void Device::Bind(const Texture* texture, int unit) {
    if (const auto drawn = texture ? m_Drawn.find(*texture) : m_Drawn.end(); drawn != m_Drawn.end()) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, drawn->second.Texture);
        return;
    }
    if (texture) {
        m_Statistics.TexturesSent += m_Uploads.Bind(*texture, unit) ? 1 : 0;
        return;
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_White);
}

void Device::DrawQueued(DrawnPicture& picture) {
    std::vector<DrawnPicture::Drawing> queued = picture.TakeQueued();
    if (queued.empty()) {
        return;
    }
    const Stopwatch driver;
    DrawnCopy& copy = m_Drawn[picture.GetTexture()];
    if (!copy.Texture) {
        glGenTextures(1, &copy.Texture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, copy.Texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, picture.Size().x, picture.Size().y);
        // Shown pixel for pixel, and beyond its edges as a repeat of it.
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_REPEAT);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &copy.Framebuffer);
    }
    GLint shown = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &shown);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.Texture, 0);
    const glm::ivec4 viewport = m_Viewport;
    const std::optional<PixelBox> damage = m_Damage;
    m_Statistics.DriverSeconds += driver.Seconds();
    for (const DrawnPicture::Drawing& drawing : queued) {
        m_Viewport = {drawing.Box.Min, drawing.Box.Size()};
        m_Damage = drawing.Box;
        glViewport(m_Viewport.x, m_Viewport.y, m_Viewport.z, m_Viewport.w);
        glEnable(GL_SCISSOR_TEST);
        glScissor(m_Viewport.x, m_Viewport.y, m_Viewport.z, m_Viewport.w);
        Draw(drawing.List, drawing.Background, "kept picture");
    }
    const Stopwatch back;
    m_Viewport = viewport;
    m_Damage = damage;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(shown));
    glViewport(m_Viewport.x, m_Viewport.y, m_Viewport.z, m_Viewport.w);
    if (m_Damage) {
        glScissor(m_Damage->Min.x, m_Damage->Min.y, m_Damage->Size().x, m_Damage->Size().y);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    picture.SetKept(true);
    m_Statistics.DriverSeconds += back.Seconds();
}

void Device::ForgetDrawn() {
    std::erase_if(m_Drawn, [](const auto& entry) {
        if (entry.first) {
            return false;
        }
        glDeleteFramebuffers(1, &entry.second.Framebuffer);
        glDeleteTextures(1, &entry.second.Texture);
        return true;
    });
}

void Device::CopyBackdrop() {
    glActiveTexture(GL_TEXTURE0 + Program::BackdropUnit);
    glBindTexture(GL_TEXTURE_2D, m_Backdrop);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, m_Viewport.x, m_Viewport.y, m_Viewport.z, m_Viewport.w, 0);
}

} // namespace Engine
