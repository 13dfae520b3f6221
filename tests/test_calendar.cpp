// The personal calendar window: its layout, the birth-date lists, the drawing surface and the
// biorhythm graph with the present values of its cycles; the birth digit, the digit descriptions,
// the about box, the annotation, the lived counts and the date after N days.

#include "calendar/Biorhythm.h"
#include "calendar/BirthDateLists.h"
#include "calendar/BirthDigit.h"
#include "calendar/CalendarTexts.h"
#include "calendar/DateAfter.h"
#include "calendar/Form1.h"
#include "common/Boxes.h"
#include "common/Canvas.h"
#include "common/Clock.h"
#include "common/Controls.h"
#include "common/FormWindow.h"
#include "shell/Form2.h"
#include "shell/Program.h"
#include "shell/frmGames.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <optional>

using forms::Canvas;
using forms::ComboBox;
using testing::control;
using testing::ScriptedBoxes;
using Mark = forms::Canvas::Mark;

namespace {

// Ten marks apart in the order of a graph: the 33 grid steps (two lines each), the two axes, and
// then the four curves of 321 segments each.
constexpr int GridAndAxisLines = 33 * 2 + 2;
// Segment n, counted from 0, ends at x = -16 + 0.1 * n, so segment 0 ends at the left edge,
// segment 160 at today (x = 0) and segment 320 at x = 16. That makes 321 and not 320, and the
// tests that index single segments depend on it.
constexpr int CurveSegments = 321;
// 68 grid and axis lines, 4 * 321 = 1284 curve segments and one marker make 1353 lines. Points and
// printed texts are not part of this number.
constexpr int LinesOfAGraph = GridAndAxisLines + 4 * CurveSegments + 1; // and the hour marker

// The values of a graph are printed behind this run of blanks, which moves the digits to the right
// of the point where the text starts. The tests cut off the same 65 characters and measure their
// width to find where the digits really stand.
QString blanks65()
{
    return QString(65, u' ');
}

Canvas *canvasOf(QWidget *window)
{
    return control<Canvas>(window, u"Canvas"_qs);
}

// Combo1 holds the years, Combo2 the months and Combo3 the days, the reverse of the day, month,
// year order in which a birth date is written.
ComboBox *combo(QWidget *window, int n)
{
    return control<ComboBox>(window, u"Combo"_qs + QString::number(n));
}

QPushButton *button(QWidget *window, const QString &name)
{
    return control<QPushButton>(window, name);
}

// Reads the entries of the list itself. The text shown in the box is separate: it can be typed,
// and it can hold a day that the list no longer offers.
QStringList entries(const ComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Both ends are included: numbers(1916, 2016) gives 101 texts. With `from` greater than `to` the
// list is empty.
QStringList numbers(int from, int to)
{
    QStringList texts;
    for (int n = from; n <= to; ++n)
        texts << QString::number(n);
    return texts;
}

// The birth date in the three lists as a user leaves it there: the day and year texts, and the
// month chosen from its list (which rebuilds the day list).
void chooseBirthDate(QWidget *window, const QString &day, int monthPosition, const QString &year)
{
    // The year goes in first, because choosing the month rebuilds the day list from the year text
    // as it is at that moment; February would otherwise get the length it has in the previous
    // year. The month position counts from 0, so 0 is January.
    combo(window, 1)->setText(year);
    combo(window, 2)->selectPosition(monthPosition);
    combo(window, 3)->setText(day);
}

// Keeps the order of drawing and leaves out points and texts. The tests rely on both: line
// GridAndAxisLines + c * CurveSegments + n is segment n of the curve drawn as number c, which
// would not hold for an index into marks().
QList<Mark> linesOf(const Canvas *canvas)
{
    QList<Mark> lines;
    for (const Mark &mark : canvas->marks())
        if (mark.kind == Mark::Kind::Line)
            lines << mark;
    return lines;
}

// The names have the form "#rrggbb", without the alpha part, in the order in which the lines were
// drawn.
QStringList linesColors(const Canvas *canvas)
{
    QStringList colors;
    for (const Mark &line : linesOf(canvas))
        colors << QColor::fromRgba(line.color).name();
    return colors;
}

// The printed values of a graph: the last four texts, without their 65 leading blanks.
QStringList printedValues(const QStringList &printed)
{
    QStringList values;
    for (const QString &text : printed.mid(printed.size() - 4)) {
        // One text without the blanks empties the whole result, so a comparison with the four
        // expected values fails instead of passing on a value printed in the wrong place.
        if (!text.startsWith(blanks65()))
            return {};
        values << text.mid(65);
    }
    return values;
}

// Computes the four values with the program's own functions and the default locale, in the order
// of BiorhythmCycles. A test that uses it checks which birth date and which moment the window
// took, not the formulas; those are held to fixed numbers by cycleFormulasGiveTheWorkedValues.
QStringList expectedValues(QDate birth, const QDateTime &now)
{
    QStringList values;
    const QTime time = now.time();
    for (const BiorhythmCycle &cycle : BiorhythmCycles) {
        // The count is whole days plus the elapsed part of today. From 1 January 2000 to 1 January
        // 2024 at 12:30 it is 8766 + 750 / 1440 = 8766.520833.
        const double t =
            PresentDayCount(DayCount(birth, now.date()), time.hour(), time.minute(), time.second());
        values << CycleValueText(CycleValueNow(t, cycle.period), QLocale());
    }
    return values;
}

// What the surface paints by itself, over nothing.
QImage paintedAlone(Canvas &canvas)
{
    // The image needs an alpha channel, since the tests tell an unpainted pixel by its alpha of 0.
    // The empty render flags matter for the same reason: the default ones would also paint the
    // window background and the children.
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    canvas.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// From 1 January 2000 to this day are 24 * 365 + 6 = 8766 days, the count used in the worked
// values. The half hour in the time separates results that use the minutes from results that use
// the hour alone.
const QDateTime NewYear2024(QDate(2024, 1, 1), QTime(12, 30, 0));

} // namespace

// The counts, the texts and the boxes of the calendar window: helpers.

namespace {

QLineEdit *textBox(QWidget *window, const QString &name)
{
    return control<QLineEdit>(window, name);
}

QLabel *label(QWidget *window, const QString &name)
{
    return control<QLabel>(window, name);
}

// Puts `text` into `box` as a user does: a click into the box, what it holds selected, then one
// key for each character (Cyrillic letters too). A long text, or one with characters beyond the
// basic plane, is pasted over the selection instead.
void typeInto(QLineEdit *box, const QString &text)
{
    // The click moves the focus into the box, and so out of the previous one. That is part of the
    // test: leaving Text6 is what makes the window store its date.
    QTest::mouseClick(box, Qt::LeftButton);
    // With the whole content selected, the first key replaces it. Without this line the new text
    // would be mixed into what an earlier call had typed.
    box->selectAll();
    // There is no character to send for an empty text, so the selection is removed with the Delete
    // key, as a user would clear the box.
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
        return;
    }
    // A character beyond the basic plane is two QChars, a surrogate pair. Sent as two keys it
    // would arrive as two halves, so one surrogate anywhere turns the whole text into a paste, as
    // does a length above 64; the rows with 100000 characters would be slow key by key.
    bool pasted = text.size() > 64;
    for (const QChar c : text)
        pasted = pasted || c.isSurrogate();
    if (pasted) {
        // insert() replaces the selected text and leaves the cursor behind the new one, as a paste
        // does.
        box->insert(text);
        return;
    }
    for (const QChar c : text) {
        // The character travels as the text of the event and the key code stays unknown, because
        // Cyrillic letters have no key of their own in QTest. The line edit inserts on the press;
        // the release completes the stroke.
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A calendar window opened as the menu does on 1 March 2016, active, so that the focus moves
// with clicks and keys; nullptr when it did not become active.
Form1 *calendarOn1March2016()
{
    // The clock is pinned before the window opens, since loading already reads the date for the
    // labels and the year list.
    Clock::pin(QDateTime(QDate(2016, 3, 1), QTime(10, 0)));
    Form1 *window = OpenNewForm<Form1>();
    // QVERIFY leaves a function with a plain return and so cannot be used in one that returns a
    // pointer. The result is therefore nullptr on a timeout, and a caller checks it with QVERIFY
    // before going on; cleanup() still finds the opened window among the top-level ones.
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// A shown box as one line: its kind (or "prompt"), its caption and its text.
QStringList described(const QList<testing::ShownBox> &shown)
{
    // One string for a box lets a test compare kind, caption, text and order of a series of boxes
    // in a single QCOMPARE. A result reads like "plain | caption | text".
    QStringList lines;
    for (const testing::ShownBox &box : shown) {
        // The prompt is decided first, by its own flag, before the message kind is looked at. A
        // kind that is neither plain nor info is written as "question", so an unexpected question
        // box shows up by that word in the failed comparison.
        const QString kind = box.isPrompt                            ? u"prompt"_qs
                             : box.kind == MessageKind::PlainMessage ? u"plain"_qs
                             : box.kind == MessageKind::InfoMessage  ? u"info"_qs
                                                                     : u"question"_qs;
        lines << kind + u" | "_qs + box.caption + u" | "_qs + box.text;
    }
    return lines;
}

// Builds the line that described() gives for a plain message box with the application title as its
// caption; info() does the same for an information box. The two must keep the separators of
// described().
QString plain(const QString &text)
{
    return u"plain | "_qs + ApplicationTitle + u" | "_qs + text;
}

QString info(const QString &text)
{
    return u"info | "_qs + ApplicationTitle + u" | "_qs + text;
}

// The greeting ends in a blank and is followed directly by the name and then by a text that begins
// with " !". With an empty name the two blanks meet, and the expected texts keep both.
const QString Greeting = u"Здравствуйте "_qs;
const QString AnnotationGreeting = u"        Уважаемый гость "_qs;
const QString Prompt = u"prompt | Имя | Введите своё имя"_qs;
const QString BirthDateWarning = u"Не забывайте правильно вводить дату рождения!"_qs;
// The date that the window's date variables hold until something is stored in them. It is day 0 of
// the OLE Automation day count, in which 1 March 2016 is day 42430; the counts made without a
// typed birth date start here.
const QDate DayZero(1899, 12, 30);
const QDate March1st2016(2016, 3, 1);

} // namespace

// Qt Test calls the private slots one after the other. A slot ending in _data fills a table, and
// the slot of the same name without the ending then runs once for each row, reading it with
// QFETCH. The tests open real windows through OpenNewForm or the program's menu, pin Clock to a
// fixed moment where a result depends on the date, and replace message boxes by ScriptedBoxes,
// which records what would have been shown. Members of Form1 are read directly to see what a press
// stored.
class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test row, also after a failed one, so no pinned moment and no open window
    // reaches the next row. Tests can therefore return early from a failed check without tidying
    // up.
    void cleanup()
    {
        Clock::unpin();
        // Closing a window with this attribute posts its deletion instead of doing it at once, so
        // the pointers of the list stay usable while the loop goes on. Windows without the
        // attribute are left alone.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
        // Deferred deletions wait for an event loop of the right level. They are sent here by
        // hand, so the windows are really gone before the next row looks for open ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The computations of the graph.

    void cycleFormulasGiveTheWorkedValues_data()
    {
        // The expected curve heights agree with 50 * sin(2π(D + x) / period) and the value now
        // with sin(2πt / period). For 23.688437 days and x = 0, 8766 leaves a rest of 1.278310
        // days after 370 periods; the sine is 0.332603 and y is 16.630152.
        QTest::addColumn<double>("period");
        QTest::addColumn<double>("presentDayCount");
        QTest::addColumn<QList<double>>("expected"); // y at x = -16, 0, 16; the value now

        // Birth on 1 January 2000, today 1 January 2024 (D = 8766), 12:30:00.
        const double oldCount = 8766.505; // the old count: a minute as 1/6000 of a day
        QTest::newRow("physical, 23.688437 days")
            << 23.688437 << oldCount << QList<double>{34.562894, 16.630152, -49.581696, 0.455568};
        QTest::newRow("emotional, 28.426125 days")
            << 28.426125 << oldCount << QList<double>{-45.833428, 34.615538, -18.067236, 0.607622};
        QTest::newRow("intellectual, 33.163812 days")
            << 33.163812 << oldCount << QList<double>{-41.909940, 44.655667, -46.859177, 0.846056};
        QTest::newRow("intuitive, 37.901499 days")
            << 37.901499 << oldCount << QList<double>{-38.207068, 48.881426, -48.090674, 0.956616};

        // 8766 + 12.5 / 24 = 8766.520833, taken from the function itself. These rows use the
        // periods of the table, while the four above bring their own periods and count, so the
        // formulas are tested apart from the table as well.
        const double trueCount = PresentDayCount(8766, 12, 30, 0);
        // The rows follow the order of BiorhythmCycles and the columns that of `expected`. The
        // numbers fit periods of 23, 28, 33 and 38 days. The zero in the second row is exact: at x
        // = -16 the count is 8750, which is 312.5 periods of 28 days, and a sine is 0 after half a
        // period.
        const QList<double> mended[4] = {
            {19.920054, 36.541798, -44.394261, 0.820239},
            {0.000000, 21.694187, -39.091574, 0.535985},
            {40.728798, -37.787479, 34.503951, -0.816870},
            {49.829225, -45.788666, 30.710636, -0.946930},
        };
        for (int i = 0; i < 4; ++i)
            QTest::addRow("%s, the cycle table", BiorhythmCycles[i].name)
                << BiorhythmCycles[i].period << trueCount << mended[i];
    }

    void cycleFormulasGiveTheWorkedValues()
    {
        QFETCH(double, period);
        QFETCH(double, presentDayCount);
        QFETCH(QList<double>, expected);
        // The curve heights take the whole-day count 8766, whatever the time is; the fourth value
        // takes the count with the fraction of the day. Their order must stay that of the
        // `expected` column.
        const QList<double> computed = {
            CycleCurveY(8766, -16, period),
            CycleCurveY(8766, 0, period),
            CycleCurveY(8766, 16, period),
            CycleValueNow(presentDayCount, period),
        };
        // The expected numbers have six decimals, so half a unit of the last one is the widest
        // difference that rounding them can explain. On failure the computed value is printed with
        // nine decimals.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::fabs(computed[i] - expected[i]) < 5e-7,
                     qPrintable(QString::number(computed[i], 'f', 9)));
    }

    void presentDayCountAddsTheTrueFractionOfTheDay_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("expected");
        // 12:30 is minute 750 of 1440, hence 8766.520833. The last row shows that the fraction is
        // added for a negative count too: -5 days at 06:00 give -4.75, not -5.25.
        QTest::newRow("12:30:00") << 8766 << QTime(12, 30, 0) << 8766 + 750.0 / 1440;
        QTest::newRow("midnight") << 0 << QTime(0, 0, 0) << 0.0;
        QTest::newRow("a second before midnight") << 0 << QTime(23, 59, 59) << 86399.0 / 86400;
        QTest::newRow("birth after today") << -5 << QTime(6, 0, 0) << -4.75;
    }

    void presentDayCountAddsTheTrueFractionOfTheDay()
    {
        QFETCH(int, days);
        QFETCH(QTime, time);
        QFETCH(double, expected);
        // One second is about 0.0000116 of a day, so the tolerance is far below the smallest step
        // of the time and a lost second would be noticed.
        QVERIFY(std::fabs(PresentDayCount(days, time.hour(), time.minute(), time.second()) -
                          expected) < 1e-9);
    }

    // The rows sit where the label crosses a month. From 15 March, x = -16 falls two days before 1
    // March less one, on day -1 counted from the end of February: 28 - 1 = 27 in a common year and
    // 29 - 1 = 28 in a leap year.
    void graphDayLabelsAreTheDaysAroundToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("label");
        QTest::newRow("15 March of a common year, x = -16") << QDate(2023, 3, 15) << -16 << 27;
        QTest::newRow("15 March of a common year, x = -14") << QDate(2023, 3, 15) << -14 << 1;
        QTest::newRow("15 March of a common year, x = 16") << QDate(2023, 3, 15) << 16 << 31;
        QTest::newRow("15 March of a leap year, x = -16") << QDate(2024, 3, 15) << -16 << 28;
        QTest::newRow("15 March of a leap year, x = -15") << QDate(2024, 3, 15) << -15 << 29;
        QTest::newRow("1 March of a common year, x = -1") << QDate(2023, 3, 1) << -1 << 28;
        QTest::newRow("1 May, x = -1") << QDate(2023, 5, 1) << -1 << 30;
        QTest::newRow("1 January, x = -1") << QDate(2024, 1, 1) << -1 << 31;
        QTest::newRow("31 January, x = 1") << QDate(2024, 1, 31) << 1 << 1;
        QTest::newRow("31 January, x = 16") << QDate(2024, 1, 31) << 16 << 16;
    }

    void graphDayLabelsAreTheDaysAroundToday()
    {
        QFETCH(QDate, today);
        QFETCH(int, x);
        QFETCH(int, label);
        QCOMPARE(GraphDayLabel(today, x), label);
    }

    // The worked rows name single borders; this sweep takes the 731 days of a common and a leap
    // year with the 33 positions of the graph and lets QDate's calendar decide. It would catch a
    // wrong month length or a wrong step over the new year.
    void graphDayLabelIsTheDayOfTheMonthOfTheDateXDaysAway()
    {
        for (QDate today(2023, 1, 1); today.year() < 2025; today = today.addDays(1))
            for (int x = -16; x <= 16; ++x)
                QCOMPARE(GraphDayLabel(today, x), today.addDays(x).day());
    }

    // The texts are computed while the table is filled, so a row holds a finished result and the
    // test only compares. Both locales are named explicitly, which makes the decimal mark
    // independent of the default locale.
    void textsOfTheGraph_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("value 0") << CycleValueText(0, russian) << u"0,000 000"_qs;
        QTest::newRow("value -0.5") << CycleValueText(-0.5, russian) << u"-0,500 000"_qs;
        QTest::newRow("value rounded to six decimals")
            << CycleValueText(0.4555678, russian) << u"0,455 568"_qs;
        QTest::newRow("value 1") << CycleValueText(1, russian) << u"1,000 000"_qs;
        QTest::newRow("value -1") << CycleValueText(-1, russian) << u"-1,000 000"_qs;
        QTest::newRow("value rounding up to 1")
            << CycleValueText(0.9999996, russian) << u"1,000 000"_qs;
        // Rounded to six decimals the value is 0, but its sign is still negative. The row demands
        // "0,000 000" and not "-0,000 000".
        QTest::newRow("negative value rounding to 0 has no sign")
            << CycleValueText(-0.0000004, russian) << u"0,000 000"_qs;
        QTest::newRow("value with the locale's point")
            << CycleValueText(-0.81687, english) << u"-0.816 870"_qs;
        QTest::newRow("day label 7") << DayLabelText(7) << u" 7 "_qs;
        QTest::newRow("day label 31") << DayLabelText(31) << u" 31 "_qs;
        // The month stands in its stand-alone form, "март" and not "марта". The three blanks
        // around the year and the one at the end belong to the title and are compared too.
        QTest::newRow("title") << GraphTitle(QDate(2024, 3, 5), russian)
                               << u"Биоритмы на март   2024   года "_qs;
    }

