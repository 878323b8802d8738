/*
 * Turns a shader, its keywords and a batch's needs into a linked program, and holds it under a key
 * until it goes unused. Get looks the key up and otherwise calls Build, which joins the fragment
 * source, takes the program from the store or links it, and looks up its uniforms. ReleaseCompiler
 * advances the frame count that Get stamps on what it returns, and by it drops idle programs. All
 * of it needs a current OpenGL context.
 */
#include "engine/render/gl/Programs.h"

#include "engine/render/Screen.h"
#include "engine/render/batching/DrawList.h"

#include <malloc.h>

namespace Engine {

namespace {

// The text starts right at the bracket, since #version must stand on the first line. The flat
// outputs take the value of one vertex of a triangle, so its vertices should agree on outline,
// clip and style.
constexpr const char* s_VertexSource = R"(#version 300 es
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec4 aOutline;
layout(location = 4) in vec4 aClip;
layout(location = 5) in vec4 aStyle;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutline;
flat out vec4 vClip;
flat out vec4 vStyle;

void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vColor = aTint;
    vOutline = aOutline;
    vClip = aClip;
    vStyle = aStyle;
})";

/// What every shader may use. `vStyle` holds the slot, the flags, the outline's width and the weight.
constexpr const char* s_FragmentHead = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutline;
flat in vec4 vClip;
flat in vec4 vStyle;
out vec4 oColor;
#if SLOTS > 0
uniform sampler2D uSlots[SLOTS];
#endif
uniform sampler2D uBackdrop;
uniform vec4 uViewport;
uniform float uTime;
uniform vec2 uScreenSize;

float Time() { return uTime; }
vec2 ScreenShare() { return (gl_FragCoord.xy - uViewport.xy) / uViewport.zw; }
vec2 ScreenPoint() { return ScreenShare() * SCREEN_SIZE; }
vec4 Backdrop() { return texture(uBackdrop, ScreenShare()); }

// The bias keeps small sprites crisp.
#define TRY_SLOT(n) if (slot == n) { return texture(uSlots[n], uv, SAMPLING_BIAS); }
vec4 Sample(vec2 uv) {
    int slot = int(vStyle.x);
    TRY_EVERY_SLOT
    return vec4(1.0);
}

vec4 Graphic() {
    vec4 texel = Sample(vUv);
#if !defined(FIELDS)
    return texel * vColor;
#else
    float pixel = max(length(vec2(dFdx(texel.r), dFdy(texel.r))), 0.001);
    if ((int(vStyle.y) & 1) == 0) {
        return texel * vColor;
    }
    float inside = texel.r - 0.5 + (vStyle.w - 128.0) / 255.0;
    float face = clamp(inside / pixel + 0.5, 0.0, 1.0);
    float rim = vStyle.z > 0.0 ? clamp((inside + vStyle.z / 510.0) / pixel + 0.5, 0.0, 1.0) - face : 0.0;
    face *= vColor.a;
    rim *= vOutline.a;
    return vec4((vColor.rgb * face + vOutline.rgb * rim) / max(face + rim, 0.0001), face + rim);
#endif
}
#line 1
)";

// Calls Shade from the text placed before it, then greys, clips and fits the colour to the output.
// Bit 2 of vStyle.y sets alpha to 0, which under premultiplied blending adds light without
// covering what lies behind. Colour (1, 0.5, 0) at alpha 0.5 leaves as (0.5, 0.25, 0) with alpha
// 0.5, or with 0 if that bit is set.
constexpr const char* s_FragmentTail = R"(
void main() {
    vec4 color = clamp(Shade(), 0.0, 1.0);
#if defined(GREYS)
    if ((int(vStyle.y) & 4) != 0) {
        color.rgb = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
    }
#endif
#if defined(CLIPS)
    vec2 point = ScreenPoint() * CLIP_STEPS;
    if (any(lessThan(point, vClip.xy)) || any(greaterThan(point, vClip.zw))) {
        discard;
    }
#endif
#if defined(OUTPUT_SHAPE)
    if (color.a < 0.5) {
        discard;
    }
#elif defined(OUTPUT_PREMULTIPLIED)
    color = vec4(color.rgb * color.a, (int(vStyle.y) & 2) == 0 ? color.a : 0.0);
#endif
    oColor = color;
})";

