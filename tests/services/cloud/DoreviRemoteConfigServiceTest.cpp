/*
 * Checks when a configuration service gives up its content defaults for fetched values. The test
 * raises the static events by hand and compares what the service holds with what the platform's
 * RemoteConfig reads.
 */
#include "services/cloud/DoreviRemoteConfigService.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using namespace Dorevi;
using namespace Engine;
using namespace Platform;
using namespace Zelkra;

namespace {

using RemoteConfigServiceTest = Testing::EngineTest;

TEST_F(RemoteConfigServiceTest, KeepsItsDefaultsUntilAFetchIsAnnounced) {
    AddAssets("Remote: {class: DoreviRemoteConfigService, DefaultConfig: {ProgressGroup: 2}}");
    Files::Write(m_Options.DataFolder / "remote-config.json", R"({"ProgressGroup": 7})");
    const auto service = Content::Get<DoreviRemoteConfigService>("Remote");
    Testing::TestContext context;
    service->Initialize(context);
    FirebaseRemoteConfigService::OnRemoteConfigInitialisation.Raise();
    EXPECT_EQ(RemoteConfig::Get().Integer("ProgressGroup"), 2);

    // The fetch alone leaves Config at 2. The fetched event brings in the 7 from the file, and a
    // failed event puts the default 2 back.
    Await(RemoteConfig::Get().FetchAndActivate());
    EXPECT_EQ(service->Config().ProgressGroup, 2);
    FirebaseRemoteConfigService::OnRemoteConfigSucesfullyFetched.Raise();
    EXPECT_EQ(service->Config().ProgressGroup, 7);
    FirebaseRemoteConfigService::OnRemoteConfigFetchFailed.Raise();
    EXPECT_EQ(service->Config().ProgressGroup, 2);
}

} // namespace
