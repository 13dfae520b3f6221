#pragma once
// The portrait quiz window: "Выбери картинку" shows one of fifteen portraits at random, the user
// types the person's surname and "Проверь себя" writes the verdict, with the user's name, in
// the box "Результат"; "Регистрация" asks the name and greets. Every window keeps its own
// portrait, answer, verdict and name.
//
// The fifteen portraits are the program's shared pictures (Pictures::picture), held by the
// hidden image boxes img(1) ... img(15) from the window's creation; a pick only makes imgRnd
// show one of them, so nothing is rendered or loaded then. The buttons are PushCheckBoxes, the
// boxes go through AskUserName and GreetUser, and the pick through RandomPick.

#include "common/Controls.h"
#include "common/FormWindow.h"

class QLabel;
class QLineEdit;

class frm2 : public FormWindow
{
    Q_OBJECT
public:
    explicit frm2(QWidget *parent = nullptr);

protected:
    void createControls() override;

private:
    void createDecorations();
    void createPortraits();
    void createAnswerAndVerdict();
    void createButtons();
    void setPointers();

    void Check1_Click(); // the pick
    void Check2_Click(); // the check
    void Check3_Click(); // the name prompt and greeting

    forms::ImageBox *Image1 = nullptr;
    forms::ImageBox *Image2 = nullptr;
    forms::ImageBox *Image3 = nullptr;
    forms::IndexedControls<forms::Shape> Shape1{QStringLiteral("Shape1")};
    forms::Shape *Shape2 = nullptr;
    forms::Shape *Shape3 = nullptr;
    forms::ImageBox *imgRnd = nullptr;
    forms::IndexedControls<forms::ImageBox> img{QStringLiteral("img")};
    QLineEdit *txtOtv = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblRezult = nullptr;
    QLabel *Label2 = nullptr;
    forms::PushCheckBox *Check1 = nullptr;
    forms::PushCheckBox *Check2 = nullptr;
    forms::PushCheckBox *Check3 = nullptr;

    // The portrait on show, 1 to PortraitCount; 0 until the first pick, never 0 again after it.
    qint16 PortraitNo = 0;
    // The text of txtOtv as taken at the latest check.
    QString TypedAnswer;
    // This window's user name: the latest answer to the name prompt, empty after a cancel.
    QString UserName;
    // The result of the latest comparison; set only by a check with a portrait on show.
    bool IsRight = false;
};
