#pragma once
// The help window: the built-in help text in an editable box beside three small copies of the
// program's icon. It has no behaviour of its own; each window starts with the help text.

#include "common/Controls.h"
#include "common/FormWindow.h"

class QPlainTextEdit;

class Form2 : public FormWindow
{
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

protected:
    void createControls() override;

private:
    QPlainTextEdit *Text1 = nullptr;
    forms::IndexedControls<forms::ImageBox> Image1{QStringLiteral("Image1")};
};

// The help text: 18 lines, each ended by a carriage return and a line feed.
QString HelpText();
