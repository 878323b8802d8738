#include "engine/app/Stopwatch.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/bench/Fill.h"
#include "playtest/bench/Footprint.h"

#include <malloc.h>
#include <sys/resource.h>

#include <iostream>

using namespace Engine;

namespace Playtest {
namespace {

constexpr int s_WarmUpFrames = 20;
constexpr int s_MeasuredFrames = 300;
constexpr int s_WarmUpBattles = 20;
constexpr int s_MeasuredBattles = 200;
/// Real seconds for which a screen is left alone, once it is at rest.
constexpr double s_IdleSeconds = 5;

struct FrameCost {
    double CpuP99Ms = 0;
    int MostDrawCalls = 0;
    double IdleCpuPercent = 0;
    double IdlePixels = 0; ///< Of the window, drawn again a frame at rest, on average.
};

/// The processor time of the whole process, the graphics driver's threads too.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The share of one core that the whole process takes while the screen is left alone, as a player would leave it,
/// and the pixels that it then draws again a frame.
void MeasureIdle(Game& game, FrameCost& cost) {
    // The frames measured before count toward the rest: a popup that closes by itself after a while is then still
    // open when its rest is measured. Two seconds more let ambient motion slow down as it does at rest.
    game.LeaveAlone(std::max(0.0, (RestAfter - std::min(Input::Untouched(), Unhurried())).TotalSeconds() + 2));
    const double before = ProcessCpuSeconds();
    const double took = game.LeaveAlone(s_IdleSeconds);
    cost.IdleCpuPercent = (ProcessCpuSeconds() - before) / took * 100;

    const Renderer& renderer = *Runtime::Find<Renderer>();
    std::int64_t pixels = 0;
    for (int frame = 0; frame < RestingFrameRate; ++frame) {
        const std::int64_t drawnBefore = renderer.FramesDrawn();
        game.LeaveAlone(1e-9);
        if (renderer.FramesDrawn() > drawnBefore) {
            for (const PixelBox& box : renderer.LastDamage()) {
                pixels += box.Area();
            }
        }
    }
    cost.IdlePixels = static_cast<double>(pixels) / RestingFrameRate;
}

/// By how many kilobytes the heap grows over a long row of battles, after the first have filled the pools.
double MeasureGrowth(const LaunchOptions& options, std::size_t& errors) {
    Game game(WithFolderWithin(options, "growth"), Game::Mode::Blind);
    game.Start();
    Include(game, "league");
    double before = 0;
    for (int fought = -s_WarmUpBattles; fought < s_MeasuredBattles; ++fought) {
        before = fought == 0 ? static_cast<double>(mallinfo2().uordblks) : before;
        Include(game, "practice");
    }
    errors += game.Errors().size();
    return (static_cast<double>(mallinfo2().uordblks) - before) / 1024;
}

/// Our own processor time a frame, which leaves out the graphics driver's, and then the whole process's at rest.
FrameCost MeasureFrames(const BenchScene& scene, Game& game) {
    const Renderer& renderer = *Runtime::Find<Renderer>();
    game.Step(s_WarmUpFrames);
    FrameCost cost;
    std::vector<double> times;
    while (times.size() < s_MeasuredFrames) {
        const std::int64_t drawnBefore = renderer.FramesDrawn();
        const Stopwatch frame;
        game.Step();
        const double seconds = frame.Seconds();
        const FrameStatistics drawn = renderer.FramesDrawn() > drawnBefore ? renderer.Statistics() : FrameStatistics();
        times.push_back((seconds - drawn.DriverSeconds) * 1000);
        cost.MostDrawCalls = std::max(cost.MostDrawCalls, drawn.DrawCalls);
    }
    std::ranges::sort(times);
    cost.CpuP99Ms = times[times.size() * 99 / 100 - 1];
    // A screen that stood still drew nothing in those frames: its calls are counted on a frame drawn whole.
    Runtime::Find<Renderer>()->Invalidate();
    const std::int64_t drawnBefore = renderer.FramesDrawn();
    game.Step();
    if (renderer.FramesDrawn() > drawnBefore) {
        cost.MostDrawCalls = std::max(cost.MostDrawCalls, renderer.Statistics().DrawCalls);
    }
    if (scene.Settle) {
        scene.Settle(game);
    }
    MeasureIdle(game, cost);
    return cost;
}

/// Seconds of motion: before it is measured, while its frames' cost is, and then while what they fill is counted.
constexpr double s_MovingWarmUp = 1;
constexpr double s_MovingMeasured = 5;
constexpr double s_MovingFilled = 2;

struct MovingCost {
    double FramesPerSecond = 0; ///< Drawn while it moved.
    double CpuMedianMs = 0;     ///< The whole process's, every thread counted, for a frame drawn.
    double CpuP99Ms = 0;
    int MostDrawCalls = 0; ///< In a frame drawn while it moved.
    int FramesFilled = 0;
    FillCount Filled; ///< Over those frames.
};

/// The frames of a moment while it moves, once it has moved for a while: their rate and cost, and what they fill.
MovingCost MeasureMoment(const BenchMoment& moment, Game& game) {
    Renderer& renderer = *Runtime::Find<Renderer>();
    MovingCost cost;
    std::vector<double> times;
    double moved = 0, measured = 0;
    int drawn = 0;
    // Real time, which the finger follows, and in which frames a second are counted.
    const auto start = std::chrono::steady_clock::now();
    const auto since = [](std::chrono::steady_clock::time_point from) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    };
    for (bool first = true; moved < s_MovingWarmUp + s_MovingMeasured + s_MovingFilled; first = false) {
        if (since(start) > Game::LongestWait + s_MovingWarmUp + s_MovingMeasured + s_MovingFilled) {
            throw Error(Format("it moved for only {0:F1} s in {1:F0} s", moved, since(start)));
        }
        moment.Prepare(game, first ? 0 : since(start));
        const bool counts = moved >= s_MovingWarmUp + s_MovingMeasured;
        renderer.CountFill(counts);
        const std::int64_t drawnBefore = renderer.FramesDrawn();
        const double cpuBefore = ProcessCpuSeconds();
        const auto frame = std::chrono::steady_clock::now();
        game.Step();
        const double seconds = since(frame), cpu = ProcessCpuSeconds() - cpuBefore;
        const bool isDrawn = renderer.FramesDrawn() > drawnBefore;
        if (!moment.Moved()) {
            continue;
        }
        cost.MostDrawCalls = std::max(cost.MostDrawCalls, isDrawn ? renderer.Statistics().DrawCalls : 0);
        if (counts && isDrawn) {
            AddFill(cost.Filled, renderer.Statistics().Filled);
            ++cost.FramesFilled;
        } else if (moved >= s_MovingWarmUp && !counts) {
            measured += seconds;
            drawn += isDrawn ? 1 : 0;
            if (isDrawn) {
                times.push_back(cpu * 1000);
            }
        }
        moved += seconds;
    }
    renderer.CountFill(false);
    if (moment.End) {
        moment.End(game);
    }
    if (times.empty()) {
        throw Error("no frame was drawn while it moved");
    }
    std::ranges::sort(times);
    cost.FramesPerSecond = drawn / measured;
    cost.CpuMedianMs = times[times.size() / 2];
    cost.CpuP99Ms = times[std::max<std::size_t>(times.size() * 99 / 100, 1) - 1];
    return cost;
}

/// Each chosen moment that moves, with the worst of them in the summary.
template <class Chosen>
void MeasureMoments(const Invocation& invocation, const Chosen& isChosen, Value& summary, std::size_t& errors) {
    std::optional<MovingCost> worst;
    std::string dearest, slowest;
    const Game::Mode mode = invocation.OtherFlag ? Game::Mode::Windowed : Game::Mode::RealTime;
    for (const BenchMoment& moment : All<BenchMoment>()) {
        if (!isChosen(moment.Name)) {
            continue;
        }
        Game game(WithFolderWithin(invocation.Options, moment.Name), mode);
        Catching(moment.Name, [&] {
            moment.Open(game);
            const MovingCost cost = MeasureMoment(moment, game);
            std::cout << Format(
                "{0}: {1:F0} frames a second, {2:F1} ms of the whole process's CPU a frame at the median "
                "and {3:F1} ms at the 99th percentile, in {4} draw calls at most\n",
                moment.Name, cost.FramesPerSecond, cost.CpuMedianMs, cost.CpuP99Ms, cost.MostDrawCalls);
            PrintFill(std::cout, cost.Filled, cost.FramesFilled, Screen::WindowSize());
            std::cout.flush();
            dearest = !worst || cost.CpuP99Ms >= worst->CpuP99Ms ? moment.Name : dearest;
            slowest = !worst || cost.FramesPerSecond <= worst->FramesPerSecond ? moment.Name : slowest;
            worst =
                MovingCost{.FramesPerSecond = std::min(worst ? worst->FramesPerSecond : INFINITY, cost.FramesPerSecond),
                           .CpuP99Ms = std::max(worst ? worst->CpuP99Ms : 0, cost.CpuP99Ms),
                           .MostDrawCalls = std::max(worst ? worst->MostDrawCalls : 0, cost.MostDrawCalls)};
        });
        errors += game.Errors().size();
    }
    if (!worst) {
        return;
    }
    std::cout << Format("While moving, the most is {0:F1} ms of CPU a frame, at {1}, and the fewest {2:F0} frames a "
                        "second, at {3}\n",
                        worst->CpuP99Ms, dearest, worst->FramesPerSecond, slowest);
    summary.Set("moving_cpu_ms_p99", RoundTo(worst->CpuP99Ms, 1));
    summary.Set("moving_fps_min", RoundTo(worst->FramesPerSecond, 1));
    const Value* still = summary.Find("draw_calls_max");
    summary.Set("draw_calls_max", std::max(still ? still->AsInt() : 0, worst->MostDrawCalls));
}

/// Each chosen screen's frames and rest, with the worst of them in the summary.
template <class Chosen>
void MeasureScenes(const Invocation& invocation, const Chosen& isChosen, Value& summary, std::size_t& errors) {
    FrameCost worst;
    std::string restless;
    const Game::Mode mode = invocation.OtherFlag ? Game::Mode::Windowed : Game::Mode::RealTime;
    for (const BenchScene& scene : All<BenchScene>()) {
        if (!isChosen(scene)) {
            continue;
        }
        Game game(WithFolderWithin(invocation.Options, scene.Name), mode);
        Catching(scene.Name, [&] {
            scene.Open(game);
            const std::string opened = TopViewName();
            const FrameCost cost = MeasureFrames(scene, game);
            if (const std::string shown = TopViewName(); shown != opened) {
                std::cout << Format("{0} had gone before its rest was measured, and {1} showed\n", opened, shown);
            }
            std::cout << Format("{0}: {1:F2} ms, {2} draw calls, {3:F0}% of a core at rest, drawing {4:F0} thousand "
                                "pixels a frame\n",
                                scene.Name, cost.CpuP99Ms, cost.MostDrawCalls, cost.IdleCpuPercent,
                                cost.IdlePixels / 1000);
            restless = cost.IdleCpuPercent >= worst.IdleCpuPercent ? scene.Name : restless;
            worst = {std::max(worst.CpuP99Ms, cost.CpuP99Ms), std::max(worst.MostDrawCalls, cost.MostDrawCalls),
                     std::max(worst.IdleCpuPercent, cost.IdleCpuPercent)};
        });
        errors += game.Errors().size();
    }

    if (restless.empty()) {
        return;
    }
    std::cout << Format("At rest, the most is {0:F0}% of a core, at {1}\n", worst.IdleCpuPercent, restless);
    summary.Set("frame_cpu_p99_ms", RoundTo(worst.CpuP99Ms, 2));
    summary.Set("draw_calls_max", worst.MostDrawCalls);
    summary.Set("idle_cpu_pct", RoundToInt(worst.IdleCpuPercent));
}

bool Bench(const Invocation& invocation, Value& summary) {
    std::size_t errors = 0;
    // Screens named in part are measured alone, for a quick look at their frames.
    if (const std::string& only = invocation.Argument; !only.empty()) {
        const auto names = [&](std::string_view name) { return name.find(only) != std::string_view::npos; };
        MeasureScenes(invocation, [&](const BenchScene& scene) { return names(scene.Name); }, summary, errors);
        // `moving` names them all.
        MeasureMoments(
            invocation, [&](std::string_view name) { return only == "moving" || names(name); }, summary, errors);
        return errors == 0;
    }
    const auto [launched, bare] =
        MeasureFootprints(WithFolderWithin(invocation.Options, "sitting"), invocation.OtherFlag);
    std::cout << Format(
        "A sitting: {0:F0} ms to the hub and {1:F0} MB at most; a bare window: {2:F0} ms and {3:F0} MB\n",
        launched.LaunchMs, launched.ResidentMb, bare.LaunchMs, bare.ResidentMb);

    summary.Set("launch_ms", RoundToInt(launched.LaunchMs));
    summary.Set("bare_launch_ms", RoundToInt(bare.LaunchMs));
    summary.Set("rss_mb", RoundToInt(launched.ResidentMb));
    summary.Set("bare_rss_mb", RoundToInt(bare.ResidentMb));
    if (invocation.Flag) {
        return true;
    }

    MeasureScenes(invocation, [](const BenchScene&) { return true; }, summary, errors);
    MeasureMoments(invocation, [](std::string_view) { return true; }, summary, errors);
    summary.Set("heap_growth_kb", RoundToInt(MeasureGrowth(invocation.Options, errors)));
    return errors == 0;
}

const Added s_Command(Command{"bench", "SCENE", "Measures launch, memory and frames on the real clock", Bench,
                              "--launch", "Only the launch and memory", "--window",
                              "Each screen in a window on the display, as a player's game draws it", true});

} // namespace
} // namespace Playtest
