/*
 * Cuts a text into user-visible letters by way of a sorted list of boundary offsets. edges takes
 * Qt's grapheme boundaries and corrects them within runs of flag halves; split, count, at and
 * edgeAt then work from that list, where two neighbouring entries enclose one letter, so n letters
 * have n + 1 edges. Each call scans the whole text again, so a loop over the letters is cheaper
 * with split than with repeated calls of at.
 */
#include "common/Letters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace Letters {

namespace {

bool isRegionalIndicatorAt(const QString &text, qsizetype i)
{
    if (i + 1 >= text.size() || !text.at(i).isHighSurrogate() || !text.at(i + 1).isLowSurrogate())
        return false;
    const char32_t code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

// Qt 6.4 skips the pairing of regional indicators after an emoji, which would split a flag or
// pair the halves of two flags wrongly: within each run of regional indicators, letters are the
// pairs counted from the run's start.
void pairRegionalIndicators(const QString &text, QList<qsizetype> &edges)
{
    for (qsizetype i = 0; i < text.size();) {
        if (!isRegionalIndicatorAt(text, i)) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (isRegionalIndicatorAt(text, i))
            i += 2;
        const qsizetype end = i;
        // A flag half takes two UTF-16 units, so a flag spans four. For two flags at offsets 0 to
        // 8, the edges strictly inside the run go and 4 is put back; in a run of three halves the
        // last one stays a letter of its own.
        edges.removeIf([&](qsizetype e) { return e > start && e < end; });
        for (qsizetype pair = start + 4; pair < end; pair += 4)
            edges.append(pair);
    }
    // The new edges were appended at the end, while edgeAt's binary search and the differences
    // taken in split need ascending order.
    std::sort(edges.begin(), edges.end());
}

} // namespace

QList<qsizetype> edges(const QString &text)
{
    QList<qsizetype> result{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype e = finder.toNextBoundary(); e != -1; e = finder.toNextBoundary())
        if (e > result.last())
            result.append(e);
    // An empty text keeps the single edge 0, which makes count 0 and split an empty list.
    if (result.last() != text.size())
        result.append(text.size());
    pairRegionalIndicators(text, result);
    return result;
}

QStringList split(const QString &text)
{
    const QList<qsizetype> e = edges(text);
    QStringList letters;
    letters.reserve(e.size() - 1);
    for (qsizetype i = 1; i < e.size(); ++i)
        letters.append(text.mid(e[i - 1], e[i] - e[i - 1]));
    return letters;
}

qsizetype count(const QString &text)
{
    return edges(text).size() - 1;
}

QString at(const QString &text, qsizetype position)
{
    const QList<qsizetype> e = edges(text);
    if (position < 1 || position >= e.size())
        return QString();
    return text.mid(e[position - 1], e[position] - e[position - 1]);
}

qsizetype edgeAt(const QString &text, qsizetype position, bool towardsEnd)
{
    const QList<qsizetype> e = edges(text);
    const auto after = std::lower_bound(e.cbegin(), e.cend(), position);
    if (after == e.cend())
        return text.size();
    // With a letter from 0 to 2 and position 1, the search lands on 2, which is the answer towards
    // the end; the entry before it, 0, is the answer towards the start.
    if (*after == position || towardsEnd)
        return *after;
    return after == e.cbegin() ? 0 : *(after - 1);
}

} // namespace Letters
