#pragma once
// The anagram game for two players. The first player types a word into the masked box
// txtСлово and deals it (cmdАнаграмма, or Esc wherever the focus is): its letters land in random
// order on the fifteen letter boxes chk(1) … chk(15). The second player presses boxes, which
// build the guess in txtОтвет and vanish; cmdПроверка gives the verdict, addressed by the name
// given at Check4; cmdНовоеСлово clears the board. A stopwatch (Command1, Timer1) times the
// players, and the today panel Frame1 shows the date the window opened.
//
// The rules live in AnagramGame and the counting in Stopwatch, both without widgets; this class
// wires them to the controls. txtСлово is a MaskedTextBox, so that editing the hidden word never
// splits a letter. Helpers used: PushCheckBox, IndexedControls, AskUserName, GreetUser,
// showMessage, FillTodayPanel and EndProgram.

#include "anagram/AnagramGame.h"
#include "anagram/Stopwatch.h"
#include "common/Controls.h"
#include "common/FormWindow.h"

class MaskedTextBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;

class frmAnam : public FormWindow
{
    Q_OBJECT
public:
    explicit frmAnam(QWidget *parent = nullptr);

    // Writes the stopwatch's counters into the display Label3 (and nothing else).
    void ShowTime();

protected:
    void createControls() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Check4_Click();
    void chk_Click(int Index);
    void cmdАнаграмма_Click();
    void cmdВыход_Click();
    void cmdНовоеСлово_Click();
    void cmdПроверка_Click();
    void Command1_Click();
    // The window's Initialize handler: runs once the design's controls exist, before Load.
    void Form_Initialize();
    void Form_Paint();
    void Timer1_Timer();
    void Load() override;

    void createWordControls();
    void createLetterRow();
    void createAnswerControls();
    void createBottomButtons();
    void createTodayPanel();
    void createStopwatch();
    void createDecorations();
    void setFocusOrder();

    void startStopwatch();
    void stopStopwatch();
    void showIndicator(bool shown);

    // A letter box's caption is the letter itself: an ampersand shows as one, not as a mnemonic.
    void setBoxCaption(int index, const QString &letter);
    QString boxCaption(int index) const;

    // Controls, as the layout names them.
    QLabel *lblЗагадай = nullptr;
    MaskedTextBox *txtСлово = nullptr;
    forms::CommandButton *cmdАнаграмма = nullptr;
    forms::IndexedControls<forms::CheckButton> chk{QStringLiteral("chk")};
    forms::CommandButton *cmdПроверка = nullptr;
    QLineEdit *txtОтвет = nullptr;
    QLabel *Lbl = nullptr;
    forms::PushCheckBox *Check4 = nullptr;
    forms::CommandButton *cmdНовоеСлово = nullptr;
    forms::CommandButton *cmdВыход = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    forms::IndexedControls<forms::Shape> Shape4{QStringLiteral("Shape4")};
    forms::CommandButton *Command1 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    forms::Shape *Shape1 = nullptr;
    forms::Shape *Shape2 = nullptr;
    QLabel *Label4 = nullptr;
    forms::IndexedControls<forms::Shape> Shape5{QStringLiteral("Shape5")};

    // Window-level variables: the stopwatch's counters (StopHours, StopMinutes, StopSeconds),
    // the user's name, the game (HiddenWord, Guess, WordLength, ShuffledLetters and the deal's
    // working variables), and the box counter of the check and of New word.
    Stopwatch stopwatch;
    QString UserName;
    AnagramGame game;
    int BoxIndex = 0;

    friend class TestAnagram; // drives ticks and far stopwatch times directly
};
