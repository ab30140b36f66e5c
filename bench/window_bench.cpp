// A series started from the window, against the bare series loop in the
// same run: what the progress bar and the rest of the Start handler cost.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "logic/engine/run_draws.h"
#include "logic/random.h"
#include "widgets/spin_edit.h"
#include "window/u_quorx.h"

namespace {

constexpr int kDraws = 10'000'000;

void BM_RunDraws_Bare(benchmark::State& state) {
    quorx::TRandom random(20261215);
    const quorx::TTip tip = {3, 11, 19, 27, 35, 43};
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorx::engine::RunDraws(random, tip, kDraws, std::nullopt));
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_RunDraws_Bare)->Unit(benchmark::kMillisecond);

void BM_WindowStart_Series(benchmark::State& state) {
    Tform1 form(QStringLiteral("."));
    form.show();
    form.b_zufall->click();
    form.se_oft->setValue(kDraws);
    for (auto _ : state) {
        form.b_start->click();
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_WindowStart_Series)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
