#include "engine/ads/AdNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/settings/AppSettings.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

namespace {

constexpr double dueTolerance = 1e-9;
// Phones lay ads out in density-independent points; a 360-point-wide phone is the reference.
constexpr float referenceWidth = 360;
// Drawn above every canvas.
constexpr int overlayOrder = 1 << 20;

constexpr Color adBadge{0.96f, 0.77f, 0.09f, 1};
constexpr Color darkText{0.13f, 0.13f, 0.16f, 1};
constexpr Color lightText{0.95f, 0.95f, 0.97f, 1};

std::size_t Index(AdFormat f) { return static_cast<std::size_t>(f); }

void Frame(DrawContext& dc, const Rect& r, Color fill, Color border, float width) {
    dc.FillRect(r, border);
    dc.FillRect({r.x + width, r.y + width, r.width - 2 * width, r.height - 2 * width}, fill);
}

}  // namespace

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::MRec: return "rectangle";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "ad";
}

AdNetworkOptions AdNetworkOptions::FromSettings(const AppSettings& settings) {
    AdNetworkOptions o;
    constexpr std::string_view s = "AdNetwork";
    o.initializeSeconds = std::max(0.0, settings.Number(s, "initializeSeconds", o.initializeSeconds));
    o.loadLatencySeconds = std::max(0.0, settings.Number(s, "loadLatencySeconds", o.loadLatencySeconds));
    o.fillRate = std::clamp(settings.Number(s, "fillRate", o.fillRate), 0.0, 1.0);
    o.displayFailureRate = std::clamp(settings.Number(s, "displayFailureRate", o.displayFailureRate), 0.0, 1.0);
    o.interstitialSeconds = std::max(0.0, settings.Number(s, "interstitialSeconds", o.interstitialSeconds));
    o.rewardedSeconds = std::max(0.0, settings.Number(s, "rewardedSeconds", o.rewardedSeconds));
    // A refresh faster than a second would flood the events.
    o.bannerRefreshSeconds = std::max(1.0, settings.Number(s, "bannerRefreshSeconds", o.bannerRefreshSeconds));
    return o;
}

AdNetwork::AdNetwork(Runtime& runtime, AdNetworkOptions options, bool interactive)
    : _runtime(runtime), _options(options), _interactive(interactive) {}

// The input and the renderer keep no pointer past the runtime, and systems go together with it.
AdNetwork::~AdNetwork() = default;

double AdNetwork::Now() const { return _runtime.GetTime().UnscaledTimeSeconds(); }

void AdNetwork::Record(std::string text) {
    if (_recording) _calls.push_back(std::move(text));
}

void AdNetwork::Later(double delay, std::function<void()> action) {
    const double due = Now() + std::max(0.0, delay);
    auto at = std::upper_bound(_pending.begin(), _pending.end(), due, [](double d, const Pending& p) { return d < p.due; });
    _pending.insert(at, Pending{due, std::move(action)});
}

void AdNetwork::Publish(AdEvent event) {
    _events[Index(event.format)][static_cast<std::size_t>(event.kind)].OnNext(event);
}

void AdNetwork::Publish(AdFormat format, AdEventKind kind, std::string_view unit, int errorCode) {
    AdEvent e;
    e.adUnitId = std::string(unit);
    e.format = format;
    e.kind = kind;
    e.errorCode = errorCode;
    if (kind == AdEventKind::RevenuePaid) e.revenue = format == AdFormat::Banner || format == AdFormat::MRec ? 0.0004 : 0.012;
    if (kind == AdEventKind::ReceivedReward) {
        e.rewardLabel = "reward";
        e.rewardAmount = 1;
    }
    Publish(std::move(e));
}

Rx::Observable<AdEvent> AdNetwork::On(AdFormat format, AdEventKind kind) const {
    return _events[Index(format)][static_cast<std::size_t>(kind)].AsObservable();
}

void AdNetwork::ScriptLoads(AdFormat format, std::vector<bool> fills) {
    auto& q = _scriptedLoads[Index(format)];
    q.insert(q.end(), fills.begin(), fills.end());
}

void AdNetwork::ScriptDisplayFailure(AdFormat format) { ++_scriptedDisplayFailures[Index(format)]; }

