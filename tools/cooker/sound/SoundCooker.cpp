/*
 * Turns the recipes in the sounds folder into WAV files and an index that gives each clip's file
 * and length. CookSounds collects the sections, completes each clip's layers from the instruments,
 * and queues a job only where no file exists under the recipe's fingerprint. A job reads voices
 * and notes from the layers and plays them into one Synthesiser. Errors gather in the shared
 * Problems, and any error keeps the index from being written.
 */
#include "cooker/sound/SoundCooker.h"

#include "cooker/Entry.h"
#include "cooker/sound/Synthesiser.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace Cooker {

namespace {

using Json = nlohmann::json;
using Section = std::map<std::string, Entry>;

/// Gathers one section from all files.
Section Collect(const std::vector<Entry>& files, std::string_view name, Problems& problems) {
    Section section;
    for (const Entry& file : files)
        for (const Entry& entry : file.ChildrenOf(name))
            problems.Attempt(entry.Place(), [&] {
                if (const auto [known, added] = section.emplace(entry.Key(), entry); !added)
                    entry.Fail(fmt::format("'{}' is already declared at {}", entry.Key(), known->second.Place()));
            });
    return section;
}

// A missing key gives 0 and 0, which the synthesiser reads as no filter, vibrato or tremolo. A
// written pair must have both numbers above 0, which also keeps Glide from dividing by zero.
std::array<double, 2> ReadPair(const Entry& layer, std::string_view key) {
    const Entry* entry = layer.Find(key);
    if (!entry)
        return {};
    const std::vector<double> numbers = entry->Numbers(2);
    if (numbers[0] <= 0 || numbers[1] <= 0)
        entry->Fail(fmt::format("'{}' must be above 0", key));
    return {numbers[0], numbers[1]};
}

double ReadSeconds(const Entry& entry, std::string_view key, double fallback) {
    constexpr double Longest = 300;
    const double seconds = entry.NumberOr(key, fallback);
    if (seconds < 0 || seconds > Longest)
        entry.Fail(fmt::format("'{}' must be between 0 and {} seconds", key, Longest));
    return seconds;
}

Voice ReadVoice(const Entry& layer) {
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"triangle", Wave::Triangle},
                                                   {"square", Wave::Square},
                                                   {"saw", Wave::Saw},
                                                   {"noise", Wave::Noise}};
    const auto wave = waves.find(layer.TextOr("Wave", "sine"));
    if (wave == waves.end())
        layer.Require("Wave").Fail("a Wave is sine, triangle, square, saw or noise");

    // Envelope divides by Attack and Release, so this floor also keeps a written 0 from becoming a
    // division by zero.
    constexpr double Shortest = 0.001; // Any quicker and the note clicks.
    const Voice usual;
    Voice voice{.Shape = wave->second,
                .Gain = layer.NumberOr("Gain", usual.Gain),
                .Attack = std::max(Shortest, ReadSeconds(layer, "Attack", usual.Attack)),
                .Decay = ReadSeconds(layer, "Decay", usual.Decay),
                .Release = std::max(Shortest, ReadSeconds(layer, "Release", usual.Release)),
                .LowPass = ReadPair(layer, "LowPass"),
                .HighPass = ReadPair(layer, "HighPass"),
                .Vibrato = ReadPair(layer, "Vibrato"),
                .Tremolo = ReadPair(layer, "Tremolo")};
    for (const Entry& overtone : layer.ChildrenOf("Overtones"))
        voice.Overtones.push_back({overtone.Numbers(2)[0], overtone.Numbers(2)[1]});
    return voice;
}

/// Reads a tune such as "C4 E4:2 - C4+G4:4": a colon gives a length in steps, a dash rests, a plus makes a chord.
std::vector<Note> ReadTune(const Entry& tune, double start, double step, int repeats) {
    static const std::regex beat(R"((-|[A-G][#b]?\d(?:\+[A-G][#b]?\d)*)(?::(\d+(?:\.\d+)?))?)");
    static const std::regex tone(R"(([A-G])([#b]?)(\d))");
    // A letter's position in this string is its semitone above C: C is 0, E is 4, F is 5 and B is
    // 11.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr int ConcertA = 4 * 12 + 9;

    std::vector<Note> notes;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        std::istringstream words(tune.Text());
        for (std::string word; words >> word;) {
            std::smatch parts;
            if (word == "|")
                continue;
            if (!std::regex_match(word, parts, beat))
                tune.Fail(fmt::format("'{}' is not a note such as C4, F#3:2, C4+E4 or -", word));
            const double length = step * (parts[2].matched ? std::stod(parts[2]) : 1);
            // A dash holds no tone, so it adds no note and only moves the start on. The tones of a
            // chord share one start and length.
            for (std::sregex_iterator name(parts[1].first, parts[1].second, tone), end; name != end; ++name) {
                // C4 gives 0 + 48 = 48, nine below A4 at 57, hence 440 times 2 to the power of
                // -0.75, about 261.6 Hz. Cb4 gives 47, the same as B3.
                const int semitones = int(Scale.find(name->str(1))) + (name->str(2) == "#") - (name->str(2) == "b") +
                                      12 * std::stoi(name->str(3));
                const double pitch = 440 * std::exp2((semitones - ConcertA) / 12.0);
                notes.push_back({start, length, {pitch, pitch}});
            }
            start += length;
        }
    }
    return notes;
}

