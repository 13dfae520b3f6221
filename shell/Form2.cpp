/*
 * Sets up a fixed-size help window and fills it with the text from HelpText() and three copies of
 * the program's icon. The constructor handles the window itself and createControls its contents;
 * no signals are connected.
 */
#include "shell/Form2.h"

#include "common/Forms.h"
#include "common/Pictures.h"

#include <QPlainTextEdit>

using namespace forms;

Form2::Form2(QWidget *parent)
    : FormWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Справка"));
    setWindowIcon(Pictures::icon(QStringLiteral("AppIcon")));
    setBackColor(this, 0x0080FF80);
    setFixedClientSize(twipsSize(14835, 7725), false);
}

void Form2::createControls()
{
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(720, 0, 14655, 7695));
    // With both bars off, text is wrapped to the box's width so that nothing runs out sideways.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setColor(Text1, QPalette::Base, 0x0080FFFF);
    setColor(Text1, QPalette::Text, 0x00008000);
    Text1->setFont(forms::font(QStringLiteral("Century Gothic"), 11.25, true));
    Text1->setPlainText(HelpText());

    // Top edges of the three pictures in twips; left edge and size are the same for all. The array
    // and the loop's bound must change together.
    const int tops[] = {360, 2040, 3360};
    for (int i = 0; i < 3; ++i) {
        auto *image = Image1.add(i, new ImageBox(this));
        image->setGeometry(twipsRect(240, tops[i], 360, 465));
        image->setStretch(true);
        image->setPicture(Pictures::iconImage(QStringLiteral("AppIcon"), 64));
    }
    Text1->setFocus();
}
