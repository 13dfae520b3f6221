#pragma once
// A single-line text box that can hide its text behind a password character and still keeps
// every letter whole while the user edits it.
//
// A masked QLineEdit lays out one password character per UTF-16 unit and moves its cursor over
// that layout, so an arrow key or a drag could stop inside an emoji or between a letter and its
// accent, and the next key typed or deleted would split the letter. This box moves the cursor
// and the ends of a selection on to the letter boundary in the direction of the move, and
// Delete takes the whole letter after the cursor, as an unmasked box does. Unmasked, it is a
// plain QLineEdit.

#include "common/Controls.h"

class MaskedTextBox : public forms::TextBox
{
    Q_OBJECT
public:
    explicit MaskedTextBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Moves a cursor that came to rest inside a letter on to the letter's edge: its end when the
    // cursor moved towards the end of the text, else its start.
    void keepCursorBetweenLetters(int oldPosition, int newPosition);
};
