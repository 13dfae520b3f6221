/*
 * Builds the list of named window states that the snapshot tool walks through, saving each as a
 * picture. An entry pairs a file name with a function that opens a window, drives it into the
 * wanted state through its own controls and returns it still open, for the caller to grab and
 * close. Controls are found by object name and used unchecked, so renaming one in a form breaks
 * its entry here. The random source and the modal responder are program-wide, so an entry that
 * replaces one puts it back before returning, and the next entry starts clean.
 */
#include "snapshot/Snapshots.h"

#include "anagram/frmAnam.h"
#include "calendar/Form1.h"
#include "common/Boxes.h"
#include "common/Controls.h"
#include "common/FormWindow.h"
#include "common/Letters.h"
#include "common/Random.h"
#include "portrait_quiz/Portraits.h"
#include "portrait_quiz/frm2.h"
#include "shell/Form2.h"
#include "shell/Program.h"
#include "shell/frmGames.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A quiz window with portrait n on show (none for 0), and `answer`, when given, checked.
QWidget *quizShowing(int n, const QString &answer = QString())
{
    frm2 *window = OpenNewForm<frm2>();
    if (n > 0) {
        // The number sits in the middle of the n-th of PortraitCount equal slices of 0 to 1, so
        // rounding cannot tip the draw into a neighbouring portrait. For n = 5 it is 4.5 /
        // PortraitCount, between 4 / PortraitCount and 5 / PortraitCount. n must lie between 1 and
        // PortraitCount for the number to stay inside that range.
        setRandomSourceForTesting([n] { return (n - 0.5) / PortraitCount; });
        window->findChild<forms::PushCheckBox *>(QStringLiteral("Check1"))->setPressed(true);
        // The fixed number is needed only while the press is handled; left in place, it would
        // steer draws in later windows too.
        setRandomSourceForTesting({});
    }
    // A null string means no answer, while an empty but non-null one would still be entered and
    // checked. The portrait is already up by now, so the answer is checked against it.
    if (!answer.isNull()) {
        window->findChild<QLineEdit *>(QStringLiteral("txtOtv"))->setText(answer);
        window->findChild<forms::PushCheckBox *>(QStringLiteral("Check2"))->setPressed(true);
    }
    return window;
}

} // namespace

