// The forms layer and the helpers that every window shares.

#include "common/Boxes.h"
#include "common/Clock.h"
#include "common/Controls.h"
#include "common/EndProgram.h"
#include "common/Forms.h"
#include "common/Letters.h"
#include "common/Random.h"
#include "common/TodayPanel.h"
#include "support/TestSupport.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <unistd.h>

using namespace forms;
using testing::ScriptedBoxes;

// Checks the shared helpers one by one: unit and colour conversion, controls, random numbers, the
// date panel, message boxes, letter splitting and program end. Most slots call a helper directly
// and compare the result, while control tests count the signals a click or a call raises. Message
// boxes are tested twice, once through ScriptedBoxes, which records them, and once for real, with
// a timer that acts inside the box's own event loop. Clock, the random source and the default
// locale are shared by the whole process, so cleanup resets them after each row.
class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs even when a slot stops early on a failed check, so slots that change these settings
        // need not restore them. An empty function removes the test's random source.
        Clock::unpin();
        setRandomSourceForTesting({});
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void twipsAndColoursConvertAsDesigned()
    {
        // Fifteen twips make one pixel, rounded to the nearest: 14955 / 15 = 997, 7 / 15 is below
        // a half and gives 0, 8 / 15 is above it and gives 1.
        QCOMPARE(twips(14955), 997);
        QCOMPARE(twips(7620), 508);
        QCOMPARE(twips(7), 0);
        QCOMPARE(twips(8), 1);
        QCOMPARE(twipsRect(240, 360, 360, 465), QRect(16, 24, 24, 31));
        // The bytes run blue, green, red from the high end, the reverse of the QColor arguments.
        // 0x000080FF therefore has red 255, green 128 and blue 0.
        QCOMPARE(color(0x00808000), QColor(0, 128, 128)); // teal: blue and green bytes
        QCOMPARE(color(0x000080FF), QColor(255, 128, 0)); // orange
        // With the top bit set, the low byte is the number of a system colour, which is taken from
        // the application's palette.
        QCOMPARE(color(0x80000005), QApplication::palette().color(QPalette::Base));
        QCOMPARE(color(0x8000000E), QApplication::palette().color(QPalette::HighlightedText));
    }

    void designedFontsResolveToInstalledCyrillicFamilies()
    {
        for (const FontSubstitute &s : FontSubstitutes) {
            // QFontInfo reports the font that was really matched, not the one asked for, so a
            // family that is not installed on the machine fails here. The weight is cut from the
            // name because the reported family may lack it.
            const QFontInfo info(font(QString::fromUtf8(s.designed), 12));
            const QString family = QString::fromUtf8(s.installed).remove(u" Semibold"_qs);
            QVERIFY2(info.family().startsWith(family), qPrintable(info.family()));
        }
    }

    void changingACheckButtonFromCodeRaisesClickNestedAtOnce()
    {
        CheckButton box(QStringLiteral("x"));
        QStringList events;
        bool inside = false;
        // The handler releases the button from inside its own Click. The nested Click must run
        // before setPressed returns; if it were queued, "after" would come before "released".
        connect(&box, &CheckButton::Click, &box, [&] {
            events << (box.isPressed() ? u"pressed"_qs : u"released"_qs);
            if (box.isPressed() && !inside) {
                inside = true;
                box.setPressed(false); // nested Click before this handler goes on
                events << u"after"_qs;
            }
        });
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(events, QStringList({u"pressed"_qs, u"released"_qs, u"after"_qs}));
    }

    void onePressOfAPushCheckBoxRunsItsActionOnceAndLeavesItReleased()
    {
        PushCheckBox box(QStringLiteral("Регистрация"));
        int runs = 0;
        bool releasedDuringAction = false;
        // The action must find the box already released, and the release itself must not count as
        // a second push. The space key has to behave like the mouse.
        connect(&box, &PushCheckBox::pushed, &box, [&] {
            ++runs;
            releasedDuringAction = !box.isPressed();
        });
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(runs, 1);
        QVERIFY(releasedDuringAction);
        QVERIFY(!box.isPressed());
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(runs, 2);
        QVERIFY(!box.isPressed());
    }

    void indexedGroupsNameTheirElementsAndPassTheIndex()
    {
        QWidget window;
        IndexedControls<CheckButton> chk(QStringLiteral("chk"));
        // The window is the parent of the buttons and deletes them. Indices start at 1, so 0 is
        // not in the group.
        for (int i = 1; i <= 3; ++i)
            chk.add(i, new CheckButton(QString(), &window));
        QList<int> seen;
        chk.connectEach(&CheckButton::Click, &window, [&](int index) { seen << index; });
        // Setting the state from code raises Click as a user's press would, and the handler
        // receives the index of the button concerned.
        chk(2)->setPressed(true);
        QCOMPARE(seen, QList<int>({2}));
        QCOMPARE(window.findChild<CheckButton *>(u"chk(3)"_qs), chk(3));
        QVERIFY(!chk.contains(0));
    }

    void comboBoxesKeepWhatIsTypedWholeAndSelectByPosition()
    {
        ComboBox combo;
        for (const char *year : {"1924", "1991"})
            combo.addItem(QString::fromLatin1(year));
        int clicks = 0;
        connect(&combo, &ComboBox::Click, &combo, [&] { ++clicks; });
        combo.selectPosition(1);
        QCOMPARE(combo.text(), u"1991"_qs);
        QCOMPARE(combo.position(), 1);
        QCOMPARE(clicks, 1);
        combo.lineEdit()->clear();
        // 19 is the beginning of both entries. The text must stay as typed, and as it equals
        // neither entry, the position becomes -1.
        QTest::keyClicks(combo.lineEdit(), u"19"_qs);
        QCOMPARE(combo.text(), u"19"_qs); // no completion to 1924
        QCOMPARE(combo.position(), -1);
        // A QLineEdit cuts its text at 32767 characters by default, so this longer text shows that
        // the limit has been raised.
        const QString pasted(40000, u'9');
        combo.setText(pasted);
        QCOMPARE(combo.text(), pasted);
        QCOMPARE(clicks, 1); // typing raises no Click
    }

    // The expected values match the whole part of n * r, plus one. For n = 15, r = 0.5 gives 7.5,
    // so 7 and then 8. 14/15 is the lower edge of the last result, and an r just below 1 must not
    // reach 16.
    void randomPickStaysWithinOneToN_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("expected");
        QTest::newRow("n=1, r=0") << 1 << 0.0 << 1;
        QTest::newRow("n=1, r near 1") << 1 << 0.9999999999 << 1;
        QTest::newRow("n=15, r=0") << 15 << 0.0 << 1;
        QTest::newRow("n=15, r near 1") << 15 << 0.9999999999999999 << 15;
        QTest::newRow("n=15, r=0.5") << 15 << 0.5 << 8;
        QTest::newRow("n=15, r=14/15") << 15 << 14.0 / 15.0 << 15;
    }

    void randomPickStaysWithinOneToN()
    {
        QFETCH(int, n);
        QFETCH(double, r);
        QFETCH(int, expected);
        setRandomSourceForTesting([r] { return r; });
        QCOMPARE(RandomPick(n), expected);
    }

    void randomPickYieldsEveryResult()
    {
        Reseed();
        // Sixteen places let the results 1 to 15 serve as indices, with place 0 unused. The range
        // check in the loop comes before the count, so a wrong result cannot index outside the
        // list.
        QList<int> counts(16, 0);
        for (int i = 0; i < 3000; ++i) {
            const int pick = RandomPick(15);
            QVERIFY(pick >= 1 && pick <= 15);
            ++counts[pick];
        }
        // Each result is expected about 200 times in 3000 picks. The bound of 100 lies some seven
        // standard deviations lower, so chance alone practically cannot fail the test.
        for (int k = 1; k <= 15; ++k)
            QVERIFY2(counts[k] > 100, qPrintable(QString::number(k)));
        for (int i = 0; i < 100; ++i)
            QCOMPARE(RandomPick(1), 1);
    }

    void todayPanelShowsTheDateInTheUsersLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QStringList>("expected");
        const QLocale ru(QLocale::Russian, QLocale::Russia);
        // The month stands alone and takes the nominative, январь, not the genitive января used
        // inside a full date.
        QTest::newRow("1 January, a Monday")
            << ru << QDate(2024, 1, 1)
            << QStringList({u"1"_qs, u"январь"_qs, u"2024"_qs, u"понедельник"_qs});
        QTest::newRow("7 March, a Thursday")
            << ru << QDate(2024, 3, 7)
            << QStringList({u"7"_qs, u"март"_qs, u"2024"_qs, u"четверг"_qs});
        // A week that starts on Sunday still names the day that the date falls on.
        QTest::newRow("week starting on Sunday")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QDate(2024, 1, 1)
            << QStringList({u"1"_qs, u"January"_qs, u"2024"_qs, u"Monday"_qs});
    }

    void todayPanelShowsTheDateInTheUsersLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDate, date);
        QFETCH(QStringList, expected);
        // The locale and the clock must be set before the panel is filled. The last second of the
        // day still has to show that same day.
        QLocale::setDefault(locale);
        Clock::pin(QDateTime(date, QTime(23, 59, 59)));
        QLabel day, month, year, weekday;
        FillTodayPanel({&day, &month, &year, &weekday});
        QCOMPARE(QStringList({day.text(), month.text(), year.text(), weekday.text()}), expected);
    }

    // The name is neither trimmed nor replaced. Its own two leading blanks follow the one after
    // the greeting, which makes three, and an empty name leaves two blanks before the exclamation
    // mark.
    void greetingInsertsTheNameExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name with blanks") << u"  Аня "_qs << u"Здравствуйте   Аня  ! Привет"_qs;
        QTest::newRow("empty name after Cancel") << QString() << u"Здравствуйте  ! Привет"_qs;
    }

    void greetingInsertsTheNameExactly()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        ScriptedBoxes boxes;
        GreetUser(name, u" ! Привет"_qs, MessageKind::PlainMessage);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, expected);
        QCOMPARE(boxes.shown[0].caption, ApplicationTitle);
    }

    void namePromptAsksWithItsTitleAndPrompt()
    {
        ScriptedBoxes boxes;
        // One answer is scripted for two calls. The first takes it, and the second finds none
        // left, which stands for Cancel.
        boxes.names = QStringList({u"Ирина"_qs});
        QCOMPARE(AskUserName(), u"Ирина"_qs);
        QCOMPARE(AskUserName(), QString()); // Cancel
        QCOMPARE(boxes.shown[0].text, u"Введите своё имя"_qs);
        QCOMPARE(boxes.shown[0].caption, u"Имя"_qs);
        QVERIFY(boxes.shown[0].isPrompt);
    }

    void realMessageBoxesHaveTheButtonsIconsAndKeysOfTheirKind_data()
    {
        // The enum values travel as int, a type that test columns accept without registration.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("escCloses");
        QTest::newRow("plain") << int(MessageKind::PlainMessage) << int(QMessageBox::NoIcon)
                               << QStringList({u"OK"_qs}) << true;
        QTest::newRow("info") << int(MessageKind::InfoMessage) << int(QMessageBox::Information)
                              << QStringList({u"OK"_qs}) << true;
        QTest::newRow("question") << int(MessageKind::YesNoQuestion) << int(QMessageBox::Question)
                                  << QStringList({u"&Да"_qs, u"&Нет"_qs}) << false;
    }

    void realMessageBoxesHaveTheButtonsIconsAndKeysOfTheirKind()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(bool, escCloses);
        bool checked = false;
        // showMessage blocks until the box is closed, so the checks are queued first and run in
        // the box's event loop.
        QTimer::singleShot(0, this, [&] {
            // A failed check returns from the lambda only, and showMessage would go on waiting for
            // the open box. The guard is held in a local so that it is released on that path too.
            const auto guard = testing::closingOpenBox();
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QCOMPARE(box->windowTitle(), u"Заголовок"_qs);
            QCOMPARE(int(box->icon()), icon);
            QCOMPARE(box->textFormat(), Qt::PlainText); // every blank and any markup as typed
            QStringList captions;
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            // The order of the buttons depends on the platform's style, so both lists are sorted
            // before they are compared.
            captions.sort();
            QStringList sorted = buttons;
            sorted.sort();
            QCOMPARE(captions, sorted);
            QTest::keyClick(box, Qt::Key_Escape);
            QCOMPARE(box->isVisible(), !escCloses);
            // A question has to be answered: neither Escape nor closing the window ends it.
            // Clicking No lets showMessage return and gives the result expected below.
            if (!escCloses) {
                box->close(); // the close box does nothing either
                QVERIFY(box->isVisible());
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
                box->button(QMessageBox::No)->click();
            }
            checked = true;
        });
        const MessageResult result = showMessage(u"Текст"_qs, MessageKind(kind), u"Заголовок"_qs);
        // Stays false if a check in the lambda failed or the timer did not run.
        QVERIFY(checked);
        QCOMPARE(result, escCloses ? MessageResult::Ok : MessageResult::No);
    }

    void yesIsTheDefaultAnswerOfARealQuestion()
    {
        QTimer::singleShot(0, this, [] {
            const auto guard = testing::closingOpenBox();
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            // Return presses the default button, so the answer shows which one that is.
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(showMessage(u"?"_qs, MessageKind::YesNoQuestion), MessageResult::Yes);
    }

    void realNamePromptGivesTheTextOrEmptyOnCancel()
    {
        QTimer::singleShot(0, this, [] {
            const auto guard = testing::closingOpenBox();
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"Имя"_qs);
            QCOMPARE(dialog->labelText(), u"Введите своё имя"_qs);
            QVERIFY(dialog->textValue().isEmpty());
            // The blanks at both ends and the character outside the basic plane must come back
            // unchanged.
            dialog->setTextValue(u" Пётр 🙂 "_qs);
            dialog->accept();
        });
        QCOMPARE(AskUserName(), u" Пётр 🙂 "_qs);
        // Queued only after the first prompt has returned; earlier, it would act on the first
        // dialog. Text is entered before Escape to show that cancelling discards it.
        QTimer::singleShot(0, this, [] {
            const auto guard = testing::closingOpenBox();
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setTextValue(u"Пётр"_qs);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QCOMPARE(AskUserName(), QString());
    }

    void lettersAreWhatTheUserSeesAsOneCharacter()
    {
        const QString word =
            u"е\u0301ж👍🏽я"_qs; // е with an accent, ж, a thumbs-up with a tone, я
        // The word has eight UTF-16 units but four letters: the accent joins its base, and the
        // skin tone joins the thumb. Letter positions start at 1, and one past the end gives an
        // empty string.
        QCOMPARE(Letters::count(word), 4);
        QCOMPARE(Letters::split(word),
                 QStringList({u"е\u0301"_qs, u"ж"_qs, u"👍🏽"_qs, u"я"_qs}));
        QCOMPARE(Letters::at(word, 3), u"👍🏽"_qs);
        QCOMPARE(Letters::at(word, 5), QString());
        QCOMPARE(Letters::count(QString()), 0);
    }

    void flagsStayWholeAfterAnEmoji_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("flag after an emoji") << u"👍🇷🇺"_qs << QStringList({u"👍"_qs, u"🇷🇺"_qs});
        QTest::newRow("two flags after an emoji")
            << u"😀🇩🇪🇷🇺"_qs << QStringList({u"😀"_qs, u"🇩🇪"_qs, u"🇷🇺"_qs});
        // Flag halves pair up from the left, so the third one is left as a letter of its own.
        QTest::newRow("odd run") << u"а🇷🇺🇩"_qs << QStringList({u"а"_qs, u"🇷🇺"_qs, u"🇩"_qs});
    }

    void flagsStayWholeAfterAnEmoji()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, letters);
        QCOMPARE(Letters::split(text), letters);
        QCOMPARE(Letters::count(text), letters.size());
        // A flag takes four UTF-16 units. Offset 3 lies inside the first flag, and the edge asked
        // for is its end: 2 + 4 = 6 after an emoji, 1 + 4 = 5 after the single-unit letter.
        QCOMPARE(Letters::edgeAt(text, 3, true), qsizetype(letters[0].size() + 4));
    }

    void endProgramEndsAtOnceWithAllWindowsAndRunsNoHandler()
    {
        // EndProgram ends the process, so it runs in a child and only the exit code comes back. An
        // orderly quit would raise aboutToQuit and leave with 3, so 0 shows that this handler did
        // not run.
        const int code = testing::exitCodeInChild([] {
            QWidget a, b;
            a.show();
            b.show();
            QTimer::singleShot(0, &a, [] { EndProgram(); });
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { _exit(3); });
            QApplication::exec();
        });
        QCOMPARE(code, 0);
    }
};

LADVENTA_TEST_MAIN(TestCommon)
#include "test_common.moc"
