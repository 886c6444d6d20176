/*
 * Creates a uniquely named temporary folder and deletes it, contents included, on destruction.
 */
#include "tests/frame/audio/AudioTestRig.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace FrameTesting {

EmptyAssetFolder::EmptyAssetFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vc-audio-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

EmptyAssetFolder::~EmptyAssetFolder() {
    // Taking an error_code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace FrameTesting
