// The play soak: the real game, headless, played for many attempts the way players play it: good
// strokes and poor ones (dots, scribbles, strokes off the stage), retries in the middle of a stage,
// skips to the next stage, and the game's own clears and fails with their scene changes. Built with
// the sanitizers (the dev preset), so any memory error, leak or undefined behaviour ends it.
//
//   vellumcrest_soak [--attempts N] [--seed S] [--quiet]
//
// Prints one summary line per 100 attempts and the figures at the end, with the resident size beside
// the heap the game really holds (so a growth reads as live data or as the allocator's free pages);
// exits non-zero when the game stops answering (a stage that never starts, a scene that never changes).
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "contracts/Contracts.h"
#include "contracts/frame/IGamePhasePresenter.h"
#include "contracts/frame/VellumcrestGamePhase.h"
#include "contracts/gameplay/IVellumcrestScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "tests/support/HeapGauge.h"
#include "tests/support/StageAnswers.h"

namespace {

using Phase = VCT::Definition::VellumcrestGamePhase;
using Engine::Vector2;

constexpr int ScreenWidth = 540, ScreenHeight = 960;
constexpr float PixelsPerUnit = ScreenHeight / 10.0f;  // the game camera shows 10 units top to bottom

Vector2 ToScreen(Vector2 world) {
    return {ScreenWidth / 2.0f + world.x * PixelsPerUnit, ScreenHeight / 2.0f + world.y * PixelsPerUnit};
}

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

struct Figures {
    int attempts = 0, clears = 0, fails = 0, retries = 0, skips = 0, unresolved = 0;
    long errors = 0, warnings = 0;
    long long frames = 0;
    std::map<std::string, int> errorLines;  // the first words of each kind of error, counted
};

class Soak {
public:
    Soak(App::Game& game, unsigned seed) : _rt(game.Runtime()), _random(seed) {}

    // One stage attempt; false when the game stopped answering.
    bool Attempt(Figures& f) {
        // A scene opens at its title, or straight into play after a retry or the next-stage button.
        if (!RunUntil([&] { return (PhaseNow() == Phase::WaitStart || PhaseNow() == Phase::Playing) && _rt.Find("Stage"); }, 10))
            return false;
        Engine::Ref<Engine::GameObject> stage(_rt.Find("Stage"));
        if (PhaseNow() == Phase::WaitStart) {
            Script().Tap(ToScreen({0, 1.0f}));
            RunScript();
        }
        if (!RunUntil([&] { return PhaseNow() == Phase::Playing; }, 2)) return false;

        // 0-3 the stage's answer, 4-5 a stroke of our own, 6 the answer's near miss, 7 a retry
        // half-way, 8 a skip to the next stage, 9 poor strokes only.
        const int kind = Pick(0, 9);
        const Testing::StageCase* answer = Answer(stage.Get());
        if (kind <= 3 && answer) {
            for (const auto& stroke : answer->goodStrokes) Draw(stroke, Testing::AnswerSecondsPerPoint);
        } else if (kind == 6 && answer) {
            for (const auto& stroke : answer->uselessStrokes) Draw(stroke, Testing::AnswerSecondsPerPoint);
        } else if (kind == 9) {
            PoorStroke();
            PoorStroke();
        } else {
            (Pick(0, 1) ? GoodStroke() : PoorStroke());
        }
        if (kind == 7 || kind == 8) {
            RunFrames(Pick(5, 60));
            if (stage) {
                if (kind == 7) {
                    Screen()->Retry();
                    ++f.retries;
                } else {
                    Screen()->NextStage();
                    ++f.skips;
                }
            }
        }
        // A clear shows as the phase GameClear until the next stage is loaded; a fail goes straight to
        // Retry, which reloads the stage.
        bool cleared = false;
        const bool left = RunUntil(
            [&] {
                if (!stage) return true;
                cleared = cleared || PhaseNow() == Phase::GameClear;
                // The result screen waits for its next-stage button.
                if (PhaseNow() == Phase::ShowResult)
                    if (auto screen = Screen()) screen->NextStage();
                return false;
            },
            20);
        if (!left) {
            ++f.unresolved;
            if (auto screen = Screen()) screen->Retry();
            if (!RunUntil([&] { return !stage; }, 5)) return false;
        } else if (kind != 7 && kind != 8) {
            if (cleared) ++f.clears;
            else ++f.fails;
        }
        ++f.attempts;
        Tally(f);
        return true;
    }

