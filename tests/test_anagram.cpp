// The anagram game: its window, the deal and the check, the name prompt, the exit question,
// and the stopwatch.

#include "anagram/AnagramGame.h"
#include "anagram/Stopwatch.h"
#include "anagram/frmAnam.h"
#include "common/Clock.h"
#include "common/Controls.h"
#include "common/EndProgram.h"
#include "common/FormWindow.h"
#include "common/Letters.h"
#include "common/Random.h"
#include "shell/Program.h"
#include "shell/frmGames.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

using forms::CheckButton;
using forms::PushCheckBox;
using forms::Shape;
using testing::control;
using testing::ScriptedBoxes;

namespace {

// What follows the name in the greeting. It begins with a blank of its own, which is why an empty
// name leaves two blanks before the exclamation mark.
const QString Greeting = u" ! Мы рады приветствовать в нашем проекте''. Приложение "
                         u"представляет собой  программу ''Анаграмма''"_qs;

// Waits until the window is exposed, because some of its contents, such as the time in Label3, are
// written by the first paint.
frmAnam *openAnagram()
{
    frmAnam *window = OpenNewForm<frmAnam>();
    (void)QTest::qWaitForWindowExposed(window);
    return window;
}

// Boxes are numbered from 1 to 15. Any other index gives nullptr, which the helpers below would
// dereference.
CheckButton *box(QWidget *window, int index)
{
    return control<CheckButton>(window, QStringLiteral("chk(%1)").arg(index));
}

// A box's caption as the user reads it (an ampersand is written doubled on a button).
QString caption(QWidget *window, int index)
{
    // text() returns a copy, so undoing the doubled ampersand here leaves the button's own caption
    // alone.
    return box(window, index)->text().replace(u"&&"_qs, u"&"_qs);
}

// Includes hidden boxes as well. The list counts from 0 and the boxes from 1, so element 4 is box
// 5 and mid(3) starts at box 4.
QStringList captions(QWidget *window)
{
    QStringList result;
    for (int i = 1; i <= 15; ++i)
        result << caption(window, i);
    return result;
}

QLineEdit *wordBox(QWidget *window)
{
    return control<QLineEdit>(window, u"txtСлово"_qs);
}

QLineEdit *answerBox(QWidget *window)
{
    return control<QLineEdit>(window, u"txtОтвет"_qs);
}

// The click is delivered at once and its handler runs before this returns, modal boxes included. A
// ScriptedBoxes object must therefore exist before a button that opens a box is clicked.
void click(QWidget *window, const QString &name)
{
    QTest::mouseClick(control<QWidget>(window, name), Qt::LeftButton);
}

// Draws from a fixed round of numbers, so that deals come out in many orders but repeatably.
void drawInRounds()
{
    // The counter is held by a shared pointer so that copies of the function go on from the same
    // place. Calling drawInRounds again starts a new round at 0.7.
    auto next = std::make_shared<int>(0);
    setRandomSourceForTesting([next] {
        // The numbers lie from 0 up to but not including 1 and include both extremes, 0.0 and
        // 0.999. The ninth draw gives 0.7 again.
        static const double round[] = {0.7, 0.1, 0.95, 0.4, 0.0, 0.55, 0.999, 0.25};
        return round[(*next)++ % 8];
    });
}

void deal(QWidget *window, const QString &word)
{
    wordBox(window)->setText(word);
    click(window, u"cmdАнаграмма"_qs);
}

// Presses shown boxes whose letters spell `word`, in its order.
void pressSpelling(QWidget *window, const QString &word)
{
    // The word is split into whole letters, so an accented letter or an emoji is looked for as one
    // caption.
    for (const QString &letter : Letters::split(word)) {
        int found = 0;
        // Takes the lowest-numbered box that is still shown and has the letter. A pressed box
        // hides, so a repeated letter finds the next one: with the same letter in boxes 2 and 5,
        // the first press takes 2 and the second 5.
        for (int i = 1; i <= 15 && !found; ++i)
            if (!box(window, i)->isHidden() && caption(window, i) == letter)
                found = i;
        // A failure here returns from this helper and not from the calling test, which runs on
        // with the failure recorded.
        QVERIFY2(found, qPrintable(letter));
        QTest::mouseClick(box(window, found), Qt::LeftButton);
    }
}

// Works on its own copy. Comparing two sorted lists ignores order but still counts repeated
// letters.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Not the opposite of indicatorHidden: with just one of the two shapes hidden, both functions
// return false, so a half-switched indicator fails either check.
bool indicatorShown(QWidget *window)
{
    const bool dark = !control<Shape>(window, u"Shape1"_qs)->isHidden();
    const bool dot = !control<Shape>(window, u"Shape2"_qs)->isHidden();
    return dark && dot;
}

bool indicatorHidden(QWidget *window)
{
    return control<Shape>(window, u"Shape1"_qs)->isHidden() &&
           control<Shape>(window, u"Shape2"_qs)->isHidden();
}

QString display(QWidget *window)
{
    return control<QLabel>(window, u"Label3"_qs)->text();
}

} // namespace

// Tests the rules and the stopwatch's counting as plain objects first, then the window through its
// controls. A function whose name ends in _data supplies the rows for the test of the same name,
// which runs once per row and reads them with QFETCH. Tests share no window: each opens its own,
// and cleanup removes it along with the fixed random source and the pinned clock.
class TestAnagram : public QObject
{
    Q_OBJECT

private:
    // Calls the timer's handler directly, so a test can count through minutes without waiting for
    // them.
    static void tick(frmAnam *window) { window->Timer1_Timer(); }
    static void setStopwatch(frmAnam *window, int hours, int minutes, int seconds)
    {
        // Jumps to a time that could not be reached by ticking within a test, such as the last
        // hour.
        window->stopwatch.setTime(hours, minutes, seconds);
    }

private slots:
    // QtTest runs this after every test function and after each data row, also when one has
    // failed, so what a test changed cannot reach the next.
    void cleanup()
    {
        // Takes in just the windows that delete themselves on closing, which leaves other
        // top-level widgets alone.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
        // Closing merely schedules the deletion. Sending the deferred deletes here destroys the
        // windows now, before the next test counts or searches the open ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setRandomSourceForTesting({});
        Clock::unpin();
    }

