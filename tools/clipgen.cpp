// Writes the game's sound clips as 16-bit mono WAV files: short synthesised tones, so that no sound is
// ever downloaded. Deterministic: the same build writes the same bytes.
//   clipgen <assets-folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each sound starts as a list of notes, built by Success, Miss or Music. Render mixes such a list
// into one buffer of float samples, asking Frequency and Voice for the pitch and waveform, and
// WriteWav clamps, scales and stores the result. Rate is shared by Render, which turns seconds
// into sample positions, and by the WAV header, so playback speed and pitch stay right only while
// both use it.
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

struct Note {
    double midi;      // 0 = rest
    double start;     // seconds
    double length;    // seconds
    double volume;
    int voice;        // 0 soft square-ish, 1 sine bell, 2 triangle bass
};

// Equal temperament with note 69 at 440 Hz: 12 steps up doubles the pitch, so 81 gives 880.
double Frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// The phase counts cycles, not radians, and keeps growing through the note; the bell's overtone
// uses that growth to fade out.
double Voice(int voice, double phase) {
    double s = std::sin(2 * Pi * phase);
    switch (voice) {
        case 0: return 0.6 * s + 0.25 * std::sin(6 * Pi * phase) + 0.1 * std::sin(10 * Pi * phase);
        case 1: return s + 0.3 * std::sin(4 * Pi * phase) * std::exp(-3 * phase / 440.0);
        default: {
            double t = phase - std::floor(phase);
            // Runs from 1 at t = 0 down to -1 at t = 0.5 and back.
            return 4 * std::abs(t - 0.5) - 1;
        }
    }
}

std::vector<float> Render(const std::vector<Note>& notes, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * Rate), 0.0f);
    for (const Note& n : notes) {
        if (n.midi <= 0) continue;
        double f = Frequency(n.midi);
        auto first = static_cast<std::size_t>(n.start * Rate);
        auto count = static_cast<std::size_t>(n.length * Rate);
        // Overlapping notes add up, and whatever runs past the end of the buffer is cut off.
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            double t = static_cast<double>(i) / Rate;
            double attack = std::min(1.0, t / 0.01);
            // Fades the last 40 ms to nearly zero, as the attack does for the first 10 ms, to
            // avoid clicks.
            double release = std::min(1.0, (n.length - t) / 0.04);
            double decay = std::exp(-2.2 * t / n.length);
            out[first + i] += static_cast<float>(n.volume * attack * release * decay * Voice(n.voice, f * t));
        }
    }
    return out;
}

bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    // Copies the bytes as they lie in memory, so the host must be little-endian to match the WAV
    // layout.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // Counts all that follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header,
    // then the samples.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    for (float s : samples) {
        double c = std::clamp(static_cast<double>(s), -1.0, 1.0);
        // A sample of 0.5 becomes 16000; full scale stays inside the 16-bit range.
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32000))));
    }
    return static_cast<bool>(f);
}

std::vector<Note> Success() {
    // A bright rising arpeggio ending on a held chord.
    std::vector<Note> n;
    double t = 0;
    for (double m : {72.0, 76.0, 79.0}) {
        n.push_back({m, t, 0.16, 0.32, 1});
        t += 0.09;
    }
    for (double m : {84.0, 79.0, 76.0}) n.push_back({m, t, 0.6, 0.22, 1});
    return n;
}

std::vector<Note> Miss(int variant) {
    // Two falling notes; each variant a little different so repeated fails do not grate.
    double base = 67.0 - variant;
    // Variant 5 plays 62 then 57; the second note enters 0.02 s before the first ends.
    return {{base, 0.0, 0.18, 0.55, 0}, {base - 4 - variant % 2, 0.16, 0.38, 0.55, 0}};
}

std::vector<Note> Music(double& seconds) {
    // Eight bars of a light loop in C major: melody, chords and bass.
    const double beat = 0.4;
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const double melody[16] = {76, 74, 72, 74, 76, 76, 76, 0, 74, 74, 76, 74, 72, 0, 67, 0};
    std::vector<Note> n;
    for (int bar = 0; bar < 8; ++bar) {
        const int* c = chords[bar % 4];
        double t0 = bar * 4 * beat;
        n.push_back({c[0] - 24.0, t0, beat * 1.9, 0.22, 2});
        n.push_back({c[0] - 24.0, t0 + 2 * beat, beat * 1.9, 0.22, 2});
        for (int k = 0; k < 3; ++k) n.push_back({static_cast<double>(c[k]), t0, beat * 3.8, 0.05, 1});
        for (int s = 0; s < 4; ++s) {
            double m = melody[(bar % 4) * 4 + s];
            // The second pass lifts the odd beats by two semitones. Rests are left out, since 0 +
            // 2 would sound as a note in Render.
            if (bar >= 4 && m > 0) m += (s % 2 == 0) ? 0 : 2;
            n.push_back({m, t0 + s * beat, beat * 0.9, 0.14, 0});
        }
    }
    seconds = 8 * 4 * beat;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: clipgen <assets-folder>\n");
        return 2;
    }
    std::filesystem::path root = argv[1];
    bool ok = WriteWav(root / "AudioSource/SE/success.wav", Render(Success(), 1.0));
    // WriteWav stands left of && so that an earlier failure doesn't skip the remaining clips.
    for (int v : {4, 5, 6}) ok = WriteWav(root / ("AudioSource/SE/miss_" + std::to_string(v) + ".wav"), Render(Miss(v), 0.6)) && ok;
    double seconds = 0;
    // Must run before Render, because it sets seconds to 12.8.
    auto music = Music(seconds);
    ok = WriteWav(root / "AudioSource/BGM/bgm.wav", Render(music, seconds)) && ok;
    if (!ok) {
        std::fprintf(stderr, "clipgen: could not write the clips under %s\n", root.c_str());
        return 1;
    }
    return 0;
}
