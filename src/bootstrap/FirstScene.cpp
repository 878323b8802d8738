#include "engine/Engine.h"
#include "framework/logging/Logging.h"
#include "profile/settings/StoredLanguage.h"

using namespace Engine;

namespace Dorevi {

/// The first thing that runs: it sets up logging and the language, and makes way for the loading scene.
class FirstScene final : public Component {
    void WhenCreated() override {
        Zelkra::LoggingConfiguration::Configure();
        StoredLanguage::Restore();
    }
    void WhenStarted() override { Scenes::Load("Loading"); }
};
ENGINE_CLASS(FirstScene, Component);

} // namespace Dorevi
