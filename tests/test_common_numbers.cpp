// The text and number functions of the forms layer: the number at the start of a text,
// rounding with a half to the even neighbour, numbers and dates written and read in the user's
// locale.

#include "common/Dates.h"
#include "common/Numbers.h"
#include "support/TestSupport.h"

#include <cmath>
#include <limits>

// Checks the functions of Numbers and Dates against tables of inputs and expected results. Qt Test
// pairs a function ending in _data with the one of the same name: the first fills the rows, the
// second runs once for each row and fetches its columns. The functions under test take no locale
// argument, so the tests steer them through the process-wide default locale. That default is
// shared state: a test that changes it relies on cleanup to put it back before the next row runs.
class TestCommonNumbers : public QObject
{
    Q_OBJECT

private:
    // Expected where a decimal text is too large for a double.
    static constexpr double Infinity = std::numeric_limits<double>::infinity();
    // The lowest 64-bit value lies outside both the 16-bit and the 32-bit range, so it cannot be
    // mistaken for a rounded result.
    static constexpr qint64 None = std::numeric_limits<qint64>::min(); // no result

private slots:
    // Runs after each row, also after a failed one. Without it the en_US or Hungarian locale set
    // by one test would change how later rows read points, commas and the order of day and month.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // The rows fix where reading stops: blanks are skipped wherever they stand, and the first
    // character that cannot continue the number ends it. With nothing read up to there the result
    // is 0, so a text without a number and a real 0 look the same to the caller.
    void numberAtStartReadsBlanksSignDigitsAndOnePoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("empty") << u""_qs << 0.0;
        QTest::newRow("letters only") << u"дней"_qs << 0.0;
        QTest::newRow("digits") << u"1990"_qs << 1990.0;
        QTest::newRow("letters end the number") << u"12 дней"_qs << 12.0;
        // Reading stops for good at the first letter: 1990 is not joined on to give 121990.
        QTest::newRow("a word after the day") << u"12мая1990"_qs << 12.0;
        QTest::newRow("blank between digits") << u"1 2"_qs << 12.0;
        QTest::newRow("blanks everywhere") << u"  - 1 0 . 2 5 "_qs << -10.25;
        QTest::newRow("group blank") << u"1 000"_qs << 1000.0;
        QTest::newRow("no-break blank and tab") << u"1\u00a0000\t5"_qs << 10005.0;
        QTest::newRow("plus sign") << u"+7"_qs << 7.0;
        QTest::newRow("minus sign") << u"-2.5"_qs << -2.5;
        // A sign counts only ahead of the digits; after 5 it ends the number and no subtraction
        // takes place.
        QTest::newRow("second sign ends it") << u"5-3"_qs << 5.0;
        QTest::newRow("two signs give 0") << u"--5"_qs << 0.0;
        QTest::newRow("sign alone") << u"-"_qs << 0.0;
        QTest::newRow("point first") << u".5"_qs << 0.5;
        QTest::newRow("point last") << u"5."_qs << 5.0;
        QTest::newRow("point alone") << u"."_qs << 0.0;
        QTest::newRow("second point ends it") << u"1.2.3"_qs << 1.2;
        // Reading knows the point alone as decimal mark, although numberText writes 8,5 in
        // Russian. The two are therefore not inverse: 2,5 is read back as 2.
        QTest::newRow("comma ends it") << u"2,5"_qs << 2.0;
        QTest::newRow("no exponent") << u"1e5"_qs << 1.0;
        QTest::newRow("no hexadecimal") << u"0x1F"_qs << 0.0;
        QTest::newRow("no ampersand base") << u"&H1F"_qs << 0.0;
        // QChar::isDigit accepts these Arabic-Indic digits, so a reader built on it would give 12
        // here. Only 0 to 9 may count.
        QTest::newRow("non-ASCII digits are not digits") << u"\u0661\u0662"_qs << 0.0;
        QTest::newRow("fullwidth digits are not digits") << u"\uff11"_qs << 0.0;
        QTest::newRow("emoji ends it") << u"7\U0001F600 8"_qs << 7.0;
        QTest::newRow("correctly rounded") << u"0.1"_qs << 0.1;
        // This is 2 to the power 53 plus 1, halfway between the doubles ending in 992 and 994. The
        // tie goes to the even significand, which is 992.
        QTest::newRow("beyond 53 bits") << u"9007199254740993"_qs << 9007199254740992.0;
        QTest::newRow("ten digits and a half") << u"2147483647.5"_qs << 2147483647.5;
        QTest::newRow("negative zero is zero") << u"-0"_qs << 0.0;
    }
    void numberAtStartReadsBlanksSignDigitsAndOnePoint()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        const double read = Numbers::numberAtStart(text);
        QCOMPARE(read, number);
        // Zero and negative zero compare equal, so QCOMPARE alone would let -0.0 through for "-0".
        // The sign bit may be set only where a negative number is expected.
        QVERIFY(!std::signbit(read) || number < 0);
    }

    void numberAtStartOfHugeTextsNeitherOverflowsNorHangs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        // The largest double is about 1.8e308, so a number of a million digits must end as
        // infinity, and do so in reasonable time.
        const QString million(1'000'000, u'7');
        QTest::newRow("a million digits") << million << Infinity;
        QTest::newRow("a million digits, negative") << u'-' + million << -Infinity;
        QTest::newRow("400 digits") << u'1' + QString(400, u'0') << Infinity;
        // Length alone must not decide on overflow: leading zeros add nothing to the value.
        QTest::newRow("a million zeros, then 5") << QString(1'000'000, u'0') + u'5' << 5.0;
        // Endless sevens after the point approach 7/9, whose nearest double prints as
        // 0.7777777777777778.
        QTest::newRow("a million decimals") << u"0."_qs + million << 0.7777777777777778;
        // The value is 10 to the power -1001, far below the smallest double above zero (about
        // 4.9e-324), so it becomes 0.
        QTest::newRow("too small for a double") << u"0."_qs + QString(1'000, u'0') + u'1' << 0.0;
        QTest::newRow("a million blanks, then 5") << QString(1'000'000, u' ') + u'5' << 5.0;
    }
    void numberAtStartOfHugeTextsNeitherOverflowsNorHangs()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(Numbers::numberAtStart(text), number);
    }

    // One value is rounded to both widths. A tie goes to the even neighbour, so 2.5 gives 2 and
    // 3.5 gives 4, and the range is judged on the rounded result rather than on the value.
    void roundingGoesHalfToTheEvenNeighbourWithinTheWidth_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("to16"); // None: outside 16 bits
        QTest::addColumn<qint64>("to32"); // None: outside 32 bits
        QTest::newRow("2.5") << 2.5 << qint64(2) << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4) << qint64(4);
        QTest::newRow("-2.5") << -2.5 << qint64(-2) << qint64(-2);
        QTest::newRow("-3.5") << -3.5 << qint64(-4) << qint64(-4);
        QTest::newRow("0.5") << 0.5 << qint64(0) << qint64(0);
        QTest::newRow("-0.5") << -0.5 << qint64(0) << qint64(0);
        QTest::newRow("9.4") << 9.4 << qint64(9) << qint64(9);
        QTest::newRow("9.5") << 9.5 << qint64(10) << qint64(10);
        QTest::newRow("10.5") << 10.5 << qint64(10) << qint64(10);
        QTest::newRow("11.5") << 11.5 << qint64(12) << qint64(12);
        // This row and the next hold the doubles directly below and above 2.5: only the exact half
        // is a tie, anything beside it goes to the nearer integer.
        QTest::newRow("just below a half") << 2.4999999999999996 << qint64(2) << qint64(2);
        QTest::newRow("just above a half") << 2.5000000000000004 << qint64(3) << qint64(3);
        // Larger than 32767 as a value, yet it fits, because it rounds down first.
        QTest::newRow("16-bit top") << 32767.4 << qint64(32767) << qint64(32767);
        // The tie lies between 32767 and 32768. The even one is 32768, one too many for 16 bits,
        // while 32 bits still hold it.
        QTest::newRow("16-bit top half") << 32767.5 << None << qint64(32768);
        // The mirror case: of -32768 and -32769 the even one is -32768, which is still in range.
        QTest::newRow("16-bit bottom half") << -32768.5 << qint64(-32768) << qint64(-32768);
        QTest::newRow("below 16 bits") << -32768.6 << None << qint64(-32769);
        QTest::newRow("32-bit top") << 2147483647.0 << None << qint64(2147483647);
        QTest::newRow("32-bit top half") << 2147483647.5 << None << None;
        QTest::newRow("32-bit below top half") << 2147483646.5 << None << qint64(2147483646);
        QTest::newRow("32-bit bottom half") << -2147483648.5 << None << qint64(-2147483648LL);
        // In C++ the conversion of a double outside the target's range is undefined, so such
        // values must be turned away before any cast.
        QTest::newRow("huge") << 1e300 << None << None;
        QTest::newRow("infinity") << Infinity << None << None;
        // NaN compares false with every bound, so a check written as "below the bottom or above
        // the top" would let it pass.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << None << None;
    }
    void roundingGoesHalfToTheEvenNeighbourWithinTheWidth()
    {
        QFETCH(double, value);
        QFETCH(qint64, to16);
        QFETCH(qint64, to32);
        const std::optional<qint16> rounded16 = Numbers::roundToInt16(value);
        const std::optional<qint32> rounded32 = Numbers::roundToInt32(value);
        // Presence is compared first; the number itself is read further down only if there is one,
        // since an empty optional must not be dereferenced.
        QCOMPARE(rounded16.has_value(), to16 != None);
        QCOMPARE(rounded32.has_value(), to32 != None);
        if (rounded16)
            QCOMPARE(qint64(*rounded16), to16);
        if (rounded32)
            QCOMPARE(qint64(*rounded32), to32);
    }

    // The last column expects the same text with one place kept for the sign: a minus if negative,
    // a blank otherwise, so 7 gives " 7" and -5 stays "-5".
    void numberTextWritesPlainDecimalsInTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("withSignPlace");
        QTest::newRow("digit") << u"ru_RU"_qs << 7.0 << u"7"_qs << u" 7"_qs;
        QTest::newRow("zero") << u"ru_RU"_qs << 0.0 << u"0"_qs << u" 0"_qs;
        QTest::newRow("negative zero") << u"ru_RU"_qs << -0.0 << u"0"_qs << u" 0"_qs;
        QTest::newRow("hundred") << u"ru_RU"_qs << 100.0 << u"100"_qs << u" 100"_qs;
        QTest::newRow("negative") << u"ru_RU"_qs << -5.0 << u"-5"_qs << u"-5"_qs;
        QTest::newRow("a half, Russian") << u"ru_RU"_qs << 8.5 << u"8,5"_qs << u" 8,5"_qs;
        QTest::newRow("a half, English") << u"en_US"_qs << 8.5 << u"8.5"_qs << u" 8.5"_qs;
        QTest::newRow("no whole part") << u"ru_RU"_qs << -0.3 << u"-0,3"_qs << u"-0,3"_qs;
        QTest::newRow("no group separator")
            << u"ru_RU"_qs << -1234567.0 << u"-1234567"_qs << u"-1234567"_qs;
        // The sum is 0.30000000000000004 as a double. Cut to 15 significant digits it is
        // 0.300000000000000, and the trailing zeros are dropped.
        QTest::newRow("15 significant digits")
            << u"ru_RU"_qs << 0.1 + 0.2 << u"0,3"_qs << u" 0,3"_qs;
        QTest::newRow("long fraction")
            << u"ru_RU"_qs << 2.0 / 3 << u"0,666666666666667"_qs << u" 0,666666666666667"_qs;
        // Sixteen digits rounded to fifteen carry through all the nines up to 10, so the whole
        // part gains a digit.
        QTest::newRow("rounding carries")
            << u"ru_RU"_qs << 9.999999999999998 << u"10"_qs << u" 10"_qs;
        QTest::newRow("large, no exponent")
            << u"ru_RU"_qs << 1e20 << u"100000000000000000000"_qs << u" 100000000000000000000"_qs;
        QTest::newRow("small, no exponent")
            << u"ru_RU"_qs << 1.5e-7 << u"0,00000015"_qs << u" 0,00000015"_qs;
        QTest::newRow("32-bit top")
            << u"ru_RU"_qs << 2147483647.0 << u"2147483647"_qs << u" 2147483647"_qs;
        // No number gives an empty text, and the sign place is left out as well.
        QTest::newRow("not a number")
            << u"ru_RU"_qs << std::numeric_limits<double>::quiet_NaN() << QString() << QString();
    }
    void numberTextWritesPlainDecimalsInTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QString, withSignPlace);
        // Must come before the calls below, which pick up the decimal mark from the default
        // locale.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(Numbers::numberText(value), text);
        QCOMPARE(Numbers::numberTextWithSignPlace(value), withSignPlace);
    }

    // An invalid QDate in the second column means that the text must be refused.
    void dateFromTextReadsDayMonthAndYearBetweenPoints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: not a date
        QTest::newRow("two digits each") << u"15.05.1990"_qs << QDate(1990, 5, 15);
        QTest::newRow("one digit each") << u"1.1.2000"_qs << QDate(2000, 1, 1);
        QTest::newRow("as the caption asks") << u"15.05. 1990"_qs << QDate(1990, 5, 15);
        QTest::newRow("blanks around") << u"  15 . 05 . 1990  "_qs << QDate(1990, 5, 15);
        QTest::newRow("time of day dropped") << u"15.05.1990 10:30"_qs << QDate(1990, 5, 15);
        QTest::newRow("time with seconds") << u"15.05.1990 23:59:59"_qs << QDate(1990, 5, 15);
        QTest::newRow("leap day") << u"29.02.2016"_qs << QDate(2016, 2, 29);
        QTest::newRow("day zero") << u"30.12.1899"_qs << Dates::DayZero;
        QTest::newRow("first date") << u"1.1.100"_qs << Dates::FirstDate;
        QTest::newRow("last date") << u"31.12.9999"_qs << Dates::LastDate;
        QTest::newRow("empty") << u""_qs << QDate();
        QTest::newRow("blanks") << u"   "_qs << QDate();
        QTest::newRow("words") << u"вчера"_qs << QDate();
        QTest::newRow("no year") << u"15.05"_qs << QDate();
        QTest::newRow("no year after the point") << u"15.05."_qs << QDate();
        QTest::newRow("empty field") << u"15..1990"_qs << QDate();
        // The separator comes from the locale: slashes fail in Russian but are required in the US
        // test further down.
        QTest::newRow("slashes in Russian") << u"15/05/1990"_qs << QDate();
        QTest::newRow("not in the calendar") << u"31.02.1990"_qs << QDate();
        QTest::newRow("no leap day") << u"29.02.2015"_qs << QDate();
        QTest::newRow("month 13") << u"1.13.1990"_qs << QDate();
        // Year 90 is neither completed to 1990 nor taken as the year 90, which lies before the
        // first date, 1.1.100.
        QTest::newRow("two-digit year") << u"15.05.90"_qs << QDate();
        QTest::newRow("after the last date") << u"1.1.10000"_qs << QDate();
        QTest::newRow("letters after the year") << u"15.05.1990г"_qs << QDate();
        QTest::newRow("a word after the date") << u"15.05.1990 утром"_qs << QDate();
        // A time is dropped only if it is a real one; 25:00 makes the whole text fail.
        QTest::newRow("not a time") << u"15.05.1990 25:00"_qs << QDate();
        QTest::newRow("a fourth field") << u"15.05.1990.7"_qs << QDate();
        // Fifty nines do not fit an integer; they must lead to a refusal, not wrap round to some
        // valid day.
        QTest::newRow("huge numbers") << QString(50, u'9') + u".1.2000"_qs << QDate();
        QTest::newRow("non-ASCII digits") << u"\u0661.\u0661.2000"_qs << QDate();
    }
    void dateFromTextReadsDayMonthAndYearBetweenPoints()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // An empty result becomes an invalid QDate, so one comparison serves both the rows with a
        // date and those without.
        QCOMPARE(Dates::dateFromText(text).value_or(QDate()), date);
    }

    void datesFollowTheUserLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Dates::dateFromText(u"5/15/1990"_qs).value_or(QDate()), QDate(1990, 5, 15));
        QVERIFY(!Dates::dateFromText(u"15.05.1990"_qs));
        // The US text has the month first, but DateParts is in the order day, month, year. The
        // extra parentheses keep the macro from splitting its arguments at the commas inside the
        // braces.
        QCOMPARE(Dates::typedDateParts(u"5/15/1990"_qs), (Dates::DateParts{15, 5, 1990}));
        QCOMPARE(Dates::shortDateText(QDate(2016, 3, 1)), u"3/1/2016"_qs);

        QLocale::setDefault(QLocale(QLocale::Hungarian));
        // Year first, blanks between the fields and a point after the day: that last point must
        // not count as the start of a fourth field.
        QCOMPARE(Dates::dateFromText(u"1990. 05. 15."_qs).value_or(QDate()), QDate(1990, 5, 15));
        QCOMPARE(Dates::typedDateParts(u"1990. 05. 15."_qs), (Dates::DateParts{15, 5, 1990}));
    }

    void shortDateTextHasAFourDigitYear_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("Russian") << u"ru_RU"_qs << QDate(2016, 3, 1) << u"01.03.2016"_qs;
        // The locale's own format writes two year digits, which would turn 1926 into 26; the
        // century must be put back.
        QTest::newRow("German, short year in the format")
            << u"de_DE"_qs << QDate(1926, 6, 14) << u"14.06.1926"_qs;
        QTest::newRow("far ahead") << u"ru_RU"_qs << QDate(2105, 11, 17) << u"17.11.2105"_qs;
    }
    void shortDateTextHasAFourDigitYear()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(Dates::shortDateText(date), text);
    }

    // Unlike dateFromText, this reading does not ask whether the date exists: it reports the
    // numbers as typed, with 0 for a field that is missing or has no number.
    void typedDatePartsAreTheNumbersBetweenThePoints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("a date") << u"15.05.1990"_qs << 15 << 5 << 1990;
        QTest::newRow("not in the calendar") << u"31.02.1990"_qs << 31 << 2 << 1990;
        // A blank ends the number here, so the year is 1990. Read with numberAtStart, the digits
        // of the hour would join it.
        QTest::newRow("time after the year") << u"15.05.1990 10:30"_qs << 15 << 5 << 1990;
        QTest::newRow("blanks around") << u" 1 . 2 . 2000 "_qs << 1 << 2 << 2000;
        QTest::newRow("empty") << u""_qs << 0 << 0 << 0;
        QTest::newRow("no year") << u"15.05"_qs << 15 << 5 << 0;
        QTest::newRow("empty month") << u"15..1990"_qs << 15 << 0 << 1990;
        QTest::newRow("letters") << u"пятое.мая.1990"_qs << 0 << 0 << 1990;
        QTest::newRow("minus sign") << u"-5.05.1990"_qs << 0 << 5 << 1990;
        // A number too long for an int is held at 99999, which no calendar check can take for a
        // day.
        QTest::newRow("huge numbers") << QString(50, u'9') + u".13.1990"_qs << 99999 << 13 << 1990;
        // Without points the whole text is the first field, and its number ends at the first
        // blank: day 15, no month, no year.
        QTest::newRow("no separators") << u"15 05 1990"_qs << 15 << 0 << 0;
    }
    void typedDatePartsAreTheNumbersBetweenThePoints()
    {
        QFETCH(QString, text);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QCOMPARE(Dates::typedDateParts(text), (Dates::DateParts{day, month, year}));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so moc's output has to be included here,
// after the class.
LADVENTA_TEST_MAIN(TestCommonNumbers)
#include "test_common_numbers.moc"
