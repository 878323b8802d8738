/*
 * Mixes notes into one buffer of mono samples and writes it as a WAV file. Play adds each note on
 * top of what is there and grows the buffer as needed, so notes may overlap and come in any order.
 * The other steps work on the whole mix: reverb lengthens it, and CloseLoop or TrimSilence sets
 * its end. Normalise belongs after them, since sums may go past 1 and ToWav clips there.
 */
#include "cooker/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Cooker {

namespace {

constexpr double Turn = 2 * std::numbers::pi;

size_t SampleAt(double seconds) {
    return size_t(std::lround(seconds * SampleRate));
}

/// Frequencies glide by equal musical steps.
double Glide(const Sweep& sweep, double share) {
    // Equal ends return early, which also covers a pitch of 0 to 0, where the ratio would be 0 /
    // 0. A glide from 200 to 800 passes 400 halfway.
    return sweep[0] == sweep[1] ? sweep[0] : sweep[0] * std::pow(sweep[1] / sweep[0], share);
}

/// A gentle two-pole filter.
class Filter {
public:
    double Low(double input, double cutoff) {
        const double rate = 1 - std::exp(-Turn * cutoff / SampleRate);
        m_First += rate * (input - m_First);
        return m_Second += rate * (m_First - m_Second);
    }
    // This advances the same state as Low, so one Filter must serve only one of the two; Play
    // keeps a pair.
    double High(double input, double cutoff) { return input - Low(input, cutoff); }

private:
    double m_First = 0;
    double m_Second = 0;
};

double Oscillate(Wave shape, double cycles, std::minstd_rand& noise) {
    const double phase = cycles - std::floor(cycles);
    switch (shape) {
    case Wave::Sine:
        return std::sin(Turn * phase);
    case Wave::Triangle:
        return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Square:
        return phase < 0.5 ? 1 : -1;
    case Wave::Saw:
        return 2 * phase - 1;
    case Wave::Noise:
        break;
    }
    return 2 * double(noise()) / double(noise.max()) - 1;
}

/// The level of a note `time` seconds in, apart from its decay.
double Envelope(const Voice& voice, const Note& note, double time) {
    const double rise = std::min(1.0, time / voice.Attack);
    // Up to note.Length this stays at 1, then it falls to 0 over the release. It is squared below,
    // so halfway through the release the level is a quarter.
    const double fall = std::min(1.0, 1 - (time - note.Length) / voice.Release);
    const double tremolo = 1 - voice.Tremolo[1] * (0.5 - 0.5 * std::cos(Turn * voice.Tremolo[0] * time));
    return voice.Gain * rise * fall * fall * tremolo;
}

} // namespace

void Synthesiser::Play(const Voice& voice, const Note& note) {
    const size_t first = SampleAt(note.At);
    const size_t count = SampleAt(note.Length + voice.Release);
    m_Samples.resize(std::max(m_Samples.size(), first + count));

    // The seed comes from the note's own timing, so the same recipe gives the same noise each
    // time.
    std::minstd_rand noise(unsigned(first + count));
    Filter lowPass;
    Filter highPass;
    // The phase is summed sample by sample, since multiplying the time by a gliding pitch would
    // give the wrong frequency.
    double cycles = 0;
    for (size_t index = 0; index < count; ++index) {
        const double time = double(index) / SampleRate;
        const double share = double(index) / double(count);
        const double fade = voice.Decay > 0 ? time / voice.Decay : 0;
        const double vibrato = 1 + voice.Vibrato[1] * std::sin(Turn * voice.Vibrato[0] * time);
        cycles += Glide(note.Pitch, share) * vibrato / SampleRate;

        double sample = Oscillate(voice.Shape, cycles, noise) * std::exp(-fade);
        // At ratio 1 an overtone decays along with the note, at ratio 3 twice as fast.
        for (const auto& [ratio, gain] : voice.Overtones)
            sample += gain * std::sin(Turn * cycles * ratio) * std::exp(-fade * (0.5 + ratio / 2));
        if (voice.LowPass[0] > 0)
            sample = lowPass.Low(sample, Glide(voice.LowPass, share));
        if (voice.HighPass[0] > 0)
            sample = highPass.High(sample, Glide(voice.HighPass, share));
        m_Samples[first + index] += float(sample * Envelope(voice, note, time));
    }
}

