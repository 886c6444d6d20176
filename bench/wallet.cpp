// A wallet change: publishing it to the coin counters and other subscribers (budget 10 us), and the
// durable save that comes before it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "progression/wallet/WalletDomain.h"

namespace {

template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// A store of the size a long-played save reaches: progress, settings, skins, records, counters.
template <class Prefs>
void FillLikeAPlayer(Prefs& prefs) {
    for (int i = 0; i < 40; ++i) prefs.SetInt("key" + std::to_string(i), i);
    prefs.SetString("Wardrobe", "2305843009213693953");
    prefs.SetString("ClearedStageIndices", "3,1,7,2,9,11,4");
    prefs.Save();
}

// The store in memory: what is left is the publish to `range(0)` subscribers.
void BM_WalletPublish(benchmark::State& state) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::MemoryPlayerPrefs prefs;
    FillLikeAPlayer(prefs);
    Core::Domain::WalletDomain wallet(Borrow(prefs), Borrow(log));
    Engine::Rx::CompositeDisposable bag;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i) wallet.ObservableCoin().Subscribe([&sum](int c) { sum += c; }).AddTo(bag);
    for (auto _ : state) {
        wallet.AddCoin(1);
        if (wallet.Coin() > 1'000'000'000) wallet.ConsumeCoin(wallet.Coin());
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_WalletPublish)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

// The same change saved to a preference file: write, fsync, rename, fsync of the folder.
void BM_WalletDurableSave(benchmark::State& state) {
    Engine::Log log;
    log.SetEcho(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "vc-bench-wallet-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path dir = pattern;
    {
        auto prefs = std::make_shared<Engine::FilePlayerPrefs>(dir / "prefs.json", log);
        FillLikeAPlayer(*prefs);
        Core::Domain::WalletDomain wallet(prefs, Borrow(log));
        Engine::Rx::CompositeDisposable bag;
        wallet.ObservableCoin().Subscribe([](int c) { benchmark::DoNotOptimize(c); }).AddTo(bag);
        for (auto _ : state) wallet.AddCoin(1);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_WalletDurableSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
