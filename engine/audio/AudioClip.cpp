/*
 * Turns the bytes of a sound file into an AudioClip, finding its format, length, sample rate and
 * channel count without opening a sound device. Load reads the file and logs failures; FromBytes
 * picks a probe by the leading signature, and the probe either returns its findings or sets error.
 * WAV data is decoded once and the samples are dropped, while Ogg data is only walked page by
 * page. The clip keeps the encoded bytes.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"

namespace Engine {

namespace {

struct Probe {
    AudioClip::Format format;
    double length;
    int frequency;
    int channels;
};

// Built byte by byte, so neither alignment nor the host's byte order matters: 44 AC 00 00 (hex)
// gives 44100.
std::uint32_t ReadLe32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t ReadLe16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::int64_t ReadLe64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return static_cast<std::int64_t>(v);
}

// SDL's own reader understands every WAV encoding the device can play; decoding once tells the
// exact sample count without a device.
std::optional<Probe> ProbeWav(std::span<const std::uint8_t> bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 tells SDL to close rw itself, on failure as well, so it must not be closed again here.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("not a readable WAV file: ") + SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(buffer);
    // Bytes per sample frame, across all channels. 16-bit stereo gives 4, so 176400 decoded bytes
    // at 44100 Hz are 44100 frames, or 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0) {
        error = "WAV file without a sample rate or channels";
        return std::nullopt;
    }
    return Probe{AudioClip::Format::Wav, double(length / Uint32(frameBytes)) / spec.freq, spec.freq, spec.channels};
}

// An Ogg stream's length is the granule position of its last page over the codec's rate, so only the
// page headers and the identification packet need reading.
std::optional<Probe> ProbeOgg(std::span<const std::uint8_t> bytes, std::string& error) {
    std::optional<Probe> probe;
    std::uint32_t serial = 0;
    std::int64_t lastGranule = -1;
    std::int64_t preSkip = 0;
    std::size_t at = 0;
    // 27 bytes is the fixed part of a page header. A page cut off by the end of the data stops the
    // walk without an error, and the length then comes from the complete pages before it.
    while (at + 27 <= bytes.size()) {
        const std::uint8_t* page = bytes.data() + at;
        if (std::memcmp(page, "OggS", 4) != 0) {
            error = "broken Ogg page at byte " + std::to_string(at);
            return std::nullopt;
        }
        const std::size_t segments = page[26];
        if (at + 27 + segments > bytes.size()) break;
        std::size_t body = 0;
        // Each segment table entry is a size from 0 to 255 and their sum is the page body: entries
        // 255, 255 and 10 give 520 bytes.
        for (std::size_t i = 0; i < segments; ++i) body += page[27 + i];
        const std::uint8_t* data = page + 27 + segments;
        if (at + 27 + segments + body > bytes.size()) break;
        const std::uint32_t pageSerial = ReadLe32(page + 14);
        // The first page must hold the codec's identification packet, and its serial number
        // selects the stream; later pages with another serial are stepped over.
        if (!probe) {
            serial = pageSerial;
            if (body >= 16 && data[0] == 1 && std::memcmp(data + 1, "vorbis", 6) == 0) {
                probe = Probe{AudioClip::Format::OggVorbis, 0, int(ReadLe32(data + 12)), data[11]};
            } else if (body >= 19 && std::memcmp(data, "OpusHead", 8) == 0) {
                // Opus granules always count 48 kHz samples, after the encoder's pre-skip.
                probe = Probe{AudioClip::Format::OggOpus, 0, 48000, data[9]};
                preSkip = ReadLe16(data + 10);
            } else {
                error = "Ogg stream is neither Vorbis nor Opus";
                return std::nullopt;
            }
        } else if (pageSerial == serial) {
            const std::int64_t granule = ReadLe64(page + 6);
            // A granule of -1 marks a page on which no packet ends, so the last real position is
            // kept.
            if (granule >= 0) lastGranule = granule;
        }
        at += 27 + segments + body;
    }
    if (!probe) {
        error = "empty or truncated Ogg file";
        return std::nullopt;
    }
    // A Vorbis rate too large for int turns negative in the cast above and is rejected here too.
    if (probe->frequency <= 0 || probe->channels <= 0) {
        error = "Ogg stream without a sample rate or channels";
        return std::nullopt;
    }
    // Opus with a last granule of 96312 and a pre-skip of 312 gives 96000 / 48000 = 2 seconds.
    // With no granule beyond the pre-skip the length is 0; for Vorbis the pre-skip stays 0.
    probe->length = lastGranule > preSkip ? double(lastGranule - preSkip) / probe->frequency : 0.0;
    return probe;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes, std::string& error) {
    std::optional<Probe> probe;
    // The size is tested before each comparison, so short or empty input ends in the error branch
    // without being read past its end.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        probe = ProbeWav(bytes, error);
    else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        probe = ProbeOgg(bytes, error);
    else
        error = "not a WAV or Ogg file";
    if (!probe) return nullptr;
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_format = probe->format;
    clip->_length = probe->length;
    clip->_frequency = probe->frequency;
    clip->_channels = probe->channels;
    clip->_bytes = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, Log& log, std::string name) {
    if (name.empty()) name = file.stem().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.Error("audio clip not found: " + file.string());
        return nullptr;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = FromBytes(std::move(name), std::move(bytes), error);
    if (!clip) log.Error("audio clip " + file.string() + " cannot be read: " + error);
    return clip;
}

}  // namespace Engine
