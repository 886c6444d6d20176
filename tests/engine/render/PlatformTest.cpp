/*
 * Checks how platform events become pointer calls and runtime state, first with hand-made events
 * and then through a real SDL window. The parameterised cases feed a list of events to a Platform
 * and compare what a recording sink heard with a list of strings. The window test needs an X
 * display, so it borrows the one named in DISPLAY or starts a private server. It then draws a
 * scene, saves it to a PNG that is read back, and pushes events on SDL's queue for one runtime
 * step to deliver.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
// Declares an object that keeps the leak checker from recording allocations until the enclosing
// block ends. Without the sanitizer the macro is empty and its use is just an empty statement.
#define VC_LSAN_SCOPE __lsan::ScopedDisabler lsanOff
#else
#define VC_LSAN_SCOPE
#endif

#include "engine/platform/Platform.h"
#include "engine/platform/Presentation.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

// POSIX leaves it to the program to declare this; posix_spawn gets it so that the child inherits
// the current environment, including changes made by setenv.
extern char** environ;

using namespace Engine;
using namespace Engine::Testing;
using Kind = PlatformEvent::Kind;

namespace {

// Turns each call into text such as "down 3,4", so one vector comparison checks kind, position and
// order together. Coordinates are cut to whole numbers: 10.9 would be recorded as 10.
struct RecordingSink final : PointerSink {
    std::vector<std::string> calls;
    void Record(const char* what, Vector2 p) {
        calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
    }
    void PointerDown(Vector2 p) override { Record("down", p); }
    void PointerMove(Vector2 p) override { Record("move", p); }
    void PointerUp(Vector2 p) override { Record("up", p); }
};

// Mouse events leave finger at 0; touch events pass the id that ties a down, its moves and its up
// together.
PlatformEvent At(Kind kind, float x, float y, std::int64_t finger = 0) { return {kind, {x, y}, finger}; }

// The name becomes part of the gtest test name, so it must be unique in the list and hold only
// letters, digits and underscores.
struct PointerCase {
    const char* name;
    std::vector<PlatformEvent> events;
    std::vector<std::string> calls;
};

class PointerMapping : public ::testing::TestWithParam<PointerCase> {};

// The whole list is compared, so an extra call fails just as a missing one does. In
// SecondFingerIsIgnored finger 1 is down first, so the three events of finger 2 leave no trace and
// three of the six events reach the sink.
TEST_P(PointerMapping, FirstFingerOrMouseDrivesThePointer) {
    Runtime rt;
    Platform platform(rt, nullptr);
    RecordingSink sink;
    platform.SetPointerSink(&sink);
    for (const auto& e : GetParam().events) platform.Handle(e);
    EXPECT_EQ(sink.calls, GetParam().calls);
}

// The touch cases pin down who holds the pointer: the first finger keeps it until its own up,
// against other fingers and the mouse alike, and after that a finger with a different id may take
// it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerMapping,
    ::testing::Values(
        PointerCase{"MouseClick",
                    {At(Kind::MouseMove, 1, 2), At(Kind::MouseDown, 3, 4), At(Kind::MouseMove, 5, 6), At(Kind::MouseUp, 7, 8)},
                    {"move 1,2", "down 3,4", "move 5,6", "up 7,8"}},
        PointerCase{"SecondFingerIsIgnored",
                    {At(Kind::FingerDown, 10, 10, 1), At(Kind::FingerDown, 50, 50, 2), At(Kind::FingerMove, 51, 51, 2),
                     At(Kind::FingerMove, 11, 12, 1), At(Kind::FingerUp, 52, 52, 2), At(Kind::FingerUp, 13, 14, 1)},
                    {"down 10,10", "move 11,12", "up 13,14"}},
        PointerCase{"MouseIsIgnoredWhileAFingerIsDown",
                    {At(Kind::FingerDown, 10, 10, 7), At(Kind::MouseDown, 1, 1), At(Kind::MouseMove, 2, 2),
                     At(Kind::MouseUp, 3, 3), At(Kind::FingerUp, 12, 12, 7)},
                    {"down 10,10", "up 12,12"}},
        PointerCase{"UpWithoutDownIsDropped", {At(Kind::MouseUp, 3, 3), At(Kind::FingerUp, 4, 4, 1)}, {}},
        PointerCase{"ANewFingerAfterTheFirstLiftsIsThePointer",
                    {At(Kind::FingerDown, 1, 1, 1), At(Kind::FingerUp, 2, 2, 1), At(Kind::FingerDown, 3, 3, 2),
                     At(Kind::FingerUp, 4, 4, 2)},
                    {"down 1,1", "up 2,2", "down 3,3", "up 4,4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Losing focus and being minimised are each undone before the next begins, so each is seen to
// pause and resume by itself.
TEST(PlatformEvents, QuitPauseAndResumeReachTheRuntime) {
    Runtime rt;
    Platform platform(rt, nullptr);
    platform.Handle({Kind::FocusLost});
    EXPECT_TRUE(rt.ApplicationPaused());
    platform.Handle({Kind::FocusGained});
    EXPECT_FALSE(rt.ApplicationPaused());
    platform.Handle({Kind::Minimized});
    EXPECT_TRUE(rt.ApplicationPaused());
    platform.Handle({Kind::Restored});
    EXPECT_FALSE(rt.ApplicationPaused());
    PlatformEvent resized{Kind::Resized};
    resized.width = 300;
    resized.height = 500;
    platform.Handle(resized);
    EXPECT_EQ(platform.WindowHeight(), 500);
    // Checked just before Quit is sent, which shows that none of the earlier events set the flag.
    EXPECT_FALSE(rt.QuitRequested());
    platform.Handle({Kind::Quit});
    EXPECT_TRUE(rt.QuitRequested());
    // Without a sink pointer events go nowhere, harmlessly.
    platform.Handle(At(Kind::MouseDown, 1, 1));
}

// An X server of our own for the window test, unless a display is already there.
class Xvfb {
public:
    static constexpr const char* Binary = "/usr/bin/Xvfb";
    // Ends in one of three states: ready on a borrowed display with _pid still -1, ready on a
    // server of its own with _pid above 0, or not ready. Nothing is thrown, so the caller has to
    // ask Ready().
    Xvfb() {
        // A DISPLAY that is set but empty counts as no display.
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            _ready = true;
            return;
        }
        if (!std::filesystem::exists(Binary)) return;
        // Tries display numbers 97 to 139 and stops as soon as _pid holds a running server.
        for (int n = 97; n < 140 && _pid <= 0; ++n) {
            // Either file marks the number as taken. One left behind by a dead server also makes
            // the loop move on.
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            std::string display = ":" + std::to_string(n);
            std::vector<std::string> args{Binary, display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
            // These pointers lead into the strings of args, so args must not change or go away
            // before the spawn. The array has to end in a null pointer.
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            // Descriptors 1 and 2 are the child's standard output and error; sending them to
            // /dev/null keeps server messages out of the test output.
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            pid_t pid = 0;
            int rc = posix_spawn(&pid, Binary, &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            // Gives up altogether, since the next number would start the same binary.
            if (rc != 0) return;
            const auto socket = "/tmp/.X11-unix/X" + std::to_string(n);
            // The socket's appearance is the sign that clients can connect. At most 200 waits of
            // 50 ms, about 10 seconds, are spent on one number.
            for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (!std::filesystem::exists(socket)) {
                // Ends and reaps the child before the next number is tried, so no stray server or
                // zombie process stays behind.
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
                continue;
            }
            // Set only once the socket exists; this ends the loop and makes the destructor
            // responsible for the process.
            _pid = pid;
            setenv("DISPLAY", display.c_str(), 1);
            _ready = true;
        }
    }
    // Stops only a server started here; a borrowed display is left alone. DISPLAY is cleared so
    // that later code in this process does not try to reach the dead server.
    ~Xvfb() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
            unsetenv("DISPLAY");
        }
    }
    bool Ready() const { return _ready; }

private:
    pid_t _pid = -1;
    bool _ready = false;
};

TEST(WindowSmoke, OpensAWindowDrawsFramesAndPumpsEvents) {
    if (!std::filesystem::exists(Xvfb::Binary) && !std::getenv("DISPLAY")) GTEST_SKIP() << "Xvfb is not installed";
    // Lives outside the block below, so the presentation and its window are gone before the server
    // stops.
    Xvfb server;
    ASSERT_TRUE(server.Ready());
    {
        // The X11 and D-Bus clients under SDL's video keep allocations for the life of the process.
        VC_LSAN_SCOPE;
        Runtime rt;
        // Captured so that a failed window check can print the last log line as its reason.
        rt.GetLog().SetCapture(true);
        PresentationOptions options;
        options.headless = false;
        options.width = 240;
        options.height = 320;
        options.vsync = false;
        auto p = CreatePresentation(rt, options);
        ASSERT_TRUE(p->HasWindow()) << (rt.GetLog().Lines().empty() ? "" : rt.GetLog().Lines().back().text);
        ASSERT_TRUE(p->GetRenderer().HasBackend());
        EXPECT_FALSE(p->GetRenderer().Backend()->IsOffscreen());
        RecordingSink sink;
        p->GetPlatform().SetPointerSink(&sink);

        GameObject& cam = rt.CreateGameObject("camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().SetBackgroundColor(Blue);
        auto& box = rt.CreateGameObject("box").AddComponent<ShapeRenderer>();
        box.SetFillColor(Red);
        box.SetSize({2, 2});
        rt.RunFrames(3);

        // The process id keeps test processes that share a temp folder from overwriting each
        // other's file.
        const auto path = std::filesystem::path(::testing::TempDir()) / ("vc_window_smoke-" + std::to_string(::getpid()) + ".png");
        ASSERT_TRUE(p->SaveScreenshot(path));
        auto shot = LoadTexturePng(path);
        ASSERT_TRUE(shot);
        // Compared with the renderer's width, not the 240 asked for, so the check holds for
        // whatever size the window really got.
        EXPECT_EQ(shot->Width(), p->GetRenderer().ScreenWidth());
        EXPECT_TRUE(ColorNear(shot->GetPixel(shot->Width() / 2, shot->Height() / 2), Red));
        EXPECT_TRUE(ColorNear(shot->GetPixel(2, 2), Blue));
        std::filesystem::remove(path);

        // Events through SDL's own queue: y flips to the lower-left origin; touch-made mouse events drop.
        const int h = p->GetPlatform().WindowHeight();
        ASSERT_GT(h, 0);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        // SDL gives this id to mouse events it makes up from touches. The press at 5,5 must
        // therefore not show up in the sink.
        e.button.which = SDL_TOUCH_MOUSEID;
        e.button.x = 5;
        e.button.y = 5;
        SDL_PushEvent(&e);
        // The struct can be reused because SDL_PushEvent copies it. This press comes from an
        // ordinary mouse; in a window 320 high, its y of 20 becomes 320 - 20 = 300.
        e.button.which = 0;
        e.button.x = 10;
        e.button.y = 20;
        SDL_PushEvent(&e);
        SDL_Event q{};
        q.type = SDL_QUIT;
        SDL_PushEvent(&q);
        rt.Step();
        // Only presses are kept, as a live display may add pointer moves of its own.
        std::vector<std::string> downs;
        for (const auto& c : sink.calls)
            if (c.starts_with("down")) downs.push_back(c);
        EXPECT_EQ(downs, (std::vector<std::string>{"down 10," + std::to_string(h - 20)}));
        EXPECT_TRUE(rt.QuitRequested());
    }
}

}  // namespace
