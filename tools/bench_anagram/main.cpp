// The anagram window: the time to open and close one, the memory held after many have come and
// gone, and the deal and its refusal on the largest words a user can paste.

#include "BenchSupport.h"
#include "anagram/AnagramGame.h"
#include "anagram/frmAnam.h"
#include "common/Boxes.h"
#include "common/FormWindow.h"
#include "shell/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double medianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times << t.nsecsElapsed() / 1e6;
    }
    return bench::median(times);
}

// Answers every box at once, as a user pressing OK would.
class AnswerOk : public ModalResponder
{
public:
    MessageResult message(const QString &, MessageKind, const QString &) override
    {
        return MessageResult::Ok;
    }
    QString prompt(const QString &, const QString &) override { return QString(); }
};

// A deal of `word` in an open window, through its button, with the boxes painted.
double dealInWindow(const QString &word)
{
    frmAnam *window = OpenNewForm<frmAnam>();
    (void)QTest::qWaitForWindowExposed(window);
    auto *typed = window->findChild<QLineEdit *>(QStringLiteral("txtСлово"));
    auto *button = window->findChild<QPushButton *>(QStringLiteral("cmdАнаграмма"));
    const double ms = medianMs(9, [&] {
        typed->setText(word);
        button->click();
        window->repaint();
    });
    window->close();
    bench::settle();
    return ms;
}

// One step back and one letter typed in the masked word box that holds `word`: the box looks up
// the letter boundaries around the cursor at each step.
double editMaskedWord(const QString &word)
{
    frmAnam *window = OpenNewForm<frmAnam>();
    (void)QTest::qWaitForWindowExposed(window);
    auto *typed = window->findChild<QLineEdit *>(QStringLiteral("txtСлово"));
    typed->setText(word);
    const double ms = medianMs(9, [&] {
        QTest::keyClick(typed, Qt::Key_Left);
        QTest::keyClick(typed, Qt::Key_X);
    });
    window->close();
    bench::settle();
    return ms;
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
    AnswerOk answers;
    setModalResponder(&answers);

    long afterFirst = 0;
    for (int round = 1; round <= 3; ++round) {
        const double ms = medianMs(100, [] {
            frmAnam *window = OpenNewForm<frmAnam>();
            (void)QTest::qWaitForWindowExposed(window);
            window->close();
            bench::settle();
        });
        std::printf("anagram window opened, shown and closed 100 times, round %d: median %.2f ms "
                    "per window, resident %ld KiB\n",
                    round, ms, bench::residentKiB());
        if (round == 1)
            afterFirst = bench::residentKiB(); // the first round fills the one-time caches
    }
    std::printf("memory held by rounds 2 and 3 (200 windows opened and closed): %+ld KiB\n",
                bench::residentKiB() - afterFirst);

    AnagramGame game;
    const QString fifteen = QStringLiteral("абвгдеёжзийклмн");
    std::printf("deal of a 15-letter word (rules alone): median %.4f ms\n",
                medianMs(1001, [&] { game.deal(fifteen); }));
    const QString pasted(1'000'000, u'ж');
    std::printf(
        "a pasted word of 1,000,000 letters judged too long (rules alone): median %.2f ms\n",
        medianMs(9, [&] { (void)AnagramGame::fits(pasted); }));
    QString accented;
    for (int i = 0; i < 15; ++i)
        accented += u'а' + QString(2000, QChar(0x0301)); // 15 letters of 2001 characters each
    std::printf("deal of 15 letters with 2,000 accents each (rules alone): median %.2f ms\n",
                medianMs(9, [&] { game.deal(accented); }));

    std::printf("in the window, the 15-letter word dealt and painted: median %.2f ms\n",
                dealInWindow(fifteen));
    std::printf("in the window, the 1,000,000-letter paste refused: median %.2f ms\n",
                dealInWindow(pasted));
    std::printf(
        "in the window, the 15 heavily accented letters dealt and painted: median %.2f ms\n",
        dealInWindow(accented));
    QString pastedAccents;
    for (int i = 0; i < 500'000; ++i)
        pastedAccents += QStringLiteral("е\u0301");
    std::printf("in the masked word box holding 1,000,000 characters (500,000 accented letters), "
                "a step back and a letter typed: median %.2f ms\n",
                editMaskedWord(pastedAccents));
    setModalResponder(nullptr);
    return 0;
}
