// The main frame, its menu, the opening of windows and the help window.

#include "common/EndProgram.h"
#include "common/FormWindow.h"
#include "common/Pictures.h"
#include "shell/Form2.h"
#include "shell/Program.h"
#include "shell/frmGames.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

using testing::control;

// Drives the real main frame and help windows and compares what they show with fixed captions,
// sizes and text. The tests start a frame with startProgram() or open Form2 directly, find menu
// entries by object name, trigger them and read the windows that result. Qt Test calls cleanup()
// after each test, so windows left open by one do not reach the next. The last two tests run the
// event loop themselves, because they check how closing windows and EndProgram() end it.
class TestShell : public QObject
{
    Q_OBJECT

private:
    // The help text as a text box shows it: one paragraph a line.
    static QString shownHelpText()
    {
        // HelpText() ends its lines with CR LF, while a text box gives back a bare LF between
        // paragraphs. Passing the expected text through a box too makes the two comparable.
        QPlainTextEdit box;
        box.setPlainText(HelpText());
        return box.toPlainText();
    }

    // The search goes through all descendants of the frame and gives null for an unknown name.
    // Callers use the result at once, so the name must exist.
    static QAction *menuEntry(QWidget *frame, const char *name)
    {
        return frame->findChild<QAction *>(QString::fromUtf8(name));
    }

private slots:
    void cleanup()
    {
        // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
        // disturb the iteration.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isWindow() && w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
        // Closing such a window only posts its deletion. No event loop runs here, so the deletions
        // are delivered by hand; otherwise closed windows could still exist in the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void frameShowsItsCaptionWorkspaceAndPicture()
    {
        frmGames *frame = startProgram();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCOMPARE(frame->objectName(), u"frmGames"_qs);
        QCOMPARE(frame->windowTitle(), u"Ладвента  в  анаграммах.   Орвесталь"_qs);
        QCOMPARE(frame->centralWidget()->size(), QSize(997, 508));
        QCOMPARE(frame->centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 128));
        // The picture is 3 pixels wider than the 997-pixel workspace and 2 pixels shorter than its
        // 508 rows. Rows 506 and 507 therefore keep the background colour, and the pixel read
        // below lies in the last of them.
        QCOMPARE(Pictures::picture(u"ShellBackground"_qs).size(), QSize(1000, 506));
        QVERIFY(!frame->windowIcon().isNull());
        QCOMPARE(QApplication::applicationVersion(), u"1.00"_qs);
        QCOMPARE(QApplication::applicationDisplayName(), u"Ладвента!"_qs);

        const QImage shot = frame->centralWidget()->grab().toImage();
        QCOMPARE(shot.pixelColor(500, 507), QColor(0, 128, 128)); // strip below the picture
    }

