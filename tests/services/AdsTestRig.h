/*
 * Gives a test the ad services wired through a dependency container, with the outside world
 * replaced by recorders and settable values. The constructor adds the input and the ad network to
 * the runtime; Start then binds, starts the container and resolves the controller and the sound
 * service. A test acts through those two, lets frames pass with Settle, and reads the results from
 * the network's calls, the audio player's list and the analytics records. These outputs and the
 * runtime belong to the rig, while the services borrow them, so the rig has to outlive whatever it
 * hands out.
 */
#pragma once
// The ad layer as the root container builds it, over the simulated ad network in a headless
// runtime: real wrappers, the real sound service over a recording audio player, the real analytics
// events, and a remote interval and a stage progress set by the test.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/frame/IAudioPlayer.h"
#include "contracts/frame/IObservableStageProgress.h"
#include "contracts/frame/IRemoteConfig.h"
#include "engine/ads/AdNetwork.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/rx/Subject.h"
#include "frame/audio/SoundDomain.h"
#include "services/ads/AdsDomain.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/BannerAdsDomain.h"
#include "services/ads/InterstitialAdsDomain.h"
#include "services/ads/RectangleAdsDomain.h"
#include "services/ads/RewardedAdsDomain.h"
#include "services/analytics/SendAnalyticsEventDomain.h"
#include "tests/services/ServicesTestSupport.h"

namespace ServicesTesting {

// Writes the calls of all four methods into one list, so a test can check their order across kinds
// as well as their content: a PlayBgm followed by a StopBgm on clip "a" reads "play a", "stop a".
class RecordingAudioPlayer final : public UniAudioPlayer::IAudioPlayer {
public:
    void PlayOneShotSe(std::string_view clip) override { calls.push_back("oneshot " + std::string(clip)); }
    void PlaySe(std::string_view clip) override { calls.push_back("se " + std::string(clip)); }
    // The flag is dropped, so both of its values leave the same entry.
    void PlayBgm(std::string_view clip, bool) override { calls.push_back("play " + std::string(clip)); }
    void StopBgm(std::string_view clip) override { calls.push_back("stop " + std::string(clip)); }
    // Hands over the list and leaves an empty one, so the next check sees just the calls made
    // since this one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

// Answers as a configuration whose fetch is complete and did not time out, so code that asks need
// not wait for a fetch. The interval is the one value a test can change, and it is read at the
// moment of the call.
class FixedRemoteConfig final : public Core::Domain::IRemoteConfig {
public:
    bool ConfigFetchCompleted() const override { return true; }
    std::string PlayingOrderFileName() const override { return "default"; }
    int InterstitialInterval() const override { return interval; }
    bool TimeOut() const override { return false; }
    std::vector<int> CpeStageNumbers() const override { return {300}; }
    void FetchRemoteConfig() override {}
    // Nothing in this class pushes a name into the subject, so a subscriber gets none from it.
    Engine::Rx::Observable<std::string> ObservableAbTestSegmentName() const override { return _name.AsObservable(); }
    int interval = 3;

private:
    Engine::Rx::Subject<std::string> _name;
};

class FixedProgress final : public SDM::IObservableStageProgress {
public:
    int GetProgress() const override { return progress; }
    int progress = 4;
};

struct AdsRig : AnalyticsRig {
    // Static because it supplies the initialiser of the runtime member, which runs before the
    // constructor's body.
    static Engine::RuntimeOptions Quiet() {
        Engine::RuntimeOptions o;
        o.echoLog = false;
        return o;
    }
    // Passing false for initialise leaves the network added but not initialised, for tests of what
    // happens before or during initialisation.
    explicit AdsRig(bool interactive = false, bool initialise = true) {
        input = &rt.AddSystem(std::make_unique<Engine::Input>(rt.GetTime()));
        network = &rt.AddSystem(std::make_unique<Engine::AdNetwork>(rt, FastAdNetwork(), interactive));
        // Both recorders are switched on before Initialize, so what happens during initialisation
        // can be recorded too.
        network->SetRecording(true);
        analytics.SetRecording(true);
        if (initialise) {
            network->Initialize("sdk-key-for-tests");
            rt.RunFrames(1);
        }
    }

