/*
 * Checks that a settings file named in the options must exist and hold a JSON object, that a value
 * of the wrong type ([]) leaves the default standing, and that an unknown name in the file does
 * not create a setting.
 */
#include "platform/Settings.h"

#include "platform/storage/Files.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Platform;

namespace {

using SettingsTest = Testing::EngineTest;

TEST_F(SettingsTest, TheChosenFileOverridesSomeDefaultsAndMustBeReadable) {
    m_Options.SettingsFile = m_Options.DataFolder / "mine.json";
    Relaunch();
    EXPECT_THROW(Settings::Get(), Error);
    Files::Write(m_Options.SettingsFile, "[1]");
    EXPECT_THROW(Settings::Get(), Error);

    Files::Write(m_Options.SettingsFile,
                 R"({"SignIn.SocialAccount": "anna", "SignIn.SystemAccount": [], "Misspelt": 1})");
    EXPECT_EQ(Settings::Get().Text("SignIn.SocialAccount"), "anna");
    EXPECT_EQ(Settings::Get().Text("SignIn.SystemAccount"), "player");
    EXPECT_THROW(Settings::Get().Text("Misspelt"), ArgumentError);
}

} // namespace