// The text goes into both the source and the key of Get, so the same keywords in another order
// make another program. ShaderOutput::Straight adds no macro, and the tail then leaves the colour
// unmultiplied.
std::string MacrosOf(const std::vector<std::string>& keywords, ShaderOutput output, std::uint8_t needs) {
    std::string macros = output == ShaderOutput::Shape           ? "#define OUTPUT_SHAPE\n"
                         : output == ShaderOutput::Premultiplied ? "#define OUTPUT_PREMULTIPLIED\n"
                                                                 : "";
    for (const auto& [need, name] :
         {std::pair(Batch::Fields, "FIELDS"), {Batch::Greys, "GREYS"}, {Batch::Clips, "CLIPS"}}) {
        if ((needs & need) != 0) {
            macros += Format("#define {0}\n", name);
        }
    }
    for (const std::string& keyword : keywords) {
        macros += "#define " + keyword + "\n";
    }
    return macros;
}

/// The shader, its macros without "#define" and its slots, on one line.
std::string NameOf(const Shader* shader, std::string_view macros, int slots) {
    std::string name = shader ? shader->AssetName() : "Sprite";
    // Each round steps past one "#define " and takes the rest of its line. Without a shader, the
    // macros GREYS and CLIPS with 2 slots give "Sprite GREYS CLIPS x2".
    for (std::size_t at = 0; (at = macros.find("#define ", at)) != std::string_view::npos;) {
        at += std::string_view("#define ").size();
        const std::size_t end = std::min(macros.find('\n', at), macros.size());
        name.append(" ").append(macros.substr(at, end - at));
    }
    return name + Format(" x{0}", slots);
}

std::string FragmentSource(std::string_view shade, const std::string& macros, int slots) {
    std::string source = "#version 300 es\n" + macros;
    source += Format("#define SCREEN_SIZE uScreenSize\n#define CLIP_STEPS {0:F1}\n#define SLOTS {1}\n"
                     "#define SAMPLING_BIAS {2:F1}\n",
                     PackedVertex::ClipSteps, slots, Batch::SamplingBias);
    // GLSL ES 3.00 takes only constant indices into an array of samplers, so each slot gets its
    // own test: 2 slots give TRY_SLOT(0) TRY_SLOT(1). The line break that opens the head ends this
    // macro. With 0 slots it is empty and Sample returns white.
    source += "#define TRY_EVERY_SLOT";
    for (int slot = 0; slot < slots; ++slot) {
        source += Format(" TRY_SLOT({0})", slot);
    }
    return source.append(s_FragmentHead).append(shade).append(s_FragmentTail);
}

/// Throws the compiler's complaint.
GLuint Link(const std::string& fragmentSource, bool isKept) {
    const GLuint program = glCreateProgram();
    if (isKept) {
        // The hint counts from the next link on, so it has to come before glLinkProgram.
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    }
    std::string complaint;
    std::array<char, 1024> log{};
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, s_VertexSource), std::pair(GL_FRAGMENT_SHADER, fragmentSource.c_str())}) {
        const GLuint stage = glCreateShader(kind);
        glShaderSource(stage, 1, &source, nullptr);
        glCompileShader(stage);
        glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
        // Gathered without asking whether the stage compiled: a failed stage makes the link fail,
        // and only then is the text thrown.
        complaint += log.data();
        glAttachShader(program, stage);
        glDeleteShader(stage);
    }
    glLinkProgram(program);
    // The stages go with this, and with them the compiler's work on them.
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) {
        glDetachShader(program, stage);
    }
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        glDeleteProgram(program);
        throw Error(complaint + log.data());
    }
    return program;
}

