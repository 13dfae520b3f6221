// Start-up and the help window, measured against a bare QMainWindow with a menu bar built and
// shown in the same run: the time to the frame shown, the time to open and close a help window,
// and the memory held after many help windows have come and gone.

#include "BenchSupport.h"
#include "common/FormWindow.h"
#include "shell/Form2.h"
#include "shell/Program.h"
#include "shell/frmGames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// The yardstick: a bare main window with a menu bar of the same entries.
QMainWindow *showBareWindow()
{
    auto *bare = new QMainWindow;
    QMenu *menu = bare->menuBar()->addMenu(QStringLiteral("Меню"));
    menu->addAction(QStringLiteral("Ладвента в анаграммах"));
    bare->menuBar()->addAction(QStringLiteral("Справочная ладвента"));
    bare->resize(997, 530);
    bare->show();
    return bare;
}

double showBare()
{
    QElapsedTimer t;
    t.start();
    QMainWindow *bare = showBareWindow();
    (void)QTest::qWaitForWindowExposed(bare);
    const double ms = t.nsecsElapsed() / 1e6;
    delete bare;
    return ms;
}

// A child run: from the start of the process to the window shown, in ms, on stdout.
int startupChild(int argc, char *argv[], bool frame, const QElapsedTimer &process)
{
    QApplication app(argc, argv);
    QWidget *window = nullptr;
    if (frame) {
        prepareProgram(app);
        window = startProgram();
    } else {
        window = showBareWindow();
    }
    (void)QTest::qWaitForWindowExposed(window);
    window->repaint();
    std::printf("%.3f\n", process.nsecsElapsed() / 1e6);
    return 0;
}

double childStartup(const QString &self, const char *mode)
{
    QProcess child;
    child.start(self, {QString::fromLatin1(mode)});
    child.waitForFinished(30000);
    return child.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer process;
    process.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(bench::quietHandler);
    if (argc == 2 && (qstrcmp(argv[1], "--frame") == 0 || qstrcmp(argv[1], "--bare") == 0))
        return startupChild(argc, argv, qstrcmp(argv[1], "--frame") == 0, process);

    QApplication app(argc, argv);
    prepareProgram(app);
    app.setQuitOnLastWindowClosed(false);

    const QString self = QCoreApplication::applicationFilePath();
    QList<double> frames, bares;
    for (int i = 0; i < 9; ++i) {
        bares << childStartup(self, "--bare");
        frames << childStartup(self, "--frame");
    }
    std::printf("start-up to the window shown (median of 9 processes): frame %.1f ms, bare "
                "QMainWindow %.1f ms, ratio %.2f (target at most 1.50)\n",
                bench::median(frames), bench::median(bares),
                bench::median(frames) / bench::median(bares));

    bench::settle();
    QList<double> bareOpens;
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer t;
        t.start();
        showBare();
        bench::settle();
        bareOpens << t.nsecsElapsed() / 1e6;
    }
    long afterFirst = 0;
    for (int round = 1; round <= 3; ++round) {
        QList<double> opens;
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer t;
            t.start();
            Form2 *help = OpenNewForm<Form2>();
            (void)QTest::qWaitForWindowExposed(help);
            help->close();
            bench::settle();
            opens << t.nsecsElapsed() / 1e6;
        }
        std::printf("help window opened and closed 100 times, round %d: median %.2f ms per window "
                    "(bare window %.2f ms), resident %ld KiB\n",
                    round, bench::median(opens), bench::median(bareOpens), bench::residentKiB());
        if (round == 1)
            afterFirst = bench::residentKiB(); // the first round fills the one-time caches
    }
    std::printf("memory held by rounds 2 and 3 (200 help windows opened and closed): %+ld KiB\n",
                bench::residentKiB() - afterFirst);
    return 0;
}