bool AdNetwork::NextLoadFills(AdFormat format) {
    auto& q = _scriptedLoads[Index(format)];
    if (!q.empty()) {
        const bool fill = q.front();
        q.pop_front();
        return fill;
    }
    return _options.fillRate >= 1.0 || _random.Value() < _options.fillRate;
}

bool AdNetwork::NextDisplayFails(AdFormat format) {
    int& scripted = _scriptedDisplayFailures[Index(format)];
    if (scripted > 0) {
        --scripted;
        return true;
    }
    return _options.displayFailureRate > 0 && _random.Value() < _options.displayFailureRate;
}

// --- initialisation ---------------------------------------------------------------------------------

void AdNetwork::SetHasUserConsent(bool consent) {
    Record(std::string("SetHasUserConsent ") + (consent ? "true" : "false"));
    _hasUserConsent = consent;
}

void AdNetwork::SetDoNotSell(bool doNotSell) {
    Record(std::string("SetDoNotSell ") + (doNotSell ? "true" : "false"));
    _doNotSell = doNotSell;
}

void AdNetwork::Initialize(std::string_view sdkKey) {
    Record("Initialize");
    if (_initialized || _initializing) return;
    if (sdkKey.empty()) {
        _runtime.GetLog().Warning("Ad network: no SDK key in the app settings; ads stay off");
        return;
    }
    _initializing = true;
    Later(_options.initializeSeconds, [this] {
        _initializing = false;
        _initialized = true;
        _initializedEvent.OnNext(Rx::Unit{});
    });
}

// --- banner and rectangle ---------------------------------------------------------------------------

void AdNetwork::CreateView(View& view, AdFormat format, std::string_view unit) {
    view.unit = std::string(unit);
    view.created = true;
    view.visible = false;
    view.loaded = false;
    ++view.generation;
    LoadView(view, format);
}

void AdNetwork::LoadView(View& view, AdFormat format) {
    const std::uint32_t generation = view.generation;
    Later(_options.loadLatencySeconds, [this, &view, format, generation] {
        if (view.generation != generation) return;
        if (!_initialized) {
            Publish(format, AdEventKind::LoadFailed, view.unit, ErrorNotInitialized);
        } else if (NextLoadFills(format)) {
            view.loaded = true;
            Publish(format, AdEventKind::Loaded, view.unit);
            if (view.visible) Publish(format, AdEventKind::RevenuePaid, view.unit);
        } else {
            Publish(format, AdEventKind::LoadFailed, view.unit, ErrorNoFill);
        }
        Later(_options.bannerRefreshSeconds, [this, &view, format, generation] { RefreshView(view, format, generation); });
    });
}

void AdNetwork::RefreshView(View& view, AdFormat format, std::uint32_t generation) {
    if (view.generation != generation) return;
    // Only a view on screen refreshes; a hidden one looks again later.
    if (view.visible) LoadView(view, format);
    else Later(_options.bannerRefreshSeconds, [this, &view, format, generation] { RefreshView(view, format, generation); });
}

void AdNetwork::CreateBanner(std::string_view adUnitId, AdViewPosition) {
    Record("CreateBanner " + std::string(adUnitId));
    CreateView(_banner, AdFormat::Banner, adUnitId);
}

void AdNetwork::ShowBanner(std::string_view adUnitId) {
    Record("ShowBanner " + std::string(adUnitId));
    if (_banner.created && _banner.unit == adUnitId) _banner.visible = true;
}

void AdNetwork::HideBanner(std::string_view adUnitId) {
    Record("HideBanner " + std::string(adUnitId));
    if (_banner.unit == adUnitId) _banner.visible = false;
}

void AdNetwork::CreateMRec(std::string_view adUnitId, AdViewPosition) {
    Record("CreateMRec " + std::string(adUnitId));
    CreateView(_mrec, AdFormat::MRec, adUnitId);
}

void AdNetwork::ShowMRec(std::string_view adUnitId) {
    Record("ShowMRec " + std::string(adUnitId));
    if (_mrec.created && _mrec.unit == adUnitId) _mrec.visible = true;
}

void AdNetwork::HideMRec(std::string_view adUnitId) {
    Record("HideMRec " + std::string(adUnitId));
    if (_mrec.unit == adUnitId) _mrec.visible = false;
}

// --- full-screen formats ----------------------------------------------------------------------------

