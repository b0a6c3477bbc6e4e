// The busy indicator's cost on the offscreen platform: one sweep tick with the
// repaint it causes, against the same tick with a whole repaint of the bar;
// and the process's CPU time per second of wall time while a MySignal is
// shown (its 10 ms timer running) and while it is hidden (no timer at all).
#include "controls/MyProgressBar.h"
#include "controls/MySignal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using sonette::MyProgressBar;
using sonette::MySignal;

double process_cpu_ms()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct SweepWindow {
    SweepWindow()
    {
        window.resize(240, 40);
        signal = new MySignal(&window);
        signal->setGeometry(10, 10, 200, 15);
        bar = signal->findChild<MyProgressBar*>(QStringLiteral("pb"));
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    MySignal* signal = nullptr;
    MyProgressBar* bar = nullptr;
};

// One tick as the timer does it, and the repaint it asks for.
void BM_SweepTick(benchmark::State& state)
{
    SweepWindow sweep;
    for (auto _ : state) {
        sweep.signal->step();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SweepTick);

// The reference: the same tick repainting the whole bar.
void BM_SweepTickWholeRepaint(benchmark::State& state)
{
    SweepWindow sweep;
    for (auto _ : state) {
        sweep.signal->step();
        sweep.bar->update();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SweepTickWholeRepaint);

// CPU milliseconds per second of wall time, the real timer driving the sweep
// (range 1) or the control hidden (range 0).
void BM_SweepCpuPerSecond(benchmark::State& state)
{
    SweepWindow sweep;
    const bool shown = state.range(0) == 1;
    sweep.signal->setVisible(shown);
    for (auto _ : state) {
        const double cpu_before = process_cpu_ms();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["cpu_ms_per_s"] = (process_cpu_ms() - cpu_before) * 1000.0 / wall.elapsed();
        state.counters["sweeping"] = sweep.signal->sweeping() ? 1 : 0;
    }
}
BENCHMARK(BM_SweepCpuPerSecond)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
