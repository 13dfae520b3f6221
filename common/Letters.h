#pragma once
// Letters as a user sees them: one letter is one grapheme cluster, so a letter with a
// combining accent, an emoji or a Cyrillic letter each counts as one.

#include <QString>
#include <QStringList>

namespace Letters {

QStringList split(const QString &text);
qsizetype count(const QString &text);
// Letter `position` (1-based), or the empty text outside 1 to count(text).
QString at(const QString &text, qsizetype position);

} // namespace Letters
