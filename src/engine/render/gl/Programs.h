#pragma once

#include "engine/render/Shader.h"
#include "engine/render/batching/DrawList.h"
#include "engine/render/gl/ProgramStore.h"

#include <GLES3/gl3.h>

#include <map>

namespace Engine {

/// A shader, compiled for one set of keywords.
struct Program {
    /// Texture units: first the batch's slots, then the material's textures, and last the backdrop.
    static constexpr int FirstMaterialUnit = 8;
    static constexpr int BackdropUnit = 15;

    GLuint Id = 0;
    /// Its shader, variant and slots, as "Sprite OUTPUT_PREMULTIPLIED x1": what the count of pixels filled goes by.
    std::string Name;
    GLint Viewport = -1;
    GLint ScreenSize = -1;
    GLint Time = -1; ///< -1 unless it is used, as for the next.
    GLint Backdrop = -1;
    std::vector<GLint> Properties; ///< In the shader's order.
    int LastFrame = 0; ///< The frame that last drew with it.
};

/// What a program does with the colour that its shader gives.
enum class ShaderOutput {
    Premultiplied, ///< For plain transparency.
    Straight,      ///< For a shader's own blend factors.
    Shape          ///< Drops the pixels that are mostly clear, for masks.
};

/// Compiles each variant of a shader once.
class Programs {
public:
    Programs() = default;
    Programs(const Programs&) = delete;
    ~Programs();

    /// Without a shader, or after logging that it does not compile, the plain look. `slots` is how many of a batch's
    /// textures it must be able to show, none for plain colours, and `needs` what its pixels need (of `Batch::Need`).
    const Program& Get(const Shader* shader, const std::vector<std::string>& keywords, ShaderOutput output, int slots,
                       std::uint8_t needs);
    /// From now on keeps what it links in that folder, and makes a program from what is kept there when it can.
    void KeepIn(std::filesystem::path folder);
    /// Call as each frame begins. Once some frames have passed without compiling, gives the megabytes that the
    /// driver's compiler has taken back to the system. Its next use takes a little longer. A program that no frame
    /// has drawn with for `UnusedFrames` goes too, with the code that the driver made of it for each way that it was
    /// drawn (most of a megabyte on a software rasteriser): a screen that comes back makes it again from the folder
    /// that it is kept in, which costs far less than compiling it.
    void ReleaseCompiler();
    /// How many programs are held.
    std::size_t Count() const { return m_Compiled.size(); }

    static constexpr int UnusedFrames = 240;

private:
    /// By shader name and macros.
    std::map<std::string, Program> m_Compiled;
    ProgramStore m_Store;
    bool m_HasCompiled = false; ///< Since the compiler was last released.
    int m_FramesSinceCompiling = 0;
    int m_Frame = 0;
};

} // namespace Engine
