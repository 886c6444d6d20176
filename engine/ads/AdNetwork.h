#pragma once
// A simulated ad-mediation SDK: banner, medium rectangle ("MRec"), interstitial and rewarded units.
// Loads take a latency and fill or fail as the options say (or as a test scripts it); every event is
// delivered later from the frame loop (this system's PollInput), never inside the call that caused it.
//
// On screen (a renderer with a backend), the banner and the rectangle are drawn at the bottom centre
// where a phone shows them, and a full-screen ad is an overlay over everything that takes all pointer
// input, counts down and closes with its button: an interstitial's button appears when the countdown
// ends; a rewarded ad's is there from the start, and closing it early forfeits the reward.
// Non-interactive (headless), a full-screen ad closes by itself after its length.
// All times are real (unscaled) time.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/render/Rect.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Engine {

class AppSettings;
class DrawContext;
class Renderer;
class Runtime;

enum class AdFormat : std::uint8_t { Banner, MRec, Interstitial, Rewarded };
enum class AdEventKind : std::uint8_t { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, ReceivedReward, RevenuePaid };
enum class AdViewPosition : std::uint8_t { BottomCenter };

std::string_view AdFormatName(AdFormat format);

struct AdEvent {
    std::string adUnitId;
    AdFormat format = AdFormat::Banner;
    AdEventKind kind = AdEventKind::Loaded;
    int errorCode = 0;          // LoadFailed, DisplayFailed
    std::string rewardLabel;    // ReceivedReward
    int rewardAmount = 0;
    double revenue = 0;         // RevenuePaid
};

struct AdNetworkOptions {
    double initializeSeconds = 0.5;
    double loadLatencySeconds = 1.0;
    double fillRate = 1.0;            // chance that a load fills
    double displayFailureRate = 0.0;  // chance that a show fails to display
    double interstitialSeconds = 5.0;
    double rewardedSeconds = 15.0;
    double bannerRefreshSeconds = 30.0;

    // The "AdNetwork" section of the app settings; absent numbers keep these defaults.
    static AdNetworkOptions FromSettings(const AppSettings& settings);
};

class AdNetwork final : public System, public PointerInterceptor {
public:
    static constexpr int ErrorNoFill = 204;
    static constexpr int ErrorNotInitialized = -5601;
    static constexpr int ErrorNotReady = -23;
    static constexpr int ErrorDisplay = -5201;
    static constexpr int ErrorAlreadyShowing = -24;

    // Interactive: full-screen ads wait for their close button; otherwise they close after their length.
    AdNetwork(Runtime& runtime, AdNetworkOptions options, bool interactive);
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // --- the SDK's operations -------------------------------------------------------------------
    // Initialised after initializeSeconds; an empty key never initialises (the key is never logged).
    void Initialize(std::string_view sdkKey);
    bool IsInitialized() const { return _initialized; }
    Rx::Observable<Rx::Unit> OnSdkInitialized() const { return _initializedEvent.AsObservable(); }

    // Creating a view again replaces it (and loads it afresh); views are created hidden.
    void CreateBanner(std::string_view adUnitId, AdViewPosition position);
    void ShowBanner(std::string_view adUnitId);
    void HideBanner(std::string_view adUnitId);
    void CreateMRec(std::string_view adUnitId, AdViewPosition position);
    void ShowMRec(std::string_view adUnitId);
    void HideMRec(std::string_view adUnitId);

