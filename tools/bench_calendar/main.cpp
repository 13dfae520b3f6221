// The biorhythm graph of the calendar window under the offscreen platform: a press of
// "Вывести график " with its 1317 runs of pending events, against a bare loop of as many
// processEvents() calls in the same run; the repaint of the finished graph; and the memory that
// a drawing holds.

#include "BenchSupport.h"
#include "calendar/Form1.h"
#include "common/Canvas.h"
#include "common/FormWindow.h"
#include "shell/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int PendingEventRuns = 1317;
constexpr int Rounds = 31;

double bareLoopMs()
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < PendingEventRuns; ++i)
        QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(bench::quietHandler);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    prepareProgram(app);
    app.setQuitOnLastWindowClosed(false);

    Form1 *window = OpenNewForm<Form1>();
    (void)QTest::qWaitForWindowExposed(window);
    auto *press = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *canvas = window->findChild<forms::Canvas *>(QStringLiteral("Canvas"));
    int runs = 0;
    window->setPendingEventsObserver([&runs] { ++runs; });

    press->click(); // the first drawing fills the caches of fonts and pictures
    bareLoopMs();
    QList<double> presses, bares;
    for (int i = 0; i < Rounds; ++i) {
        bares << bareLoopMs();
        runs = 0;
        QElapsedTimer t;
        t.start();
        press->click();
        presses << t.nsecsElapsed() / 1e6;
        if (runs != PendingEventRuns) {
            std::fprintf(stderr, "a press let pending events run %d times\n", runs);
            return 1;
        }
    }
    const double pressMs = bench::median(presses);
    const double bareMs = bench::median(bares);
    std::printf("a press of the graph button (%d runs of pending events), median of %d: %.2f ms; "
                "%d bare processEvents() calls: %.2f ms; ratio %.2f (target at most 3.00)\n",
                PendingEventRuns, Rounds, pressMs, PendingEventRuns, bareMs, pressMs / bareMs);

    // New lines show at the next frame: what the finished graph costs to paint, once.
    const auto repaintMs = [window] {
        QList<double> times;
        for (int i = 0; i < Rounds; ++i) {
            QElapsedTimer t;
            t.start();
            window->repaint();
            times << t.nsecsElapsed() / 1e6;
        }
        return bench::median(times);
    };
    const double withGraph = repaintMs();
    window->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
    const double withoutGraph = repaintMs();
    press->click();
    std::printf("a repaint of the whole window: %.2f ms with the graph, %.2f ms without it\n",
                withGraph, withoutGraph);

    std::printf("a drawing holds %lld marks and %lld texts in %lld bytes (%.1f KiB)\n",
                qlonglong(canvas->marks().size()), qlonglong(canvas->texts().size()),
                qlonglong(canvas->bytesHeld()), canvas->bytesHeld() / 1024.0);
    const long before = bench::residentKiB();
    for (int i = 0; i < 200; ++i)
        press->click();
    std::printf("resident memory after 200 more presses: %+ld KiB (from %ld KiB)\n",
                bench::residentKiB() - before, before);
    window->close();
    return 0;
}