    long long Frames() const { return _frames; }

private:
    // A fresh timeline for each gesture: a script's steps are timed from its previous one.
    Engine::ScriptedPointer& Script() {
        return _rt.GetSystem<Engine::Input>()->UseScript(std::make_unique<Engine::ScriptedPointer>());
    }
    Engine::ScriptedPointer* Current() const { return _rt.GetSystem<Engine::Input>()->Script(); }

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_random); }
    float Between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_random); }

    // The built-in answer for the stage under the "Stage" object (its root is named "stage<n>").
    static const Testing::StageCase* Answer(Engine::GameObject* stage) {
        if (!stage || stage->GetTransform().ChildCount() == 0) return nullptr;
        const std::string& name = stage->GetTransform().GetChild(0)->GetGameObject().Name();
        for (const Testing::StageCase& c : Testing::BuiltInStageAnswers())
            if (name == "stage" + std::to_string(c.stage)) return &c;
        return nullptr;
    }

    void Draw(const std::vector<Vector2>& world, double secondsPerPoint) {
        std::vector<Vector2> points;
        for (Vector2 p : world) points.push_back(ToScreen(p));
        Script().Stroke(points, secondsPerPoint);
        RunScript();
    }

    // A bar or a roof over the middle of the stage, as players shield their characters.
    void GoodStroke() {
        const float y = Between(0.5f, 3.0f), half = Between(1.0f, 2.5f), x = Between(-1.0f, 1.0f);
        std::vector<Vector2> points;
        const bool roof = Pick(0, 1) == 1;
        for (int i = 0; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8.0f;
            const float px = x - half + 2 * half * t;
            points.push_back(ToScreen({px, y + (roof ? 0.8f * (1 - std::abs(2 * t - 1)) : 0.0f)}));
        }
        Script().Stroke(points, 1.0 / 60.0);
        RunScript();
    }

    // A dot, a scribble, a stroke running off the screen, or one drawn very slowly.
    void PoorStroke() {
        switch (Pick(0, 3)) {
            case 0: Script().Tap(ToScreen({Between(-2, 2), Between(-3, 3)})); break;
            case 1: {
                std::vector<Vector2> points;
                for (int i = 0; i < 40; ++i) points.push_back(ToScreen({Between(-2.7f, 2.7f), Between(-4.5f, 4.5f)}));
                Script().Stroke(points, 1.0 / 60.0);
                break;
            }
            case 2: {
                const std::vector<Vector2> points{ToScreen({0, 0}), {-200.0f, 1400.0f}, {900.0f, -300.0f}};
                Script().Stroke(points, 0.1);
                break;
            }
            default: {
                const std::vector<Vector2> points{ToScreen({-1, 1}), ToScreen({-0.99f, 1}), ToScreen({1, 1.2f})};
                Script().Stroke(points, 0.5);
                break;
            }
        }
        RunScript();
    }

    Engine::Scene* GameScene() const { return _rt.Scenes().GetSceneByName("GameScene"); }
    template <class T>
    std::shared_ptr<T> FromScene() const {
        Engine::Scene* scene = GameScene();
        if (!scene || !scene->Container()) return nullptr;
        return scene->Container()->TryResolve<T>();
    }
    Phase PhaseNow() const {
        auto presenter = FromScene<GPM::IGamePhasePresenter>();
        return presenter ? presenter->Phase<Phase>() : Phase::Retry;
    }
    std::shared_ptr<VCT::Domain::IVellumcrestScreen> Screen() const { return FromScene<VCT::Domain::IVellumcrestScreen>(); }

    void Step() {
        _rt.Step();
        ++_frames;
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void RunScript() {
        for (int i = 0; i < 60 * 60 && Current() && !Current()->Done(); ++i) Step();
    }
    template <class P>
    bool RunUntil(P done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    void Tally(Figures& f) {
        Engine::Log& log = _rt.GetLog();
        for (const Engine::LogLine& line : log.Lines()) {
            if (line.level == Engine::LogLevel::Error) {
                ++f.errors;
                ++f.errorLines[line.text.substr(0, 100)];
            } else if (line.level == Engine::LogLevel::Warning) {
                ++f.warnings;
            }
        }
        log.ClearLines();
    }

    Engine::Runtime& _rt;
    std::mt19937 _random;
    long long _frames = 0;
};

int Number(std::string_view text, int fallback) {
    int v = fallback;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc{} && end == text.data() + text.size() ? v : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress lines reach a log file as they happen
    int attempts = 100;
    unsigned seed = 1;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--attempts" && i + 1 < argc) attempts = Number(argv[++i], attempts);
        else if (arg == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(Number(argv[++i], 1));
        else if (arg == "--quiet") quiet = true;
        else {
            std::fprintf(stderr, "usage: vellumcrest_soak [--attempts N] [--seed S] [--quiet]\n");
            return 2;
        }
    }

    std::string folder = (std::filesystem::temp_directory_path() / "vc-soak-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return 2;
    const long rssStart = ResidentKb();
    Figures f;
    bool answered = true;
    long long frames = 0;
    long rssAfterFirst = 0, rssEnd = 0, rssTrimmed = 0;
    std::size_t heapAfterFirst = 0, heapEnd = 0;
    {
        App::CommandLine options;
        options.headless = true;
        options.dataDir = folder;
        App::Game game(options);
        game.Runtime().GetLog().SetEcho(false);
        game.Runtime().GetLog().SetCapture(true);
        game.Start();
        Soak soak(game, seed);
        for (int i = 0; i < attempts && answered; ++i) {
            answered = soak.Attempt(f);
            if (i == 0) {
                rssAfterFirst = ResidentKb();
                heapAfterFirst = Testing::LiveHeapBytes();
            }
            if (!quiet && (i + 1) % 100 == 0)
                std::printf("soak: %d attempts, %lld frames, resident %ld KiB, heap in use %zu KiB\n", i + 1,
                            soak.Frames(), ResidentKb(), Testing::LiveHeapBytes() / 1024);
        }
        frames = soak.Frames();
        rssEnd = ResidentKb();
        heapEnd = Testing::LiveHeapBytes();
        Testing::ReleaseFreeHeap();
        rssTrimmed = ResidentKb();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    std::printf("soak: attempts %d (clears %d, fails %d, retries %d, skips %d, unresolved %d), frames %lld\n",
                f.attempts, f.clears, f.fails, f.retries, f.skips, f.unresolved, frames);
    std::printf("soak: log errors %ld, warnings %ld\n", f.errors, f.warnings);
    for (const auto& [text, count] : f.errorLines) std::printf("soak:   %dx %s\n", count, text.c_str());
    std::printf("soak: resident memory %ld KiB at start, %ld KiB after the first attempt, %ld KiB at the end"
                " (%ld KiB with the free heap handed back)\n",
                rssStart, rssAfterFirst, rssEnd, rssTrimmed);
    std::printf("soak: heap in use %zu KiB after the first attempt, %zu KiB at the end\n", heapAfterFirst / 1024,
                heapEnd / 1024);
    if (!answered) {
        std::fprintf(stderr, "soak: the game stopped answering after %d attempts\n", f.attempts);
        return 1;
    }
    return 0;
}
