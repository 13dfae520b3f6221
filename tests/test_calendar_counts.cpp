// The calendar window's computations without the window: the birth digit, the lived counts and
// the check of the typed birth date, the date after N days, and the built-in long texts.

#include "calendar/BirthDigit.h"
#include "calendar/CalendarTexts.h"
#include "calendar/DateAfter.h"
#include "calendar/LivedCounts.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "shell/Form2.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

// Runs the calendar calculations without opening a window, mostly as pairs of slots: a _data slot
// lists inputs with expected results, and the slot of the same name runs once for each row. Inputs
// are texts as typed into a box, so the rows mix plain values with blanks, letters, commas and
// very long numbers. Where the result depends on today, the slot pins Clock before it calls the
// calculation, and cleanup releases it, so the slots can run in any order. The later slots hold
// the long texts to fixed lengths, openings and quotation counts and check how a greeting is
// joined to them.
class TestCalendarCounts : public QObject
{
    Q_OBJECT

private:
    // Nine in the morning lies well clear of midnight, so the expected values depend on the date
    // alone.
    static QDateTime morningOf(QDate day) { return QDateTime(day, QTime(9, 0)); }

private slots:
    // Qt Test calls this after every row, even a failed one. The pinned time outlives the slot
    // that set it, so without the release a later slot would still see the previous row's day.
    void cleanup() { Clock::unpin(); }

