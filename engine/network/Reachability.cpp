/*
 * Decides whether the machine can reach the internet from the kernel's text routing tables and the
 * interface state in sysfs. A forced answer, fixed at construction, bypasses both. Otherwise the
 * table text goes through the line and field splitters to become a list of default-route
 * interfaces, IPv4 before IPv6, and each is then checked for being up. A file that cannot be
 * opened counts as empty text, so missing data leans towards not reachable.
 */
#include "engine/network/Reachability.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

namespace Engine {

namespace {

constexpr unsigned long routeUp = 0x0001;      // RTF_UP
constexpr unsigned long routeReject = 0x0200;  // RTF_REJECT: an "unreachable" placeholder
constexpr unsigned long interfaceLoopback = 0x8;  // IFF_LOOPBACK
// The tables of a desktop are a few kilobytes; a router's full table is not worth reading whole.
constexpr std::size_t maxTableBytes = 4u << 20;

// Files under /proc report a size of zero, so the text is gathered in chunks until the data ends.
// The limit is tested between chunks and can be overshot: a limit of 64 still accepts up to 4096
// bytes.
std::string ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text;
    char buffer[4096];
    // The last chunk is usually short and puts the stream in a failed state, so the byte count
    // decides, not the stream; the next read then yields 0 and ends the loop.
    while (text.size() < limit && in.read(buffer, sizeof buffer).gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    return text;
}

// The whole text must be hex digits: "0x1003" gives 4099, while "", "12g" and values too large for
// the type give nullopt.
std::optional<unsigned long> ParseHex(std::string_view text) {
    if (text.starts_with("0x")) text.remove_prefix(2);
    unsigned long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The views point into the caller's text, which must outlive them. A run of blanks is one
// separator, so no field is empty.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A last line without a newline is still passed on, and a newline at the very end adds no empty
// line.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    while (!text.empty()) {
        const auto nl = text.find('\n');
        fn(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}

// A name that can stand as one path segment under /sys/class/net.
bool PlausibleInterfaceName(std::string_view name) {
    // Linux interface names have at most 15 characters. The name comes from table text and is
    // joined to a path, so a slash or ".." would lead the reads elsewhere.
    return !name.empty() && name.size() < 16 && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// "0003" passes; "0201" is up but rejecting, so it fails, as does text that is not hex.
bool UsableFlags(std::string_view text) {
    auto flags = ParseHex(text);
    return flags && (*flags & routeUp) != 0 && (*flags & routeReject) == 0;
}

// Judged by prefix alone: "wwan0" and "rmnet_data0" count as carrier data, "wlan0" does not.
bool IsCarrierInterface(std::string_view name) { return name.starts_with("ww") || name.starts_with("rmnet"); }

}  // namespace

Reachability::Reachability(ReachabilityOptions options)
    : _forceOnline(options.forceOnline), _procNet(std::move(options.procNet)),
      _sysClassNet(std::move(options.sysClassNet)) {
    if (!_forceOnline && options.readEnvironment) _forceOnline = ForcedOnlineFromEnvironment(std::getenv("VC_FORCE_OFFLINE"));
}

std::optional<bool> Reachability::ForcedOnlineFromEnvironment(const char* value) {
    if (!value) return std::nullopt;
    const std::string_view v(value);
    // The sense flips here: the variable asks for offline, the result means online.
    if (v == "1") return false;
    if (v == "0") return true;
    return std::nullopt;
}

std::vector<std::string> Reachability::DefaultRouteInterfacesV4(std::string_view routeTable) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is the header.
    std::vector<std::string> out;
    bool header = true;
    ForEachLine(routeTable, [&](std::string_view line) {
        // True for the first line only, which skips the header.
        if (std::exchange(header, false)) return;
        auto f = Fields(line);
        if (f.size() < 8) return;
        if (f[1] == "00000000" && f[7] == "00000000" && UsableFlags(f[3]) && PlausibleInterfaceName(f[0]))
            out.emplace_back(f[0]);
    });
    return out;
}

std::vector<std::string> Reachability::DefaultRouteInterfacesV6(std::string_view routeTable) {
    // dest dest_len src src_len next_hop metric refcnt use flags iface; no header.
    std::vector<std::string> out;
    ForEachLine(routeTable, [&](std::string_view line) {
        auto f = Fields(line);
        if (f.size() < 10) return;
        if (f[0] == std::string_view("00000000000000000000000000000000") && f[1] == "00" && UsableFlags(f[8]) &&
            PlausibleInterfaceName(f[9]))
            out.emplace_back(f[9]);
    });
    return out;
}

bool Reachability::InterfaceIsUp(const std::string& name) const {
    if (name == "lo") return false;
    const auto dir = _sysClassNet / name;
    const std::string flagText = ReadSmallFile(dir / "flags", 64);
    // Catches a loopback under another name. Unreadable flags do not rule the interface out;
    // operstate still decides.
    if (auto f = Fields(flagText); !f.empty())
        if (auto bits = ParseHex(f.front()); bits && (*bits & interfaceLoopback) != 0) return false;
    const std::string stateText = ReadSmallFile(dir / "operstate", 64);
    const auto state = Fields(stateText);
    // Tunnels and point-to-point links report "unknown" while they carry traffic.
    return !state.empty() && (state.front() == "up" || state.front() == "unknown");
}

NetworkReachability Reachability::InternetReachability() const {
    if (_forceOnline)
        return *_forceOnline ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    // The names are copied into strings, so the table text may be dropped straight after parsing.
    auto interfaces = DefaultRouteInterfacesV4(ReadSmallFile(_procNet / "route", maxTableBytes));
    auto v6 = DefaultRouteInterfacesV6(ReadSmallFile(_procNet / "ipv6_route", maxTableBytes));
    interfaces.insert(interfaces.end(), v6.begin(), v6.end());
    bool carrier = false;
    // A local network wins at once, while a carrier link is only remembered: with wwan0 and eth0
    // both up the answer is the local network, whichever comes first. Repeated names merely cost
    // another check.
    for (const auto& name : interfaces) {
        if (!InterfaceIsUp(name)) continue;
        if (!IsCarrierInterface(name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

}  // namespace Engine
