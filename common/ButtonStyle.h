#pragma once
// Buttons as the window's designer drew them in the graphical style: the face in exactly the
// button's back colour (the program's style would pale and desaturate it), and the caption
// wrapped at its blanks onto as many centred lines as the button's width asks for, as the
// designer placed captions such as "       Новое слово          New word" on two lines.

class QAbstractButton;

namespace forms {

// Draws `button` so from now on. The style is shared by every such button of the program;
// CommandButton and CheckButton take it when they are made.
void drawAsGraphicalButton(QAbstractButton *button);

} // namespace forms
