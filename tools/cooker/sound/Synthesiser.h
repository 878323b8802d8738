#pragma once

#include <array>
#include <string>
#include <vector>

namespace Cooker {

constexpr int SampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A value that glides from the start of a note to its end.
using Sweep = std::array<double, 2>;

/// What a note sounds like. Times are in seconds, frequencies in hertz.
struct Voice {
    /// A sine at a multiple of the note's pitch. The higher it is, the sooner it dies away.
    struct Overtone {
        double Ratio;
        double Gain;
    };

    Wave Shape = Wave::Sine;
    std::vector<Overtone> Overtones;
    double Gain = 1;
    double Attack = 0.004;
    double Decay = 0; ///< Time to fall to about a third; 0 holds the level.
    double Release = 0.02;
    Sweep LowPass{};                 ///< 0 for none.
    Sweep HighPass{};                ///< 0 for none.
    std::array<double, 2> Vibrato{}; ///< Rate, and depth as a share of the pitch.
    std::array<double, 2> Tremolo{}; ///< Rate, and depth as a share of the level.
};

struct Note {
    double At = 0;
    double Length = 0; ///< Until the release begins.
    Sweep Pitch{};
};

/// A mono sound being mixed.
class Synthesiser {
public:
    void Play(const Voice& voice, const Note& note);
    /// Adds the echo of a hall; `amount` is its level against the dry sound.
    void AddReverb(double amount);
    /// Cuts the sound to `seconds` and mixes what rang on into its start, so that it repeats without a seam.
    void CloseLoop(double seconds);
    void TrimSilence();
    void Normalise(double peak);

    const std::vector<float>& Samples() const { return m_Samples; }
    /// The bytes of a 16-bit WAV file.
    std::string ToWav() const;

private:
    float Peak() const;

    std::vector<float> m_Samples;
};

} // namespace Cooker
