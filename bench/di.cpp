// Resolving an already-built service is on every Inject and many frame-time paths: it must stay
// a hash lookup and a reference-count bump.
#include "engine/di/Container.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

namespace {

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

// Distinct types so the root holds about as many bindings as the game's root installer.
template <int N>
class IContract : public IService {};
template <int N>
class Impl final : public IContract<N> {
public:
    int Value() const override { return N; }
};

constexpr int kRootBindings = 64;

template <int... Ns>
void BindMany(Engine::DI::Container& c, std::integer_sequence<int, Ns...>) {
    (c.Bind<IContract<Ns>>().template To<Impl<Ns>>().AsSingle(), ...);
}

std::shared_ptr<Engine::DI::Container> MakeRoot() {
    auto root = std::make_shared<Engine::DI::Container>();
    BindMany(*root, std::make_integer_sequence<int, kRootBindings>{});
    for (int i = 0; i < 8; ++i)
        root->Bind<IService>().WithId("Variant" + std::to_string(i)).To<Impl<1000>>().AsCached();
    return root;
}

void BM_ResolveCached(benchmark::State& state) {
    auto root = MakeRoot();
    root->Resolve<IContract<37>>();
    for (auto _ : state) benchmark::DoNotOptimize(root->Resolve<IContract<37>>());
}
BENCHMARK(BM_ResolveCached);

void BM_ResolveCachedFromChild(benchmark::State& state) {
    auto root = MakeRoot();
    auto scene = std::make_shared<Engine::DI::Container>(root);
    scene->Bind<IContract<5000>>().To<Impl<5000>>().AsCached();
    scene->Resolve<IContract<37>>();
    for (auto _ : state) benchmark::DoNotOptimize(scene->Resolve<IContract<37>>());
}
BENCHMARK(BM_ResolveCachedFromChild);

void BM_ResolveWithId(benchmark::State& state) {
    auto root = MakeRoot();
    root->Resolve<IService>("Variant6");
    for (auto _ : state) benchmark::DoNotOptimize(root->Resolve<IService>("Variant6"));
}
BENCHMARK(BM_ResolveWithId);

}  // namespace
