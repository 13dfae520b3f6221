// The portrait quiz window: the time to open the first quiz window of a run (which takes the
// fifteen shared portraits into memory) and the next ones, the time of a pick, and the memory
// that ten open quiz windows hold beyond one, beside what bare windows of the same size hold.

#include "BenchSupport.h"
#include "common/Controls.h"
#include "common/FormWindow.h"
#include "common/Random.h"
#include "portrait_quiz/Portraits.h"
#include "portrait_quiz/frm2.h"
#include "shell/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

double maximum(const QList<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

// Opens a quiz window as the menu does and waits until it is shown and painted.
frm2 *openShown(double *ms)
{
    QElapsedTimer t;
    t.start();
    frm2 *quiz = OpenNewForm<frm2>();
    (void)QTest::qWaitForWindowExposed(quiz);
    quiz->repaint();
    *ms = t.nsecsElapsed() / 1e6;
    return quiz;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(bench::quietHandler);
    QApplication app(argc, argv);
    prepareProgram(app);
    app.setQuitOnLastWindowClosed(false);
    bench::settle();

    const long beforeFirst = bench::residentKiB();
    double firstMs = 0;
    frm2 *first = openShown(&firstMs);
    bench::settle();
    const long withOne = bench::residentKiB();
    std::printf("first quiz window of the run, opened and shown: %.2f ms (resident +%ld KiB, the "
                "shared portraits included)\n",
                firstMs, withOne - beforeFirst);

    QList<double> opens;
    for (int i = 0; i < 100; ++i) {
        double ms = 0;
        frm2 *quiz = openShown(&ms);
        opens << ms;
        quiz->close();
        bench::settle();
    }
    std::printf("next quiz windows, opened and shown, 100 times: median %.2f ms, slowest %.2f ms "
                "(target under 15 ms each)\n",
                bench::median(opens), maximum(opens));

    auto *check1 = first->findChild<forms::PushCheckBox *>(QStringLiteral("Check1"));
    auto *imgRnd = first->findChild<QWidget *>(QStringLiteral("imgRnd"));
    QList<double> picks;
    for (int i = 0; i < 1000; ++i) {
        QElapsedTimer t;
        t.start();
        check1->setPressed(true); // one press: the pick runs once and the box is released
        picks << t.nsecsElapsed() / 1e6;
    }
    std::printf("a pick, 1000 times: median %.4f ms, slowest %.4f ms (target under 1 ms)\n",
                bench::median(picks), maximum(picks));

    // Every portrait in turn, so that each is stretched and painted once per round.
    QList<double> painted;
    for (int round = 0; round < 20; ++round) {
        for (int n = 1; n <= PortraitCount; ++n) {
            setRandomSourceForTesting([n] { return (n - 0.5) / PortraitCount; });
            QElapsedTimer t;
            t.start();
            check1->setPressed(true);
            imgRnd->repaint();
            painted << t.nsecsElapsed() / 1e6;
        }
    }
    setRandomSourceForTesting({});
    std::printf("a pick with its portrait stretched and painted, each of the 15 portraits 20 "
                "times: median %.3f ms, slowest %.3f ms\n",
                bench::median(painted), maximum(painted));

    // Any window holds the platform's surface of its size, whatever it shows: nine bare windows
    // of the quiz's size show how much of a quiz window's share is that surface.
    bench::settle();
    const long beforeBare = bench::residentKiB();
    QList<QWidget *> bare;
    for (int i = 0; i < 9; ++i) {
        auto *window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setFixedSize(first->size());
        window->setAutoFillBackground(true);
        window->show();
        (void)QTest::qWaitForWindowExposed(window);
        window->repaint();
        bare << window;
    }
    bench::settle();
    const double bareEach = (bench::residentKiB() - beforeBare) / 9.0;
    for (QWidget *window : bare)
        window->close();

    bench::settle();
    const long beforeNine = bench::residentKiB();
    QList<frm2 *> open;
    for (int i = 0; i < 9; ++i) {
        double ms = 0;
        open << openShown(&ms);
        open.last()->findChild<forms::PushCheckBox *>(QStringLiteral("Check1"))->setPressed(true);
        open.last()->repaint();
    }
    bench::settle();
    const long withTen = bench::residentKiB();
    const double quizEach = (withTen - beforeNine) / 9.0;
    std::printf("ten quiz windows open, each with a portrait on show: %+ld KiB beyond one window, "
                "%.0f KiB each (target under 2048 KiB each)\n",
                withTen - beforeNine, quizEach);
    std::printf("  a bare window of the same %dx%d pixels, for comparison: %.0f KiB each (the "
                "platform's surface that every window holds)\n",
                first->width(), first->height(), bareEach);
    for (frm2 *quiz : open)
        quiz->close();
    first->close();
    bench::settle();
    return 0;
}