    void LoadInterstitial(std::string_view adUnitId);
    bool IsInterstitialReady(std::string_view adUnitId) const;
    void ShowInterstitial(std::string_view adUnitId, std::string_view placement = {}, std::string_view customData = {});
    void LoadRewardedAd(std::string_view adUnitId);
    bool IsRewardedAdReady(std::string_view adUnitId) const;
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement = {}, std::string_view customData = {});

    void ShowMediationDebugger();

    // The privacy flags the consent step sets (recorded; the simulation serves the same ads).
    void SetHasUserConsent(bool consent);
    void SetDoNotSell(bool doNotSell);
    bool HasUserConsent() const { return _hasUserConsent; }
    bool DoNotSell() const { return _doNotSell; }

    // Every event of one kind of one format, in the order they happen.
    Rx::Observable<AdEvent> On(AdFormat format, AdEventKind kind) const;

    // --- for tests, tools and the overlay --------------------------------------------------------
    const AdNetworkOptions& Options() const { return _options; }
    void SetOptions(const AdNetworkOptions& options) { _options = options; }
    bool Interactive() const { return _interactive; }
    // The outcome of the next loads of a format, in order, ahead of the fill rate (true: fills).
    void ScriptLoads(AdFormat format, std::vector<bool> fills);
    // The next show of a format fails to display.
    void ScriptDisplayFailure(AdFormat format);
    // Recording keeps every operation called, as text ("LoadInterstitial <unit>").
    void SetRecording(bool recording) { _recording = recording; }
    const std::vector<std::string>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    std::size_t PendingEvents() const { return _pending.size(); }

    bool FullScreenAdShowing() const { return _fullScreen.active; }
    AdFormat FullScreenAdFormat() const { return _fullScreen.format; }
    // Seconds left of the countdown (0 once it has run out).
    double FullScreenAdRemaining() const;
    bool CanClose() const;
    // The close button's rectangle on a screen of the given size (pixels, lower-left origin).
    Rect CloseButtonRect(Vector2 screen) const;
    Rect BannerRect(Vector2 screen) const;
    Rect MRecRect(Vector2 screen) const;
    bool BannerVisible() const { return _banner.visible && _banner.loaded; }
    bool MRecVisible() const { return _mrec.visible && _mrec.loaded; }
    bool MediationDebuggerShowing() const { return _debuggerShowing; }

    // --- frame loop -------------------------------------------------------------------------------
    void PollInput() override;
    bool InterceptPointer(PointerPhase phase, Vector2 screen) override;
    void Draw(DrawContext& context);

private:
    struct Pending {
        double due;
        std::function<void()> action;
    };
    struct View {
        std::string unit;
        bool created = false, visible = false, loaded = false;
        std::uint32_t generation = 0;
    };
    struct FullScreenUnit {
        bool loading = false, loaded = false;
    };
    struct FullScreen {
        bool active = false;
        AdFormat format = AdFormat::Interstitial;
        std::string unit;
        double started = 0, length = 0;
        bool rewarded = false;  // the reward event went out
    };

    double Now() const;
    void Record(std::string text);
    void Later(double delay, std::function<void()> action);
    void Publish(AdEvent event);
    void Publish(AdFormat format, AdEventKind kind, std::string_view unit, int errorCode = 0);
    bool NextLoadFills(AdFormat format);
    bool NextDisplayFails(AdFormat format);
    void Load(AdFormat format, std::string_view unit);
    void Show(AdFormat format, std::string_view unit);
    void CreateView(View& view, AdFormat format, std::string_view unit);
    void LoadView(View& view, AdFormat format);
    void RefreshView(View& view, AdFormat format, std::uint32_t generation);
    void UpdateFullScreen(double now);
    View& ViewOf(AdFormat format) { return format == AdFormat::Banner ? _banner : _mrec; }
    std::unordered_map<std::string, FullScreenUnit>& UnitsOf(AdFormat format) {
        return format == AdFormat::Interstitial ? _interstitials : _rewardeds;
    }
    void Close();
    void Attach();
    Vector2 ScreenSize() const;

    Runtime& _runtime;
    AdNetworkOptions _options;
    bool _interactive;
    Random _random{0xad5eed};
    bool _initialized = false, _initializing = false;
    Rx::Subject<Rx::Unit> _initializedEvent;
    std::array<std::array<Rx::Subject<AdEvent>, 8>, 4> _events;
    std::vector<Pending> _pending;  // by due time; equal times in the order queued
    std::array<std::deque<bool>, 4> _scriptedLoads;
    std::array<int, 4> _scriptedDisplayFailures{};
    View _banner, _mrec;
    std::unordered_map<std::string, FullScreenUnit> _interstitials, _rewardeds;
    FullScreen _fullScreen;
    bool _debuggerShowing = false;
    bool _hasUserConsent = false;
    bool _doNotSell = false;
    // The pointer gesture that began on an ad, and where it began.
    bool _adPress = false;
    Vector2 _pressAt{};
    bool _closeClicked = false;
    bool _recording = false;
    std::vector<std::string> _calls;
    bool _attached = false;
    Renderer* _renderer = nullptr;
    Input* _input = nullptr;
};

}  // namespace Engine
