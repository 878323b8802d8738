#include "engine/app/Application.h"
#include "map/world/FogOfWarMapService.h"
#include "profile/settings/IPlayerSettingsService.h"
#include "profile/settings/StoredLanguage.h"
#include "services/cloud/FirebaseBoothstrap.h"

using namespace Engine;

namespace Dorevi {

namespace {

/// It outlives every service.
Task<> EraseAndBeginAnew() {
    co_await FirebaseBoothstrap::Instance()->ClearData(false);
    co_await Scenes::Load("Cleanup").Loaded;
    // The language went with the profile: the new one speaks that of the system's locale, as on a first start.
    StoredLanguage::Restore();
    Application::Restart("Loading");
    FogOfWarMapService::DeleteFiles(); // Only now: a map writes its fog when its scene goes.
}

} // namespace

/// Erases the profile for the settings screen: the save store, here and in the cloud, and the maps' fog files.
class ProgressReset final : public Component, public virtual IProgressReset {
public:
    void EraseAllAndBeginAnew() override { EraseAndBeginAnew(); }
};
ENGINE_CLASS(ProgressReset, Component);

} // namespace Dorevi
