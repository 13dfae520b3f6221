#pragma once
// Letters as a user sees them: one letter is one grapheme cluster, so a letter with a
// combining accent, an emoji, a flag or a Cyrillic letter each counts as one.

#include <QList>
#include <QString>
#include <QStringList>

namespace Letters {

// The positions (UTF-16 offsets) where letters begin and end, 0 and text.size() included.
QList<qsizetype> edges(const QString &text);

QStringList split(const QString &text);
qsizetype count(const QString &text);
// Letter `position` (1-based), or the empty text outside 1 to count(text).
QString at(const QString &text, qsizetype position);

// `position` when a letter begins or ends there, else the edge of the letter that holds it,
// towards the end of the text or towards its start.
qsizetype edgeAt(const QString &text, qsizetype position, bool towardsEnd);

} // namespace Letters