    void textsOfTheGraph()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // The birth-date lists without the window.

    void yearsReadAsTheUserWritesThem_data()
    {
        // A refused text is written as year 0 in the table. Texts of one or two digits are
        // completed to a year near the present: "05" gives 2005 and "91" gives 1991. Three digits
        // are taken as they stand, so "100" is the year 100.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year"); // 0: no usable year
        QTest::newRow("four digits") << u"1996"_qs << 1996;
        QTest::newRow("blanks around") << u"  2000 "_qs << 2000;
        QTest::newRow("three digits") << u"100"_qs << 100;
        QTest::newRow("two digits, this century") << u"05"_qs << 2005;
        QTest::newRow("two digits, last century") << u"91"_qs << 1991;
        QTest::newRow("one digit") << u"7"_qs << 2007;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("a word") << u"год"_qs << 0;
        QTest::newRow("a blank inside") << u"19 96"_qs << 0;
        QTest::newRow("five digits") << u"19960"_qs << 0;
        QTest::newRow("a sign") << u"-1996"_qs << 0;
        QTest::newRow("a fraction") << u"1996.5"_qs << 0;
        // Four digits are read as the year they spell, not as a short form: "0099" becomes neither
        // 1999 nor 99 but is refused.
        QTest::newRow("four digits below 100") << u"0099"_qs << 0;
        // These are Arabic-Indic digits. Unicode counts them as digits, so a reader that asked for
        // digits in general would accept them; the row demands that it is refused.
        QTest::newRow("other digits") << u"١٩٩٦"_qs << 0;
        QTest::newRow("an emoji") << u"19😀"_qs << 0;
    }

    void yearsReadAsTheUserWritesThem()
    {
        QFETCH(QString, text);
        QFETCH(int, year);
        QCOMPARE(ReadYear(text).value_or(0), year);
    }

    void joinedBirthTextsReadAsRealDatesOnly_data()
    {
        // The joined text is day, month and year with points between them, as the three lists
        // supply it. An invalid QDate in the table stands for a text that must not be read as a
        // date.
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QDate>("date"); // invalid: not a date
        QTest::newRow("the lists' spelling") << u"7.март.1991"_qs << QDate(1991, 3, 7);
        QTest::newRow("capital letters") << u"7.МАРТ.1991"_qs << QDate(1991, 3, 7);
        QTest::newRow("capitalized") << u"7.Март.1991"_qs << QDate(1991, 3, 7);
        QTest::newRow("genitive") << u"7.марта.1991"_qs << QDate(1991, 3, 7);
        QTest::newRow("abbreviated") << u"7.мар.1991"_qs << QDate(1991, 3, 7);
        // The second point belongs to the abbreviation "февр." and the first one after it is the
        // separator. It is accepted here, while the surplus point after the day in "7..март.1991"
        // makes that text unreadable.
        QTest::newRow("abbreviated with its point") << u"7.февр..1991"_qs << QDate(1991, 2, 7);
        QTest::newRow("month number") << u"07.03.1991"_qs << QDate(1991, 3, 7);
        QTest::newRow("two-digit year") << u"7.март.91"_qs << QDate(1991, 3, 7);
        QTest::newRow("blanks around the parts") << u" 7 . март . 1991 "_qs << QDate(1991, 3, 7);
        QTest::newRow("29 February of a leap year") << u"29.февраль.2000"_qs << QDate(2000, 2, 29);
        QTest::newRow("31 April") << u"31.апрель.1991"_qs << QDate();
        QTest::newRow("29 February of a common year") << u"29.февраль.1991"_qs << QDate();
        // 1900 is divisible by 100 but not by 400 and so has no 29 February; 2000, in the accepted
        // row above, is divisible by 400 and has one.
        QTest::newRow("29 February 1900") << u"29.февраль.1900"_qs << QDate();
        QTest::newRow("day 0") << u"0.март.1991"_qs << QDate();
        QTest::newRow("day 32") << u"32.январь.1991"_qs << QDate();
        QTest::newRow("month 13") << u"1.13.1991"_qs << QDate();
        QTest::newRow("a word for the month") << u"7.весна.1991"_qs << QDate();
        QTest::newRow("a word for the year") << u"7.март.год"_qs << QDate();
        QTest::newRow("an empty day") << u".март.1991"_qs << QDate();
        QTest::newRow("a point too many") << u"7..март.1991"_qs << QDate();
        QTest::newRow("an emoji") << u"7.😀.1991"_qs << QDate();
        QTest::newRow("a long text") << QString(100000, u'7') + u".март.1991"_qs << QDate();
    }

    void joinedBirthTextsReadAsRealDatesOnly()
    {
        QFETCH(QString, joined);
        QFETCH(QDate, date);
        // Month names are read with the default locale, so the rows with words need it to be
        // Russian. Two invalid dates compare equal, which lets the refused rows go through the
        // same comparison.
        QCOMPARE(ReadBirthDate(joined, QLocale()).value_or(QDate()), date);
    }

    // The drawing surface.