void Synthesiser::AddReverb(double amount) {
    constexpr double Tail = 2.5;
    constexpr float Feedback = 0.8F;
    constexpr float Damping = 0.35F;
    constexpr float Diffusion = 0.6F;
    constexpr std::array<size_t, 6> Walls{1327, 1453, 1601, 1777, 1949, 2111}; // Primes, so that no echoes pile up.
    m_Samples.resize(m_Samples.size() + SampleAt(Tail));

    std::vector<float> wet(m_Samples.size());
    for (const size_t delay : Walls) {
        std::vector<float> line(delay);
        float dulled = 0;
        for (size_t index = 0; index < wet.size(); ++index) {
            // The slot still holds what was written delay samples ago. It is heard, dulled and fed
            // back at 0.8, so each round is quieter and darker.
            float& echo = line[index % delay];
            wet[index] += echo / Walls.size();
            dulled = std::lerp(echo, dulled, Damping);
            echo = m_Samples[index] + dulled * Feedback;
        }
    }
    for (const size_t delay : {557, 223}) {
        std::vector<float> line(delay);
        for (size_t index = 0; index < wet.size(); ++index) {
            const float delayed = line[index % delay];
            // Both passes are all-pass filters: they smear the echoes in time but leave the
            // balance of frequencies alone.
            const float fed = line[index % delay] = wet[index] + delayed * Diffusion;
            wet[index] = delayed - fed * Diffusion;
        }
    }
    for (size_t index = 0; index < wet.size(); ++index)
        m_Samples[index] += float(amount) * wet[index];
}

void Synthesiser::CloseLoop(double seconds) {
    const size_t length = SampleAt(seconds);
    // The remainder also folds in tails longer than the loop. With a loop of 88200 samples, sample
    // 88205 is added to sample 5.
    for (size_t index = length; index < m_Samples.size(); ++index)
        m_Samples[index % length] += m_Samples[index];
    m_Samples.resize(length);
}

void Synthesiser::TrimSilence() {
    // A thousandth of the peak is 60 dB below it. A silent sound has a peak of 0 and is emptied.
    const float inaudible = Peak() / 1000;
    while (!m_Samples.empty() && std::abs(m_Samples.back()) <= inaudible)
        m_Samples.pop_back();
}

void Synthesiser::Normalise(double peak) {
    const float loudest = Peak();
    if (loudest == 0)
        throw std::runtime_error("the clip is silent");
    for (float& sample : m_Samples)
        sample *= float(peak) / loudest;
}

float Synthesiser::Peak() const {
    float peak = 0;
    for (const float sample : m_Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

std::string Synthesiser::ToWav() const {
    constexpr int SampleBytes = 2;
    std::string bytes;
    // WAV numbers are little-endian, so the lowest byte goes first.
    const auto put = [&](uint32_t number, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += char(number >> 8 * byte);
    };
    const auto dataSize = uint32_t(m_Samples.size() * SampleBytes);
    bytes += "RIFF";
    // The size leaves out the first 8 bytes of the 44-byte header.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // The size of the fields up to "data".
    put(1, 2);  // Uncompressed.
    put(1, 2);  // Mono.
    put(SampleRate, 4);
    put(SampleRate * SampleBytes, 4);
    put(SampleBytes, 2);
    put(SampleBytes * 8, 2);
    bytes += "data";
    put(dataSize, 4);
    // A negative sample wraps to its two's complement, whose low two bytes are what the format
    // stores.
    for (const float sample : m_Samples)
        put(uint32_t(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767)), SampleBytes);
    return bytes;
}

} // namespace Cooker
