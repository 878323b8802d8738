#include "engine/render/gl/ProgramStore.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>

namespace Engine {

namespace {

constexpr std::string_view s_Heading = "Linked program 1\n";
/// A file loaded is marked as used when its mark is older than this, which spares writing to the disk at each launch.
constexpr auto s_MarkAfter = std::chrono::hours(24);
/// A file that no sitting has loaded for so long belongs to a shader or a driver that is gone.
constexpr auto s_Unused = std::chrono::hours(24 * 30);
/// Several times the programs of a whole game, a few kilobytes each.
constexpr std::size_t s_MostFiles = 400;
/// Far more than a driver's binary of one of our programs: a larger file is none that we wrote, and is not read.
constexpr std::uintmax_t s_MostBinaryBytes = 16 << 20;

std::string Sources(std::string_view vertexSource, std::string_view fragmentSource) {
    std::string sources(vertexSource);
    sources += '\0';
    return sources.append(fragmentSource);
}

std::uint64_t Digest(std::string_view text) {
    std::uint64_t digest = 0xcbf29ce484222325;
    for (const char each : text) {
        digest = (digest ^ static_cast<std::uint8_t>(each)) * 0x100000001b3;
    }
    return digest;
}

template <typename Number>
void Put(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

template <typename Number>
bool Take(std::string_view& bytes, Number& number) {
    if (bytes.size() < sizeof number) {
        return false;
    }
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return true;
}

} // namespace

std::filesystem::path ProgramStore::FileFor(std::string_view sources) const {
    std::array<char, 16> name{};
    char* end = std::to_chars(name.data(), name.data() + name.size(), Digest(sources), 16).ptr;
    return m_Folder / (std::string(name.data(), static_cast<std::size_t>(end - name.data())) + ".program");
}

GLuint ProgramStore::Load(std::string_view vertexSource, std::string_view fragmentSource) const {
    if (!Keeps()) {
        return 0;
    }
    const std::string sources = Sources(vertexSource, fragmentSource);
    const std::filesystem::path path = FileFor(sources);
    std::error_code unreadable;
    const std::uintmax_t size = std::filesystem::file_size(path, unreadable);
    if (unreadable || size > s_Heading.size() + 2 * sizeof(std::uint32_t) + sources.size() + s_MostBinaryBytes) {
        return 0;
    }
    std::ifstream file(path, std::ios::binary);
    std::string contents(static_cast<std::size_t>(size), '\0');
    file.read(contents.data(), static_cast<std::streamsize>(size));
    contents.resize(static_cast<std::size_t>(file.gcount()));
    std::string_view rest = contents;
    GLenum format = 0;
    std::uint32_t sourcesSize = 0;
    if (!rest.starts_with(s_Heading)) {
        return 0;
    }
    rest.remove_prefix(s_Heading.size());
    if (!Take(rest, format) || !Take(rest, sourcesSize) || rest.substr(0, sourcesSize) != sources) {
        return 0;
    }
    rest.remove_prefix(sourcesSize);
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, rest.data(), static_cast<GLsizei>(rest.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program);
        return 0;
    }
    std::error_code failure;
    const auto now = std::filesystem::file_time_type::clock::now();
    if (now - std::filesystem::last_write_time(path, failure) > s_MarkAfter) {
        std::filesystem::last_write_time(path, now, failure);
    }
    return program;
}

void ProgramStore::Save(GLuint program, std::string_view vertexSource, std::string_view fragmentSource) const {
    GLint size = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &size);
    if (!Keeps() || size <= 0) {
        return;
    }
    std::string binary(static_cast<std::size_t>(size), '\0');
    GLenum format = 0;
    glGetProgramBinary(program, size, &size, &format, binary.data());
    const std::string sources = Sources(vertexSource, fragmentSource);
    std::string contents(s_Heading);
    Put(contents, format);
    Put(contents, static_cast<std::uint32_t>(sources.size()));
    contents.append(sources).append(binary.data(), static_cast<std::size_t>(size));

    // Written aside and then put in place, so that another sitting never reads half a file.
    std::error_code failure;
    std::filesystem::create_directories(m_Folder, failure);
    const std::filesystem::path file = FileFor(sources);
    std::filesystem::path aside = file;
    aside += Format(".{0}", getpid());
    std::ofstream written(aside, std::ios::binary);
    written.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    written.close();
    if (written) {
        std::filesystem::rename(aside, file, failure);
    }
    std::filesystem::remove(aside, failure);
    // Only a sitting that adds a file can make the folder grow, and once is enough for it.
    if (!std::exchange(m_Pruned, true)) {
        Prune();
    }
}

void ProgramStore::Prune() const {
    std::error_code failure;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (std::filesystem::directory_iterator entry(m_Folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        // Whatever else lies here, such as a file half written when a sitting ended, goes by the same rules.
        std::error_code unreadable;
        if (const auto used = entry->last_write_time(unreadable); !unreadable && entry->is_regular_file(unreadable)) {
            files.emplace_back(used, entry->path());
        }
    }
    std::ranges::sort(files, std::greater{});
    const auto oldest = std::filesystem::file_time_type::clock::now() - s_Unused;
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (index >= s_MostFiles || files[index].first < oldest) {
            std::filesystem::remove(files[index].second, failure);
        }
    }
}

} // namespace Engine
