#pragma once

#include "engine/Engine.h"

// For whoever keeps count of the pictures that it has asked `DownloadFileUtil` for.

namespace Engine {
class Sprite;
class Texture;
} // namespace Engine

namespace Zelkra {

/// A picture that has arrived.
struct CustomSpriteData {
    std::shared_ptr<Engine::Sprite> Sprite;
    std::string Url;
};

/// One that is on its way.
struct ExtraInfoDownload {
    Engine::Task<std::shared_ptr<Engine::Texture>> Request;
    float TimeDownload = 0; ///< Seconds so far.
    int RetryTime = 0;      ///< The attempts that have failed.
};

} // namespace Zelkra