    // The bindings a composition root makes for the ad layer.
    void Bind(Engine::DI::Container& c) {
        using namespace Core::Service;
        c.Bind<Engine::Runtime>().FromInstance(Borrow(rt));
        c.Bind<Engine::Log>().FromInstance(Borrow(rt.GetLog()));
        c.Bind<Engine::Tasks::Scheduler>().FromInstance(Borrow(rt.Scheduler()));
        c.Bind<Engine::PlayerPrefs>().FromInstance(Borrow<Engine::PlayerPrefs>(prefs));
        c.Bind<Engine::AppSettings>().FromInstance(Borrow(settings));
        c.Bind<Engine::AdNetwork>().FromInstance(Borrow(*network));
        c.Bind<Engine::AnalyticsService>().FromInstance(Borrow(analytics));
        c.Bind<Engine::AttributionSdk>().FromInstance(Borrow(attribution));
        // The explicit type argument yields a pointer to the interface, which is the type the
        // binding is keyed by; the member itself has the derived type.
        c.Bind<UniAudioPlayer::IAudioPlayer>().FromInstance(Borrow<UniAudioPlayer::IAudioPlayer>(audio));
        c.Bind<ISound>().To<SoundDomain>().AsSingle();
        c.Bind<Core::Domain::IRemoteConfig>().FromInstance(Borrow<Core::Domain::IRemoteConfig>(remote));
        c.Bind<SDM::IObservableStageProgress>().FromInstance(Borrow<SDM::IObservableStageProgress>(progress));
        c.Bind<Core::Domain::QZCVTargetCheckDomain>().AsSingle();
        c.Bind<Core::Domain::ISendAnalyticsEvent>().To<Core::Domain::SendAnalyticsEventDomain>().AsSingle();
        c.Bind<AdsSettings>().AsSingle();
        c.Bind<IBannerAds>().To<BannerAdsDomain>().AsSingle();
        c.Bind<IRectangleAds>().To<RectangleAdsDomain>().AsSingle();
        c.Bind<IInterstitialAds>().To<InterstitialAdsDomain>().AsSingle();
        c.Bind<IRewardedAds>().To<RewardedAdsDomain>().AsSingle();
        c.Bind<IAdsController>().To<AdsDomain>().AsSingle().NonLazy();
    }

    // Builds the ad layer; the sound is switched on (the settings window does that in the game).
    void Start() {
        // The order matters: bindings must exist before the container starts, and Resolve needs
        // both.
        Bind(*container);
        container->Start();
        ads = container->Resolve<Core::Service::IAdsController>();
        // The cast is unchecked. It holds because Bind maps the controller interface to AdsDomain;
        // a change to that binding must change this line as well.
        facade = std::static_pointer_cast<Core::Service::AdsDomain>(ads);
        sound = container->Resolve<Core::Service::ISound>();
        sound->SetSoundActive(true);
        // Throws away whatever start-up and switching on the sound have recorded, so a test begins
        // with an empty list.
        audio.Take();
    }

    // Runs frames until the network has nothing pending and no full-screen ad is up.
    void Settle(int maxFrames = 600) {
        // Returns at once when no full-screen ad is showing, and gives up after maxFrames when one
        // stays up. The twelve frames that follow run in either case, giving work that begins
        // after an ad closes time to finish.
        rt.RunUntil([&] { return !network->FullScreenAdShowing(); }, maxFrames);
        rt.RunFrames(12);
    }

    // An entry is the event name, a space and the parameters as JSON, in the order of the records.
    // The records stay in place, so a later call returns the earlier events again.
    std::vector<std::string> SentEvents() const {
        std::vector<std::string> out;
        for (const auto& r : analytics.Records()) out.push_back(r.name + " " + r.parameters.dump());
        return out;
    }
    // The comparison yields 0 or 1 and is added directly. A short prefix also counts longer names
    // that begin with it, so give enough of the name to tell calls apart.
    int CountCalls(std::string_view prefix) const {
        int n = 0;
        for (const auto& c : network->Calls()) n += c.starts_with(prefix);
        return n;
    }

    Engine::Runtime rt{Quiet()};
    // Input and network belong to the runtime; these are plain pointers into it, valid as long as
    // rt lives.
    Engine::Input* input = nullptr;
    Engine::AdNetwork* network = nullptr;
    RecordingAudioPlayer audio;
    FixedRemoteConfig remote;
    FixedProgress progress;
    // Declared after the runtime, the audio player, the configuration and the progress, so it is
    // destroyed before them and its services never outlive what they borrowed.
    std::shared_ptr<Engine::DI::Container> container = std::make_shared<Engine::DI::Container>();
    std::shared_ptr<Core::Service::IAdsController> ads;
    std::shared_ptr<Core::Service::AdsDomain> facade;
    std::shared_ptr<Core::Service::ISound> sound;
};

}  // namespace ServicesTesting