GLuint Made(const ProgramStore& store, const std::string& fragmentSource) {
    // A binary that is absent, was made from other sources or is refused by the driver loads as 0,
    // and the program is then linked from source.
    if (const GLuint kept = store.Load(s_VertexSource, fragmentSource)) {
        return kept;
    }
    const GLuint program = Link(fragmentSource, store.Keeps());
    store.Save(program, s_VertexSource, fragmentSource);
    return program;
}

Program Build(const ProgramStore& store, const Shader* shader, const std::string& macros, int slots) {
    Program program{.Id = Made(store, FragmentSource(shader ? shader->Source() : Shader::PlainSource, macros, slots))};
    const auto locate = [&](const std::string& name) { return glGetUniformLocation(program.Id, name.c_str()); };
    program.Viewport = locate("uViewport");
    program.Time = locate("uTime");
    program.ScreenSize = locate("uScreenSize");
    program.Backdrop = locate("uBackdrop");

    glUseProgram(program.Id);
    // Sampler units stay set in the program, so once is enough, but glUniform1i writes to the
    // program in use. It ignores a location of -1, which an unused uniform has.
    glUniform1i(program.Backdrop, Program::BackdropUnit);
    for (int slot = 0; slot < slots; ++slot) {
        glUniform1i(locate(Format("uSlots[{0}]", slot)), slot);
    }
    if (shader) {
        for (const Shader::Property& property : shader->Properties()) {
            // An unused property is pushed as -1, so that the indices still match the shader's
            // properties.
            program.Properties.push_back(locate(property.Name));
        }
    }
    return program;
}

} // namespace

Programs::~Programs() {
    for (const auto& [key, program] : m_Compiled) {
        glDeleteProgram(program.Id);
    }
}

void Programs::KeepIn(std::filesystem::path folder) {
    m_Store = ProgramStore(std::move(folder));
}

void Programs::ReleaseCompiler() {
    // Not at once: a screen that has just come may have more to compile, and the first frame of the game is waited for.
    constexpr int quietFrames = 30;
    ++m_Frame;
    bool freed = std::erase_if(m_Compiled, [this](const auto& entry) {
                     // A program last fetched in frame 10 stays through frame 250 and goes in 251.
                     // A reference from Get can dangle after that, so it should be fetched anew
                     // for each frame.
                     if (m_Frame - entry.second.LastFrame <= UnusedFrames) {
                         return false;
                     }
                     glDeleteProgram(entry.second.Id);
                     return true;
                 }) > 0;
    if (m_HasCompiled && ++m_FramesSinceCompiling >= quietFrames) {
        m_HasCompiled = false;
        glReleaseShaderCompiler();
        freed = true;
    }
    if (freed) {
        malloc_trim(0);
    }
}

const Program& Programs::Get(const Shader* shader, const std::vector<std::string>& keywords, ShaderOutput output,
                             int slots, std::uint8_t needs) {
    const std::string macros = MacrosOf(keywords, output, needs);
    const std::string key = (shader ? shader->AssetName() : "") + macros + static_cast<char>('0' + slots);
    if (const auto found = m_Compiled.find(key); found != m_Compiled.end()) {
        found->second.LastFrame = m_Frame;
        return found->second;
    }
    m_HasCompiled = true;
    m_FramesSinceCompiling = 0;
    Program* built = nullptr;
    try {
        // The right side of an assignment runs first, so if Build throws, the map gains no entry.
        built = &(m_Compiled[key] = Build(m_Store, shader, macros, slots));
    } catch (const Error& error) {
        if (!shader) {
            throw;
        }
        Console::Error(Format("content/shaders/{0}.glsl does not compile: {1}", shader->AssetName(), error.what()));
        // Held under the failing shader's key, so later calls find the plain look without
        // compiling or logging again, until it goes unused and is dropped. Its Properties stay
        // empty.
        built = &(m_Compiled[key] = Build(m_Store, nullptr, macros, slots));
    }
    built->Name = NameOf(shader, macros, slots);
    built->LastFrame = m_Frame;
    return *built;
}

} // namespace Engine
