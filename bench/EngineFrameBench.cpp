// One frame of many updating components, beside a plain loop of virtual calls over the same.
#include <benchmark/benchmark.h>

#include "PlainVirtualLoop.h"
#include "platform/Engine.h"

namespace {

class Counter : public ta::Component {
public:
    int ticks = 0;
    void update() override { ++ticks; }
};

void BM_EngineFrame(benchmark::State& state) {
    ta::Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine.createObject("o")->addComponent<Counter>();
    // This frame runs before the timing, so the first frame the new components see is not counted.
    engine.frame(1.0 / 60);
    for (auto _ : state) engine.frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EngineFrame)->Arg(10000);

void BM_VirtualLoop(benchmark::State& state) {
    ta::Engine engine;
    const int n = static_cast<int>(state.range(0));
    std::vector<ta::Component*> all;
    for (int i = 0; i < n; ++i) all.push_back(engine.createObject("o")->addComponent<Counter>());
    // No engine frame runs here: the loop makes the update calls itself. ClobberMemory makes the
    // compiler treat the tick counts as read, so the writes of each pass must really be made.
    for (auto _ : state) {
        ta::callUpdateOnAll(all);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_VirtualLoop)->Arg(10000);

void BM_InstantiateDestroy(benchmark::State& state) {
    ta::Engine engine;
    // One instance is ten objects, the root and nine children, with a Counter on each.
    const ta::Prefab prefab("Ten", [](ta::GameObject& root) {
        root.addComponent<Counter>();
        for (int i = 0; i < 9; ++i) root.engine().createObject("part", &root.transform())->addComponent<Counter>();
    });
    for (auto _ : state) {
        ta::GameObject* o = engine.instantiate(prefab);
        engine.destroy(o);
        // The frame belongs to the measured work: an iteration covers creating the ten objects,
        // asking for their removal and the frame that follows.
        engine.frame(1.0 / 60);
    }
}
BENCHMARK(BM_InstantiateDestroy);

} // namespace