void AdNetwork::Load(AdFormat format, std::string_view unit) {
    FullScreenUnit& u = UnitsOf(format)[std::string(unit)];
    if (u.loading) return;  // one request in flight per unit
    if (u.loaded) {
        Later(0, [this, format, id = std::string(unit)] { Publish(format, AdEventKind::Loaded, id); });
        return;
    }
    u.loading = true;
    Later(_options.loadLatencySeconds, [this, format, &u, id = std::string(unit)] {
        u.loading = false;
        if (!_initialized) {
            Publish(format, AdEventKind::LoadFailed, id, ErrorNotInitialized);
        } else if (NextLoadFills(format)) {
            u.loaded = true;
            Publish(format, AdEventKind::Loaded, id);
        } else {
            Publish(format, AdEventKind::LoadFailed, id, ErrorNoFill);
        }
    });
}

void AdNetwork::Show(AdFormat format, std::string_view unit) {
    const std::string id(unit);
    auto fail = [&](int code) { Later(0, [this, format, id, code] { Publish(format, AdEventKind::DisplayFailed, id, code); }); };
    if (_fullScreen.active || _debuggerShowing) return fail(ErrorAlreadyShowing);
    auto& units = UnitsOf(format);
    auto it = units.find(id);
    if (it == units.end() || !it->second.loaded) return fail(ErrorNotReady);
    it->second.loaded = false;
    if (NextDisplayFails(format)) return fail(ErrorDisplay);
    _fullScreen = FullScreen{true, format, id, Now(),
                             format == AdFormat::Rewarded ? _options.rewardedSeconds : _options.interstitialSeconds, false};
    _closeClicked = false;
    // A stroke being drawn ends here: the ad has the screen now.
    if (_input) _input->CancelPress();
    Later(0, [this, format, id] {
        Publish(format, AdEventKind::Displayed, id);
        Publish(format, AdEventKind::RevenuePaid, id);
    });
}

void AdNetwork::LoadInterstitial(std::string_view adUnitId) {
    Record("LoadInterstitial " + std::string(adUnitId));
    Load(AdFormat::Interstitial, adUnitId);
}

bool AdNetwork::IsInterstitialReady(std::string_view adUnitId) const {
    auto it = _interstitials.find(std::string(adUnitId));
    return it != _interstitials.end() && it->second.loaded;
}

void AdNetwork::ShowInterstitial(std::string_view adUnitId, std::string_view, std::string_view) {
    Record("ShowInterstitial " + std::string(adUnitId));
    Show(AdFormat::Interstitial, adUnitId);
}

void AdNetwork::LoadRewardedAd(std::string_view adUnitId) {
    Record("LoadRewardedAd " + std::string(adUnitId));
    Load(AdFormat::Rewarded, adUnitId);
}

bool AdNetwork::IsRewardedAdReady(std::string_view adUnitId) const {
    auto it = _rewardeds.find(std::string(adUnitId));
    return it != _rewardeds.end() && it->second.loaded;
}

void AdNetwork::ShowRewardedAd(std::string_view adUnitId, std::string_view, std::string_view) {
    Record("ShowRewardedAd " + std::string(adUnitId));
    Show(AdFormat::Rewarded, adUnitId);
}

void AdNetwork::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
    if (!_interactive) {
        _runtime.GetLog().Info("Ad network: mediation debugger (no window to show it in)");
        return;
    }
    if (_fullScreen.active) return;
    _debuggerShowing = true;
    _closeClicked = false;
    if (_input) _input->CancelPress();
}

double AdNetwork::FullScreenAdRemaining() const {
    if (!_fullScreen.active) return 0;
    return std::max(0.0, _fullScreen.length - (Now() - _fullScreen.started));
}

bool AdNetwork::CanClose() const {
    if (_debuggerShowing) return true;
    if (!_fullScreen.active) return false;
    // A rewarded ad may be left at any time (without its reward); an interstitial once it has run.
    return _fullScreen.format == AdFormat::Rewarded || FullScreenAdRemaining() <= dueTolerance;
}

void AdNetwork::Close() {
    const FullScreen ended = _fullScreen;
    _fullScreen.active = false;
    _adPress = false;
    Later(0, [this, ended] { Publish(ended.format, AdEventKind::Hidden, ended.unit); });
}

// --- frame loop -------------------------------------------------------------------------------------

void AdNetwork::Attach() {
    _attached = true;
    if ((_input = _runtime.GetSystem<Input>())) _input->SetInterceptor(this);
    if ((_renderer = _runtime.GetSystem<Renderer>())) _renderer->AddOverlayPass([this](DrawContext& dc) { Draw(dc); }, overlayOrder);
}

