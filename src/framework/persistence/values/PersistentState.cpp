/*
 * Implements a stored string that reports its changes, and a picture whose file path is such a
 * string. Setting the path reports the change, on which the asset saves it, and then loads the
 * file. The last good sprite is kept until another one has been decoded.
 */
#include "framework/persistence/values/PersistentState.h"

#include "engine/render/Sprite.h"
#include "platform/storage/Files.h"

using namespace Engine;

namespace Zelkra {

namespace {

/// More than a picture of 4096 by 4096 pixels takes, stored as it is.
constexpr std::size_t s_MostPictureBytes = 65 << 20;

} // namespace

void StringWrapper::SetString(std::string text) {
    m_String = std::move(text);
    // Raised after the assignment, because the asset's handler saves the current value.
    ChangeStateRaise(m_String, m_String);
}

void PersistentString::Describe(Class<PersistentString>& type) {
    type.Include<PersistentStateScriptableAsset>();
}
ENGINE_CLASS(PersistentString, Asset);

void PathBasedGraphic::Describe(Class<PathBasedGraphic>& type) {
    type.Field("Default", &PathBasedGraphic::m_Default);
}
ENGINE_CLASS(PathBasedGraphic, PersistentString);

Ref<Sprite> PathBasedGraphic::Graphic() {
    // Loads on first use. After a failure the sprite is still null, so the next call tries the
    // file again.
    if (!m_Graphic) {
        LoadGraphic();
    }
    return m_Graphic ? Ref<Sprite>(m_Graphic) : m_Default;
}

void PathBasedGraphic::SetImagePath(std::string path) {
    // The path must be set first, as LoadGraphic reads it from the value. It stays set even if the
    // file proves to be no picture.
    Value().SetString(std::move(path));
    LoadGraphic();
}

void PathBasedGraphic::LoadGraphic() {
    try {
        const auto bytes = Platform::Files::Read(Value().String(), s_MostPictureBytes);
        if (!bytes) {
            return;
        }
        const auto texture = Texture::Decode(*bytes);
        const SpriteLayout layout{.Area = {0, 0, float(texture->Width()), float(texture->Height())},
                                  .Pivot = Vector2(0),
                                  .Density = 1 / PixelsPerUnit};
        // Reached after a successful decode, so a failed one leaves the former sprite.
        m_Graphic = std::make_shared<Sprite>(texture, layout);
    } catch (const FormatError&) {
        Console::Info(Value().String() + " is no picture.");
    }
}

} // namespace Zelkra
