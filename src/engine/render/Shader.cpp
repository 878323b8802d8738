/*
 * Turns a shader's file into source text and the facts that the engine needs beside it. `Open`
 * looks the name up in a list made once, reads the file and constructs the shader; `LoadShader`
 * offers the same to Content as a source. The constructor has `Read` go through the text line by
 * line, following includes in place, and then derives its flags from the gathered source.
 */
#include "engine/render/Shader.h"

#include <set>
#include <sstream>

namespace Engine {

ENGINE_CLASS(Shader, Asset);

namespace {

// The shader's own file is depth 0, so includes may nest eight deep; a ninth level throws, which
// is what ends a circular include.
constexpr int s_DeepestInclude = 8;

/// The names of the content's shaders, as "Sprites/Default", listed once. Content asks each of its sources about every
/// name that it meets, and looking for a file of each would cost hundreds of failed lookups at every launch.
const std::set<std::string, std::less<>>& ShaderNames() {
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> found;
        const std::filesystem::path folder = Content::Folder() / "shaders";
        std::error_code ignored;
        // Errors go to `ignored` instead of being thrown: without the folder the set is empty, and
        // each name is then reported as no shader.
        for (std::filesystem::recursive_directory_iterator each(folder, ignored), end; each != end;
             each.increment(ignored)) {
            if (each->path().extension() == ".glsl" && each->is_regular_file(ignored)) {
                found.insert(each->path().lexically_relative(folder).replace_extension().generic_string());
            }
        }
        return found;
    }();
    return names;
}

std::shared_ptr<Asset> LoadShader(const std::string& name) {
    return Shader::Open(name);
}
[[maybe_unused]] const bool s_Added = Content::AddSource(&LoadShader);

int ComponentsOf(const std::string& type) {
    // The order matters, since the index is the result: sampler2D gives 0, float 1, and vec4 4.
    static constexpr std::array types{"sampler2D", "float", "vec2", "vec3", "vec4"};
    const auto found = std::ranges::find(types, type);
    if (found == types.end()) {
        throw FormatError("A shader's property is a float, vec2, vec3, vec4 or sampler2D, not " + type + ".");
    }
    return static_cast<int>(found - types.begin());
}

/// From "0.5", "vec4(1.0)" or "vec2(1.0, 0.0)".
Vector4 ReadDefault(std::string_view text) {
    if (const std::size_t open = text.find('('); open != text.npos) {
        text = text.substr(open + 1, text.rfind(')') - open - 1);
    }
    const std::vector<std::string> pieces = Split(text, ',');
    Vector4 numbers;
    for (int index = 0; index < 4; ++index) {
        // The last number fills the components that are left: "0.5" becomes (0.5, 0.5, 0.5, 0.5),
        // and "vec2(1.0, 0.0)" becomes (1, 0, 0, 0).
        const std::optional<float> number = ParseFloat(pieces[std::min<std::size_t>(index, pieces.size() - 1)]);
        if (!number) {
            throw FormatError(Format("A shader's default is made of plain numbers, not \"{0}\".", text));
        }
        numbers[index] = *number;
    }
    return numbers;
}

} // namespace

Ref<Shader> Shader::Find(std::string_view name) {
    return Content::Find<Shader>(name);
}

std::shared_ptr<Shader> Shader::Open(std::string_view name) {
    if (!ShaderNames().contains(name)) {
        return nullptr;
    }
    const auto shader = std::make_shared<Shader>(Content::ReadFile(Format("shaders/{0}.glsl", name)));
    shader->SetAssetName(std::string(name));
    return shader;
}

Shader::Shader(std::string_view source) {
    // Must come first, as the flags below search what it gathers. They compare plain text,
    // included files too, so `Time()` and `Backdrop()` count only when spelled exactly so.
    Read(source, 0);
    // Blend factors leave no trace in `m_Source`, so they are checked apart: the plain source with
    // a blend of its own is not plain.
    m_Plain = m_SourceBlend.empty() && Trim(m_Source) == PlainSource;
    m_FollowsTime = m_Source.find("Time()") != std::string::npos;
    m_ShowsBackdrop = m_Source.find("Backdrop()") != std::string::npos;
}

const Shader::Property* Shader::FindProperty(std::string_view name) const {
    return FindIf(m_Properties, [&](const Property& each) { return each.Name == name; });
}

void Shader::Read(std::string_view source, int depth) {
    if (depth > s_DeepestInclude) {
        throw FormatError("A shader includes itself.");
    }
    for (const std::string& line : Split(source, '\n')) {
        // Cut before "=" or ";", so that "uniform float _Glow = 0.5;" and "uniform float _Glow;"
        // both give the bare name `_Glow`.
        std::istringstream words(line.substr(0, line.find_first_of("=;")));
        std::string first, second, third;
        words >> first >> second >> third;

        if (first == "#include") {
            Read(Content::ReadFile("shaders/" + ReplaceAll(second, "\"", "")), depth + 1);
        } else if (first == "#pragma" && second == "blend") {
            m_SourceBlend = third;
            words >> m_DestinationBlend;
        } else if (first == "uniform") {
            const std::size_t equals = line.find('='), end = line.find(';');
            // A missing "=" is `npos`, which is never below `end`, so the default is then
            // `Vector4()`. The same holds for an "=" after the semicolon, as in a trailing remark.
            const Vector4 initial = equals < end ? ReadDefault(line.substr(equals + 1, end - equals - 1)) : Vector4();
            m_Properties.push_back({third, ComponentsOf(second), initial});
            // Written again without its default, which is kept in the property only.
            m_Source += Format("uniform {0} {1};\n", second, third);
        } else if (!first.starts_with("//")) {
            m_Source += line + '\n';
        }
    }
}

} // namespace Engine
