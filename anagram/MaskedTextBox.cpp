#include "anagram/MaskedTextBox.h"

#include <QKeyEvent>
#include <QTextBoundaryFinder>

namespace {

// `position` when a letter (grapheme cluster) begins or ends there, else the edge of the letter
// that holds it, towards the end of the text or towards its start.
int letterEdge(const QString &text, int position, bool towardsEnd)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    if (finder.isAtBoundary())
        return position;
    const qsizetype edge = towardsEnd ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return edge < 0 ? position : int(edge);
}

// The end of the letter that begins at `position`.
int nextLetterEnd(const QString &text, int position)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    const qsizetype end = finder.toNextBoundary();
    return end < 0 ? position : int(end);
}

} // namespace

MaskedTextBox::MaskedTextBox(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::cursorPositionChanged, this,
            &MaskedTextBox::keepCursorBetweenLetters);
    // An undo may change the letters around a cursor that stays where it was.
    connect(this, &QLineEdit::textChanged, this,
            [this] { keepCursorBetweenLetters(cursorPosition(), cursorPosition()); });
}

void MaskedTextBox::keepCursorBetweenLetters(int oldPosition, int newPosition)
{
    if (echoMode() == QLineEdit::Normal) // the box then steps over letters by itself
        return;
    const QString letters = text();
    const bool towardsEnd = newPosition > oldPosition;
    const int cursor = letterEdge(letters, newPosition, towardsEnd);
    if (!hasSelectedText()) {
        if (cursor != newPosition)
            setCursorPosition(cursor);
        return;
    }
    // The anchor is the end of the selection that the cursor is not at.
    const int anchorAt = newPosition == selectionStart() ? selectionEnd() : selectionStart();
    const int anchor = letterEdge(letters, anchorAt, anchorAt > newPosition);
    if (cursor != newPosition || anchor != anchorAt)
        setSelection(anchor, cursor - anchor);
}

void MaskedTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Delete && echoMode() != QLineEdit::Normal && !isReadOnly() &&
        !hasSelectedText()) {
        const int from = cursorPosition();
        const int to = nextLetterEnd(text(), from);
        if (to > from) {
            setSelection(from, to - from);
            del();
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
