#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string_view>

namespace Engine {

/// Linked programs as the driver hands them out, kept in a folder between sittings. A program made from one of them
/// needs no compiling: waking the driver's compiler costs several megabytes for as long as it is awake, and some
/// milliseconds. Each file holds the sources that it was linked from, so a changed shader is never mistaken for it, and
/// a driver that no longer takes what it gave is only asked to compile again. A file that no sitting has loaded for a
/// month goes, as do the least recently used beyond a few hundred, so that changed shaders leave no trail behind.
class ProgramStore {
public:
    /// Keeps nothing without a folder.
    explicit ProgramStore(std::filesystem::path folder = {}) : m_Folder(std::move(folder)) {}

    bool Keeps() const { return !m_Folder.empty(); }
    /// A linked program from what is kept for these sources, or 0.
    GLuint Load(std::string_view vertexSource, std::string_view fragmentSource) const;
    /// Keeps a linked program for the next sitting. A folder that cannot be written is no fault: it is only slower.
    void Save(GLuint program, std::string_view vertexSource, std::string_view fragmentSource) const;

private:
    std::filesystem::path FileFor(std::string_view sources) const;
    void Prune() const;

    std::filesystem::path m_Folder;
    mutable bool m_Pruned = false;
};

} // namespace Engine
