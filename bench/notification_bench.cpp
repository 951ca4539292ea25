// One post reaching one observer with 20,000 unrelated observers registered (other names,
// and the same name for other senders), beside the same post with none registered.

#include "platform/NotificationCenter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kUnrelated = 20000;
const QString kName = QStringLiteral("QLPageChanged");

void postToOneObserver(benchmark::State& state, int unrelated)
{
    platform::NotificationCenter center;
    std::vector<char> senders(unrelated + 1);
    std::vector<platform::ObserverToken> tokens;
    tokens.reserve(unrelated);
    for (int i = 0; i < unrelated; ++i) {
        // Half under names nobody posts, half under the posted name for other senders.
        const QString name = i % 2 ? QStringLiteral("QLUnrelated%1").arg(i) : kName;
        tokens.push_back(center.addObserver(name, &senders[i], [](const platform::Notification&) {}));
    }
    const void* sender = &senders[unrelated];
    int calls = 0;
    auto observed = center.addObserver(kName, sender, [&](const platform::Notification&) { ++calls; });
    for (auto _ : state)
        center.post(kName, sender);
    benchmark::DoNotOptimize(calls);
}

void BM_PostWithNoOtherObservers(benchmark::State& state)
{
    postToOneObserver(state, 0);
}

void BM_PostWithUnrelatedObservers(benchmark::State& state)
{
    postToOneObserver(state, kUnrelated);
}

}  // namespace

BENCHMARK(BM_PostWithNoOtherObservers);
BENCHMARK(BM_PostWithUnrelatedObservers);
BENCHMARK_MAIN();
