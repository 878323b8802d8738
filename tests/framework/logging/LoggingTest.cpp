/*
 * Captures what log calls write to the console and compares it line by line. One logging system is
 * set up from an XML file that gives levels and layout per logger. The other is a simple gate with
 * coloured prefixes that is either open or shut. Build mode is chosen by relaunching the engine,
 * after which the configuration has to be loaded again.
 */
#include "framework/logging/Logging.h"
#include "framework/logging/Log.h"
#include "support/EngineTest.h"

#include <fstream>
#include <gmock/gmock.h>

using namespace Engine;
using namespace Zelkra;
using testing::ElementsAre;

namespace {

class LoggingTest : public Testing::EngineTest {
protected:
    void Launch(bool debug) {
        m_Options.Debug = debug;
        Relaunch();
    }
    /// What reaches the console by the next frame. Errors are marked with a "!".
    std::vector<std::string> Written(const std::function<void()>& work) {
        std::vector<std::string> lines;
        const Console::Sink before = Console::SetSink([&](Console::Level level, std::string_view line) {
            lines.push_back((level == Console::Level::Error ? "!" : "") + std::string(line));
        });
        work();
        // Lines may arrive as late as the next frame, so a step has to pass before the old sink is
        // put back.
        Step();
        Console::SetSink(before);
        return lines;
    }
};

void LogAtEveryLevel() {
    // Gate.Toll lies below the logger Gate that the test file configures, while Moat is left to
    // the root settings.
    for (const char* name : {"Gate.Toll", "Moat"}) {
        const Logger log = LoggingConfiguration::GetLogger(name);
        log.Debug("paid {0}", 5);
        // Without arguments the braces are plain text and not a placeholder.
        log.Warn("{unpaid}");
        log.Error("stuck");
    }
}

TEST_F(LoggingTest, LevelsAndLayoutFollowTheFile) {
    Launch(true);
    const auto file = Application::DataFolder() / "logging.xml";
    // The file has not been written yet, and without it no level writes anything.
    LoggingConfiguration::Configure(file);
    EXPECT_THAT(Written(LogAtEveryLevel), ElementsAre());

    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(file) << R"(<log4j:configuration xmlns:log4j="http://jakarta.apache.org/log4j/">
        <appender name="A" class="EngineDebugAppender">
            <layout class="PatternLayout"><param name="ConversionPattern" value="%c %m"/></layout>
        </appender>
        <logger name="Gate"><level value="DEBUG"/></logger>
        <root><level value="ERROR"/><appender-ref ref="A"/></root>
    </log4j:configuration>)";
    LoggingConfiguration::Configure(file);
    EXPECT_THAT(Written(LogAtEveryLevel),
                ElementsAre("Gate.Toll paid 5", "Gate.Toll {unpaid}", "!Gate.Toll stuck", "!Moat stuck"));
}

TEST_F(LoggingTest, TheShippedFileWritesInDebugBuildsOnly) {
    const auto log = [] { LoggingConfiguration::GetLogger<Logger>().Info("open"); };
    Launch(true);
    LoggingConfiguration::Configure();
    // The level is padded to five places, and the type's name appears without its namespace.
    EXPECT_THAT(Written(log), ElementsAre("INFO  Logger: open"));
    Launch(false);
    LoggingConfiguration::Configure();
    EXPECT_THAT(Written(log), ElementsAre());
}

TEST_F(LoggingTest, TheGateWritesOnlyWhileItIsOpen) {
    const auto log = [] {
        Log::Debug("toll", Ref<Object>(), std::vector{1, 2});
        Log::Error("stuck");
    };
    // Arguments are joined with spaces, an empty ref reads as null, and each element of a list is
    // followed by a space of its own.
    EXPECT_THAT(Written(log), ElementsAre("<color=blue><b>Log: </b></color> toll  null   1 2 ",
                                          "!<color=red><b>Log: </b></color>stuck"));
    Log::SetEnabled(false);
    // Shutting the gate silences errors too.
    EXPECT_THAT(Written(log), ElementsAre());
}

} // namespace
