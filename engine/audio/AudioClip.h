#pragma once
// A loaded sound: its name (the file name without extension, as resource paths name it), its length,
// and the encoded file kept for the sound device to decode on first play. Reading a clip needs no
// sound device, so a headless run knows every clip's length exactly.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Log;

class AudioClip {
public:
    enum class Format : std::uint8_t { Wav, OggVorbis, OggOpus };

    // A .wav (any encoding SDL reads) or an Ogg Vorbis/Opus file. Null and one log line naming the
    // file when it is missing or cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, Log& log, std::string name = {});
    // The same from bytes in memory; null with the reason in `error`.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes, std::string& error);

    const std::string& Name() const { return _name; }
    double Length() const { return _length; }
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    Format GetFormat() const { return _format; }
    std::span<const std::uint8_t> EncodedBytes() const { return _bytes; }

private:
    AudioClip() = default;
    std::string _name;
    double _length = 0;
    int _frequency = 0;
    int _channels = 0;
    Format _format = Format::Wav;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