// Building the list opens nothing: a window appears only when its entry's function is called. The
// tool's filter matches any part of a name, so "frm2" also selects "frm2-right" and each portrait.
QList<Snapshot> snapshots()
{
    return {
        {QStringLiteral("frmGames"),
         [] {
             return static_cast<QWidget *>(startProgram());
         }},
        {QStringLiteral("Form2"),
         [] {
             return static_cast<QWidget *>(OpenNewForm<Form2>());
         }},
        {QStringLiteral("frmAnam"),
         [] {
             return static_cast<QWidget *>(OpenNewForm<frmAnam>());
         }},
        {QStringLiteral("frmAnam-dealt"),
         [] {
             // The default word dealt, and the stopwatch started.
             frmAnam *window = OpenNewForm<frmAnam>();
             (void)QTest::qWaitForWindowExposed(window); // the display reads 00:00:00
             window->findChild<QPushButton *>(QStringLiteral("cmdАнаграмма"))->click();
             window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
             return static_cast<QWidget *>(window);
         }},
        {QStringLiteral("frmAnam-right"),
         [] {
             // The default word dealt, its boxes pressed in the order of the word, checked
             // (the verdict answered), and the stopwatch started and stopped.
             frmAnam *window = OpenNewForm<frmAnam>();
             (void)QTest::qWaitForWindowExposed(window); // the display reads 00:00:00
             window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
             // Read before the deal, so the loop below follows the word as it was entered.
             const QString word =
                 window->findChild<QLineEdit *>(QStringLiteral("txtСлово"))->text();
             window->findChild<QPushButton *>(QStringLiteral("cmdАнаграмма"))->click();
             // For each letter, the first box not hidden that carries it is pressed, and the break
             // keeps it to one box per letter. With a repeated letter, the second pass reaches
             // another box only if the pressed one has been hidden or has lost its text. A letter
             // found on no box is passed over silently.
             for (const QString &letter : Letters::split(word)) {
                 for (int i = 1; i <= 15; ++i) {
                     auto *box = window->findChild<QPushButton *>(QStringLiteral("chk(%1)").arg(i));
                     if (!box->isHidden() && box->text() == letter) {
                         box->click();
                         break;
                     }
                 }
             }
             // Answers the verdict at once, since a real modal box would wait for a user who is
             // not there.
             struct : ModalResponder {
                 MessageResult message(const QString &, MessageKind, const QString &) override
                 {
                     return MessageResult::Ok;
                 }
                 QString prompt(const QString &, const QString &) override { return QString(); }
             } verdictRead;
             setModalResponder(&verdictRead);
             window->findChild<QPushButton *>(QStringLiteral("cmdПроверка"))->click();
             // The responder is a local object, so its pointer must be withdrawn before this
             // function returns.
             setModalResponder(nullptr);
             window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
             return static_cast<QWidget *>(window);
         }},
        {QStringLiteral("frm2"),
         [] {
             // With 0 and no answer both steps are skipped, leaving the window as it opens.
             return quizShowing(0);
         }},
        {QStringLiteral("frm2-portrait01"),
         [] {
             return quizShowing(1);
         }},
        {QStringLiteral("frm2-portrait02"),
         [] {
             return quizShowing(2);
         }},
        {QStringLiteral("frm2-portrait03"),
         [] {
             return quizShowing(3);
         }},
        {QStringLiteral("frm2-portrait04"),
         [] {
             return quizShowing(4);
         }},
        {QStringLiteral("frm2-portrait05"),
         [] {
             return quizShowing(5);
         }},
        {QStringLiteral("frm2-portrait06"),
         [] {
             return quizShowing(6);
         }},
        {QStringLiteral("frm2-portrait07"),
         [] {
             return quizShowing(7);
         }},
        {QStringLiteral("frm2-portrait08"),
         [] {
             return quizShowing(8);
         }},
        {QStringLiteral("frm2-portrait09"),
         [] {
             return quizShowing(9);
         }},
        {QStringLiteral("frm2-portrait10"),
         [] {
             return quizShowing(10);
         }},
        {QStringLiteral("frm2-portrait11"),
         [] {
             return quizShowing(11);
         }},
        {QStringLiteral("frm2-portrait12"),
         [] {
             return quizShowing(12);
         }},
        {QStringLiteral("frm2-portrait13"),
         [] {
             return quizShowing(13);
         }},
        {QStringLiteral("frm2-portrait14"),
         [] {
             return quizShowing(14);
         }},
        {QStringLiteral("frm2-portrait15"),
         [] {
             return quizShowing(15);
         }},
        {QStringLiteral("frm2-right"),
         [] {
             return quizShowing(5, QStringLiteral("Пушкин"));
         }},
        {QStringLiteral("frm2-wrong"),
         [] {
             return quizShowing(8, QStringLiteral("горчаков"));
         }},
        {QStringLiteral("Form1"),
         [] {
             return static_cast<QWidget *>(OpenNewForm<Form1>());
         }},
        {QStringLiteral("Form1-graph"),
         [] {
             // The graph of the start selection, drawn by a press of "Вывести график ".
             Form1 *window = OpenNewForm<Form1>();
             // Names are looked up within one window: this "Command1" draws the graph, while the
             // one in frmAnam runs the stopwatch.
             window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
             return static_cast<QWidget *>(window);
         }},
        {QStringLiteral("Form1-counts"),
         [] {
             // The birth digit of 12.05.1990, the days lived since 15.05.1990 (the date stored
             // as the focus leaves its box for "Д") and the date 100 days from today.
             Form1 *window = OpenNewForm<Form1>();
             (void)QTest::qWaitForWindowActive(window); // so that the focus moves
             // The click brings the focus to the box, as a user would, and setText then replaces
             // the whole text, whatever it held before.
             const auto type = [window](const char *name, const QString &text) {
                 auto *box = window->findChild<QLineEdit *>(QString::fromUtf8(name));
                 QTest::mouseClick(box, Qt::LeftButton);
                 box->setText(text);
             };
             // A simulated mouse click rather than click(), which would leave the focus in the box
             // last typed in, so that its leaving would not be noticed.
             const auto press = [window](const char *name) {
                 QTest::mouseClick(window->findChild<QPushButton *>(QString::fromUtf8(name)),
                                   Qt::LeftButton);
             };
             struct : ModalResponder {
                 MessageResult message(const QString &, MessageKind, const QString &) override
                 {
                     return MessageResult::Ok;
                 }
                 QString prompt(const QString &, const QString &) override { return QString(); }
             } noBoxes;
             // Stays in place for the whole sequence, so a message raised by any of the three
             // presses cannot stall the run.
             setModalResponder(&noBoxes);
             type("Text8", QStringLiteral("12"));
             type("Text9", QStringLiteral("05"));
             type("Text10", QStringLiteral("1990"));
             press("chislo");
             type("Text6", QStringLiteral("15.05.1990"));
             // The order matters: the date must be typed before this press, which takes the focus
             // from its box.
             press("Д");
             // Counted from the current day, so this picture differs from one day to the next.
             type("txtKD", QStringLiteral("100"));
             press("cmdПуск");
             setModalResponder(nullptr);
             return static_cast<QWidget *>(window);
         }},
    };
}
