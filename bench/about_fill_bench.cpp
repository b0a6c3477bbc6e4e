// What one activation of the about window costs: CPU time of the whole
// process and repaints of its value bar from showing until the bar is full,
// against the same bar stepped through all 10,000 values with a repaint each
// (what "set the value to 1, 2, 3 and so on up to 10000" costs when done
// literally), measured in one run.
//
//   bench_about_fill [--activations N] [program directory]
//
// Runs on the platform QT_QPA_PLATFORM names (offscreen when unset); the
// program directory defaults to the build's, for the component versions.
#include "controls/MyValue.h"
#include "platform/window_effects.h"
#include "shared/fm_about.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <ctime>

namespace {

using namespace sonette;

class NoLauncher final : public ProcessLauncher {
public:
    bool start_detached(const QString&, const QStringList&, WindowShow) override { return false; }
};

class NoEffects final : public WindowEffects {
public:
    void make_layered(WindowRole) override {}
    void set_opacity(WindowRole, int) override {}
    void make_topmost(WindowRole) override {}
    std::optional<WindowRole> foreground_window() const override { return std::nullopt; }
};

class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double process_cpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Figures {
    double cpu_ms = 0;
    double wall_ms = 0;
    int paints = 0;
};

Figures one_activation(fm_about& window, PaintCounter& counter)
{
    window.hide();
    QCoreApplication::processEvents();
    counter.paints = 0;
    const double cpu_before = process_cpu_ms();
    QElapsedTimer wall;
    wall.start();
    window.show();
    if (!QTest::qWaitFor([&] { return !window.is_filling(); }, 5000))
        std::fprintf(stderr, "the fill did not end within 5 s\n");
    QCoreApplication::processEvents();
    return {process_cpu_ms() - cpu_before, double(wall.elapsed()), counter.paints};
}

// The reference: every value written and painted at once.
Figures literal_fill(MyValue& bar, PaintCounter& counter)
{
    counter.paints = 0;
    const double cpu_before = process_cpu_ms();
    QElapsedTimer wall;
    wall.start();
    for (int value = 1; value <= 10000; ++value) {
        bar.set_value(value);
        bar.repaint();
    }
    return {process_cpu_ms() - cpu_before, double(wall.elapsed()), counter.paints};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int activations = 10;
    QString program_dir = QStringLiteral(SONETTE_PROGRAM_DIR);
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--activations") && i + 1 < args.size())
            activations = args[++i].toInt();
        else
            program_dir = args[i];
    }

    NoLauncher launcher;
    NoEffects effects;
    fm_about window(program_dir, launcher, effects);
    PaintCounter counter;
    window.value_bar()->installEventFilter(&counter);

    Figures total;
    for (int i = 0; i < activations; ++i) {
        const Figures one = one_activation(window, counter);
        total.cpu_ms += one.cpu_ms;
        total.wall_ms += one.wall_ms;
        total.paints += one.paints;
    }
    std::printf("about activation (%d runs, %s): %.2f ms CPU, %.0f ms wall, %.1f bar repaints each\n",
                activations, qPrintable(QGuiApplication::platformName()), total.cpu_ms / activations,
                total.wall_ms / activations, double(total.paints) / activations);

    const Figures literal = literal_fill(*window.value_bar(), counter);
    std::printf("reference, 10,000 values painted one by one: %.2f ms CPU, %.0f ms wall, %d repaints\n",
                literal.cpu_ms, literal.wall_ms, literal.paints);
    return 0;
}