    // The expected digits follow from joining day, month and year as text, reading a number from
    // the front and adding its digits until one is left. 12, 05 and 1990 give 12051990, whose
    // digits add up to 27 and then to 9. 31, 12 and 1999 give 35, then 8.
    void birthDigitReducesTheJoinedBoxes_data()
    {
        // Each row must stream its values in the order and with the types of these columns. QFETCH
        // finds a column by its name, so the two slots have to be changed together.
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<double>("birthNumber");
        QTest::addColumn<QString>("text");
        // Empty boxes count as the number 0 and still give a result. An empty optional is kept for
        // numbers outside the range.
        QTest::newRow("all empty") << u""_qs << u""_qs << u""_qs << 0.0 << u"0"_qs;
        QTest::newRow("12.05.1990") << u"12"_qs << u"05"_qs << u"1990"_qs << 9.0 << u"9"_qs;
        QTest::newRow("31.12.1999") << u"31"_qs << u"12"_qs << u"1999"_qs << 8.0 << u"8"_qs;
        QTest::newRow("1.1.2000") << u"1"_qs << u"1"_qs << u"2000"_qs << 4.0 << u"4"_qs;
        // A leading zero changes nothing: 5051990 and 05051990 both add up to 29, then 11, then 2.
        QTest::newRow("day 5") << u"5"_qs << u"05"_qs << u"1990"_qs << 2.0 << u"2"_qs;
        QTest::newRow("day 05") << u"05"_qs << u"05"_qs << u"1990"_qs << 2.0 << u"2"_qs;
        // Reading stops at the first letter: 12мая1990 gives 12 and so 3. Blanks are passed over
        // instead, so the next row counts as 121990, which adds up to 22 and then 4.
        QTest::newRow("month as a word") << u"12"_qs << u"мая"_qs << u"1990"_qs << 3.0 << u"3"_qs;
        QTest::newRow("blanks in the boxes")
            << u" 1"_qs << u"2 "_qs << u" 1990"_qs << 4.0 << u"4"_qs;
        // The second point ends the number, which leaves 12.05. That rounds to 12 and gives 3, not
        // the 9 that the same date gives in separate boxes.
        QTest::newRow("whole date in the day box")
            << u"12.05.1990"_qs << u""_qs << u""_qs << 3.0 << u"3"_qs;
        QTest::newRow("year 9") << u""_qs << u""_qs << u"9"_qs << 9.0 << u"9"_qs;
        QTest::newRow("year 10") << u""_qs << u""_qs << u"10"_qs << 1.0 << u"1"_qs;
        QTest::newRow("year 0") << u""_qs << u""_qs << u"0"_qs << 0.0 << u"0"_qs;
        // Above 9 a fraction is rounded before the digits are added, and a half goes to the even
        // neighbour: 9.5 and 10.5 both become 10 and give 1, while 11.5 becomes 12 and gives 3.
        QTest::newRow("year 9.4") << u""_qs << u""_qs << u"9.4"_qs << 9.0 << u"9"_qs;
        QTest::newRow("year 9.5") << u""_qs << u""_qs << u"9.5"_qs << 1.0 << u"1"_qs;
        QTest::newRow("year 10.5") << u""_qs << u""_qs << u"10.5"_qs << 1.0 << u"1"_qs;
        QTest::newRow("year 11.5") << u""_qs << u""_qs << u"11.5"_qs << 3.0 << u"3"_qs;
        // A number not above 9 is left as it is, so its fraction reaches the result, and the text
        // shows it with a decimal comma.
        QTest::newRow("year 8.5 stays") << u""_qs << u""_qs << u"8.5"_qs << 8.5 << u"8,5"_qs;
        QTest::newRow("year -0.3 stays") << u""_qs << u""_qs << u"-0.3"_qs << -0.3 << u"-0,3"_qs;
        QTest::newRow("year -0.5 stays") << u""_qs << u""_qs << u"-0.5"_qs << -0.5 << u"-0,5"_qs;
        QTest::newRow("nine steps: 10^8 + 9")
            << u""_qs << u""_qs << u"100000009"_qs << 1.0 << u"1"_qs;
        QTest::newRow("nine nines") << u""_qs << u""_qs << u"999999999"_qs << 9.0 << u"9"_qs;
        QTest::newRow("ten digits") << u"12"_qs << u"34"_qs << u"567890"_qs << 9.0 << u"9"_qs;
        // The largest whole number accepted: its digits add up to 46, then 10, then 1. With .4
        // added it rounds down to the same number and stays in range.
        QTest::newRow("2^31 - 1") << u""_qs << u""_qs << u"2147483647"_qs << 1.0 << u"1"_qs;
        QTest::newRow("just below the top half")
            << u""_qs << u""_qs << u"2147483647.4"_qs << 1.0 << u"1"_qs;
    }
    void birthDigitReducesTheJoinedBoxes()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(double, birthNumber);
        QFETCH(QString, text);
        const std::optional<BirthDigit::Result> digit = BirthDigit::compute(day, month, year);
        // On failure QVERIFY leaves the slot, so the lines below do not read an empty optional.
        QVERIFY(digit);
        QCOMPARE(digit->birthNumber, birthNumber);
        QCOMPARE(digit->text, text);
    }

    // The range from 0 to 2^31 - 1 applies to the rounded number, with halves going to the even
    // neighbour. -0.6 becomes -1 and is out, while -0.5 in the table above becomes 0 and is in.
    // 2147483647.5 becomes 2147483648, one too many.
    void birthDigitOfANumberOutsideTheWorkRangeIsNothing_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("minus sign") << u"-1"_qs;
        QTest::newRow("just below -0.5") << u"-0.6"_qs;
        QTest::newRow("2^31 - 0.5") << u"2147483647.5"_qs;
        QTest::newRow("2^31") << u"2147483648"_qs;
        QTest::newRow("eleven digits") << u"12345678901"_qs;
        // A million digits exceed even the range of a double. The outcome must be no result, not a
        // digit taken from an overflowed value.
        QTest::newRow("a million digits") << QString(1'000'000, u'9');
        QTest::newRow("a million digits, negative") << u'-' + QString(1'000'000, u'9');
    }
    void birthDigitOfANumberOutsideTheWorkRangeIsNothing()
    {
        QFETCH(QString, year);
        QVERIFY(!BirthDigit::compute(u""_qs, u""_qs, year));
        // With the other boxes empty the joined text is the same, so the limit must hold whichever
        // box contains the number.
        QVERIFY(!BirthDigit::compute(year, u""_qs, u""_qs));
    }

    // Months count the month boundaries crossed, not full months. From 15.05.1990 to 01.03.2016
    // that is 12 * 26 - 2 = 310, although only 309 full months have passed.
    void livedCountsRunFromTheStoredBirthDateToToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<qint64>("months");
        const QDate march1 = QDate(2016, 3, 1);
        const QDate may15 = QDate(1990, 5, 15);
        // With nothing typed the stored date counts. 42430 days before 1 March 2016 is 30 December
        // 1899, and 12 * 117 - 9 gives the 1395 months.
        QTest::newRow("nothing typed yet")
            << march1 << Dates::DayZero << u""_qs << qint64(42430) << qint64(1395);
        QTest::newRow("born 15.05.1990")
            << march1 << Dates::DayZero << u"15.05.1990"_qs << qint64(9422) << qint64(310);
        QTest::newRow("a time after the date")
            << march1 << Dates::DayZero << u"15.05.1990 10:30"_qs << qint64(9422) << qint64(310);
        QTest::newRow("born today")
            << march1 << may15 << u"01.03.2016"_qs << qint64(0) << qint64(0);
        // A birth date after today gives negative counts, not an error. Months turn negative only
        // when a boundary lies between: 1 to 2 March gives 0, 31 March to 1 April gives -1.
        QTest::newRow("born tomorrow")
            << march1 << may15 << u"02.03.2016"_qs << qint64(-1) << qint64(0);
        QTest::newRow("born tomorrow, next month")
            << QDate(2016, 3, 31) << may15 << u"01.04.2016"_qs << qint64(-1) << qint64(-1);
        QTest::newRow("months ignore the days: one boundary in a day")
            << QDate(2000, 2, 1) << may15 << u"31.01.2000"_qs << qint64(1) << qint64(1);
        QTest::newRow("months ignore the days: none in 30 days")
            << QDate(2016, 3, 31) << may15 << u"1.3.2016"_qs << qint64(30) << qint64(0);
        // 31 February yields no date, so the stored 15.05.1990 is used and the counts equal those
        // of the row where that date is typed.
        QTest::newRow("not a date keeps the stored one")
            << march1 << may15 << u"31.02.1990"_qs << qint64(9422) << qint64(310);
        QTest::newRow("empty keeps the stored one")
            << march1 << may15 << u""_qs << qint64(9422) << qint64(310);
        // Year 100 is taken as written and not moved into a later century. 118799 months are 12 *
        // 9899 + 11, which puts the last date in December 9999.
        QTest::newRow("first to last date")
            << Dates::LastDate << may15 << u"1.1.100"_qs << qint64(3615899) << qint64(118799);
    }
    void livedCountsRunFromTheStoredBirthDateToToday()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, stored);
        QFETCH(QString, typed);
        QFETCH(qint64, days);
        QFETCH(qint64, months);
        Clock::pin(morningOf(today));
        // The typed text becomes a date once, and the three counts below start from that same
        // date. They take finished dates, so the fallback to the stored one has to happen here.
        const QDate birth = LivedCounts::birthDateFromText(typed, stored);
        QCOMPARE(LivedCounts::days(birth, Clock::today()), days);
        QCOMPARE(LivedCounts::months(birth, Clock::today()), months);
        // Hours are whole days times 24. The nine hours of the pinned morning add nothing, and a
        // birth date of tomorrow gives -24.
        QCOMPARE(LivedCounts::hours(birth, Clock::today()), 24 * days);
    }

    void countTextsAreBareDigitsWithAMinusSign()
    {
        // 86781576 is 24 * 3615899, the hours of the longest span in the table above. Even that
        // number gets no group separators.
        QCOMPARE(LivedCounts::countText(86781576), u"86781576"_qs);
        QCOMPARE(LivedCounts::countText(-24), u"-24"_qs);
        QCOMPARE(LivedCounts::countText(0), u"0"_qs);
    }

    // The rows accept days 1 to 31, months 1 to 12 and years from 1000 to the current one, and
    // refuse day 31 in a shorter month. February has no further limit of its own, so 29 and 30
    // February 1990 pass.
    void birthDateCheckTestsTheDayMonthAndYearAsTyped_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        const QDate march1 = QDate(2016, 3, 1);
        QTest::newRow("a date") << march1 << u"15.05.1990"_qs << true;
        QTest::newRow("a time after the date") << march1 << u"15.05.1990 10:30"_qs << true;
        QTest::newRow("year 1000") << march1 << u"1.1.1000"_qs << true;
        QTest::newRow("year below 1000") << march1 << u"31.12.999"_qs << false;
        QTest::newRow("born after 2001") << march1 << u"15.05.2002"_qs << true;
        // Only the year is held against today: on 1 March 2016 the last day of that December still
        // passes.
        QTest::newRow("this year") << march1 << u"31.12.2016"_qs << true;
        QTest::newRow("next year") << march1 << u"1.1.2017"_qs << false;
        QTest::newRow("the bound moves with today") << QDate(2030, 1, 1) << u"1.1.2030"_qs << true;
        QTest::newRow("day 0") << march1 << u"0.05.1990"_qs << false;
        QTest::newRow("day 32") << march1 << u"32.05.1990"_qs << false;
        QTest::newRow("month 0") << march1 << u"15.0.1990"_qs << false;
        QTest::newRow("month 13") << march1 << u"15.13.1990"_qs << false;
        QTest::newRow("31 January") << march1 << u"31.01.1990"_qs << true;
        QTest::newRow("31 December") << march1 << u"31.12.1990"_qs << true;
        QTest::newRow("31 February") << march1 << u"31.02.1990"_qs << false;
        QTest::newRow("31 April") << march1 << u"31.04.1990"_qs << false;
        QTest::newRow("31 June") << march1 << u"31.06.1990"_qs << false;
        QTest::newRow("31 September") << march1 << u"31.09.1990"_qs << false;
        QTest::newRow("31 November") << march1 << u"31.11.1990"_qs << false;
        QTest::newRow("30 February passes") << march1 << u"30.02.1990"_qs << true;
        QTest::newRow("29 February passes") << march1 << u"29.02.1990"_qs << true;
        QTest::newRow("empty") << march1 << u""_qs << false;
        QTest::newRow("a word") << march1 << u"вчера"_qs << false;
        QTest::newRow("no year") << march1 << u"15.05"_qs << false;
        // Forty nines fit no built-in integer type. The check has to fail and not wrap round to a
        // day that looks valid.
        QTest::newRow("huge day") << march1 << QString(40, u'9') + u".05.1990"_qs << false;
    }
    void birthDateCheckTestsTheDayMonthAndYearAsTyped()
    {
        QFETCH(QDate, today);
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        Clock::pin(morningOf(today));
        QCOMPARE(LivedCounts::birthDateLooksRight(typed, Clock::today()), passes);
    }

    // The typed number is rounded with halves going to the even neighbour: 2.5 gives 2, 3.5 gives
    // 4 and -2.5 gives -2. The rounded number, not the typed text, is added to today and shown in
    // the caption.
    void dateAfterAddsTheRoundedDaysToToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<QDate>("newDate");
        QTest::addColumn<QString>("caption");
        const QDate march1 = QDate(2016, 3, 1);
        // The caption keeps a place for the sign: zero and positive numbers have a blank there,
        // hence two blanks before 100 but one before -1.
        QTest::newRow("100") << march1 << u"100"_qs << 100 << QDate(2016, 6, 9)
                             << u" Через  100 дней будет 09.06.2016"_qs;
        QTest::newRow("-1") << march1 << u"-1"_qs << -1 << QDate(2016, 2, 29)
                            << u" Через -1 дней будет 29.02.2016"_qs;
        // This row and the next hold the two ends of the accepted range, about 90 years either
        // side of today.
        QTest::newRow("32767") << march1 << u"32767"_qs << 32767 << QDate(2105, 11, 17)
                               << u" Через  32767 дней будет 17.11.2105"_qs;
        QTest::newRow("-32768") << march1 << u"-32768"_qs << -32768 << QDate(1926, 6, 14)
                                << u" Через -32768 дней будет 14.06.1926"_qs;
        // Reading ends at the first character that does not fit. A comma is such a character, so
        // 2,5 gives 2 by being cut off, whereas 2.5 gives 2 by rounding.
        QTest::newRow("12 дней") << march1 << u"12 дней"_qs << 12 << QDate(2016, 3, 13)
                                 << u" Через  12 дней будет 13.03.2016"_qs;
        QTest::newRow("2,5") << march1 << u"2,5"_qs << 2 << QDate(2016, 3, 3)
                             << u" Через  2 дней будет 03.03.2016"_qs;
        QTest::newRow("2.5") << march1 << u"2.5"_qs << 2 << QDate(2016, 3, 3)
                             << u" Через  2 дней будет 03.03.2016"_qs;
        QTest::newRow("3.5") << march1 << u"3.5"_qs << 4 << QDate(2016, 3, 5)
                             << u" Через  4 дней будет 05.03.2016"_qs;
        QTest::newRow("-2.5") << march1 << u"-2.5"_qs << -2 << QDate(2016, 2, 28)
                              << u" Через -2 дней будет 28.02.2016"_qs;
        // A blank between digits does not end the number, so a thousand typed with a gap stays
        // 1000.
        QTest::newRow("1 000") << march1 << u"1 000"_qs << 1000 << QDate(2018, 11, 26)
                               << u" Через  1000 дней будет 26.11.2018"_qs;
        QTest::newRow("empty") << march1 << u""_qs << 0 << march1
                               << u" Через  0 дней будет 01.03.2016"_qs;
        QTest::newRow("a letter first")
            << march1 << u"дней 5"_qs << 0 << march1 << u" Через  0 дней будет 01.03.2016"_qs;
        // The limit applies after rounding: the half goes to the even -32768, which is still in
        // range.
        QTest::newRow("-32768.5 rounds into the range")
            << march1 << u"-32768.5"_qs << -32768 << QDate(1926, 6, 14)
            << u" Через -32768 дней будет 14.06.1926"_qs;
        // The span contains a leap day, so 365 days end on 29 February and not on 1 March.
        QTest::newRow("365 from 1 March 2015")
            << QDate(2015, 3, 1) << u"365"_qs << 365 << QDate(2016, 2, 29)
            << u" Через  365 дней будет 29.02.2016"_qs;
    }
    void dateAfterAddsTheRoundedDaysToToday()
    {
        QFETCH(QDate, today);
        QFETCH(QString, typed);
        QFETCH(int, daysAhead);
        QFETCH(QDate, newDate);
        QFETCH(QString, caption);
        Clock::pin(morningOf(today));
        const std::optional<DateAfter::Result> after = DateAfter::compute(typed, Clock::today());
        QVERIFY(after);
        QCOMPARE(int(after->daysAhead), daysAhead);
        QCOMPARE(after->newDate, newDate);
        QCOMPARE(after->caption, caption);
    }

    // The upper end differs from the lower one: 32767.5 rounds to the even 32768 and is out, while
    // -32768.5 rounds back into the range. Below, it takes -32768.6 to reach -32769.
    void dateAfterOutsideSixteenBitsIsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("32767.5") << u"32767.5"_qs;
        QTest::newRow("32768") << u"32768"_qs;
        QTest::newRow("-32768.6") << u"-32768.6"_qs;
        QTest::newRow("-32769") << u"-32769"_qs;
        QTest::newRow("a million digits") << QString(1'000'000, u'1');
    }
    void dateAfterOutsideSixteenBitsIsNothing()
    {
        QFETCH(QString, typed);
        QVERIFY(!DateAfter::compute(typed, QDate(2016, 3, 1)));
    }

    // The openings show how a text is used. One that begins with a blank and an exclamation mark
    // continues a greeting and follows the name directly, while annotations 2 to 5 begin with
    // eight blanks and stand alone.
    void builtInTextsKeepTheirLengthsOpeningsAndRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("quotations");
        QTest::addColumn<bool>("fullStop");
        QTest::newRow("description1")
            << CalendarTexts::digitDescription(1) << 776
            << u" !   ''Человек единицы''  -  прирожденный лидер."_qs << 1 << true;
        QTest::newRow("description2")
            << CalendarTexts::digitDescription(2) << 966
            << u" !    ''Человек двойки''  - отнюдь не двоечник.  Это активный человек."_qs << 1
            << true;
        QTest::newRow("description3")
            << CalendarTexts::digitDescription(3) << 869
            << u" !     ''Человек тройки''  - оптимист,   прекрасный оратор,   душа компании."_qs
            << 5 << true;
        QTest::newRow("description4")
            << CalendarTexts::digitDescription(4) << 943
            << u" !   ''Человек четверки''   отличается стабильностью и постоянством и стремится"_qs
            << 1 << true;
        QTest::newRow("description5")
            << CalendarTexts::digitDescription(5) << 892
            << u" !    ''Человек пятерки''  - изобретатель и реформатор,"_qs << 1 << true;
        QTest::newRow("description6")
            << CalendarTexts::digitDescription(6) << 897
            << u" ! ''Человек шестерки '' привык брать на себя ответственность и пользуется"_qs << 1
            << true;
        // The one text in the table that does not end with a full stop.
        QTest::newRow("description7")
            << CalendarTexts::digitDescription(7) << 845
            << u" !      ''Люди семерки''   предпочитают одиночество и не спешат открывать душу"_qs
            << 1 << false;
        QTest::newRow("description8")
            << CalendarTexts::digitDescription(8) << 968
            << u" ! ''Люди восьмерки''  это бизнес,  предприимчивость,"_qs << 1 << true;
        QTest::newRow("description9")
            << CalendarTexts::digitDescription(9) << 936
            << u" !      ''Человек девятки''  - это прежде всего человек вдохновения."_qs << 4
            << true;
        QTest::newRow("about")
            << CalendarTexts::aboutText() << 275
            << u" ! Мы рады приветствовать Вас в нашем проекте ''Ладвента в анаграммах''!"_qs << 1
            << true;
        QTest::newRow("annotation1")
            << CalendarTexts::annotationText(1) << 597
            << u" !       Наверняка любой,склонный к самоанализу человек наблюдал за собой ничем"_qs
            << 0 << true;
        QTest::newRow("annotation2")
            << CalendarTexts::annotationText(2) << 755
            << u"        На самом деле цикличность наблюдается не целиком по всем сферам"_qs << 0
            << true;
        QTest::newRow("annotation3")
            << CalendarTexts::annotationText(3) << 702
            << u"        Физическое состояние. Физическое состояние человека влияет на такие"_qs
            << 0 << true;
        QTest::newRow("annotation4")
            << CalendarTexts::annotationText(4) << 1007
            << u"        Эмоциональное состояние. Эмоциональное состояние человека оказывает"_qs
            << 0 << true;
        QTest::newRow("annotation5")
            << CalendarTexts::annotationText(5) << 876
            << u"        Интеллектуальное состояние.      Интеллектуальный настрой человека"_qs << 0
            << true;
    }
    void builtInTextsKeepTheirLengthsOpeningsAndRules()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, opening);
        QFETCH(int, quotations);
        QFETCH(bool, fullStop);
        // Counts code points, so a character stored as a surrogate pair would count once.
        QCOMPARE(text.toUcs4().size(), length);
        QVERIFY2(text.startsWith(opening), qPrintable(text.left(opening.size())));
        QCOMPARE(text.endsWith(u'.'), fullStop);
        QVERIFY(!text.contains(QRegularExpression(u"[\\r\\n\\x{2028}\\x{2029}\\t]"_qs)));
        QVERIFY(!text.contains(QRegularExpression(u"[\"«»“”„]"_qs)));
        QVERIFY(!text.contains(u"'''"_qs));
        // With three apostrophes in a row ruled out, pairs cannot overlap and a single apostrophe
        // makes the two sides differ. The first description has one quotation: four apostrophes,
        // two pairs.
        QCOMPARE(text.count(u'\''), 2 * text.count(u"''"_qs)); // apostrophes only in pairs
        QCOMPARE(text.count(u"''"_qs), 2 * quotations);
        QVERIFY(!text.contains(QString(11, u' '))); // runs of at most ten blanks
    }

    void descriptionsTurnToTheReaderButTwoAndNine()
    {
        // Without the Unicode option \b and \w know only ASCII letters, and the Cyrillic words
        // would not be found as whole words.
        const QRegularExpression reader(u"\\b(вы|вам|вас|ваш\\w*)\\b"_qs,
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::UseUnicodePropertiesOption);
        // The comparison works both ways: descriptions 2 and 9 must not address the reader, and
        // the other seven must.
        for (int digit = 1; digit <= 9; ++digit)
            QVERIFY2(CalendarTexts::digitDescription(digit).contains(reader) ==
                         (digit != 2 && digit != 9),
                     qPrintable(QString::number(digit)));
    }

    void aboutTextNamesTheSchoolAndTheLeadersOfTheHelpWindow()
    {
        const QString about = CalendarTexts::aboutText();
        QVERIFY(about.contains(u"школы Орвестали"_qs));
        // Each name is captured as three words. The two blanks before the conjunction belong to
        // the text and must match exactly, and the second entry has to close the whole text with
        // its full stop.
        const QRegularExpression leaders(u"(\\w+ \\w+ \\w+), учитель информатики  и математики;"
                                         u"(\\w+ \\w+ \\w+), учитель [^;]+\\.$"_qs,
                                         QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch match = leaders.match(about);
        QVERIFY2(match.hasMatch(), qPrintable(about));
        // The captured names are looked up in the help text, so a name changed in only one of the
        // two texts fails here.
        QVERIFY2(HelpText().contains(match.captured(1)), qPrintable(match.captured(1)));
        QVERIFY2(HelpText().contains(match.captured(2)), qPrintable(match.captured(2)));
    }

    void annotationTextTwoNamesTheThreeCycles()
    {
        const QString text = CalendarTexts::annotationText(2);
        for (const QString &cycle : {u"(23 дня)"_qs, u"(28 дней)"_qs, u"(33 дня)"_qs})
            QVERIFY2(text.contains(cycle), qPrintable(cycle));
    }

    void theBoxesGreetTheUserBeforeTheText()
    {
        // An empty name leaves its place empty: the blank after the greeting meets the blank that
        // opens the text, which makes two.
        QVERIFY(greetingText(u""_qs, CalendarTexts::digitDescription(1))
                    .startsWith(u"Здравствуйте  !   ''Человек единицы''"_qs));
        QVERIFY(greetingText(u"Анна"_qs, CalendarTexts::aboutText())
                    .startsWith(u"Здравствуйте Анна ! Мы рады"_qs));
        const QList<CalendarTexts::AnnotationBox> boxes = CalendarTexts::annotationBoxes(u""_qs);
        // Stops the slot before the indexing below if a box is missing.
        QCOMPARE(boxes.size(), 5);
        QVERIFY(boxes[0].text.startsWith(u"        Уважаемый гость  !       Наверняка"_qs));
        QCOMPARE(boxes[0].kind, MessageKind::InfoMessage);
        QCOMPARE(CalendarTexts::annotationBoxes(u"Анна"_qs)[0].text,
                 CalendarTexts::AnnotationGreeting + u"Анна"_qs + CalendarTexts::annotationText(1));
        // Box numbers start at 1 and list positions at 0, so box 2 is boxes[1]. Only the first box
        // carries the greeting and the information kind.
        for (int box = 2; box <= 5; ++box) {
            QCOMPARE(boxes[box - 1].text, CalendarTexts::annotationText(box));
            QCOMPARE(boxes[box - 1].kind, MessageKind::PlainMessage);
        }
    }

    // The valid numbers are 1 to 9 and 1 to 5; their neighbours on both sides give an empty text.
    // Empty birth boxes produce the digit 0, which therefore has no description.
    void textsOutsideTheirNumbersAreEmpty()
    {
        QVERIFY(CalendarTexts::digitDescription(0).isEmpty());
        QVERIFY(CalendarTexts::digitDescription(10).isEmpty());
        QVERIFY(CalendarTexts::annotationText(0).isEmpty());
        QVERIFY(CalendarTexts::annotationText(6).isEmpty());
    }
};

// A class with Q_OBJECT in a .cpp file needs its generated moc code included after the class, as
// below.
LADVENTA_TEST_MAIN(TestCalendarCounts)
#include "test_calendar_counts.moc"