// A tune under Notes takes precedence, and Pitch and Length are then ignored. A Repeat below 1
// yields no notes.
std::vector<Note> ReadNotes(const Entry& layer) {
    const double start = ReadSeconds(layer, "At", 0);
    if (const Entry* tune = layer.Find("Notes"))
        return ReadTune(*tune, start, ReadSeconds(layer, "Step", 0.1), int(layer.NumberOr("Repeat", 1)));
    // A layer without a Wave is a sine, so it needs a Pitch as well; only noise can do without
    // one.
    if (layer.TextOr("Wave", "") != "noise")
        layer.Require("Pitch");
    return {{start, ReadSeconds(layer, "Length", 0.1), ReadPair(layer, "Pitch")}};
}

/// The clip's layers, each completed by its instrument.
std::vector<Entry> ReadLayers(const Entry& clip, const Section& instruments) {
    std::vector<Entry> layers = clip.Require("Layers").Children();
    for (Entry& layer : layers) {
        if (const Entry* name = layer.Find("Instrument")) {
            if (!instruments.contains(name->Text()))
                name->Fail(fmt::format("unknown instrument '{}'", name->Text()));
            layer = layer.Over(instruments.at(name->Text()));
        }
        // The check comes after the merge, so it covers keys that came from the instrument too.
        layer.AllowOnly({"Instrument", "Wave", "Overtones", "Gain", "Attack", "Decay", "Release", "LowPass", "HighPass",
                         "Vibrato", "Tremolo", "At", "Length", "Pitch", "Notes", "Step", "Repeat"});
    }
    return layers;
}

// The order matters: reverb comes before the loop is closed so that its tail is folded into the
// start too, and the level is set last because both steps can change the peak.
Synthesiser Synthesise(const Entry& clip, const std::vector<Entry>& layers) {
    Synthesiser sound;
    for (const Entry& layer : layers) {
        const Voice voice = ReadVoice(layer);
        for (const Note& note : ReadNotes(layer))
            sound.Play(voice, note);
    }
    if (const double reverb = clip.NumberOr("Reverb", 0); reverb > 0)
        sound.AddReverb(reverb);
    // A loop shorter than one sample counts as none, as CloseLoop takes remainders by the loop's
    // length, which must not be 0.
    if (const double loop = ReadSeconds(clip, "Loop", 0); loop * SampleRate >= 1)
        sound.CloseLoop(loop);
    else
        sound.TrimSilence();
    sound.Normalise(clip.NumberOr("Volume", 0.4));
    return sound;
}

Json ReadLists(const Section& lists, const Section& clips, Problems& problems) {
    Json index = Json::object();
    for (const auto& [name, list] : lists)
        problems.Attempt(list.Place(), [&] {
            if (list.Children().empty())
                list.Fail("the list needs at least one clip");
            for (const Entry& clip : list.Children()) {
                if (!clips.contains(clip.Text()))
                    clip.Fail(fmt::format("unknown clip '{}'", clip.Text()));
                index[name].push_back(clip.Text());
            }
        });
    return index;
}

// An empty sound's WAV is all header, so its size is what to subtract. A file of 88244 bytes holds
// 88200 bytes of samples, which is 44100 samples or 1 second.
double WavSeconds(const Path& file) {
    const size_t header = Synthesiser().ToWav().size();
    return double(file_size(file) - header) / sizeof(int16_t) / SampleRate;
}

} // namespace

void CookSounds(const Folders& folders, Problems& problems) {
    const auto files =
        Entry::ReadFolder(folders.Content / "sounds", {"Instruments", "Clips", "Groups", "Music"}, problems);
    const Section instruments = Collect(files, "Instruments", problems);
    const Section clips = Collect(files, "Clips", problems);
    Json index{{"Clips", Json::object()},
               {"Groups", ReadLists(Collect(files, "Groups", problems), clips, problems)},
               {"Music", ReadLists(Collect(files, "Music", problems), clips, problems)}};

    std::vector<Job> jobs;
    std::set<std::string> wanted;
    for (const auto& [name, clip] : clips)
        problems.Attempt(clip.Place(), [&] {
            clip.AllowOnly({"Layers", "Volume", "Reverb", "Loop"});
            const std::vector<Entry> layers = ReadLayers(clip, instruments);
            // The completed layers go into the fingerprint, so a change to an instrument's sound
            // also renames the files of the clips that use it, and they are made again.
            std::string recipe = clip.Flattened();
            for (const Entry& layer : layers)
                recipe += layer.Flattened();
            const Path file = folders.Output / "sounds" / (Fingerprint(recipe) + ".wav");
            // Noted even if the file exists already, or RemoveOthers would delete a clip that is
            // still in use.
            wanted.insert(file.filename());
            index["Clips"][name]["File"] = file.lexically_relative(folders.Output).string();
            // The job runs after this lambda has returned, so it copies the layers and the path.
            // It can refer to the clip, which lives in clips until the function ends.
            if (!exists(file))
                jobs.push_back(
                    {clip.Place(), [&clip, layers, file] { WriteFile(file, Synthesise(clip, layers).ToWav()); }});
        });
    RunJobs("Synthesising sounds", jobs, problems);
    // After a failure wanted may lack clips, so going on could delete their files.
    if (problems.Any())
        return;

    // Lengths are measured from the files, since a clip whose file was kept has not been
    // synthesised in this run.
    for (Json& clip : index["Clips"])
        clip["Length"] = WavSeconds(folders.Output / clip["File"].get<std::string>());
    WriteFile(folders.Output / "sounds.json", index.dump());
    RemoveOthers(folders.Output / "sounds", wanted);
}

} // namespace Cooker
