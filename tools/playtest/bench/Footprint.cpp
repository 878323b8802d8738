/*
 * Measures launch time and resident memory by running the game and a bare window as child
 * processes. MeasureFootprints prepares a save, launches both programs repeatedly, and reads what
 * they print: the first line stops the clock, and the last line carries the memory figure. The
 * "sitting" command registered here is the child's side of the game's measurement, so its output
 * and the parsing in MeasureFootprints must change together.
 */
#include "playtest/bench/Footprint.h"

#include "playtest/Script.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

using namespace Engine;

namespace Playtest {
namespace {

constexpr int s_Launches = 7;

/// What a program printed, and how long it took from its start to the first line.
struct Transcript {
    double FirstLineMs = 0;
    std::string LastLine;
};

// Makes one shell word of any text. A quote inside closes the quoting, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
    return "'" + ReplaceAll(word, "'", "'\\''") + "'";
}

/// Runs a program of this build to its end. Throws if it fails.
Transcript RunProgram(const char* name, const std::string& arguments) {
    const std::string command = Format("exec {0} {1}", Quoted(Content::CookedFolder().parent_path() / name), arguments);
    const auto start = std::chrono::steady_clock::now();
    FILE* const output = popen(command.c_str(), "r");
    Transcript transcript;
    for (std::array<char, 256> line{}; output && std::fgets(line.data(), line.size(), output);) {
        // LastLine is empty only before the first read, since a line brings at least its newline,
        // so the time is taken once. One read holds at most 255 characters, so a last line that is
        // to be parsed must fit in that.
        if (std::exchange(transcript.LastLine, line.data()).empty()) {
            const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
            transcript.FirstLineMs = taken.count();
        }
    }
    // pclose waits for the program to end and yields its status. It is skipped if popen gave no
    // stream.
    if (!output || pclose(output) != 0) {
        throw Error(Format("{0} failed. {1}", name, transcript.LastLine));
    }
    return transcript;
}

// The values must not be empty. Of seven the fourth smallest is taken, of an even number the upper
// of the middle two.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// From a process's "statm" line.
double ResidentMb(const std::string& statistics) {
    // The second field counts resident pages: 25600 pages of 4096 bytes make 100 MB.
    double pages = 0, residentPages = 0;
    std::istringstream(statistics) >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most that this program has ever held.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    // Stays zero if the loop reached the end of the file without finding the label.
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

bool Sit(const Invocation& invocation, Value& summary) {
    Game game(invocation.Options, invocation.OtherFlag ? Game::Mode::AsPlayerWindowed : Game::Mode::AsPlayer);
    game.WaitFor("BattleScreen");
    game.Reach("BattleScreen/Fight");
    // The parent's clock stops at this line. It must be the first one printed, and flushed,
    // because output to a pipe is otherwise held back in a buffer.
    std::cout << "The hub takes taps." << std::endl;
    if (invocation.Flag) {
        Include(game, "tour");
    }
    // Read after the tour, so that the peak covers the screens visited.
    summary.Set("rss_mb", PeakResidentMb());
    return game.Errors().empty();
}

const Added s_Command(Command{"sitting", "", "What bench watches: a launch on the save in --data-dir", Sit, "--tour",
                              "Then visits every screen", "--window", "In a window on the display"});

} // namespace

Footprints MeasureFootprints(const LaunchOptions& options, bool onDisplay) {
    // The save is made on the virtual clock, which must not run ahead of the real one.
    LaunchOptions earlier = options;
    earlier.VirtualClock = Time::UtcNow() - TimeSpan::FromMinutes(10);
    Game game(earlier, Game::Mode::Blind);
    game.Start();
    Include(game, "league");
    const Vector2Int size = options.WindowSize;
    const std::string onDisplayFlag = onDisplay ? " --window" : "";
    const std::string sitting = Format("sitting --data-dir {0} --size {1}x{2}{3}", Quoted(Application::DataFolder()),
                                       size.x, size.y, onDisplayFlag);
    game.Quit();

    Footprints footprints;
    std::vector<double> bareTimes, gameTimes;
    // The two programs take turns, so a spell in which the machine is slow bears on both medians.
    for (int launch = 0; launch < s_Launches; ++launch) {
        const Transcript bare = RunProgram("bare_window", Format("{0} {1}{2}", size.x, size.y, onDisplayFlag));
        bareTimes.push_back(bare.FirstLineMs);
        footprints.BareWindow.ResidentMb = ResidentMb(bare.LastLine);
        gameTimes.push_back(RunProgram("playtest", sitting).FirstLineMs);
    }
    footprints.BareWindow.LaunchMs = Median(bareTimes);
    // The tour is a run of its own that gives only the memory; its launch time is not used.
    footprints.Game = {Median(gameTimes),
                       Json::Parse(RunProgram("playtest", sitting + " --tour").LastLine)["rss_mb"].AsDouble()};
    return footprints;
}

} // namespace Playtest
