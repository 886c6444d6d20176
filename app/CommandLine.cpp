/*
 * Turns the argument list into a CommandLine in one pass from left to right, stopping at the first
 * argument it cannot accept. A result holds either options or an error text, never both. Options
 * that take a value pull it from the list through a local helper that moves the loop's own index,
 * and numbers go through two strict parsers. Rules that involve two options are settled after the
 * loop, so the order on the command line does not matter for them.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace App {

namespace {
std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12x" stops before the end, "99999999999" sets ec
    // because it does not fit an int, and "0" falls to the last test.
    if (ec != std::errc{} || ptr != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}
// Unlike ParsePositive this accepts zero and negative numbers, which the ends of a stage range may
// be.
std::optional<int> ParseWhole(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::string Usage() {
    return "usage: vellumcrest [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR]\n"
           "                   [--assets DIR] [--size WxH] [--scene NAME] [--frame-stats FILE.csv]\n"
           "                   [--from-notification] [--consent-host HOST[:PORT]]\n"
           "                   [--screenshots FROM-TO DIR [--stage-folder Stages|ChallengeStages|SpecialStages]]\n"
           "                   [vellumcrest://open?optout=1]\n";
}

ParseResult ParseCommandLine(std::span<const std::string_view> args) {
    CommandLine cl;
    std::optional<std::string_view> stageFolder;
    auto fail = [](std::string e) { return ParseResult{std::nullopt, std::move(e)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        // Moves i past the value, so the loop does not see it again as an option. The next
        // argument is taken as it stands, even when it begins with dashes; at the end of the list
        // i stays put and the result is empty.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--from-notification") {
            cl.fromNotification = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the list still gives an error
            // instead of the help.
            cl.help = true;
        } else if (a == "--frames") {
            auto v = value();
            auto n = v ? ParsePositive(*v) : std::nullopt;
            if (!n) return fail("--frames needs a positive number");
            cl.frames = n;
        } else if (a == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return fail("--screenshot needs a file name");
            cl.screenshot = std::string(*v);
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            cl.dataDir = std::string(*v);
        } else if (a == "--assets") {
            auto v = value();
            if (!v || v->empty()) return fail("--assets needs a folder");
            cl.assets = std::string(*v);
        } else if (a == "--scene") {
            auto v = value();
            if (!v || v->empty()) return fail("--scene needs a scene name");
            cl.scene = std::string(*v);
        } else if (a == "--screenshots") {
            // These two calls have to stay in this order: each takes one more argument, first the
            // range and then the folder.
            auto range = value();
            auto folder = value();
            // The search starts at the second character so that a leading minus belongs to FROM:
            // "3-5" gives 3 and 5, and "-2-5" splits at the second dash into -2 and 5. An empty
            // range finds no dash and is refused below.
            const auto dash = range ? range->find('-', 1) : std::string_view::npos;
            const auto from = dash != std::string_view::npos ? ParseWhole(range->substr(0, dash)) : std::nullopt;
            const auto to = dash != std::string_view::npos ? ParseWhole(range->substr(dash + 1)) : std::nullopt;
            if (!from || !to || !folder || folder->empty()) return fail("--screenshots needs FROM-TO and a folder, e.g. 3-5 shots");
            cl.screenshots = CommandLine::ScreenshotRun{*from, *to, std::string(*folder)};
            // A screenshot run implies --headless, wherever the two stand on the command line.
            cl.headless = true;
        } else if (a == "--stage-folder") {
            // Only remembered here, because --screenshots, whose record it belongs in, may come
            // later in the list.
            stageFolder = value();
            if (!stageFolder || (*stageFolder != "Stages" && *stageFolder != "ChallengeStages" && *stageFolder != "SpecialStages"))
                return fail("--stage-folder needs Stages, ChallengeStages or SpecialStages");
        } else if (a == "--consent-host") {
            auto v = value();
            if (!v || v->empty()) return fail("--consent-host needs a host name, e.g. 127.0.0.1:8080");
            cl.consentHost = std::string(*v);
        } else if (a == "--frame-stats") {
            auto v = value();
            if (!v || v->empty()) return fail("--frame-stats needs a file name");
            cl.frameStats = std::string(*v);
        } else if (a == "--size") {
            auto v = value();
            auto x = v ? v->find('x') : std::string_view::npos;
            // "540x960" splits at index 3 into 540 and 960. In "540x960x2" the second part is
            // "960x2", which is not wholly a number, so the size is refused.
            auto w = x != std::string_view::npos ? ParsePositive(v->substr(0, x)) : std::nullopt;
            auto h = x != std::string_view::npos ? ParsePositive(v->substr(x + 1)) : std::nullopt;
            if (!w || !h || *w > 8192 || *h > 8192) return fail("--size needs WIDTHxHEIGHT, e.g. 540x960");
            cl.width = *w;
            cl.height = *h;
            cl.sizeGiven = true;
        } else if (a.starts_with("vellumcrest://")) {
            cl.launchLink = std::string(a);
        } else {
            return fail("unknown option: " + std::string(a));
        }
    }
    if (stageFolder) {
        if (!cl.screenshots) return fail("--stage-folder goes with --screenshots");
        cl.screenshots->stageFolder = std::string(*stageFolder);
    }
    // Without a frame count a windowed game runs until it is closed, so a screenshot on its own
    // asks for one frame. Game::Run adds steps after that until the first scene has drawn. An
    // explicit --frames is kept.
    if (cl.screenshot && !cl.frames) cl.frames = 1;
    return {cl, {}};
}

}  // namespace App
