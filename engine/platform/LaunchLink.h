#pragma once
// The link that opened the app (a "vellumcrest://open?optout=1" link from the command line, which a
// browser passes through the scheme handler of the .desktop file). The game reads only its query.
// Tests and the command line set it; a desktop has no way to change it while the game runs.
#include <string>
#include <string_view>

namespace Engine {

class LaunchLink {
public:
    static constexpr std::string_view Scheme = "vellumcrest://";

    LaunchLink() = default;
    explicit LaunchLink(std::string link) : _link(std::move(link)) {}

    void Set(std::string link) { _link = std::move(link); }
    const std::string& Link() const { return _link; }
    // The text after the first '?', up to a '#'; empty when there is no link or no query.
    std::string Query() const {
        const std::size_t question = _link.find('?');
        if (question == std::string::npos) return {};
        const std::size_t hash = _link.find('#', question + 1);
        return _link.substr(question + 1, hash == std::string::npos ? std::string::npos : hash - question - 1);
    }

private:
    std::string _link;
};

}  // namespace Engine