void AdNetwork::UpdateFullScreen(double now) {
    const bool ran = now - _fullScreen.started >= _fullScreen.length - dueTolerance;
    if (_fullScreen.format == AdFormat::Rewarded && ran && !_fullScreen.rewarded) {
        _fullScreen.rewarded = true;
        Later(0, [this, id = _fullScreen.unit] { Publish(AdFormat::Rewarded, AdEventKind::ReceivedReward, id); });
    }
    const bool clicked = std::exchange(_closeClicked, false);
    if ((clicked && CanClose()) || (!_interactive && ran)) Close();
}

void AdNetwork::PollInput() {
    if (!_attached) Attach();
    if (_fullScreen.active) UpdateFullScreen(Now());
    if (_debuggerShowing && std::exchange(_closeClicked, false)) _debuggerShowing = false;
    if (_pending.empty() || _pending.front().due > Now() + dueTolerance) return;
    // What falls due now goes out; what those events cause waits for a later frame.
    const double now = Now();
    auto end = std::find_if(_pending.begin(), _pending.end(), [now](const Pending& p) { return p.due > now + dueTolerance; });
    std::vector<Pending> due(std::make_move_iterator(_pending.begin()), std::make_move_iterator(end));
    _pending.erase(_pending.begin(), end);
    for (Pending& p : due) p.action();
}

Vector2 AdNetwork::ScreenSize() const { return UiScreenSize(_runtime); }

Rect AdNetwork::BannerRect(Vector2 screen) const {
    const float s = screen.x / referenceWidth;
    return {(screen.x - 320 * s) * 0.5f, 0, 320 * s, 50 * s};
}

Rect AdNetwork::MRecRect(Vector2 screen) const {
    const float s = screen.x / referenceWidth;
    return {(screen.x - 300 * s) * 0.5f, 0, 300 * s, 250 * s};
}

Rect AdNetwork::CloseButtonRect(Vector2 screen) const {
    const float s = screen.x / referenceWidth;
    const float size = 40 * s, margin = 14 * s;
    return {screen.x - margin - size, screen.y - margin - size, size, size};
}

bool AdNetwork::InterceptPointer(PointerPhase phase, Vector2 screen) {
    const bool overlay = _fullScreen.active || _debuggerShowing;
    const Vector2 size = ScreenSize();
    switch (phase) {
        case PointerPhase::Down:
            if (overlay || (BannerVisible() && BannerRect(size).Contains(screen)) ||
                (MRecVisible() && MRecRect(size).Contains(screen))) {
                _adPress = true;
                _pressAt = screen;
                return true;
            }
            return false;
        case PointerPhase::Move: return _adPress || overlay;
        case PointerPhase::Up: {
            if (!_adPress) return overlay;
            _adPress = false;
            if (overlay) {
                const Rect close = CloseButtonRect(size);
                if (close.Contains(_pressAt) && close.Contains(screen)) _closeClicked = true;
            } else {
                const bool onBanner = BannerVisible() && BannerRect(size).Contains(screen);
                const AdFormat f = onBanner ? AdFormat::Banner : AdFormat::MRec;
                const View& v = onBanner ? _banner : _mrec;
                Later(0, [this, f, id = v.unit] { Publish(f, AdEventKind::Clicked, id); });
            }
            return true;
        }
    }
    return false;
}

// --- drawing ----------------------------------------------------------------------------------------

