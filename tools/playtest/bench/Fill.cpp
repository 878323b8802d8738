/*
 * Sums the renderer's counts of filled pixels over many frames and prints them as averages.
 * AddFill folds one frame's count into a running sum, and PrintFill takes that sum with the number
 * of frames behind it. The sum holds plain totals, which are divided by the frames only as they
 * are printed.
 */
#include "playtest/bench/Fill.h"

#include <ostream>

using namespace Engine;

namespace Playtest {

void AddFill(FillCount& sum, const FillCount& frame) {
    sum.Pixels += frame.Pixels;
    for (const auto& [program, pixels] : frame.ByProgram) {
        // A name that the sum has not met yet is inserted with a count of zero, so frames need not
        // name the same programs.
        sum.ByProgram[program] += pixels;
    }
    for (const auto& [part, pixels] : frame.ByPart) {
        sum.ByPart[part] += pixels;
    }
    for (const auto& [object, pixels] : frame.ByObject) {
        sum.ByObject[object] += pixels;
    }
}

void PrintFill(std::ostream& out, const FillCount& filled, int frames, Vector2Int window, std::string_view indent) {
    // Objects beyond these are summed on one line.
    constexpr std::size_t mostObjects = 12;
    // With zero frames the divisor becomes one, and the totals are printed undivided.
    const double each = 1.0 / std::max(frames, 1);
    const std::int64_t windowPixels = std::int64_t{window.x} * window.y;
    out << Format("{0}filled {1:F0} thousand pixels a frame, {2:F2} times the window's {3:N0}\n", indent,
                  static_cast<double>(filled.Pixels) * each / 1000,
                  static_cast<double>(filled.Pixels) * each /
                      static_cast<double>(std::max<std::int64_t>(windowPixels, 1)),
                  windowPixels);
    const auto line = [&](std::string_view kind, std::int64_t pixels, std::string_view name) {
        // The figure is padded to seven characters so that the right edges line up: "12.5" gets
        // three spaces. A longer one gets none, and the test before the subtraction keeps the
        // unsigned difference from wrapping.
        const std::string thousands = Format("{0:F1}", static_cast<double>(pixels) * each / 1000);
        out << Format("{0}  {1} {2}{3} thousand  {4}\n", indent, kind,
                      std::string(thousands.size() < 7 ? 7 - thousands.size() : 0, ' '), thousands, name);
    };
    for (const auto& [kind, counts] : {std::pair("program", &filled.ByProgram), std::pair("part   ", &filled.ByPart),
                                       std::pair("object ", &filled.ByObject)}) {
        std::vector<std::pair<std::int64_t, std::string>> most;
        for (const auto& [name, pixels] : *counts) {
            if (pixels > 0) {
                most.emplace_back(pixels, name);
            }
        }
        std::ranges::stable_sort(most, std::greater{}, [](const auto& entry) { return entry.first; });
        // Programs and parts are listed in full. Of 15 objects that filled pixels, 12 get lines of
        // their own and the last line sums "3 others".
        const std::size_t shown = counts == &filled.ByObject ? std::min(most.size(), mostObjects) : most.size();
        for (std::size_t index = 0; index < shown; ++index) {
            line(kind, most[index].first, most[index].second);
        }
        if (shown < most.size()) {
            std::int64_t rest = 0;
            for (std::size_t index = shown; index < most.size(); ++index) {
                rest += most[index].first;
            }
            line(kind, rest, Format("{0} others", most.size() - shown));
        }
    }
}

} // namespace Playtest