    void menuHoldsItsEntriesInOrder()
    {
        frmGames *frame = startProgram();
        const QList<QAction *> bar = frame->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->text(), u"Меню"_qs);
        QCOMPARE(bar[0]->objectName(), u"mnuGames"_qs);
        QCOMPARE(bar[1]->text(), u"Справочная ладвента"_qs);
        QCOMPARE(bar[1]->objectName(), u"itmForm2"_qs);
        QStringList captions, names;
        for (QAction *a : bar[0]->menu()->actions()) {
            captions << a->text();
            names << a->objectName();
            QVERIFY(a->shortcut().isEmpty() && !a->isCheckable() && !a->isSeparator());
        }
        // Comparing whole lists catches a missing, extra or reordered entry as well as a changed
        // text. The space that ends the third caption is part of the expected value.
        QCOMPARE(captions, QStringList({u"Ладвента в анаграммах"_qs, u"Ладвента в лицах"_qs,
                                        u"Ладвента о себе "_qs}));
        QCOMPARE(names, QStringList({u"itmт"_qs, u"itmФлаги"_qs, u"itmsam"_qs}));
    }

    void eachHelpChoiceOpensANewWindowWithItsOwnText()
    {
        frmGames *frame = startProgram();
        menuEntry(frame, "itmForm2")->trigger();
        menuEntry(frame, "itmForm2")->trigger();
        const QList<QWidget *> helps = testing::openWindows("Form2");
        QCOMPARE(helps.size(), 2);
        auto *first = control<QPlainTextEdit>(helps[0], u"Text1"_qs);
        auto *second = control<QPlainTextEdit>(helps[1], u"Text1"_qs);
        // Whichever window the list puts first is the one edited here and closed below, so the
        // test does not depend on the list's order.
        first->setPlainText(u"изменено"_qs);
        QCOMPARE(second->toPlainText(), shownHelpText());

        helps[0]->close();
        menuEntry(frame, "itmForm2")->trigger();
        // Passes only if the closed window, with its edited text, is no longer listed and the new
        // window starts with the full help text.
        for (QWidget *w : testing::openWindows("Form2"))
            QCOMPARE(control<QPlainTextEdit>(w, u"Text1"_qs)->toPlainText(), shownHelpText());
    }

    void helpWindowIsFixedWithTheTextBoxCutOffOnTheRight()
    {
        Form2 *help = OpenNewForm<Form2>();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowTitle(), u"Справка"_qs);
        QCOMPARE(help->size(), QSize(989, 515));
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QVERIFY(!(help->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(help->windowFlags() & Qt::WindowMaximizeButtonHint));
        auto *text = control<QPlainTextEdit>(help, u"Text1"_qs);
        QCOMPARE(text->geometry(), QRect(48, 0, 977, 513));
        // The box ends at pixel 48 + 977 - 1 = 1024 and the window at 988, so 36 columns of the
        // box are cut off.
        QVERIFY(text->geometry().right() > help->rect().right());
        QCOMPARE(QApplication::focusWidget(), text);
        for (int i = 0; i < 3; ++i)
            QVERIFY(help->findChild<QWidget *>(QStringLiteral("Image1(%1)").arg(i)));
    }

    void helpTextHasItsEighteenLines()
    {
        const QStringList lines = HelpText().split(u"\r\n"_qs);
        // Eighteen lines that each end with CR LF split into nineteen pieces, the last one empty.
        QCOMPARE(lines.size(), 19);
        QVERIFY(lines.last().isEmpty()); // every line, the last included, ends with CR LF
        const QStringList expected = {
            u"Проект ладвента в анаграммах состоит из трёх приложений."_qs,
            u"Первое  приложение  программа  \"Анаграммы\"."_qs,
            u"Прогамма рассчитана на  двух пользователей. Первый пользователь предлагает компьютеру слово, состоящее не "_qs,
            u"менее чем из двух букв. Максимальное количество букв 20(двадцать). Компьютер \"перемешивает\" буквы и выдает "_qs,
            u"анаграмму исходного слова. "_qs,
            u"Второй пользователь по анаграмме должен определить загаданное слово. В приложении присутствует \"Секундомер\" , "_qs,
            u"который дает возможность проверить свои силы в отгадывании слов на время."_qs,
            u"Второе приложение программа \"Ладвента в лицах\". "_qs,
            u"Приложение позволяет проверить  на сколько Вы знаете в лицо  дипломатических работников - писателей и поэтов "_qs,
            u"различных эпох. При щелчке по кнопке \"Выбери картинку\" случайным образом выбирается изображение с портретом "_qs,
            u"дипломата. Пользователю необходимо ввести с заглавной буквы  фамилию   дипломата  и щёлкнуть по кнопке ответ."_qs,
            u"Для интерактивного диалога с программой есть возможность регистрации в ней."_qs,
            u"Третье приложение программа \"Кортавия\"."_qs,
            u"Программа дает возможность  использовать   свою  \"Магию чисел\". Вводя дату своего рождения в текстовые "_qs,
            u"поля Вы узнаете много интересного ..."_qs,
        };
        QCOMPARE(lines.mid(0, 15), expected);
        // These lines end with exactly one space; on failure the message shows the line concerned.
        for (int i : {2, 3, 4, 5, 7, 8, 9, 13})
            QVERIFY2(lines[i].endsWith(u' ') && !lines[i].endsWith(u"  "_qs), qPrintable(lines[i]));
        QVERIFY(lines[15].startsWith(u"Проект  выполнили:  "_qs) && lines[15].endsWith(u'.'));
        QVERIFY(lines[15].contains(u", 10 класс; "_qs) && lines[15].contains(u", 9 класс; "_qs));
        QVERIFY(lines[16].startsWith(u" Руководители работы:  "_qs));
        QVERIFY(lines[16].endsWith(u", учитель информатики и математики;  "_qs));
        QVERIFY(lines[17].endsWith(u", учитель английского  языка."_qs));
    }

    void closingTheFrameLeavesOtherWindowsWorkingUntilTheLastCloses()
    {
        // A QPointer turns null when its object is destroyed, which lets the timer below tell a
        // deleted frame from a hidden one.
        QPointer<frmGames> frame = startProgram();
        menuEntry(frame, "itmForm2")->trigger();
        QPointer<QWidget> help = testing::openWindows("Form2").value(0);
        QVERIFY(help);
        bool helpOutlivedFrame = false;
        bool timedOut = false;
        QTimer::singleShot(0, frame, [frame] { frame->close(); });
        // The help window is the timer's context: if it were destroyed along with the frame, this
        // would never run and helpOutlivedFrame would stay false.
        QTimer::singleShot(50, help, [&] {
            helpOutlivedFrame = frame.isNull() && help->isVisible();
            help->close();
        });
        // Ends the loop after five seconds if closing the last window does not, so that the test
        // fails instead of hanging.
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, qApp, [&] {
            timedOut = true;
            QCoreApplication::quit();
        });
        timeout.start(5000);
        qApp->setQuitOnLastWindowClosed(true);
        QApplication::exec(); // returns when the last window has closed
        // Switched off before the checks, since a failing QVERIFY returns at once and would leave
        // the setting on for later tests.
        qApp->setQuitOnLastWindowClosed(false);
        QVERIFY(helpOutlivedFrame);
        QVERIFY(!timedOut);
    }

    void endProgramClosesEveryWindowAtOnce()
    {
        const int code = testing::exitCodeInChild([] {
            frmGames *frame = startProgram();
            for (int i = 0; i < 3; ++i)
                menuEntry(frame, "itmForm2")->trigger();
            // The zero delay makes EndProgram() run from inside exec(), with the frame and three
            // help windows open.
            QTimer::singleShot(0, frame, [] { EndProgram(); });
            QApplication::exec();
        });
        QCOMPARE(code, 0);
    }
};

LADVENTA_TEST_MAIN(TestShell)
#include "test_shell.moc"