    void canvasMapsItsScaleAndKeepsWhatItDrew()
    {
        QWidget window;
        window.resize(320, 260);
        Canvas canvas(&window);
        canvas.resize(320, 260);
        // Before a scale is set, coordinates are in twips, 15 to a pixel at this size: 150 / 15 =
        // 10 and 300 / 15 = 20.
        QCOMPARE(canvas.toPixels(QPointF(150, 300)), QPointF(10, 20)); // twips at first

        // The first corner is the top left and the second the bottom right, so y grows upwards. On
        // 320 by 260 pixels one unit of x is 10 pixels and one of y is 1 pixel; the pixel
        // positions checked below follow from that.
        canvas.setScale(QPointF(-16, 130), QPointF(16, -130));
        QCOMPARE(canvas.toPixels(QPointF(-16, 130)), QPointF(0, 0));
        QCOMPARE(canvas.toPixels(QPointF(16, -130)), QPointF(320, 260));
        QCOMPARE(canvas.toPixels(QPointF(0, 0)), QPointF(160, 130));

        // A colour applies to what is drawn after it. The first line stays red although blue is
        // set before anything is painted, which shows that the surface keeps a colour with each
        // mark.
        canvas.setForeColor(Qt::red);
        canvas.line(QPointF(-16, 0), QPointF(0, 0));
        canvas.setForeColor(Qt::blue);
        canvas.lineTo(QPointF(0, -130)); // from where the last line ended
        QCOMPARE(canvas.currentX(), 0.0);
        QCOMPARE(canvas.currentY(), -130.0);
        // (8, 65) lies at pixel ((8 + 16) * 10, 130 - 65) = (240, 65). Setting a point also moves
        // the current position, and the text printed next starts there with its top left corner.
        canvas.point(QPointF(8, 65));
        canvas.setFontName(u"Times New Roman"_qs);
        canvas.setFontSize(12);
        canvas.print(u"текст"_qs); // at the point just set
        QCOMPARE(canvas.texts().last().box.topLeft(), QPointF(240, 65));
        QCOMPARE(canvas.currentX(), -16.0); // the next line starts at the left edge
        // Printing moves down by a line, and down means a smaller y on this scale.
        QVERIFY(canvas.currentY() < 65);
        QCOMPARE(canvas.property("printedTexts").toStringList(), QStringList{u"текст"_qs});

        // The colours are looked up at known places: (80, 130) is the middle of the red line along
        // y = 0, and (160, 200) lies on the blue one that runs down from the centre.
        const QImage image = paintedAlone(canvas); // painted again from what it keeps
        QCOMPARE(image.pixelColor(80, 130), QColor(Qt::red));
        QCOMPARE(image.pixelColor(160, 200), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(240, 65), QColor(Qt::blue)); // the point, in the blue set last
        QCOMPARE(image.pixelColor(200, 200).alpha(), 0);       // no background of its own

        // Clearing drops the marks and texts and puts the current position at (0, 0) in the units
        // of the scale, which is the centre here. The scale and the font stay, so a drawing that
        // goes on after an erase keeps its coordinates.
        canvas.clear();
        QVERIFY(canvas.marks().isEmpty() && canvas.printedTexts().isEmpty());
        QCOMPARE(canvas.currentX(), 0.0);
        QCOMPARE(canvas.currentY(), 0.0);
        QVERIFY(canvas.hasUserScale());
        QCOMPARE(canvas.drawingFont().pointSizeF(), 12.0);
        QCOMPARE(paintedAlone(canvas).pixelColor(80, 130).alpha(), 0);
    }

    // The window.

    void theMenuOpensANewIndependentWindowEveryTime()
    {
        frmGames *frame = startProgram();
        auto *entry = frame->findChild<QAction *>(u"itmsam"_qs);
        entry->trigger();
        // The second trigger must open another window and not bring the first one forward.
        entry->trigger();
        const QList<QWidget *> windows = testing::openWindows("Form1");
        QCOMPARE(windows.size(), 2);
        combo(windows[0], 1)->selectPosition(10);
        // The year list starts a hundred years before this one and opens at position 75, which is
        // 25 years ago. That position is the same in whatever year the test runs, so the clock
        // needs no pinning here.
        QCOMPARE(combo(windows[1], 1)->position(), 75);
        QCOMPARE(windows[1]->windowTitle(), u"Кортавия"_qs);
        frame->close();
    }

    void loadShowsTodayAndTheStartBirthDate()
    {
        Clock::pin(QDateTime(QDate(2016, 3, 1), QTime(10, 0)));
        Form1 *window = OpenNewForm<Form1>();
        QCOMPARE(window->objectName(), u"Form1"_qs);
        QCOMPARE(window->windowTitle(), u"Кортавия"_qs);
        QCOMPARE(control<QLabel>(window, u"Label5"_qs)->text(), u"1"_qs);
        QCOMPARE(control<QLabel>(window, u"Label6"_qs)->text(), u"март"_qs);
        QCOMPARE(control<QLabel>(window, u"Label7"_qs)->text(), u"2016"_qs);
        QCOMPARE(control<QLabel>(window, u"Label8"_qs)->text(), u"вторник"_qs);

        // 1916 to 2016, both included: 101 entries ending with the current year. Position 75 is
        // 1916 + 75 = 1991, the year checked next.
        QCOMPARE(entries(combo(window, 1)), numbers(1916, 2016));
        QCOMPARE(combo(window, 1)->text(), u"1991"_qs);
        QStringList months;
        for (int m = 1; m <= 12; ++m)
            months << QLocale().standaloneMonthName(m);
        QCOMPARE(entries(combo(window, 2)), months);
        // The months are counted from 0 here, so months[2] is March. It has 31 days, hence the day
        // list from 1 to 31.
        QCOMPARE(combo(window, 2)->text(), months[2]);
        QCOMPARE(entries(combo(window, 3)), numbers(1, 31));
        QCOMPARE(combo(window, 3)->text(), u"7"_qs);
        // Counter is left one past the last day of the month, 31 + 1.
        QCOMPARE(window->Counter, 32.0);
        // The date is put together from the chosen year and month with day 1; the 7 shown in the
        // day list does not enter it until a graph is drawn.
        QCOMPARE(window->SelectedBirthDate, QDate(1991, 3, 1));

        QCOMPARE(window->size(), QSize(862, 610));
        // QApplication::focusWidget() gives nothing while no window of the program is active, so
        // the wait has to come before the next check.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), combo(window, 1));
        // QFont reports the family that was asked for, not the one found as a substitute, so this
        // passes on a machine without the font as well.
        QCOMPARE(canvasOf(window)->drawingFont().family(), u"Tw Cen MT Condensed"_qs);
        QCOMPARE(canvasOf(window)->drawingFont().pointSizeF(), 9.75);
        QVERIFY(canvasOf(window)->marks().isEmpty());
    }

    void everyControlStandsWhereTheDesignPutsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        // Places are in twips and relative to the parent named in the row, so Label5 at (120, 360)
        // is measured from the corner of Frame2 and not from that of the window.
        QTest::addColumn<QRect>("twipsPlace");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        // Shortens a row: the tool tip may be left out, and the texts are UTF-8 literals that must
        // be converted with fromUtf8 because many are Cyrillic. The control's name also serves as
        // the name of the row.
        const auto row = [](const char *name, const char *parent, QRect place, const char *text,
                            const char *toolTip = "") {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(parent) << place
                                << QString::fromUtf8(text) << QString::fromUtf8(toolTip);
        };
        row("Label2", "Form1", {0, 0, 13455, 2415}, "");
        row("Label11", "Form1", {4080, 0, 2055, 375}, "Ваш   календарь");
        row("Label3", "Form1", {120, 360, 1455, 1095},
            "Введите дату рождения в формате ДД.ММ. ГГГГ");
        row("Text6", "Form1", {120, 1560, 1455, 615}, "", "Текстовое поле для даты рождения.");
        row("Label10", "Form1", {4200, 360, 1695, 495}, "Количество прожитых");
        row("Label9", "Form1", {4200, 960, 1695, 375}, "");
        row("Text7", "Form1", {4200, 1440, 1695, 375}, "",
            "Нажав на кнопки  М, Д и Ч   Вы  узнаете количество прожитых  месяцев, дней и часов.");
        row("М", "Form1", {4200, 1920, 495, 375}, "М", "Число прожитых  месяцев.");
        row("Д", "Form1", {4800, 1920, 495, 375}, "Д", "Число прожитых дней.");
        row("Ч", "Form1", {5400, 1920, 495, 375}, "Ч", "Число прожитых часов.");
        row("Frame2", "Form1", {1680, 240, 2415, 1935}, "Сегодня   ");
        // The four labels in Frame2 show the pinned day, 1 March 2016, a Tuesday. Their texts
        // change with the date to which the test pins the clock.
        row("Label5", "Frame2", {120, 360, 615, 375}, "1");
        row("Label6", "Frame2", {840, 360, 735, 375}, "март");
        row("Label7", "Frame2", {1680, 360, 615, 375}, "2016");
        row("Label8", "Frame2", {240, 1200, 1935, 375}, "вторник");
        row("Label4", "Form1", {2640, 360, 495, 255}, "Label4");
        row("sprav", "Form1", {6120, 240, 1815, 855}, "");
        row("spravka3", "Form1", {6120, 240, 1815, 855}, "Аннотация",
            "Нажмите на кнопку, чтобы узнать  о проекте.");
        row("infform1", "Form1", {6120, 1320, 1815, 855}, "");
        row("cmdPrivet", "Form1", {6240, 1320, 1575, 855}, "О проекте",
            "Нажмите на кнопку чтобы узнать  о  приложении и зарегистрироваться");
        row("Text1", "Form1", {8160, 120, 2055, 495}, "Введите дату рождения");
        // The lists are 315 twips high but stand 240 apart, so each covers the lower 75 twips, 5
        // pixels, of the place of the one before. This is why their stacking order is tested
        // separately.
        row("Combo1", "Form1", {10200, 120, 1335, 315}, "");
        row("Combo2", "Form1", {10200, 360, 1335, 315}, "");
        row("Combo3", "Form1", {10200, 600, 1335, 315}, "");
        row("Frame1", "Form1", {8160, 720, 2055, 1695}, "Значение периодов");
        row("Text2", "Frame1", {120, 240, 1695, 330}, "Физический");
        row("Text3", "Frame1", {120, 600, 1695, 330}, "Эмоциональный");
        row("Text4", "Frame1", {120, 960, 1695, 330}, "Интеллектуальный");
        row("Text5", "Frame1", {120, 1320, 1695, 285}, "Интуитивный");
        row("Label1(0)", "Form1", {10200, 960, 1335, 375}, "",
            "Числовое значение  физического цикла.");
        row("Label1(1)", "Form1", {10200, 1320, 1335, 375}, "",
            "Числовое значение эмоционального цикла.");
        row("Label1(2)", "Form1", {10200, 1680, 1335, 375}, "",
            "Числовое значение  интеллектуального цикла.");
        row("Label1(3)", "Form1", {10200, 2040, 1335, 375}, "",
            "Числовое значение интутивного цикла.");
        row("Command1", "Form1", {11520, 960, 1455, 495}, "Вывести график ",
            "Жмите сюда для расчёта  графика");
        row("Command5", "Form1", {11520, 1440, 1455, 495}, "Сброс данных",
            "Жмите сюда для сброса расчётов");
        row("Command2", "Form1", {11520, 1920, 1575, 495}, "Выход ");
        row("Image1", "Form1", {0, 2400, 12960, 5280}, "");
        row("Frame3", "Form1", {0, 7680, 13215, 1455}, "");
        row("Label12", "Frame3", {120, 240, 3735, 375},
            "Вы хотите узнать дату, которая  будет через");
        row("lblNewDate", "Frame3", {120, 720, 3735, 375}, "");
        row("txtKD", "Frame3", {3960, 240, 495, 375}, "",
            "Введите количество дней и нажмите на кнопку с пиктограммой");
        row("Label13", "Frame3", {3960, 720, 495, 375}, "дней");
        row("cmdПуск", "Frame3", {4560, 240, 735, 855}, "Узнать дату",
            "Введите в тектовое поле число  , нажмите и узнайте дату.");
        row("Label14", "Frame3", {5520, 360, 615, 255}, "День", "Ведите день Вашего рождения");
        row("Label15", "Frame3", {6360, 360, 615, 255}, "Месяц", "Введите месяц Вашего рождения");
        row("Label16", "Frame3", {7080, 360, 615, 255}, "Год", "Введите год Вашего рождения");
        row("Text8", "Frame3", {5520, 720, 615, 330}, "", "Введите день рождения.");
        row("Text9", "Frame3", {6360, 720, 615, 330}, "", "Введите месяц рождения.");
        row("Text10", "Frame3", {7080, 720, 615, 330}, "", "Введите год рождения.");
        row("chislo", "Frame3", {7920, 240, 1575, 615}, "Цифра Вашего рождения",
            "Нажмите на кнопку  чтобы узнать Цифру Вашего  рождения.");
        row("Text11", "Frame3", {7920, 960, 1575, 375}, "");
        row("cmd1", "Frame3", {9960, 360, 375, 255}, "1", "Шифр цифры 1");
        row("cmd2(3)", "Frame3", {10560, 360, 375, 255}, "2", "Шифр цифры 2");
        row("Cmd_3(4)", "Frame3", {11160, 360, 375, 255}, "3", "Шифр цифры 3");
        row("cmd4(0)", "Frame3", {9960, 720, 375, 255}, "4", "Шифр цифры 4");
        row("cmd5(1)", "Frame3", {10560, 720, 375, 255}, "5", "Шифр цифры 5");
        // This button is a child of the window and not of Frame3, unlike the other eight digit
        // buttons. Its y of 8400 is 7680 + 720, so it still stands in the row of cmd4(0) and
        // cmd5(1); it has to be stacked above the frame to be seen.
        row("cmd6(5)", "Form1", {11160, 8400, 375, 255}, "6", "Шифр цифры 6");
        row("cmd7", "Frame3", {9960, 1080, 375, 255}, "7", "Шифр цифры 7 ");
        row("cmd8(2)", "Frame3", {10560, 1080, 375, 255}, "8", "Шифр цифры 8");
        row("cmd9(6)", "Frame3", {11160, 1080, 375, 255}, "9", "Шифр цифры 9");
    }

    void everyControlStandsWhereTheDesignPutsIt()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, twipsPlace);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        // Needed for the labels with today's date; a row would otherwise hold on a single day.
        Clock::pin(QDateTime(QDate(2016, 3, 1), QTime(10, 0)));
        Form1 *window = OpenNewForm<Form1>();
        auto *widget = control(window, name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // The twips are converted by the same function that the tests use elsewhere for places, so
        // rounding to whole pixels cannot make a difference here.
        QCOMPARE(widget->geometry(), forms::twipsRect(twipsPlace.x(), twipsPlace.y(),
                                                      twipsPlace.width(), twipsPlace.height()));
        // Stays empty for a control of none of the kinds below. The three lists are such controls:
        // their rows give an empty text although they show a date, and
        // loadShowsTodayAndTheStartBirthDate checks what they hold.
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(widget))
            shown = label->text();
        else if (auto *box = qobject_cast<QLineEdit *>(widget))
            shown = box->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            shown = button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            shown = frame->title();
        QCOMPARE(shown, text);
        QCOMPARE(widget->toolTip(), toolTip);
    }

    void theDrawingLiesBetweenTheLabelsAndTheControlsAndLetsClicksThrough()
    {
        Form1 *window = OpenNewForm<Form1>();
        const QObjectList stack = window->children(); // bottom first, after the stacking
        // The index among the window's direct children is the height in the stack. A control
        // inside a frame is not among them and would give -1, below everything, so the names used
        // here must be children of the window itself.
        const auto level = [&](const char *name) {
            return stack.indexOf(control(window, QString::fromUtf8(name)));
        };
        const int drawing = level("Canvas");
        for (const char *below :
             {"Label2", "Label11", "Label1(0)", "Label1(3)", "sprav", "infform1", "Image1"})
            QVERIFY2(level(below) < drawing, below);
        for (const char *above :
             {"Command1", "Combo1", "Text1", "Frame1", "Frame2", "Frame3", "spravka3", "cmd6(5)"})
            QVERIFY2(level(above) > drawing, above);
        // The picture covers most of the window, and the labels it is compared with must lie
        // beneath it. The next two checks concern places that overlap: the three lists, and
        // cmd6(5) over Frame3.
        QVERIFY(level("Image1") > level("Label2") && level("Image1") > level("Label1(3)"));
        QVERIFY(level("Combo2") > level("Combo1") && level("Combo3") > level("Combo2"));
        QVERIFY(level("cmd6(5)") > level("Frame3"));

        QCOMPARE(window->childAt(forms::twipsRect(11520, 960, 1455, 495).center()),
                 control(window, u"Command1"_qs));
        // The drawing surface covers the whole window and lies above Image1 and Label1(0).
        // childAt() passes over a widget that is transparent for the mouse, so finding the two
        // beneath it shows that clicks go through. Pixel (700, 70) is (10500, 1050) in twips,
        // inside Label1(0).
        QCOMPARE(window->childAt(QPoint(300, 300)), control(window, u"Image1"_qs));
        QCOMPARE(window->childAt(QPoint(700, 70)), control(window, u"Label1(0)"_qs));
    }

    void focusMovesInTheDesignedOrder()
    {
        Form1 *window = OpenNewForm<Form1>();
        // The order is not that of the places on the screen: Command2 comes before Command5, and
        // cmd4(0) and cmd7 come before cmd2(3). A control added to the window needs its place in
        // this list.
        const QStringList order = {
            u"Combo1"_qs,   u"Combo2"_qs,   u"Combo3"_qs,  u"Command1"_qs, u"Command2"_qs,
            u"Command5"_qs, u"Text1"_qs,    u"Text2"_qs,   u"Text3"_qs,    u"Text4"_qs,
            u"Text5"_qs,    u"Text6"_qs,    u"Text7"_qs,   u"М"_qs,        u"Д"_qs,
            u"Ч"_qs,        u"txtKD"_qs,    u"cmdПуск"_qs, u"Text8"_qs,    u"Text9"_qs,
            u"Text10"_qs,   u"chislo"_qs,   u"Text11"_qs,  u"spravka3"_qs, u"cmdPrivet"_qs,
            u"cmd1"_qs,     u"cmd4(0)"_qs,  u"cmd7"_qs,    u"cmd5(1)"_qs,  u"cmd8(2)"_qs,
            u"cmd2(3)"_qs,  u"Cmd_3(4)"_qs, u"cmd6(5)"_qs, u"cmd9(6)"_qs,
        };
        QStringList chain;
        QWidget *w = combo(window, 1);
        // The focus chain is a ring that also holds widgets the Tab key does not reach and inner
        // widgets without a name; both are skipped. The loop checks its end after the step because
        // it starts where it ends. The size limit stops it once the chain is one name too long,
        // and the comparison then fails.
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != combo(window, 1) && chain.size() <= order.size());
        QCOMPARE(chain, order);
    }

    void escapePressesTheAnnotationButtonWhereverTheFocusIs()
    {
        Form1 *window = OpenNewForm<Form1>();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Each Esc opens the annotation. The scripted boxes answer at once; a real one would stop
        // the test inside keyClick until somebody closed it.
        ScriptedBoxes boxes; // the annotation's boxes
        // The spy counts the clicks of the button itself, so 4 means one press for each of the
        // four places, whichever control had the focus.
        QSignalSpy clicks(button(window, u"spravka3"_qs), &QPushButton::clicked);
        for (const char *name : {"Combo1", "Text6", "txtKD", "Command1"}) {
            QWidget *focus = control(window, QString::fromUtf8(name));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
        }
        QCOMPARE(clicks.count(), 4);
    }

    void theBorderIsFixedButTheWindowCanBeEnlarged()
    {
        Clock::pin(NewYear2024);
        Form1 *window = OpenNewForm<Form1>();
        const QSize designed(862, 610);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        // The designed size is the minimum but not the maximum. With both equal the size would be
        // fixed and the window could not be enlarged, so the border is kept by setting the size
        // back, as the next step shows.
        QCOMPARE(window->minimumSize(), designed);
        QVERIFY(window->maximumSize().width() > designed.width()); // so the box is offered

        window->resize(900, 700); // an edge dragged
        // The correction comes through later events, so the size is polled until it is right again
        // and not compared at once.
        QTRY_COMPARE(window->size(), designed);

        // Enlarged to the whole screen (the offscreen screen is smaller than the window, but
        // the window takes the size the platform gives it all the same).
        window->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(window->isMaximized() && window->size() != designed);
        // Gives the correction that undoes a dragged edge time to act. The window must still be
        // maximized afterwards, which shows that the correction does not apply in that state.
        QTest::qWait(300);
        const QSize enlarged = window->size();
        QVERIFY(window->isMaximized());
        QCOMPARE(canvasOf(window)->geometry(), QRect(QPoint(0, 0), enlarged));
        // The surface grows with the window, while the controls keep their designed places.
        QCOMPARE(control(window, u"Command1"_qs)->geometry(),
                 forms::twipsRect(11520, 960, 1455, 495));
        button(window, u"Command1"_qs)->click();
        // The last of the 68 grid and axis lines is the horizontal axis. It lies at y = 0, the
        // middle of a scale from 130 to -130, and so at half the height of the enlarged window.
        const Mark axis = linesOf(canvasOf(window)).at(GridAndAxisLines - 1);
        QCOMPARE(axis.from, QPointF(0, enlarged.height() / 2.0)); // the graph fills the window
        QCOMPARE(axis.to, QPointF(enlarged.width(), enlarged.height() / 2.0));

        window->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(window->size(), designed);
    }

    // The day list.

    void theDayListHoldsTheDaysOfTheChosenMonth_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        // The month is a position counted from 0, so 1 is February. 2000 is a leap year and 1900
        // is not, and 1900 is outside the list of years from 1916 to 2016, so the length must
        // follow the typed text.
        QTest::newRow("February 2000") << u"2000"_qs << 1 << 29;
        QTest::newRow("February 1900") << u"1900"_qs << 1 << 28;
        QTest::newRow("February 1991") << u"1991"_qs << 1 << 28;
        QTest::newRow("February of a typed 1996") << u"1996"_qs << 1 << 29;
        QTest::newRow("April") << u"1991"_qs << 3 << 30;
        QTest::newRow("December") << u"1991"_qs << 11 << 31;
        QTest::newRow("January") << u"1991"_qs << 0 << 31;
    }

    void theDayListHoldsTheDaysOfTheChosenMonth()
    {
        QFETCH(QString, year);
        QFETCH(int, month);
        QFETCH(int, days);
        Clock::pin(QDateTime(QDate(2016, 3, 1), QTime(10, 0)));
        Form1 *window = OpenNewForm<Form1>();
        combo(window, 1)->setText(year);
        combo(window, 2)->selectPosition(month);
        QCOMPARE(entries(combo(window, 3)), numbers(1, days));
        QCOMPARE(window->Counter, days + 1.0);
        // The year of the position: a typed year other than the chosen entry's leaves none (-1).
        const int position = year == u"1991"_qs ? 75 : -1;
        // The day list follows the typed year, but this date follows the position in the year
        // list. With 1991 left in place it is 1916 + 75 = 1991. With a typed 2000 the position is
        // -1 and February gives 1 February 1915, while the list still has the 29 days of February
        // 2000.
        QCOMPARE(window->SelectedBirthDate, QDate(2016 - 100 + position, month + 1, 1));
    }

    void theDayTextStaysAndTheListNeverGrowsPastTheMonth()
    {
        Form1 *window = OpenNewForm<Form1>();
        // Positions count from 0, so 30 is the 31st. The start month is March, which has that day.
        combo(window, 3)->selectPosition(30);            // 31 March
        QTest::keyClick(combo(window, 2), Qt::Key_Down); // April, chosen by the keyboard
        QCOMPARE(combo(window, 2)->position(), 3);
        // The rebuilt list ends at 30, but the text keeps the 31 chosen before. The graph button
        // is what reports such a date.
        QCOMPARE(combo(window, 3)->text(), u"31"_qs);
        QCOMPARE(entries(combo(window, 3)), numbers(1, 30));

        // Six steps down lead from April to October and six steps up lead back. After each one the
        // count must equal the length of the month, so the rebuild has to replace the old entries
        // instead of adding to them.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(combo(window, 2), i < 6 ? Qt::Key_Down : Qt::Key_Up);
            const int month = combo(window, 2)->position() + 1;
            QCOMPARE(combo(window, 3)->count(),
                     MonthLength(combo(window, 1)->text().toInt(), month));
        }
        const QStringList before = entries(combo(window, 3));
        // Only a choice of the month rebuilds the days. The new year takes effect on the list when
        // a month is chosen the next time.
        combo(window, 1)->selectPosition(0); // another year: nothing is rebuilt
        QCOMPARE(entries(combo(window, 3)), before);
    }

    void aYearListWithoutAYearLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("empty") << QString();
        QTest::newRow("a word") << u"девяносто"_qs;
        QTest::newRow("too many digits") << u"199600"_qs;
        QTest::newRow("a negative number") << u"-5"_qs;
        QTest::newRow("an emoji") << u"😀"_qs;
    }

    void aYearListWithoutAYearLeavesEverythingAsItWas()
    {
        QFETCH(QString, year);
        Form1 *window = OpenNewForm<Form1>();
        const QDate selected = window->SelectedBirthDate;
        combo(window, 1)->setText(year);
        // February would shorten the list if it were rebuilt. It stays at 31 entries, and the day
        // text, the counter and the selected date stay too, because without a readable year there
        // is no month length.
        combo(window, 2)->selectPosition(1);
        QCOMPARE(entries(combo(window, 3)), numbers(1, 31));
        QCOMPARE(combo(window, 3)->text(), u"7"_qs);
        QCOMPARE(window->Counter, 32.0);
        QCOMPARE(window->SelectedBirthDate, selected);
    }

    // The graph.

    void aPressDrawsTheWholeGraphAndPrintsTheValuesInTheirBoxes()
    {
        Clock::pin(NewYear2024);
        Form1 *window = OpenNewForm<Form1>();
        chooseBirthDate(window, u"1"_qs, 0, u"2000"_qs);
        int runs = 0;
        // The observer is called each time the drawing lets pending events run, so its count shows
        // how far the drawing is. Later tests use the same hook to press buttons in the middle of
        // a drawing.
        window->setPendingEventsObserver([&runs] { ++runs; });
        QTest::mouseClick(button(window, u"Command1"_qs), Qt::LeftButton);

        // Once for each of the 33 grid steps and once for each curve segment: 33 + 4 * 321 = 1317.
        QCOMPARE(runs, 33 + 4 * CurveSegments);
        QCOMPARE(window->SelectedBirthDate, QDate(2000, 1, 1));
        QCOMPARE(window->windowTitle(), u"Биоритмы на январь   2024   года "_qs);
        const Canvas *canvas = canvasOf(window);
        QCOMPARE(canvas->count(Mark::Kind::Line), LinesOfAGraph);
        QCOMPARE(canvas->count(Mark::Kind::Point), 5);

        // The printed texts come in a fixed order: 33 day labels from 16 December to 17 January,
        // today's date, then the four values. That makes 38, with the values from index 34 on. The
        // values are those of the cycle table at 12:30, so 0.820239 becomes "0,820 239".
        QStringList expected;
        for (int x = -16; x <= 16; ++x)
            expected << DayLabelText(QDate(2024, 1, 1).addDays(x).day());
        expected << u" 01.01.2024"_qs;
        for (const QString &value :
             {u"0,820 239"_qs, u"0,535 985"_qs, u"-0,816 870"_qs, u"-0,946 930"_qs})
            expected << blanks65() + value;
        // The list is read twice, from the window and through the property of the surface, and
        // both must agree.
        QCOMPARE(window->printedTexts(), expected);
        QCOMPARE(canvas->property("printedTexts").toStringList(), expected);

        const QStringList colors = linesColors(canvas);
        // The curves are not drawn in the order of BiorhythmCycles, while the values are printed
        // in it. The physical cycle is the second curve, in red, and the emotional one the third,
        // in green; the tests that interrupt a drawing count segments by this order.
        const QString curves[4] = {u"#000000"_qs, u"#ff0000"_qs, u"#00ff00"_qs, u"#0000ff"_qs};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(colors.mid(GridAndAxisLines + c * CurveSegments, CurveSegments),
                     QStringList(CurveSegments, curves[c]));
        QCOMPARE(colors.last(), u"#c04000"_qs); // the hour marker, at 12 o'clock
        // Ten marks follow the last line, the five points and the last five texts, so the marker
        // is the eleventh from the end. It stands at x = 12 / 24 = 0.5: the half hour of 12:30
        // does not move it to 0.52.
        const Mark marker = canvas->marks().at(canvas->marks().size() - 11);
        QCOMPARE(marker.from.x(), canvas->toPixels(QPointF(0.5, 0)).x());

        // The text starts left of its label because of the blanks. The rectangle of the digits
        // begins after their measured width and is one line high, and it must lie inside
        // Label1(i). The surface starts at the window's corner, so both rectangles use the same
        // coordinates.
        for (int i = 0; i < 4; ++i) {
            const Canvas::PrintedText &text = canvas->texts().at(34 + i);
            const QFontMetricsF metrics(text.font);
            const QRectF value(text.box.left() + metrics.horizontalAdvance(blanks65()),
                               text.box.top(), metrics.horizontalAdvance(text.text.mid(65)),
                               metrics.ascent() + metrics.descent());
            const QRect box = control(window, u"Label1(%1)"_qs.arg(i))->geometry();
            QVERIFY2(QRectF(box).contains(value), qPrintable(u"Label1(%1)"_qs.arg(i)));
        }
    }

    void theGraphCountsFromTheBirthDateToThePresentMoment_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::newRow("born today") << QDate(2024, 3, 15);
        // The count is -5 days here and -4.75 at 06:00. A birth date in the future is drawn like
        // another one and not reported.
        QTest::newRow("born after today") << QDate(2024, 3, 20);
        // A hundred years before 2024 is the first entry of the year list, and 1924 is a leap
        // year, so its 29 February can be chosen.
        QTest::newRow("born on the first year of the list") << QDate(1924, 2, 29);
    }

    void theGraphCountsFromTheBirthDateToThePresentMoment()
    {
        QFETCH(QDate, birth);
        const QDateTime now(QDate(2024, 3, 15), QTime(6, 0, 0));
        Clock::pin(now);
        Form1 *window = OpenNewForm<Form1>();
        chooseBirthDate(window, QString::number(birth.day()), birth.month() - 1,
                        QString::number(birth.year()));
        button(window, u"Command1"_qs)->click();
        QCOMPARE(printedValues(window->printedTexts()), expectedValues(birth, now));

        if (birth == now.date()) { // D = 0: every curve passes y = 0 at x = 0, rising
            const Canvas *canvas = canvasOf(window);
            const qreal zero = canvas->toPixels(QPointF(0, 0)).y();
            const QList<Mark> lines = linesOf(canvas);
            for (int c = 0; c < 4; ++c) {
                // Segment 160 ends at x = -16 + 160 * 0.1 = 0. With D = 0 the curves meet there at
                // y = 0, whatever their periods are.
                const Mark atToday = lines.at(GridAndAxisLines + c * CurveSegments + 160);
                QVERIFY(qAbs(atToday.to.y() - zero) < 1e-6);
                // Pixel rows grow downwards, so a curve that rises starts this segment at a larger
                // y than the axis and ends the next one at a smaller y.
                QVERIFY(atToday.from.y() > zero &&
                        lines.at(GridAndAxisLines + c * CurveSegments + 161).to.y() < zero);
            }
        }
    }

    void aDrawingAcrossMidnightCountsTheNewDayFromThenOn()
    {
        Clock::pin(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
        Form1 *window = OpenNewForm<Form1>();
        chooseBirthDate(window, u"1"_qs, 0, u"2000"_qs);
        int runs = 0;
        // Call 33 + 321 + 100 = 454 of the observer. The 33 grid steps and the first curve have
        // passed, and the call comes just before segment 99 of the second curve, the physical one,
        // is drawn.
        constexpr int midnight = 33 + CurveSegments + 100; // at the 100th physical segment
        window->setPendingEventsObserver([&runs] {
            if (++runs == midnight) {
                Clock::pin(NewYear2024);
                QTest::qSleep(60); // longer than the drawing keeps a reading of the date
            }
        });
        button(window, u"Command1"_qs)->click();
        const Canvas *canvas = canvasOf(window);
        const QList<Mark> lines = linesOf(canvas);
        const double period = BiorhythmCycles[0].period;
        // Gives the pixel row where a segment of the physical curve should end for a day count.
        // Its x is found by adding 0.1 step by step, so it carries the rounding of repeated steps;
        // the result is compared to within 1e-9 pixel.
        const auto expectedY = [&](int days, int segment) {
            double x = -16;
            for (int i = 0; i < segment; ++i)
                x += 0.1;
            return canvas->toPixels(QPointF(x, CycleCurveY(days, x, period))).y();
        };
        // The birth date is 8765 days before 31 December 2023 and 8766 days before 1 January 2024.
        // The change must fall exactly between these two segments: what is drawn stays, and the
        // rest follows the new day.
        const int before = 98, after = 99; // the last segment of the old day, the first of the new
        QVERIFY(qAbs(lines.at(GridAndAxisLines + CurveSegments + before).to.y() -
                     expectedY(8765, before)) < 1e-9);
        QVERIFY(qAbs(lines.at(GridAndAxisLines + CurveSegments + after).to.y() -
                     expectedY(8766, after)) < 1e-9);
        // The drawing began in December 2023, so this title shows that the date for it was read
        // after midnight.
        QCOMPARE(window->windowTitle(), u"Биоритмы на январь   2024   года "_qs);
    }

    void aBirthDateThatIsNoRealDateIsReportedAndNothingChanges_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::newRow("31 April") << u"31"_qs << u"апрель"_qs << u"1991"_qs;
        QTest::newRow("29 February of a common year") << u"29"_qs << u"февраль"_qs << u"1991"_qs;
        QTest::newRow("a word for the month") << u"7"_qs << u"весна"_qs << u"1991"_qs;
        QTest::newRow("a word for the year") << u"7"_qs << u"март"_qs << u"год"_qs;
        QTest::newRow("no day") << QString() << u"март"_qs << u"1991"_qs;
    }

    void aBirthDateThatIsNoRealDateIsReportedAndNothingChanges()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        Clock::pin(NewYear2024);
        Form1 *window = OpenNewForm<Form1>();
        // A finished graph has to be there first. The checks at the end compare with it and would
        // prove little on an empty surface.
        button(window, u"Command1"_qs)->click(); // a graph of the start selection
        const QStringList printed = window->printedTexts();
        const QString title = window->windowTitle();
        const QDate selected = window->SelectedBirthDate;

        // These are plain texts, not choices from the lists, so the day list is not rebuilt and
        // the impossible combination reaches the button as it stands.
        combo(window, 3)->setText(day);
        combo(window, 2)->setText(month);
        combo(window, 1)->setText(year);
        ScriptedBoxes boxes;
        button(window, u"Command1"_qs)->click();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text,
                 u"Такой даты рождения не существует. Проверьте день, месяц и год!"_qs);
        QCOMPARE(boxes.shown[0].kind, MessageKind::PlainMessage);
        QCOMPARE(boxes.shown[0].caption, ApplicationTitle);
        // The texts and lines of the first graph are still there, so the date must be checked
        // before the surface is erased, the title set or the selected date stored.
        QCOMPARE(window->printedTexts(), printed);
        QCOMPARE(canvasOf(window)->count(Mark::Kind::Line), LinesOfAGraph);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->SelectedBirthDate, selected);
    }

    void theDrawingStaysThroughRepaintsUntilItIsErased()
    {
        Clock::pin(NewYear2024);
        Form1 *window = OpenNewForm<Form1>();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The line at y = -80, between the curves and the day labels, in column 100.
        const auto lineShows = [window] {
            const QImage image = window->grab().toImage();
            // With 610 rows for 260 units, y = -80 lies at (130 + 80) / 260 * 610, about row 493.
            // Ten rows around it are searched, so the exact row and the rounding do not matter.
            for (int y = 488; y < 498; ++y)
                if (image.pixelColor(100, y) == Qt::black)
                    return true;
            return false;
        };
        button(window, u"Command1"_qs)->click();
        // Lets the posted paint events run; repaint() then paints once more. If the picture were
        // not kept by the surface, this second painting would wipe it out.
        QTest::qWait(50);
        window->repaint();
        QVERIFY(lineShows());
        const QString title = window->windowTitle();
        const QString days = combo(window, 3)->text();

        ScriptedBoxes boxes;
        // The erase empties the surface and moves its position to (0, 0), but it does not bring
        // back the state after loading: the scale and the size of 12 points set by the graph stay,
        // where a new window has 9.75, and so do the title and the lists.
        button(window, u"Command5"_qs)->click();
        const Canvas *canvas = canvasOf(window);
        QVERIFY(canvas->marks().isEmpty() && window->printedTexts().isEmpty());
        QVERIFY(!lineShows());
        QCOMPARE(canvas->currentX(), 0.0);
        QCOMPARE(canvas->currentY(), 0.0);
        QVERIFY(canvas->hasUserScale());
        QCOMPARE(canvas->drawingFont().pointSizeF(), 12.0);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(combo(window, 3)->text(), days);
        QVERIFY(boxes.shown.isEmpty());

        button(window, u"Command5"_qs)->click(); // nothing drawn: nothing changes
        QVERIFY(canvas->marks().isEmpty());
    }

    // Handlers that run inside a drawing, from its pending events.

    void aPressInsideADrawingEndsItAndDrawsAnewOnce()
    {
        Clock::pin(NewYear2024);
        Form1 *window = OpenNewForm<Form1>();
        chooseBirthDate(window, u"1"_qs, 0, u"2000"_qs);
        int runs = 0;
        window->setPendingEventsObserver([&] {
            // The counter is shared with the inner drawing, which continues at 101, so this branch
            // is taken once and the presses do not nest further.
            if (++runs == 100) {
                combo(window, 3)->setText(u"2"_qs);
                QTest::mouseClick(button(window, u"Command1"_qs), Qt::LeftButton);
            }
        });
        QTest::mouseClick(button(window, u"Command1"_qs), Qt::LeftButton);
        // The outer drawing stops at its 100th call. The inner one, begun there, makes its full 33
        // + 1284 = 1317 calls, and the outer one does not go on after it: 1417 in all.
        QCOMPARE(runs, 100 + 33 + 4 * CurveSegments);
        QCOMPARE(canvasOf(window)->count(Mark::Kind::Line), LinesOfAGraph);
        // 38 texts are those of one graph, so nothing is left of the drawing that was broken off.
        // The values belong to 2 January, the day set just before the inner press.
        QCOMPARE(window->printedTexts().size(), 38);
        QCOMPARE(printedValues(window->printedTexts()),
                 expectedValues(QDate(2000, 1, 2), NewYear2024));
        QCOMPARE(window->SelectedBirthDate, QDate(2000, 1, 2));
    }

    void aMonthChosenInsideADrawingDoesNotDisturbIt()
    {
        Clock::pin(NewYear2024);
        Form1 *window = OpenNewForm<Form1>();
        chooseBirthDate(window, u"1"_qs, 0, u"2000"_qs);
        int runs = 0;
        window->setPendingEventsObserver([&] {
            // Call 500 falls into the second curve. The key chooses February and so runs the
            // rebuild of the day list, with its change of the selected date, while the drawing is
            // under way.
            if (++runs == 500)
                QTest::keyClick(combo(window, 2), Qt::Key_Down); // February
        });
        button(window, u"Command1"_qs)->click();
        QCOMPARE(runs, 33 + 4 * CurveSegments);
        QCOMPARE(canvasOf(window)->count(Mark::Kind::Line), LinesOfAGraph);
        // The values still belong to 1 January, so the drawing works with the birth date it read
        // at its start and not with SelectedBirthDate, which is in February by now.
        QCOMPARE(printedValues(window->printedTexts()),
                 expectedValues(QDate(2000, 1, 1), NewYear2024));
        QCOMPARE(entries(combo(window, 3)), numbers(1, 29)); // the rebuild has run
        QCOMPARE(window->SelectedBirthDate.month(), 2);
    }

    void anEraseInsideADrawingErasesWhatIsDrawnAndTheDrawingGoesOn()
    {
        Clock::pin(NewYear2024);
        Form1 *window = OpenNewForm<Form1>();
        chooseBirthDate(window, u"1"_qs, 0, u"2000"_qs);
        int runs = 0;
        window->setPendingEventsObserver([&] {
            // 33 + 642 + 25 = 700: the grid and two whole curves have been drawn, and 24 segments
            // of the third.
            if (++runs == 33 + 2 * CurveSegments + 25) // before the 25th emotional segment
                button(window, u"Command5"_qs)->click();
        });
        button(window, u"Command1"_qs)->click();
        const Canvas *canvas = canvasOf(window);
        // What is left are 321 - 24 = 297 segments of the third curve, 321 of the fourth and the
        // marker, 619 lines. The 33 day labels are erased too and are not printed again, which
        // leaves five texts.
        QCOMPARE(canvas->count(Mark::Kind::Line),
                 LinesOfAGraph - GridAndAxisLines - 2 * CurveSegments - 24);
        QCOMPARE(window->printedTexts().size(), 5); // today's date and the four values
        QCOMPARE(printedValues(window->printedTexts()),
                 expectedValues(QDate(2000, 1, 1), NewYear2024));
        // The curve goes on from its last point, not from the origin the erase moved to.
        const Mark first = canvas->marks().first();
        // The 25th segment has index 24 and begins where index 23 ended, at x = -16 + 2.3 = -13.7.
        // It could start from the current position only if the erase had not moved that to (0, 0),
        // so the drawing has to keep its own last point.
        QVERIFY(qAbs(first.from.x() - canvas->toPixels(QPointF(-16 + 2.3, 0)).x()) < 1e-6);
        QCOMPARE(QColor::fromRgba(first.color), QColor(Qt::green));
    }

    void closingTheWindowInsideADrawingEndsItAtOnce_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("closed") << false;
        QTest::newRow("closed and deleted at once") << true;
    }

    void closingTheWindowInsideADrawingEndsItAtOnce()
    {
        QFETCH(bool, deleted);
        // The QPointers turn to null when the window or its button is deleted, so the checks after
        // the click can tell what still exists. A plain pointer would be left dangling in the
        // second row.
        QPointer<Form1> window = OpenNewForm<Form1>();
        QPointer<QPushButton> press = button(window, u"Command1"_qs);
        int runs = 0;
        qsizetype drawnAtClose = -1;
        window->setPendingEventsObserver([&] {
            if (++runs == 50) {
                drawnAtClose = canvasOf(window)->marks().size();
                // Closing alone leaves the object in place with its deletion pending. The second
                // row deletes it in the middle of its own drawing; the drawing must then return
                // without touching the window or the pressed button again.
                window->close();
                if (deleted)
                    delete window.data();
            }
        });
        press->click();
        // No further call came after the one that closed the window. In the deleted case nothing
        // else can be looked at, so that row ends after one more check.
        QCOMPARE(runs, 50);
        if (deleted) {
            QVERIFY(window.isNull());
            return;
        }
        QVERIFY(window && !window->isVisible());
        // The window object still exists here, so its surface can be read: not one mark was added
        // after the close.
        QCOMPARE(canvasOf(window)->marks().size(), drawnAtClose);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull()); // deleted once the drawing had stopped
    }

    void exitEndsTheWholeProgramAtOnceWithoutAQuestion()
    {
        // The exit button ends the process, so it is pressed in a child process and the test looks
        // at the exit code. Two calendars, the menu window and a Form2 are open, and none of them
        // may hold the program back.
        const int code = testing::exitCodeInChild([] {
            frmGames *frame = startProgram();
            frame->findChild<QAction *>(u"itmsam"_qs)->trigger();
            frame->findChild<QAction *>(u"itmsam"_qs)->trigger();
            OpenNewForm<Form2>();
            // Static, so the script for the boxes still exists when the body of the lambda has
            // been left. A box of whatever kind ends the child with code 3, which tells it apart
            // from the expected 0.
            static ScriptedBoxes boxes;
            boxes.onShow = [](const testing::ShownBox &) {
                _exit(3);
            };
            button(testing::openWindows("Form1").first(), u"Command2"_qs)->click();
        });
        QCOMPARE(code, 0);
    }

    void exitInsideADrawingEndsTheProgram()
    {
        const int code = testing::exitCodeInChild([] {
            // Not shown: the child of a fork must not paint the stretched picture, whose
            // scaling waits for the threads of Qt's pool, which a fork does not copy.
            auto *window = new Form1;
            // Stands in for the part of the opening that fills the lists and labels; without it
            // there would be no birth date to draw from.
            window->loadForm();
            int runs = 0;
            // The lambda owns its copy of the counter, which is why it is mutable. The tenth call
            // falls into the 33 grid steps, before a curve is begun.
            window->setPendingEventsObserver([window, runs]() mutable {
                if (++runs == 10)
                    button(window, u"Command2"_qs)->click();
            });
            button(window, u"Command1"_qs)->click();
        });
        QCOMPARE(code, 0);
    }

    // The birth digit, the digit descriptions, the about box, the annotation, the lived counts
    // and the date after N days, as a user uses them.

    void theWindowLevelVariablesStartEmpty()
    {
        // The checks read a window on which nothing has been pressed. Zero numbers and the
        // day-zero date are the starting point that other tests count on, as in the rows "from day
        // zero".
        Form1 *window = OpenNewForm<Form1>();
        QVERIFY(window->UserName.isEmpty());
        QCOMPARE(window->BirthNumber, 0.0);
        QCOMPARE(window->TypedBirthDate, DayZero);
        QCOMPARE(window->TodayDate, DayZero);
        QCOMPARE(window->DaysAhead, qint16(0));
        QCOMPARE(window->NewDate, DayZero);
    }

    void theBirthDigitOfTheTypedDateShowsInText11_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<double>("birthNumber");
        // The three texts are joined and read as one number: 12051990 has the digit sum 27, and 27
        // gives 2 + 7 = 9.
        QTest::newRow("12 05 1990") << u"12"_qs << u"05"_qs << u"1990"_qs << u"9"_qs << 9.0;
        // Reading stops at the first letter, so "12мая1990" is 12 and the digit is 1 + 2 = 3; the
        // year does not count.
        QTest::newRow("a month typed as a word")
            << u"12"_qs << u"мая"_qs << u"1990"_qs << u"3"_qs << 3.0;
        // A number below ten is not reduced further. The box takes a point as the decimal mark,
        // but the result is shown with the comma of the locale.
        QTest::newRow("8.5 in the year box")
            << QString() << QString() << u"8.5"_qs << u"8,5"_qs << 8.5;
        QTest::newRow("all three empty") << QString() << QString() << QString() << u"0"_qs << 0.0;
    }

    void theBirthDigitOfTheTypedDateShowsInText11()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, digit);
        QFETCH(double, birthNumber);
        Form1 *window = calendarOn1March2016();
        QVERIFY(window);
        ScriptedBoxes boxes;
        typeInto(textBox(window, u"Text8"_qs), day);
        typeInto(textBox(window, u"Text9"_qs), month);
        typeInto(textBox(window, u"Text10"_qs), year);
        // The second press must start from the three boxes again. A sum carried over from the
        // first one would change the digit.
        for (int press = 0; press < 2; ++press) { // the same digit again
            QTest::mouseClick(button(window, u"chislo"_qs), Qt::LeftButton);
            QCOMPARE(textBox(window, u"Text11"_qs)->text(), digit);
            QCOMPARE(window->BirthNumber, birthNumber);
        }
        QVERIFY(boxes.shown.isEmpty());
    }

    void aBirthNumberThatCannotBeReducedIsReportedAndTheDigitStays_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("year");
        // Joined with the other boxes, the three rows read -121990, 12051990123 and 2147483648.
        // The last is the first number above 2147483647, the largest that 32 bits with a sign can
        // hold.
        QTest::newRow("a minus sign") << u"-12"_qs << u"1990"_qs;
        QTest::newRow("eleven digits") << u"12"_qs << u"051990123"_qs;
        QTest::newRow("2^31") << QString() << u"2147483648"_qs;
    }

    void aBirthNumberThatCannotBeReducedIsReportedAndTheDigitStays()
    {
        QFETCH(QString, day);
        QFETCH(QString, year);
        Form1 *window = OpenNewForm<Form1>();
        // A successful press first, so that Text11 and BirthNumber hold a 9 that a refused number
        // could overwrite.
        textBox(window, u"Text8"_qs)->setText(u"12"_qs);
        textBox(window, u"Text9"_qs)->setText(u"05"_qs);
        textBox(window, u"Text10"_qs)->setText(u"1990"_qs);
        button(window, u"chislo"_qs)->click();

        textBox(window, u"Text8"_qs)->setText(day);
        // The month is emptied so that the day and year texts of the row meet directly and form
        // the number meant by its name.
        textBox(window, u"Text9"_qs)->clear();
        textBox(window, u"Text10"_qs)->setText(year);
        ScriptedBoxes boxes;
        QTest::mouseClick(button(window, u"chislo"_qs), Qt::LeftButton);
        QCOMPARE(described(boxes.shown), QStringList{plain(BirthDigit::OutOfRangeMessage)});
        QCOMPARE(textBox(window, u"Text11"_qs)->text(), u"9"_qs);
        QCOMPARE(window->BirthNumber, 9.0);
    }

    void eachDigitButtonGreetsWithTheDescriptionOfItsDigit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("opening");
        const QString openings[9] = {
            u" !   ''Человек единицы''  -  прирожденный лидер."_qs,
            u" !    ''Человек двойки''  - отнюдь не двоечник.  Это активный человек."_qs,
            u" !     ''Человек тройки''  - оптимист,   прекрасный оратор,   душа компании."_qs,
            u" !   ''Человек четверки''   отличается стабильностью и постоянством и стремится"_qs,
            u" !    ''Человек пятерки''  - изобретатель и реформатор,"_qs,
            u" ! ''Человек шестерки '' привык брать на себя ответственность и пользуется"_qs,
            u" !      ''Люди семерки''   предпочитают одиночество и не спешат открывать душу"_qs,
            u" ! ''Люди восьмерки''  это бизнес,  предприимчивость,"_qs,
            u" !      ''Человек девятки''  - это прежде всего человек вдохновения."_qs,
        };
        // The control names carry the digit before the bracket; the number in brackets is an index
        // that follows no order of the digits. The position in this array is what links a button
        // to its digit.
        const char *names[9] = {"cmd1",    "cmd2(3)", "Cmd_3(4)", "cmd4(0)", "cmd5(1)",
                                "cmd6(5)", "cmd7",    "cmd8(2)",  "cmd9(6)"};
        for (int d = 1; d <= 9; ++d)
            QTest::newRow(names[d - 1]) << QString::fromUtf8(names[d - 1]) << d << openings[d - 1];
    }

    void eachDigitButtonGreetsWithTheDescriptionOfItsDigit()
    {
        QFETCH(QString, name);
        QFETCH(int, digit);
        QFETCH(QString, opening);
        Form1 *window = OpenNewForm<Form1>();
        // 1990 gives 1 + 9 + 9 + 0 = 19, then 10, then 1. The digit buttons must leave this result
        // alone, as the last two checks confirm.
        textBox(window, u"Text10"_qs)->setText(u"1990"_qs);
        button(window, u"chislo"_qs)
            ->click(); // the digit 1, which the buttons neither read nor write
        ScriptedBoxes boxes;
        // The blanks around the name are on purpose: the greeting must take the name as it was
        // entered, without trimming.
        boxes.names = {u" Анна "_qs};
        QPushButton *press = button(window, name);
        QTest::mouseClick(press, Qt::LeftButton); // before any name
        button(window, u"cmdPrivet"_qs)->click();
        // The press on cmdPrivet shows two boxes, the question for the name and the about text.
        // Dropping the second keeps the expected list to the parts that matter here.
        boxes.shown.removeLast(); // the about box
        QTest::mouseClick(press, Qt::LeftButton);

        const QString description = CalendarTexts::digitDescription(digit);
        // Comparing with digitDescription() alone would not notice two descriptions that had
        // changed places, since both sides would use the same one. The written openings tie each
        // text to its digit.
        QVERIFY(description.startsWith(opening));
        QCOMPARE(described(boxes.shown),
                 QStringList({info(Greeting + description), Prompt,
                              info(Greeting + u" Анна "_qs + description)}));
        QCOMPARE(textBox(window, u"Text11"_qs)->text(), u"1"_qs);
        QCOMPARE(window->BirthNumber, 1.0);
    }

    void theAboutBoxAsksTheNameAndWelcomesTheUserByIt()
    {
        Form1 *window = OpenNewForm<Form1>();
        ScriptedBoxes boxes;
        // One name for two questions: the first press gets it, and the second finds the list used
        // up and is answered as if Cancel had been pressed.
        boxes.names = {u"Анна"_qs}; // and then Cancel
        QTest::mouseClick(button(window, u"cmdPrivet"_qs), Qt::LeftButton);
        QCOMPARE(window->UserName, u"Анна"_qs);
        Form1 *other = OpenNewForm<Form1>(); // a window of its own, without the name
        button(other, u"cmd1"_qs)->click();
        QTest::mouseClick(button(window, u"cmdPrivet"_qs), Qt::LeftButton);
        // Cancel does not keep the old name but empties it, so the greetings that follow come
        // without one.
        QVERIFY(window->UserName.isEmpty());
        button(window, u"cmd1"_qs)->click();

        const QString about = CalendarTexts::aboutText();
        const QString description1 = CalendarTexts::digitDescription(1);
        QCOMPARE(described(boxes.shown), QStringList({
                                             Prompt,
                                             info(Greeting + u"Анна"_qs + about),
                                             info(Greeting + description1),
                                             Prompt,
                                             info(Greeting + about),
                                             info(Greeting + description1),
                                         }));
        // Box 4, counted from 0, is the about box after the Cancel. The written opening checks the
        // text itself, which the comparison above takes from CalendarTexts on both sides.
        QVERIFY(boxes.shown[4].text.startsWith(
            Greeting +
            u" ! Мы рады приветствовать Вас в нашем проекте ''Ладвента в анаграммах''!"_qs));
    }

    void theAnnotationShowsItsFiveBoxesInOrder_data()
    {
        QTest::addColumn<QString>("focus"); // Esc pressed there; none: "Аннотация" clicked
        QTest::addColumn<QString>("name");
        QTest::newRow("Аннотация clicked") << QString() << QString();
        QTest::newRow("Аннотация clicked, with a name") << QString() << u"Анна"_qs;
        QTest::newRow("Esc in Combo1") << u"Combo1"_qs << QString();
        QTest::newRow("Esc in Text6, with a name") << u"Text6"_qs << u"Анна"_qs;
        QTest::newRow("Esc in txtKD") << u"txtKD"_qs << QString();
        QTest::newRow("Esc in Text10") << u"Text10"_qs << QString();
        QTest::newRow("Esc on cmd6(5)") << u"cmd6(5)"_qs << QString();
        QTest::newRow("Esc on Ч") << u"Ч"_qs << QString();
    }

    void theAnnotationShowsItsFiveBoxesInOrder()
    {
        QFETCH(QString, focus);
        QFETCH(QString, name);
        Form1 *window = calendarOn1March2016();
        QVERIFY(window);
        ScriptedBoxes boxes;
        if (!name.isEmpty()) {
            // The name can enter the window only through the about button. The question and the
            // about box this brings are then removed, so that the list begins with the annotation.
            boxes.names = {name};
            button(window, u"cmdPrivet"_qs)->click();
            boxes.shown.clear();
        }
        if (focus.isEmpty()) {
            QTest::mouseClick(button(window, u"spravka3"_qs), Qt::LeftButton);
        } else {
            QWidget *there = control(window, focus);
            there->setFocus();
            // Makes sure that the focus has really moved. Otherwise the key would not test Esc
            // from the place named in the row.
            QCOMPARE(QApplication::focusWidget(), there);
            QTest::keyClick(there, Qt::Key_Escape);
        }

        // The greeting and the name stand in the first box alone, which is also the only
        // information box; the other four are plain and the same for everybody.
        QStringList expected = {info(AnnotationGreeting + name + CalendarTexts::annotationText(1))};
        for (int box = 2; box <= 5; ++box)
            expected << plain(CalendarTexts::annotationText(box));
        QCOMPARE(described(boxes.shown), expected);
        // With a name the fixed opening would be interrupted by it, so the written words are
        // compared only where there is none.
        if (name.isEmpty())
            QVERIFY(boxes.shown[0].text.startsWith(
                AnnotationGreeting +
                u" !       Наверняка любой,склонный к самоанализу человек наблюдал за собой ничем"_qs));
    }

    // Here the boxes are real message boxes and Esc closes them. The same key opens the annotation
    // from the calendar window, so the test makes sure that closing a box does not start a new
    // round.
    void escapeClosesEachRealAnnotationBoxAndBringsTheNext()
    {
        Form1 *window = calendarOn1March2016();
        QVERIFY(window);
        QStringList texts;
        QList<QMessageBox::Icon> icons;
        QTimer closer;
        closer.setInterval(5);
        // keyClick below does not return while a box is open. The timer still fires, because a
        // modal box runs an event loop of its own, and it closes the boxes from within.
        connect(&closer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Between two boxes there is no modal widget for a moment, or one that is not shown
            // yet; the next tick looks again.
            if (!box || !box->isVisible())
                return;
            // The text and icon are noted before the key is sent, since the box may be gone
            // afterwards.
            texts << box->text();
            icons << box->icon();
            if (texts.size() <= 5)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->done(0); // more than five boxes: end them without Esc, and fail
        });
        closer.start();
        QTest::keyClick(combo(window, 1), Qt::Key_Escape);
        closer.stop();

        // The expected texts are built for an empty name, as no name was entered. The icons are
        // compared separately because only the first box has one.
        QStringList expected;
        for (const CalendarTexts::AnnotationBox &box : CalendarTexts::annotationBoxes({}))
            expected << box.text;
        QCOMPARE(texts, expected);
        QCOMPARE(icons, QList<QMessageBox::Icon>({QMessageBox::Information, QMessageBox::NoIcon,
                                                  QMessageBox::NoIcon, QMessageBox::NoIcon,
                                                  QMessageBox::NoIcon}));
    }

    void text6StoresTheDateReadFromItWhenItLosesTheFocus_data()
    {
        QTest::addColumn<QString>("typed");
        // 1 February 2003 is stored in each row before its own text is typed. Rows that expect
        // `before` therefore show that an unreadable text leaves the stored date in place instead
        // of setting it to day zero.
        QTest::addColumn<QDate>("stored"); // after a stored 1 February 2003
        const QDate before(2003, 2, 1);
        QTest::newRow("15.05.1990") << u"15.05.1990"_qs << QDate(1990, 5, 15);
        QTest::newRow("1.1.2000") << u"1.1.2000"_qs << QDate(2000, 1, 1);
        QTest::newRow("a time after the date") << u"15.05.1990 10:30"_qs << QDate(1990, 5, 15);
        QTest::newRow("30.02.1990 keeps the date before") << u"30.02.1990"_qs << before;
        QTest::newRow("29.02.2015 keeps the date before") << u"29.02.2015"_qs << before;
        // A letter directly after the year makes the whole text unreadable, whereas a time after a
        // blank is accepted and dropped.
        QTest::newRow("a letter after the year") << u"15.05.1990г."_qs << before;
        QTest::newRow("empty") << QString() << before;
        QTest::newRow("a word") << u"вчера"_qs << before;
        QTest::newRow("emoji") << u"15.05.😀"_qs << before;
        QTest::newRow("a long text") << QString(100000, u'1') << before;
    }

    void text6StoresTheDateReadFromItWhenItLosesTheFocus()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, stored);
        Form1 *window = calendarOn1March2016();
        QVERIFY(window);
        ScriptedBoxes boxes;
        QLineEdit *text6 = textBox(window, u"Text6"_qs);
        typeInto(text6, u"01.02.2003"_qs);
        // The box has its text but still has the focus. The date is stored when the focus leaves,
        // here with Tab and further down with a click into another box.
        QCOMPARE(window->TypedBirthDate, DayZero); // typing alone stores nothing
        QTest::keyClick(text6, Qt::Key_Tab);
        QCOMPARE(window->TypedBirthDate, QDate(2003, 2, 1));

        typeInto(text6, typed);
        // The box must hold the full text before it is left, also the 100000 characters of the
        // last row; a QLineEdit cuts at 32767 unless its limit is raised.
        QCOMPARE(text6->text(), typed);
        QTest::mouseClick(textBox(window, u"txtKD"_qs), Qt::LeftButton);
        QCOMPARE(window->TypedBirthDate, stored);
        // Storing is silent, even for a text that is no date. The warning belongs to the three
        // count buttons.
        QVERIFY(boxes.shown.isEmpty());
        QVERIFY(textBox(window, u"Text7"_qs)->text().isEmpty()); // no count is made
        QVERIFY(label(window, u"Label9"_qs)->text().isEmpty());
    }

    void eachCountShowsItsNumberAndItsUnitInTheirOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed"); // into Text6 before the press; none: nothing typed
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("unit");
        // Months are counted from year and month alone: 12 * (2016 - 1899) + 3 - 12 = 1395. Days
        // are 42430, and hours are 24 times the days, without the hours that have passed today.
        QTest::newRow("М from day zero") << u"М"_qs << QString() << u"1395"_qs << u" месяцев "_qs;
        QTest::newRow("Д from day zero") << u"Д"_qs << QString() << u"42430"_qs << u" дней "_qs;
        QTest::newRow("Ч from day zero")
            << u"Ч"_qs << QString() << QString::number(24 * 42430) << u" часов "_qs;
        // 12 * 26 + 3 - 5 = 310. The day of the month does not count: on 1 March the 310th month
        // since 15 May is not yet complete.
        QTest::newRow("М from 15.05.1990")
            << u"М"_qs << u"15.05.1990"_qs << u"310"_qs << u" месяцев "_qs;
        QTest::newRow("Д from 15.05.1990")
            << u"Д"_qs << u"15.05.1990"_qs << u"9422"_qs << u" дней "_qs;
        QTest::newRow("Ч from 15.05.1990")
            << u"Ч"_qs << u"15.05.1990"_qs << QString::number(24 * 9422) << u" часов "_qs;
        // A birth date after today gives a negative count and no warning, as long as its year is
        // not later than the current one.
        QTest::newRow("Ч from tomorrow")
            << u"Ч"_qs << u"02.03.2016"_qs << u"-24"_qs << u" часов "_qs;
    }

    void eachCountShowsItsNumberAndItsUnitInTheirOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, count);
        QFETCH(QString, unit);
        Form1 *window = calendarOn1March2016();
        QVERIFY(window);
        QLineEdit *text7 = textBox(window, u"Text7"_qs);
        QLabel *label9 = label(window, u"Label9"_qs);
        QStringList unitWhenCounted;
        // Notes what the unit label shows at the moment the number appears. For months and days it
        // is still empty, for hours the unit is already there, and the check below fixes this
        // order.
        connect(text7, &QLineEdit::textChanged, this, [&] { unitWhenCounted << label9->text(); });
        ScriptedBoxes boxes;
        QStringList shownAtTheWarning;
        // Records both fields while the warning is on the screen, which shows that the count was
        // complete before the box came up.
        boxes.onShow = [&](const testing::ShownBox &) {
            shownAtTheWarning << text7->text() << label9->text();
        };
        // A null text means that Text6 is left untouched, so the count starts from day zero. The
        // test asks for null and not for empty, because the rows separate typing nothing from
        // typing something.
        if (!typed.isNull())
            typeInto(textBox(window, u"Text6"_qs), typed);
        // The click moves the focus: Text6 stores its date before the count is made.
        QTest::mouseClick(button(window, name), Qt::LeftButton);

        QCOMPARE(text7->text(), count);
        QCOMPARE(label9->text(), unit);
        // Hours write their unit first, months and days after the number.
        QCOMPARE(unitWhenCounted, QStringList{name == u"Ч"_qs ? unit : QString()});
        if (typed.isNull()) { // nothing typed: the count is shown, then the warning
            QCOMPARE(described(boxes.shown), QStringList{plain(BirthDateWarning)});
            QCOMPARE(shownAtTheWarning, QStringList({count, unit}));
        } else {
            QVERIFY(boxes.shown.isEmpty());
        }
    }

    void theBirthDateCheckWarnsAfterEveryCount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warns");
        QTest::addColumn<QDate>("countedFrom"); // after a stored 15 May 1990
        const QDate before(1990, 5, 15);
        QTest::newRow("07.03.1991") << u"07.03.1991"_qs << false << QDate(1991, 3, 7);
        QTest::newRow("29.02.2000") << u"29.02.2000"_qs << false << QDate(2000, 2, 29);
        QTest::newRow("born this year") << u"15.01.2016"_qs << false << QDate(2016, 1, 15);
        QTest::newRow("a time after the date")
            << u"7.3.1991 10:30"_qs << false << QDate(1991, 3, 7);
        // The warning and the count are independent. 2017 is later than the pinned year, so the
        // user is warned, but the text is a real date: it is stored and the counts run from it,
        // with -14 months.
        QTest::newRow("a year after this one") << u"15.05.2017"_qs << true << QDate(2017, 5, 15);
        QTest::newRow("a year below 1000") << u"15.05.0999"_qs << true << QDate(999, 5, 15);
        // No such day exists, so nothing is stored. The counts go on from 15 May 1990, and the
        // warning tells the user that the text was not taken.
        QTest::newRow("31 April") << u"31.04.1990"_qs << true << before;
        QTest::newRow("day 0") << u"0.05.1990"_qs << true << before;
        QTest::newRow("day 32") << u"32.05.1990"_qs << true << before;
        QTest::newRow("month 13") << u"15.13.1990"_qs << true << before;
        QTest::newRow("30 February: no date") << u"30.02.1990"_qs << true << before;
        QTest::newRow("29 February of a common year") << u"29.02.2015"_qs << true << before;
        QTest::newRow("a letter after the year") << u"15.05.1990г."_qs << true << before;
        QTest::newRow("no year") << u"15.05"_qs << true << before;
        QTest::newRow("empty") << QString() << true << before;
        QTest::newRow("a long text") << QString(100000, u'1') << true << before;
    }

    void theBirthDateCheckWarnsAfterEveryCount()
    {
        QFETCH(QString, typed);
        QFETCH(bool, warns);
        QFETCH(QDate, countedFrom);
        Form1 *window = calendarOn1March2016();
        QVERIFY(window);
        QLineEdit *text6 = textBox(window, u"Text6"_qs);
        typeInto(text6, u"15.05.1990"_qs);
        QTest::keyClick(text6, Qt::Key_Tab);
        // The new text is still in the focused box here. The first click on a count button takes
        // the focus away, and so the date is stored or refused before that count is made.
        typeInto(text6, typed);

        ScriptedBoxes boxes;
        QStringList counts;
        for (const QString &name : {u"М"_qs, u"Д"_qs, u"Ч"_qs}) {
            QTest::mouseClick(button(window, name), Qt::LeftButton);
            counts << textBox(window, u"Text7"_qs)->text();
        }
        const qint64 days = countedFrom.daysTo(March1st2016);
        // The month difference ignores the day of the month. From 7 March 1991 it is 12 * 25 + 3 -
        // 3 = 300.
        const qint64 months = 12 * (2016 - countedFrom.year()) + 3 - countedFrom.month();
        QCOMPARE(counts, QStringList({QString::number(months), QString::number(days),
                                      QString::number(24 * days)}));
        // The check runs anew at each of the three buttons, so a doubtful text gives three
        // identical warnings, not one.
        QCOMPARE(described(boxes.shown),
                 warns ? QStringList(3, plain(BirthDateWarning)) : QStringList());
    }

    void theDateAfterNDaysShowsInLblNewDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<QDate>("newDate");
        // The captions for numbers from 0 upwards have one more blank before the number, in the
        // place where a minus sign stands for a negative one. Compare the row for -1, where 1
        // March leads back to 29 February of the leap year 2016.
        QTest::newRow("100") << u"100"_qs << u" Через  100 дней будет 09.06.2016"_qs << 100
                             << QDate(2016, 6, 9);
        QTest::newRow("-1") << u"-1"_qs << u" Через -1 дней будет 29.02.2016"_qs << -1
                            << QDate(2016, 2, 29);
        QTest::newRow("empty") << QString() << u" Через  0 дней будет 01.03.2016"_qs << 0
                               << March1st2016;
        // The number is read from the start of the text and ends at the first character that does
        // not fit, so the word after it does no harm.
        QTest::newRow("12 дней") << u"12 дней"_qs << u" Через  12 дней будет 13.03.2016"_qs << 12
                                 << QDate(2016, 3, 13);
        // The comma ends the number here, which leaves 2. A point would be read as the decimal
        // mark, as the row "32767.5" of the next test shows.
        QTest::newRow("2,5") << u"2,5"_qs << u" Через  2 дней будет 03.03.2016"_qs << 2
                             << QDate(2016, 3, 3);
    }

    void theDateAfterNDaysShowsInLblNewDate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(int, daysAhead);
        QFETCH(QDate, newDate);
        Form1 *window = calendarOn1March2016();
        QVERIFY(window);
        ScriptedBoxes boxes;
        typeInto(textBox(window, u"txtKD"_qs), typed);
        QTest::mouseClick(button(window, u"cmdПуск"_qs), Qt::LeftButton);
        QCOMPARE(label(window, u"lblNewDate"_qs)->text(), caption);
        QCOMPARE(textBox(window, u"txtKD"_qs)->text(), typed);
        QCOMPARE(window->TodayDate, March1st2016);
        QCOMPARE(window->DaysAhead, qint16(daysAhead));
        QCOMPARE(window->NewDate, newDate);

        // The date moves on while the window stays open. The second press must read the clock
        // again, so both today's date and the result are a day later although the typed number is
        // the same.
        Clock::pin(QDateTime(QDate(2016, 3, 2), QTime(0, 0, 1))); // after midnight
        QTest::mouseClick(button(window, u"cmdПуск"_qs), Qt::LeftButton);
        QCOMPARE(window->TodayDate, QDate(2016, 3, 2));
        QCOMPARE(window->NewDate, newDate.addDays(1));
        QVERIFY(boxes.shown.isEmpty());
    }

    void aNumberOfDaysOutsideSixteenBitsIsReportedAndTheDateStays_data()
    {
        QTest::addColumn<QString>("typed");
        // Sixteen bits with a sign hold -32768 to 32767, so 32768 and -32769 are the first numbers
        // outside on either side. 32767.5 is within reach only before rounding: it becomes 32768
        // and is refused too.
        QTest::newRow("32768") << u"32768"_qs;
        QTest::newRow("32767.5") << u"32767.5"_qs;
        QTest::newRow("-32769") << u"-32769"_qs;
        QTest::newRow("twenty digits") << u"99999999999999999999"_qs;
    }

    void aNumberOfDaysOutsideSixteenBitsIsReportedAndTheDateStays()
    {
        QFETCH(QString, typed);
        Clock::pin(QDateTime(March1st2016, QTime(10, 0)));
        Form1 *window = OpenNewForm<Form1>();
        // A good result comes first: 100 days after 1 March 2016 is 9 June. The caption, the
        // number and the date of this press must survive the refused one.
        textBox(window, u"txtKD"_qs)->setText(u"100"_qs);
        button(window, u"cmdПуск"_qs)->click();
        const QString caption = label(window, u"lblNewDate"_qs)->text();

        textBox(window, u"txtKD"_qs)->setText(typed);
        ScriptedBoxes boxes;
        QTest::mouseClick(button(window, u"cmdПуск"_qs), Qt::LeftButton);
        QCOMPARE(described(boxes.shown), QStringList{plain(DateAfter::OutOfRangeMessage)});
        QCOMPARE(label(window, u"lblNewDate"_qs)->text(), caption);
        QCOMPARE(window->DaysAhead, qint16(100));
        QCOMPARE(window->NewDate, QDate(2016, 6, 9));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated meta-object code has to be
// included at the end of this same file; without that line the program would not link.
LADVENTA_TEST_MAIN(TestCalendar)
#include "test_calendar.moc"