    // ---- the rules, without the window

    void removeLetterLeavesTheLettersAroundThePosition_data()
    {
        // Positions count letters from 1, not UTF-16 units: in the accented row, position 2
        // removes the vowel together with its accent, two units in all. Positions 0 and 4 lie
        // outside a three-letter word and leave it as it was.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << u"слово"_qs << 1 << u"лово"_qs;
        QTest::newRow("last") << u"слово"_qs << 5 << u"слов"_qs;
        QTest::newRow("middle") << u"слово"_qs << 3 << u"слво"_qs;
        QTest::newRow("only letter") << u"я"_qs << 1 << QString();
        QTest::newRow("accented letter whole") << u"ве\u0301ра"_qs << 2 << u"вра"_qs;
        QTest::newRow("emoji whole") << u"a👍🏽b"_qs << 2 << u"ab"_qs;
        QTest::newRow("before the first") << u"кот"_qs << 0 << u"кот"_qs;
        QTest::newRow("after the last") << u"кот"_qs << 4 << u"кот"_qs;
    }

    void removeLetterLeavesTheLettersAroundThePosition()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, expected);
        const QStringList letters = Letters::split(text);
        // Both sides are lists of letters, so a letter cut in two would not compare equal even if
        // the joined text looked the same.
        QCOMPARE(AnagramGame::RemoveLetter(letters, position), Letters::split(expected));
        QCOMPARE(letters, Letters::split(text)); // the argument is not changed
    }

    void dealDrawsEachLetterFromThoseNotYetDealt_data()
    {
        // One value r is used for all draws of a row. A draw takes the letter at the whole part of
        // r times the number of letters left, counted from 0, so 0.0 takes the first one left and
        // 0.999 the last.
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("r");
        QTest::addColumn<QStringList>("dealt");
        QTest::newRow("first left each time")
            << u"абвг"_qs << 0.0 << QStringList{u"а"_qs, u"б"_qs, u"в"_qs, u"г"_qs};
        QTest::newRow("last left each time")
            << u"абвг"_qs << 0.999 << QStringList{u"г"_qs, u"в"_qs, u"б"_qs, u"а"_qs};
        // With r = 0.5, four letters give index 2, c; of a, b, d index 1 is b; of a, d index 1 is
        // d; a is what remains.
        QTest::newRow("middle") << u"abcd"_qs << 0.5
                                << QStringList{u"c"_qs, u"b"_qs, u"d"_qs, u"a"_qs};
        QTest::newRow("accents and emoji whole")
            << u"е\u0301ж😀"_qs << 0.999 << QStringList{u"😀"_qs, u"ж"_qs, u"е\u0301"_qs};
        // Side by side, these two Korean characters would count as one letter under Unicode's
        // rules. The a between them keeps them apart, so three letters are expected.
        QTest::newRow("letters that would join once apart")
            << u"\u1100a\uAC00"_qs << 0.0 << QStringList{u"\u1100"_qs, u"a"_qs, u"\uAC00"_qs};
        QTest::newRow("empty word") << QString() << 0.5 << QStringList();
    }

    void dealDrawsEachLetterFromThoseNotYetDealt()
    {
        QFETCH(QString, word);
        QFETCH(double, r);
        QFETCH(QStringList, dealt);
        setRandomSourceForTesting([r] { return r; });
        AnagramGame game;
        // Marks every slot beforehand, so the last loop can show that deal writes the slots of the
        // new word and leaves those beyond it untouched.
        game.ShuffledLetters.fill(u"old"_qs);
        game.deal(word);
        QCOMPARE(game.HiddenWord, word);
        QCOMPARE(game.WordLength, dealt.size());
        QStringList got;
        // Slots are used from 1, matching the box numbers.
        for (int k = 1; k <= game.WordLength; ++k)
            got << game.ShuffledLetters[k];
        QCOMPARE(got, dealt);
        for (int k = game.WordLength + 1; k <= AnagramGame::LetterBoxCount; ++k)
            QCOMPARE(game.ShuffledLetters[k], u"old"_qs);
    }

    void theCheckComparesExactly_data()
    {
        // Equality is exact: case, blanks and е against ё all count. Two empty texts are equal,
        // which is why a check made before any deal comes out right.
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << u"кот"_qs << u"кот"_qs << true;
        QTest::newRow("both empty") << QString() << QString() << true;
        QTest::newRow("case differs") << u"кот"_qs << u"Кот"_qs << false;
        QTest::newRow("blank not trimmed") << u"кот"_qs << u"кот "_qs << false;
        QTest::newRow("е is not ё") << u"еж"_qs << u"ёж"_qs << false;
        QTest::newRow("empty guess") << QString() << u"кот"_qs << false;
    }

    void theCheckComparesExactly()
    {
        QFETCH(QString, guess);
        QFETCH(QString, hidden);
        QFETCH(bool, right);
        AnagramGame game;
        game.HiddenWord = hidden;
        // The whole guess is handed over in one press; what counts for the comparison is the text
        // built up so far.
        game.press(guess);
        QCOMPARE(game.guessIsRight(), right);
    }

    void wordsFitTheRowUpToFifteenLetters()
    {
        QVERIFY(AnagramGame::fits(QString()));
        // Exactly fifteen letters, the largest word that fits; the next line adds a sixteenth.
        QVERIFY(AnagramGame::fits(u"абвгдеёжзийклмн"_qs));
        QVERIFY(!AnagramGame::fits(u"абвгдеёжзийклмно"_qs));
        // The limit is on letters, so an accent written as a separate character does not use up a
        // place.
        QVERIFY(AnagramGame::fits(QString(u"е\u0301"_qs).repeated(15))); // 30 characters
        QVERIFY(!AnagramGame::fits(QString(100000, u'ж')));
    }

    // ---- the stopwatch's counting

    void stopwatchShowsEachCounterWithTwoDigitsAtLeast_data()
    {
        // Two digits are a minimum and not a fixed width: 5 becomes 05, while 100 and 32767 are
        // shown in full.
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << 0 << 0 << u"00:00:00"_qs;
        QTest::newRow("five seconds") << 0 << 0 << 5 << u"00:00:05"_qs;
        QTest::newRow("hundred hours") << 100 << 0 << 0 << u"100:00:00"_qs;
        QTest::newRow("the end") << 32767 << 59 << 59 << u"32767:59:59"_qs;
    }

    void stopwatchShowsEachCounterWithTwoDigitsAtLeast()
    {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(QString, text);
        Stopwatch stopwatch;
        stopwatch.setTime(hours, minutes, seconds);
        QCOMPARE(stopwatch.displayText(), text);
    }

    void stopwatchTickCarriesIntoMinutesAndHours_data()
    {
        // Rows give the time before the tick and the display after it. The last row starts at
        // second 58, because a tick from 59 would end the count instead of advancing it.
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("after");
        QTest::newRow("second") << 0 << 0 << 0 << u"00:00:01"_qs;
        QTest::newRow("into a minute") << 0 << 0 << 59 << u"00:01:00"_qs;
        QTest::newRow("into an hour") << 0 << 59 << 59 << u"01:00:00"_qs;
        QTest::newRow("into three digits") << 99 << 59 << 59 << u"100:00:00"_qs;
        QTest::newRow("to the end") << 32767 << 59 << 58 << u"32767:59:59"_qs;
    }

    void stopwatchTickCarriesIntoMinutesAndHours()
    {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(QString, after);
        Stopwatch stopwatch;
        stopwatch.setTime(hours, minutes, seconds);
        // Checks just that the count has not ended; which indicator state a tick returns is tested
        // separately.
        QVERIFY(stopwatch.tick() != Stopwatch::Tick::Ended);
        QCOMPARE(stopwatch.displayText(), after);
    }

    void stopwatchIndicatorFollowsTheHalvesOfEachMinute()
    {
        Stopwatch stopwatch;
        QList<Stopwatch::Tick> ticks;
        // From zero, the tick at index i brings the seconds field to i + 1, so ticks[s - 1]
        // belongs to second s. Index 59 is the carry to 00 and index 60 the second after it.
        for (int i = 0; i < 61; ++i)
            ticks << stopwatch.tick(); // seconds field 01 … 59, then 00 and 01
        for (int s = 1; s <= 29; ++s)
            QCOMPARE(ticks[s - 1], Stopwatch::Tick::ShowIndicator);
        // Second 30 asks for no change, so the indicator stays shown through it and is hidden from
        // second 31.
        QCOMPARE(ticks[29], Stopwatch::Tick::KeepIndicator);
        for (int s = 31; s <= 59; ++s)
            QCOMPARE(ticks[s - 1], Stopwatch::Tick::HideIndicator);
        QCOMPARE(ticks[59], Stopwatch::Tick::ShowIndicator); // 00:01:00
        QCOMPARE(stopwatch.displayText(), u"00:01:01"_qs);
    }

    void stopwatchCountsNoFurtherThan32767Hours()
    {
        Stopwatch stopwatch;
        stopwatch.setTime(32767, 59, 59);
        // Ticking twice at the limit shows that the end is lasting: the result stays Ended and the
        // time neither advances nor wraps to zero.
        QCOMPARE(stopwatch.tick(), Stopwatch::Tick::Ended);
        QCOMPARE(stopwatch.tick(), Stopwatch::Tick::Ended);
        QCOMPARE(stopwatch.displayText(), u"32767:59:59"_qs);
        QCOMPARE(stopwatch.hours(), 32767);
    }

    // ---- the window

    void newWindowShowsItsDesign()
    {
        frmAnam *window = openAnagram();
        // The focus check further down needs an active window; while no window is active,
        // focusWidget() returns nullptr.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(window->objectName(), u"frmAnam"_qs);
        QCOMPARE(window->windowTitle(), u" \"Анаграмма\""_qs);
        QCOMPARE(window->size(), QSize(746, 552));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->geometry().topLeft(), QPoint(288, 163));
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0, 255, 0));
        QVERIFY(!window->windowIcon().isNull());

        QLineEdit *word = wordBox(window);
        QCOMPARE(word->echoMode(), QLineEdit::Password);
        // Depends on ProgramStyle, which sets the asterisk as mask character, so this also shows
        // that the program's own style is in force. The text itself is six Latin letters, as the
        // next line checks.
        QCOMPARE(word->displayText(), u"******"_qs);
        QVERIFY(QRegularExpression(u"^[A-Za-z]{6}$"_qs).match(word->text()).hasMatch());
        QCOMPARE(QApplication::focusWidget(), word);
        QCOMPARE(word->toolTip(), u"Введите в текстовое поле загаданное слово"_qs);
        QVERIFY(answerBox(window)->text().isEmpty());

        for (int i = 1; i <= 15; ++i) {
            CheckButton *letter = box(window, i);
            // The boxes start 720 twips apart and are 615 wide, which leaves gaps of 105. Box 1
            // starts at 240 and box 15 at 240 + 720 * 14 = 10320.
            QCOMPARE(letter->geometry(), forms::twipsRect(240 + 720 * (i - 1), 2880, 615, 555));
            QVERIFY(letter->text().isEmpty() && !letter->isHidden() && !letter->isPressed());
            QCOMPARE(letter->palette().color(QPalette::Button), QColor(0, 0, 255));
            QCOMPARE(letter->palette().color(QPalette::ButtonText), QColor(255, 255, 255));
            QCOMPARE(letter->toolTip(), u"Кликните указателем мыши на букву"_qs);
        }
        // Numbering starts at 1. The search is made directly, because control() would print a
        // warning for a name that is rightly absent.
        QVERIFY(!window->findChild<QWidget *>(u"chk(0)"_qs));
        // The letter boxes show their blue, not a paler one.
        const QImage shot = box(window, 1)->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() / 2, 4), QColor(0, 0, 255));

        // The runs of blanks belong to the captions and are compared exactly, as are those in the
        // button captions below.
        const QList<std::pair<QString, QString>> texts = {
            {u"lblЗагадай"_qs, u"Загаданное  слово  hidden word"_qs},
            {u"Lbl"_qs, u"Какое слово загадано? what word is hidden?"_qs},
            {u"Label2"_qs, u"      Секундомер     stopwatch"_qs},
            {u"Label1"_qs, QString()},
            {u"Label4"_qs, QString()},
            {u"Label3"_qs, u"00:00:00"_qs}, // written by the first paint
        };
        for (const auto &[name, text] : texts)
            QCOMPARE(control<QLabel>(window, name)->text(), text);
        const QList<std::pair<QString, QString>> captions = {
            {u"cmdАнаграмма"_qs, u"Показать анаграмму  Show anagram"_qs},
            {u"cmdПроверка"_qs, u"Проверить слово Check word"_qs},
            {u"Check4"_qs, u"Регистрация Registration"_qs},
            {u"cmdНовоеСлово"_qs, u"       Новое слово          New word"_qs},
            {u"cmdВыход"_qs, u"            Выход              Exit "_qs},
            {u"Command1"_qs, u"Старт start"_qs},
        };
        for (const auto &[name, text] : captions) {
            auto *button = control<QPushButton>(window, name);
            QCOMPARE(button->text(), text);
            QCOMPARE(button->palette().color(QPalette::Button), QColor(255, 128, 0));
        }
        QCOMPARE(control<QGroupBox>(window, u"Frame1"_qs)->title(), u"Сегодня  Today"_qs);
        QVERIFY(indicatorHidden(window));
        QVERIFY(!control<QTimer>(window, u"Timer1"_qs)->isActive());
        QCOMPARE(control<QTimer>(window, u"Timer1"_qs)->interval(), 1000);
        const QFont shown = control<QLabel>(window, u"Label3"_qs)->font();
        QVERIFY(shown.bold() && shown.pointSizeF() == 20);
    }

    void focusMovesInTheDesignedOrder()
    {
        frmAnam *window = openAnagram();
        QStringList order;
        QWidget *w = wordBox(window);
        // The focus chain is a ring, so the walk ends when it is back at the word box. The test
        // stands at the end of the loop because the walk also begins there.
        do {
            // Labels and other widgets that do not take the Tab key are in the chain too and are
            // left out here.
            if (w->focusPolicy() & Qt::TabFocus)
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != wordBox(window));
        QStringList expected{u"txtСлово"_qs};
        // Box 10 comes before box 9, and boxes 11 to 15 follow the exit button. This is the
        // designed order, so the list must not be tidied into numerical order.
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 9})
            expected << QStringLiteral("chk(%1)").arg(i);
        expected << u"txtОтвет"_qs << u"cmdПроверка"_qs << u"cmdНовоеСлово"_qs << u"cmdВыход"_qs;
        for (int i = 11; i <= 15; ++i)
            expected << QStringLiteral("chk(%1)").arg(i);
        expected << u"cmdАнаграмма"_qs << u"Command1"_qs << u"Check4"_qs;
        QCOMPARE(order, expected);
    }

    void todayPanelShowsTheDateTheWindowOpened()
    {
        // The window opens half a minute before midnight and the clock is then moved to half a
        // minute after it. The panel must go on showing the first date, a Monday.
        Clock::pin(QDateTime(QDate(2024, 1, 1), QTime(23, 59, 30)));
        frmAnam *window = openAnagram();
        Clock::pin(QDateTime(QDate(2024, 1, 2), QTime(0, 0, 30)));
        // Lets pending paints and other events run, so that an update of the panel after the
        // change of day would be seen.
        QApplication::processEvents();
        QStringList shown;
        for (const char *name : {"Label6", "Label7", "Label8", "Label9"})
            shown << control<QLabel>(window, QString::fromUtf8(name))->text();
        QCOMPARE(shown, QStringList({u"1"_qs, u"январь"_qs, u"2024"_qs, u"понедельник"_qs}));
    }

    void namePromptGreetsAndEachAnswerReplacesTheName()
    {
        frmAnam *window = openAnagram();
        ScriptedBoxes boxes;
        // The queue holds one name for two prompts; the second prompt finds it empty and gets the
        // empty text.
        boxes.names = QStringList{u" Анна "_qs}; // then Cancel
        click(window, u"Check4"_qs);
        // The button springs back after a press, so it can be pushed again.
        QVERIFY(!control<PushCheckBox>(window, u"Check4"_qs)->isPressed());
        click(window, u"Check4"_qs);
        // Two clicks give four boxes, a prompt and a greeting each time: prompts at indexes 0 and
        // 2, greetings at 1 and 3.
        QCOMPARE(boxes.shown.size(), 4);
        QVERIFY(boxes.shown[0].isPrompt && boxes.shown[2].isPrompt);
        // The name is greeted as typed, with its blanks: the fixed blank and the name's own make
        // two before it.
        QCOMPARE(boxes.shown[1].text, u"Здравствуйте  Анна "_qs + Greeting);
        QCOMPARE(boxes.shown[3].text, u"Здравствуйте "_qs + Greeting); // two blanks before "!"
        QCOMPARE(boxes.shown[3].kind, MessageKind::PlainMessage);
        QCOMPARE(boxes.shown[3].caption, ApplicationTitle);
        QCOMPARE(Greeting.size(), 99);
    }

    void dealLaysEveryLetterOnceAndLeavesTheBoxesBeyond_data()
    {
        // The rows cover words from no letters to the full fifteen. By Unicode's rules the emoji
        // row has four letters: a thumb with its skin tone, a flag, a joined family and x.
        QTest::addColumn<QString>("word");
        QTest::newRow("empty") << QString();
        QTest::newRow("one letter") << u"ы"_qs;
        QTest::newRow("repeated letters") << u"ааабб"_qs;
        QTest::newRow("fifteen letters") << u"абвгдеёжзийклмн"_qs;
        QTest::newRow("combining accents") << u"е\u0301ё\u0308а\u0302"_qs;
        QTest::newRow("emoji") << u"👍🏽🇷🇺👨\u200D👩\u200D👧x"_qs;
        QTest::newRow("blanks and signs") << u"a b,&"_qs;
    }

    void dealLaysEveryLetterOnceAndLeavesTheBoxesBeyond()
    {
        QFETCH(QString, word);
        frmAnam *window = openAnagram();
        drawInRounds();
        // Fills all fifteen boxes with different letters first, so that a box wrongly cleared or
        // overwritten beyond the new word is noticed.
        deal(window, u"ABCDEFGHIJKLMNO"_qs);
        const QStringList before = captions(window);
        wordBox(window)->setEchoMode(QLineEdit::Normal); // as after a right check: kept
        deal(window, word);

        const QStringList letters = Letters::split(word);
        const QStringList after = captions(window);
        // The order depends on the draws, so the dealt boxes are compared as sorted lists. The
        // boxes after them must keep both content and order.
        QCOMPARE(sorted(after.mid(0, letters.size())), sorted(letters));
        QCOMPARE(after.mid(letters.size()), before.mid(letters.size()));
        for (int i = 1; i <= 15; ++i)
            QVERIFY(!box(window, i)->isHidden() && !box(window, i)->isPressed());
        QCOMPARE(wordBox(window)->text(), word);
        QCOMPARE(wordBox(window)->echoMode(), QLineEdit::Normal);
        QVERIFY(answerBox(window)->text().isEmpty());
    }

    void aWordOfMoreThanFifteenLettersIsRefusedAndKept()
    {
        frmAnam *window = openAnagram();
        ScriptedBoxes boxes;
        // A valid word is dealt first, so there is a board and a hidden word for the refusal to
        // leave alone.
        deal(window, u"кот"_qs);
        const QStringList before = captions(window);
        const QString tooLong = u"абвгдеёжзийклмно"_qs; // 16 letters
        deal(window, tooLong);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text,
                 u"Загаданное слово может содержать не больше 15 букв. Введите слово покороче."_qs);
        QCOMPARE(boxes.shown[0].kind, MessageKind::PlainMessage);
        QCOMPARE(boxes.shown[0].caption, ApplicationTitle);
        QCOMPARE(captions(window), before);
        QCOMPARE(wordBox(window)->text(), tooLong);
        QCOMPARE(wordBox(window)->echoMode(), QLineEdit::Password);

        // The check still holds the last word dealt.
        pressSpelling(window, u"кот"_qs);
        // The right check writes the dealt word into the word box, replacing the refused text,
        // which proves that the long word never became the hidden one.
        click(window, u"cmdПроверка"_qs);
        QCOMPARE(wordBox(window)->text(), u"кот"_qs);
    }

    // The mask shows no letters, yet the arrows, Delete and a selection step over whole letters:
    // what is typed or deleted never lands inside an emoji or between a letter and its accent.
    void editingTheMaskedWordKeepsEveryLetterWhole_data()
    {
        // A key and its modifier are packed into one number per step, as their bits do not
        // overlap; the test separates them again with KeyboardModifierMask.
        const int shift = int(Qt::ShiftModifier);
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("expected");
        // The word is "a", a thumb with a skin tone (4 UTF-16 units), "е" with an accent (2).
        QTest::newRow("typed after one step back")
            << QList<int>{Qt::Key_End, Qt::Key_Left, Qt::Key_X} << u"a👍🏽xе\u0301"_qs;
        // The word has 1 + 4 + 2 = 7 units. From the end at 7, one step left reaches 5 and the
        // second reaches 1, so x lands right after a.
        QTest::newRow("typed after two steps back")
            << QList<int>{Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_X}
            << u"ax👍🏽е\u0301"_qs;
        QTest::newRow("typed two steps in")
            << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_X}
            << u"a👍🏽xе\u0301"_qs;
        // One step right stands at unit 1, and Delete then removes units 1 to 4, the whole thumb
        // with its skin tone.
        QTest::newRow("Delete takes the whole next letter")
            << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete} << u"aе\u0301"_qs;
        QTest::newRow("a letter selected backwards and erased")
            << QList<int>{Qt::Key_End, Qt::Key_Left | shift, Qt::Key_Backspace} << u"a👍🏽"_qs;
        // The selection grows over a and the thumb, five units, and leaves the accented letter.
        QTest::newRow("two letters selected forwards and erased")
            << QList<int>{Qt::Key_Home, Qt::Key_Right | shift, Qt::Key_Right | shift,
                          Qt::Key_Delete}
            << u"е\u0301"_qs;
    }

    void editingTheMaskedWordKeepsEveryLetterWhole()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, expected);
        frmAnam *window = openAnagram();
        QLineEdit *word = wordBox(window);
        word->setText(u"a👍🏽е\u0301"_qs);
        for (int key : keys)
            QTest::keyClick(word, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QCOMPARE(word->echoMode(), QLineEdit::Password);
        // Half of an emoji would remain as a lone surrogate, which makes the text invalid UTF-16.
        QVERIFY(word->text().isValidUtf16());
        QCOMPARE(word->text(), expected);
    }

    void pressesBuildTheGuessAndHideTheBoxes()
    {
        frmAnam *window = openAnagram();
        drawInRounds();
        deal(window, u"R&D"_qs);
        QStringList pressed;
        // Pressed out of box order, to show that the guess follows the order of the presses and
        // not the positions of the boxes.
        for (int i : {3, 1, 2}) {
            pressed << caption(window, i);
            QTest::mouseClick(box(window, i), Qt::LeftButton);
            QCOMPARE(answerBox(window)->text(), pressed.join(QString()));
            QVERIFY(box(window, i)->isHidden() && box(window, i)->isPressed());
        }
        QVERIFY(pressed.contains(u"&"_qs)); // an ampersand is a letter like any other,
        for (int i = 1; i <= 3; ++i)        // written doubled so that the box shows it
            QVERIFY(box(window, i)->text() != u"&"_qs);
    }

    void rightCheckShowsTheWordInClearAndTheVerdict_data()
    {
        // The name stands between four blanks and two, so an empty name leaves six in a row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("with a name") << u"Оля"_qs << u"Молодец,    Оля  угадали слово!!!"_qs;
        QTest::newRow("empty name") << QString() << u"Молодец,      угадали слово!!!"_qs;
    }

    void rightCheckShowsTheWordInClearAndTheVerdict()
    {
        QFETCH(QString, name);
        QFETCH(QString, verdict);
        frmAnam *window = openAnagram();
        ScriptedBoxes boxes;
        boxes.names = QStringList{name};
        click(window, u"Check4"_qs);
        // Drops the prompt and the greeting from the record, so that what follows holds verdicts
        // alone.
        boxes.shown.clear();

        drawInRounds();
        deal(window, u"Ёлка"_qs);
        pressSpelling(window, u"Ёлка"_qs);
        click(window, u"cmdПроверка"_qs);
        QCOMPARE(boxes.texts(), QStringList{verdict});
        QCOMPARE(boxes.shown[0].kind, MessageKind::PlainMessage);
        QCOMPARE(boxes.shown[0].caption, ApplicationTitle);
        QCOMPARE(wordBox(window)->echoMode(), QLineEdit::Normal);
        QCOMPARE(wordBox(window)->text(), u"Ёлка"_qs);
        QCOMPARE(answerBox(window)->text(), u"Ёлка"_qs);
        // A right check does not bring the pressed boxes back, unlike a wrong one.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(box(window, i)->isHidden());

        // A second check is right again; a word dealt now stays in clear.
        click(window, u"cmdПроверка"_qs);
        QCOMPARE(boxes.texts(), QStringList({verdict, verdict}));
        // Dealing does not touch the echo mode; it is the new word button that puts the mask back.
        deal(window, u"ель"_qs);
        QCOMPARE(wordBox(window)->echoMode(), QLineEdit::Normal);
    }

    void wrongCheckRestoresTheSameDeal_data()
    {
        // Here the name stands between three blanks and five, so the empty name leaves eight.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("with a name")
            << u"Петя"_qs << u"Не совсем  то , что нужно   Петя     пробуйте  ещё раз!!!"_qs;
        QTest::newRow("empty name")
            << QString() << u"Не совсем  то , что нужно        пробуйте  ещё раз!!!"_qs;
    }

    void wrongCheckRestoresTheSameDeal()
    {
        QFETCH(QString, name);
        QFETCH(QString, verdict);
        frmAnam *window = openAnagram();
        ScriptedBoxes boxes;
        boxes.names = QStringList{name};
        click(window, u"Check4"_qs);
        boxes.shown.clear();

        drawInRounds();
        deal(window, u"Кошка"_qs);
        const QStringList dealt = captions(window);
        // The same five letters in another order, so all five boxes are pressed and hidden and
        // still the guess is wrong.
        pressSpelling(window, u"Кошак"_qs);
        answerBox(window)->setText(u"Кошка"_qs); // typed by hand: the check never reads it
        // Starts as false, so the test also fails if no box is shown and the callback does not
        // run.
        bool boardUnchangedWhileShown = false;
        // Runs while the verdict is up. The pressed boxes must still be hidden at that moment;
        // they come back after the box has been closed.
        boxes.onShow = [&](const testing::ShownBox &) {
            boardUnchangedWhileShown = box(window, 1)->isHidden() && box(window, 5)->isHidden();
        };
        click(window, u"cmdПроверка"_qs);
        QCOMPARE(boxes.texts(), QStringList{verdict});
        QVERIFY(boardUnchangedWhileShown);

        // The captions come back in the same places, so a wrong check restores the deal and does
        // not shuffle again.
        QCOMPARE(captions(window), dealt);
        for (int i = 1; i <= 15; ++i)
            QVERIFY(!box(window, i)->isHidden() && !box(window, i)->isPressed());
        QVERIFY(answerBox(window)->text().isEmpty());
        QCOMPARE(wordBox(window)->echoMode(), QLineEdit::Password);
        QCOMPARE(wordBox(window)->text(), u"Кошка"_qs);

        // The guess starts afresh: the next try is right.
        boxes.onShow = nullptr;
        pressSpelling(window, u"Кошка"_qs);
        QCOMPARE(answerBox(window)->text(), u"Кошка"_qs);
        click(window, u"cmdПроверка"_qs);
        QCOMPARE(boxes.shown.last().text, AnagramGame::rightVerdict(name));
    }

    void checkBeforeAnyDealIsRightAndEmptiesTheWordBox()
    {
        frmAnam *window = openAnagram();
        ScriptedBoxes boxes;
        QTest::mouseClick(box(window, 4), Qt::LeftButton); // no letter yet: only hides it
        QVERIFY(box(window, 4)->isHidden());
        QVERIFY(answerBox(window)->text().isEmpty());
        // Nothing has been dealt, so the guess and the hidden word are both empty and count as
        // equal. The empty hidden word then replaces the six letters the window started with.
        click(window, u"cmdПроверка"_qs);
        QCOMPARE(boxes.texts(), QStringList{AnagramGame::rightVerdict(QString())});
        QVERIFY(wordBox(window)->text().isEmpty());
        QCOMPARE(wordBox(window)->echoMode(), QLineEdit::Normal);
        QVERIFY(box(window, 4)->isHidden());

        // The check left box 4 hidden, so it is the new word button that brings it back.
        click(window, u"cmdНовоеСлово"_qs);
        QVERIFY(!box(window, 4)->isHidden() && !box(window, 4)->isPressed());
    }

    void newWordClearsTheBoardButKeepsTheLastDeal()
    {
        frmAnam *window = openAnagram();
        QVERIFY(QTest::qWaitForWindowActive(window));
        ScriptedBoxes boxes;
        drawInRounds();
        deal(window, u"кот"_qs);
        const QStringList dealt = captions(window);
        pressSpelling(window, u"ко"_qs);
        // The mask is taken off and the focus moved to the answer box, so that the button is seen
        // to put both back.
        wordBox(window)->setEchoMode(QLineEdit::Normal);
        QTest::mouseClick(answerBox(window), Qt::LeftButton);

        click(window, u"cmdНовоеСлово"_qs);
        QCOMPARE(captions(window), QStringList(15, QString()));
        for (int i = 1; i <= 15; ++i)
            QVERIFY(!box(window, i)->isHidden() && !box(window, i)->isPressed());
        QVERIFY(wordBox(window)->text().isEmpty());
        QCOMPARE(wordBox(window)->echoMode(), QLineEdit::Password);
        QVERIFY(answerBox(window)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), wordBox(window));
        QVERIFY(boxes.shown.isEmpty());

        // The empty guess against the word of the last deal: wrong, and its letters come back.
        click(window, u"cmdПроверка"_qs);
        // The last deal is kept although the board was blank: the three letters return to boxes 1
        // to 3 in their old places, and the other twelve stay empty.
        QCOMPARE(boxes.texts(), QStringList{AnagramGame::wrongVerdict(QString())});
        QCOMPARE(captions(window).mid(0, 3), dealt.mid(0, 3));
        QCOMPARE(captions(window).mid(3), QStringList(12, QString()));
    }

    void dealingAShorterWordLeavesTheLongerWordsLettersBeyond()
    {
        frmAnam *window = openAnagram();
        ScriptedBoxes boxes;
        drawInRounds();
        deal(window, u"ABCDEFG"_qs);
        // Box 1 is pressed before the second deal, to show what a deal leaves alone: the pressed
        // box stays hidden and the guess keeps its letter.
        QTest::mouseClick(box(window, 1), Qt::LeftButton);
        const QString first = answerBox(window)->text();
        const QStringList longer = captions(window);

        deal(window, u"xy"_qs);
        QVERIFY(box(window, 1)->isHidden()); // pressed before: its new letter is not seen
        QCOMPARE(captions(window).mid(2), longer.mid(2));
        // Box 5 still shows a letter of the longer word, and pressing it adds that letter to the
        // guess. In the list it is element 4.
        QTest::mouseClick(box(window, 5), Qt::LeftButton);
        QCOMPARE(answerBox(window)->text(), first + longer[4]);

        click(window, u"cmdПроверка"_qs); // wrong: restores boxes 1 and 2 only
        QVERIFY(!box(window, 1)->isHidden() && !box(window, 2)->isHidden());
        // Restoring covers as many boxes as the dealt word has letters, here two, so box 5 stays
        // hidden.
        QVERIFY(box(window, 5)->isHidden());
        QCOMPARE(sorted(captions(window).mid(0, 2)), QStringList({u"x"_qs, u"y"_qs}));
    }

    void escapeDealsWhateverHasTheFocus()
    {
        frmAnam *window = openAnagram();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QStringList controls = {u"txtСлово"_qs,      u"txtОтвет"_qs, u"chk(1)"_qs,
                                      u"chk(15)"_qs,       u"Check4"_qs,   u"cmdПроверка"_qs,
                                      u"cmdНовоеСлово"_qs, u"cmdВыход"_qs, u"Command1"_qs,
                                      u"cmdАнаграмма"_qs};
        for (qsizetype n = 0; n < controls.size(); ++n) {
            // Each round uses another letter, from а to й over the ten controls, so a caption left
            // from an earlier round cannot pass. With a one-letter word the result is in box 1
            // whatever number is drawn.
            const QString letter = QString(QChar(char16_t(u'а' + n)));
            wordBox(window)->setText(letter);
            QWidget *focused = control<QWidget>(window, controls[n]);
            focused->setFocus();
            // Makes sure the control really has the focus; otherwise the key would be tested on it
            // for no purpose.
            QCOMPARE(QApplication::focusWidget(), focused);
            QTest::keyClick(focused, Qt::Key_Escape);
            QCOMPARE(caption(window, 1), letter);
        }
    }

    void exitQuestionNoKeepsEverything()
    {
        frmAnam *window = openAnagram();
        ScriptedBoxes boxes;
        // A single No is queued, so a second question would be answered with the default, Yes.
        boxes.answers = {MessageResult::No};
        drawInRounds();
        deal(window, u"дом"_qs);
        pressSpelling(window, u"д"_qs);
        // Starts the stopwatch, so that the last check can show it was still running after the
        // question.
        click(window, u"Command1"_qs);
        click(window, u"cmdВыход"_qs);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text, u"Вы хотите покинуть проект?"_qs);
        QCOMPARE(boxes.shown[0].kind, MessageKind::YesNoQuestion);
        QCOMPARE(boxes.shown[0].caption, u"Выход"_qs);
        QVERIFY(window->isVisible());
        QCOMPARE(answerBox(window)->text(), u"д"_qs);
        QCOMPARE(wordBox(window)->text(), u"дом"_qs);
        QVERIFY(control<QTimer>(window, u"Timer1"_qs)->isActive());
    }

    void exitQuestionYesEndsTheWholeProgram()
    {
        // Answering Yes ends the process, so this runs in a forked child and is judged by its exit
        // code.
        const int code = testing::exitCodeInChild([] {
            frmGames *frame = startProgram();
            QAction *entry = frame->findChild<QAction *>(u"itmт"_qs);
            // Two game windows are opened beside the frame, so the exit has to end more than the
            // window it was asked from.
            entry->trigger();
            entry->trigger();
            auto *boxes = new ScriptedBoxes; // answers Yes
            // A box with another text or caption ends the child with 3, which keeps a wrong
            // question from passing as a success.
            boxes->onShow = [](const testing::ShownBox &shown) {
                if (shown.text != u"Вы хотите покинуть проект?"_qs || shown.caption != u"Выход"_qs)
                    _exit(3);
            };
            QWidget *window = testing::openWindows("frmAnam").value(1);
            // Delayed until the event loop runs, so the exit is requested from within it, as with
            // a user's click.
            QTimer::singleShot(0, window, [window] { click(window, u"cmdВыход"_qs); });
            QApplication::exec();
        });
        // Zero must come from the program's own exit. If exec() merely returned, body would return
        // too and the code would be 101; 102 means the time ran out.
        QCOMPARE(code, 0);
    }

    void stopwatchStartsStopsAndKeepsThePreviousResult()
    {
        frmAnam *window = openAnagram();
        auto *button = control<QPushButton>(window, u"Command1"_qs);
        auto *timer = control<QTimer>(window, u"Timer1"_qs);
        auto *previous = control<QLabel>(window, u"Label1"_qs);

        click(window, u"Command1"_qs); // start, then stop before the first tick
        QCOMPARE(button->text(), u"Cтоп Stop"_qs);
        QCOMPARE(button->text().front(), QChar(u'C')); // the Latin letter
        QVERIFY(timer->isActive() && indicatorShown(window));
        // Starting copies the time on display into Label1, so the first start records zero.
        QCOMPARE(previous->text(), u"00:00:00"_qs);
        click(window, u"Command1"_qs);
        // After a stop the button has this shorter caption and not the two-language one of a new
        // window.
        QCOMPARE(button->text(), u"Старт"_qs);
        QVERIFY(!timer->isActive() && indicatorHidden(window));
        QCOMPARE(display(window), u"00:00:00"_qs);

        click(window, u"Command1"_qs);
        // Thirty ticks bring the count to second 30, where the indicator is still kept; the single
        // tick after them reaches 31 and hides it.
        for (int i = 0; i < 30; ++i)
            tick(window);
        QCOMPARE(display(window), u"00:00:30"_qs);
        QVERIFY(indicatorShown(window));
        tick(window);
        QVERIFY(indicatorHidden(window));
        // 30 + 1 + 52 = 83 seconds, or 00:01:23. Second 23 is in the first half of its minute, so
        // the indicator is shown again.
        for (int i = 0; i < 52; ++i)
            tick(window);
        QCOMPARE(display(window), u"00:01:23"_qs);
        QVERIFY(indicatorShown(window));

        click(window, u"Command1"_qs);
        window->repaint(); // covered and uncovered: the stopped time again
        QCOMPARE(display(window), u"00:01:23"_qs);
        QVERIFY(indicatorHidden(window));
        // A new start moves the stopped time to Label1 and begins again from zero.
        click(window, u"Command1"_qs);
        QCOMPARE(previous->text(), u"00:01:23"_qs);
        QCOMPARE(display(window), u"00:00:00"_qs);
    }

    void stopwatchStopsItselfAt32767Hours()
    {
        frmAnam *window = openAnagram();
        click(window, u"Command1"_qs);
        // One second before the limit: the first tick reaches the last time with the timer still
        // active, and the second finds no further time to count and stops the timer.
        setStopwatch(window, 32767, 59, 58);
        tick(window);
        QCOMPARE(display(window), u"32767:59:59"_qs);
        QVERIFY(control<QTimer>(window, u"Timer1"_qs)->isActive());
        tick(window);
        QCOMPARE(display(window), u"32767:59:59"_qs);
        QVERIFY(!control<QTimer>(window, u"Timer1"_qs)->isActive());
        QCOMPARE(control<QPushButton>(window, u"Command1"_qs)->text(), u"Старт"_qs);
        QVERIFY(indicatorHidden(window));
    }

    void stopwatchTicksOnceASecond()
    {
        frmAnam *window = openAnagram();
        click(window, u"Command1"_qs);
        // The one test that waits for the real timer. It polls while events are processed, with
        // three seconds allowed for a tick that is due after one.
        QTRY_COMPARE_WITH_TIMEOUT(display(window), u"00:00:01"_qs, 3000);
    }

    void twoWindowsFromTheMenuKeepTheirOwnState()
    {
        frmGames *frame = startProgram();
        QAction *entry = frame->findChild<QAction *>(u"itmт"_qs);
        entry->trigger();
        entry->trigger();
        const QList<QWidget *> windows = testing::openWindows("frmAnam");
        QCOMPARE(windows.size(), 2);
        // Which of the two was opened first does not matter, as both are still in their starting
        // state.
        QWidget *one = windows[0];
        QWidget *two = windows[1];
        QVERIFY(QTest::qWaitForWindowExposed(two));

        ScriptedBoxes boxes;
        boxes.names = QStringList{u"Первый"_qs};
        // From here to the next checks only the first window is used: it gets a name, a deal, half
        // a guess and a running stopwatch. The second must show none of them.
        click(one, u"Check4"_qs);
        drawInRounds();
        deal(one, u"луна"_qs);
        pressSpelling(one, u"лу"_qs);
        click(one, u"Command1"_qs);

        QCOMPARE(captions(two), QStringList(15, QString()));
        QVERIFY(answerBox(two)->text().isEmpty());
        QCOMPARE(control<QPushButton>(two, u"Command1"_qs)->text(), u"Старт start"_qs);
        QVERIFY(control<QLabel>(two, u"Label1"_qs)->text().isEmpty());
        QVERIFY(indicatorHidden(two));
        QVERIFY(!control<QTimer>(two, u"Timer1"_qs)->isActive());

        boxes.shown.clear();
        deal(two, u"ок"_qs);
        // No box was pressed in the second window, so its guess is empty and differs from the
        // dealt word.
        click(two, u"cmdПроверка"_qs); // wrong, and without the first window's name
        // The first window's guess is still the two letters pressed before the other window's
        // deal, so it is wrong as well, and its verdict carries the name.
        click(one, u"cmdПроверка"_qs);
        QCOMPARE(boxes.texts(), QStringList({AnagramGame::wrongVerdict(QString()),
                                             AnagramGame::wrongVerdict(u"Первый"_qs)}));
        frame->close();
    }
};

// The macro supplies main and starts the program's way before running the tests. The include after
// it is needed because a class with Q_OBJECT is declared in a source file and not in a header.
LADVENTA_TEST_MAIN(TestAnagram)
#include "test_anagram.moc"
