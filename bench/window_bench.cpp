// What a user waits for after "Start": from the click until the shown
// window has painted the outcome and the display server has it, against the
// bare series loop over the same draws. Run on a real X server to see the
// cost of the repaints and the resize (the README says how); without one it
// runs on Qt's offscreen platform, which paints but shows nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "engine/run_draws.h"
#include "logic/random.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/desktop/display_server_sync.h"
#include "window/u_quorx.h"

namespace {

// A single draw, a short series, and two long ones whose per-draw cost
// the fixed cost of a Start hardly touches.
void DrawCounts(benchmark::internal::Benchmark* benchmark) {
    for (const int n : {1, 1000, 10'000'000, 100'000'000}) {
        benchmark->Arg(n);
    }
}

void BM_RunDraws_Bare(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    quorx::TRandom random(20261215);
    const quorx::TTip tip = {3, 11, 19, 27, 35, 43};
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorx::engine::RunDraws(random, tip, n, std::nullopt));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RunDraws_Bare)->Apply(DrawCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

// Everything the click left to do: the repaints it asked for, the new
// height, the window manager's answer to it; done when the server has
// handled all of it (on X11: what it sent back up to a marker is handled).
void Settle(Tform1& form) {
    QCoreApplication::processEvents();
    quorx::widgets::CatchUpWithDisplayServer(&form);
    QCoreApplication::processEvents();
    quorx::widgets::CatchUpWithDisplayServer(&form);
}

void BM_WindowStart_Series(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    const auto form = std::make_unique<Tform1>(QStringLiteral("."));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the window was never shown");
        return;
    }
    form->random().Seed(20261215);
    // Clicked from the program: the window drops input the display server
    // stamped before the end of the last run, which is all input Qt Test
    // makes up, stamped by its own clock.
    form->b_zufall->click();
    form->se_oft->setValue(n);
    // The first Start sizes the window for all that follow.
    form->b_start->click();
    Settle(*form);
    for (auto _ : state) {
        form->b_start->click();
        Settle(*form);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WindowStart_Series)->Apply(DrawCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
