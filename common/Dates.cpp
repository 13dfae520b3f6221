/*
 * Reads typed dates by the locale's short format and writes dates back in it. Both readers take
 * field order and separator from userDateLayout(), step through the text with a Reader, collect
 * three numbers in the order typed and leave it to partsInOrder() to tell day, month and year
 * apart. typedDateParts() takes whatever it finds, while dateFromText() gives up at the first
 * thing that does not fit. The locale is asked on each call, so no layout is cached.
 */
#include "common/Dates.h"

#include <QLocale>
#include <QTime>

#include <array>

namespace Dates {

namespace {

// Also keeps number() from overflowing: the largest step is 99999 * 10 + 9, which fits an int,
// however long the run of digits.
constexpr int LargestTypedNumber = 99999;

// The order of the day ('d'), month ('M') and year ('y') fields in the user's short date
// format and the separator between them.
struct DateLayout {
    std::array<char16_t, 3> fields{u'd', u'M', u'y'};
    QChar separator = u'.';
    bool closingSeparator = false; // the format ends with the separator ("yyyy. MM. dd.")
};

// Each field counts at its first letter, and the first sign outside quotes that is neither blank
// nor letter is the separator, so "M/d/yy" gives month, day, year and a slash. Without all three
// fields and a separator, the defaults (day, month, year, points) apply.
DateLayout userDateLayout()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    DateLayout layout;
    int found = 0;
    bool separatorFound = false;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        const char16_t u = c.unicode();
        if (quoted || c.isSpace())
            continue;
        if (u == u'd' || u == u'M' || u == u'y') {
            bool known = false;
            for (int i = 0; i < found; ++i)
                known = known || layout.fields[i] == u;
            if (!known && found < 3)
                layout.fields[found++] = u;
        } else if (!c.isLetter() && !separatorFound) {
            layout.separator = c;
            separatorFound = true;
        }
    }
    if (found < 3 || !separatorFound)
        return DateLayout();
    const QString trimmed = format.trimmed();
    layout.closingSeparator = trimmed.endsWith(layout.separator);
    return layout;
}

// Reads a text from left to right.
class Reader
{
public:
    explicit Reader(const QString &text)
        : text(text)
    {}

    bool atEnd() const { return position >= text.size(); }
    void skipBlanks()
    {
        while (!atEnd() && text.at(position).isSpace())
            ++position;
    }
    bool take(QChar c)
    {
        if (atEnd() || text.at(position) != c)
            return false;
        ++position;
        return true;
    }
    // The whole number of the ASCII digits here (capped at LargestTypedNumber), or -1 when there
    // is no digit; `digits` gets how many there were.
    int number(int *digits = nullptr)
    {
        int value = -1;
        int count = 0;
        while (!atEnd() && text.at(position) >= u'0' && text.at(position) <= u'9') {
            const int digit = text.at(position).unicode() - u'0';
            value = qMin((value < 0 ? 0 : value) * 10 + digit, LargestTypedNumber);
            ++count;
            ++position;
        }
        if (digits)
            *digits = count;
        return value;
    }
    // Moves past the next `c`, or to the end.
    void skipPast(QChar c)
    {
        while (!atEnd() && text.at(position++) != c) {
        }
    }

private:
    // Held by reference, so the text must outlive the reader.
    const QString &text;
    qsizetype position = 0;
};

DateParts partsInOrder(const DateLayout &layout, const std::array<int, 3> &values)
{
    DateParts parts;
    for (int i = 0; i < 3; ++i) {
        switch (layout.fields[i]) {
        case u'd':
            parts.day = values[i];
            break;
        case u'M':
            parts.month = values[i];
            break;
        default:
            parts.year = values[i];
            break;
        }
    }
    return parts;
}

// A time of day H:mm or H:mm:ss, up to the end of the text but for blanks.
bool readsTimeOfDay(Reader &reader)
{
    int hourDigits = 0;
    int minuteDigits = 0;
    // Starts at 2 so that a time without seconds passes the check at the end; number() overwrites
    // it once a second colon is read.
    int secondDigits = 2;
    const int hour = reader.number(&hourDigits);
    if (hourDigits > 2 || !reader.take(u':'))
        return false;
    const int minute = reader.number(&minuteDigits);
    int second = 0;
    if (reader.take(u':'))
        second = reader.number(&secondDigits);
    reader.skipBlanks();
    return reader.atEnd() && hourDigits >= 1 && minuteDigits == 2 && secondDigits == 2 &&
           QTime(hour, minute, second).isValid();
}

} // namespace

DateParts typedDateParts(const QString &text)
{
    const DateLayout layout = userDateLayout();
    Reader reader(text);
    std::array<int, 3> values{0, 0, 0};
    for (int i = 0; i < 3 && !reader.atEnd(); ++i) {
        reader.skipBlanks();
        // With points as separators, "15.x.1990 10:30" gives 15, 0 and 1990: the letter reads as
        // 0, and skipPast() drops the rest of each field.
        values[i] = qMax(reader.number(), 0);
        reader.skipPast(layout.separator);
    }
    return partsInOrder(layout, values);
}

std::optional<QDate> dateFromText(const QString &text)
{
    const DateLayout layout = userDateLayout();
    Reader reader(text);
    std::array<int, 3> values{};
    for (int i = 0; i < 3; ++i) {
        reader.skipBlanks();
        values[i] = reader.number();
        if (values[i] < 0)
            return std::nullopt;
        reader.skipBlanks();
        if (i < 2 && !reader.take(layout.separator))
            return std::nullopt;
    }
    // The closing separator is optional, so the result is ignored: "1990. 05. 15." and "1990. 05.
    // 15" both read.
    if (layout.closingSeparator)
        reader.take(layout.separator);
    reader.skipBlanks();
    if (!reader.atEnd() && !readsTimeOfDay(reader))
        return std::nullopt;
    const DateParts parts = partsInOrder(layout, values);
    const QDate date(parts.year, parts.month, parts.day);
    // QDate accepts year 90 as well as year 99999, to which longer numbers are capped; the range
    // check turns both away.
    if (!date.isValid() || date < FirstDate || date > LastDate)
        return std::nullopt;
    return date;
}

QString shortDateText(QDate date)
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The test guards the replacement: in "dd.MM.yyyy" it would double the year to eight letters.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return QLocale().toString(date, format);
}

} // namespace Dates