void AdNetwork::Draw(DrawContext& dc) {
    if (!_renderer) return;
    const bool overlay = _fullScreen.active || _debuggerShowing;
    if (!overlay && !BannerVisible() && !MRecVisible()) return;
    const Vector2 screen = dc.Size();
    const float s = screen.x / referenceWidth;
    const Font& font = *_renderer->DefaultFont();
    auto text = [&](std::string_view t, float points, Vector2 topLeft, Color c, float wrap = 0,
                    TextAlignment align = TextAlignment::Left) {
        dc.DrawText(font, static_cast<int>(std::lround(points * s)), t, topLeft, c, wrap, align);
    };
    auto badge = [&](Vector2 at) {
        dc.FillRect({at.x, at.y - 16 * s, 24 * s, 16 * s}, adBadge);
        text("Ad", 11, {at.x + 4 * s, at.y - 1 * s}, darkText);
    };

    if (!overlay && BannerVisible()) {
        const Rect r = BannerRect(screen);
        Frame(dc, r, {0.98f, 0.98f, 0.96f, 1}, {0.75f, 0.75f, 0.72f, 1}, std::max(1.0f, s));
        badge({r.x + 4 * s, r.YMax() - 4 * s});
        text("Test banner  \xC2\xB7  Simulated ad network", 13, {r.x + 34 * s, r.YMax() - 16 * s}, darkText);
    }
    if (!overlay && MRecVisible()) {
        const Rect r = MRecRect(screen);
        Frame(dc, r, {1, 1, 1, 1}, {0.7f, 0.7f, 0.7f, 1}, std::max(1.0f, s));
        dc.FillRect({r.x + 20 * s, r.y + 70 * s, r.width - 40 * s, 120 * s}, {0.55f, 0.75f, 0.92f, 1});
        badge({r.x + 6 * s, r.YMax() - 6 * s});
        text("Test medium rectangle", 16, {r.x, r.YMax() - 30 * s}, darkText, r.width, TextAlignment::Center);
        text("300 \xC3\x97 250", 13, {r.x, r.y + 50 * s}, darkText, r.width, TextAlignment::Center);
    }
    if (!overlay) return;

    dc.FillRect({0, 0, screen.x, screen.y}, {0.06f, 0.06f, 0.09f, 1});
    const Rect close = CloseButtonRect(screen);
    if (_debuggerShowing) {
        text("Mediation debugger", 22, {0, screen.y * 0.8f}, lightText, screen.x, TextAlignment::Center);
        char line[160];
        std::snprintf(line, sizeof line, "SDK %s\nbanner %s\nrectangle %s\ninterstitial %s\nrewarded %s",
                      _initialized ? "initialised" : "not initialised", _banner.loaded ? "loaded" : "not loaded",
                      _mrec.loaded ? "loaded" : "not loaded",
                      std::any_of(_interstitials.begin(), _interstitials.end(), [](auto& u) { return u.second.loaded; }) ? "ready" : "not ready",
                      std::any_of(_rewardeds.begin(), _rewardeds.end(), [](auto& u) { return u.second.loaded; }) ? "ready" : "not ready");
        text(line, 15, {0, screen.y * 0.7f}, lightText, screen.x, TextAlignment::Center);
    } else {
        const bool rewarded = _fullScreen.format == AdFormat::Rewarded;
        const Rect card{24 * s, screen.y * 0.3f, screen.x - 48 * s, screen.y * 0.4f};
        dc.FillRect(card, rewarded ? Color{0.20f, 0.45f, 0.30f, 1} : Color{0.22f, 0.32f, 0.55f, 1});
        badge({card.x + 8 * s, card.YMax() - 8 * s});
        text(rewarded ? "Rewarded ad" : "Interstitial ad", 26, {card.x, card.YMax() - 40 * s}, lightText, card.width,
             TextAlignment::Center);
        text("Simulated ad network", 14, {card.x, card.YMax() - 80 * s}, lightText, card.width, TextAlignment::Center);
        const int left = static_cast<int>(std::ceil(FullScreenAdRemaining() - dueTolerance));
        std::string count;
        if (rewarded) count = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned";
        else count = left > 0 ? std::to_string(left) : "You can close the ad";
        text(count, left > 0 && !rewarded ? 44 : 20, {card.x, card.y + card.height * 0.45f}, lightText, card.width,
             TextAlignment::Center);
        // The countdown's progress bar along the card's foot.
        const float done = _fullScreen.length > 0 ? static_cast<float>(1.0 - FullScreenAdRemaining() / _fullScreen.length) : 1.0f;
        dc.FillRect({card.x, card.y, card.width, 6 * s}, {1, 1, 1, 0.25f});
        dc.FillRect({card.x, card.y, card.width * done, 6 * s}, {1, 1, 1, 0.9f});
    }
    if (CanClose()) {
        Frame(dc, close, {0.25f, 0.25f, 0.3f, 1}, {0.9f, 0.9f, 0.92f, 1}, std::max(1.0f, 1.5f * s));
        text("\xC3\x97", 26, {close.x, close.YMax() - 4 * s}, lightText, close.width, TextAlignment::Center);
    }
}

}  // namespace Engine
