#include "anagram/MaskedTextBox.h"

#include "common/Letters.h"

#include <QKeyEvent>

MaskedTextBox::MaskedTextBox(QWidget *parent)
    : forms::TextBox(parent)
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
    const int cursor = int(Letters::edgeAt(letters, newPosition, towardsEnd));
    if (!hasSelectedText()) {
        if (cursor != newPosition)
            setCursorPosition(cursor);
        return;
    }
    // The anchor is the end of the selection that the cursor is not at.
    const int anchorAt = newPosition == selectionStart() ? selectionEnd() : selectionStart();
    const int anchor = int(Letters::edgeAt(letters, anchorAt, anchorAt > newPosition));
    if (cursor != newPosition || anchor != anchorAt)
        setSelection(anchor, cursor - anchor);
}

void MaskedTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Delete && echoMode() != QLineEdit::Normal && !isReadOnly() &&
        !hasSelectedText()) {
        const int from = cursorPosition();
        const int to = int(Letters::edgeAt(text(), from + 1, true));
        if (to > from) {
            setSelection(from, to - from);
            del();
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
