#pragma once
// Кортавия, the personal calendar window: today's date in its panel (TodayPanel), the birth-date
// lists (BirthDateLists), the biorhythm graph drawn on the window's drawing surface (Canvas) from
// the computations of Biorhythm, the lived counts (LivedCounts), the date after N days
// (DateAfter), the birth digit (BirthDigit), and the digit descriptions, the about box and the
// annotation (CalendarTexts, AskUserName, GreetUser).
//
// The graph lets pending events run once in every step of its grid and curves, so any handler can
// run in the middle of a drawing. A drawing keeps its own birth date and loop counters; a new
// press of "Вывести график " ends it and draws anew once; closing the window ends it at its next
// step (once any drawing started inside it, in another calendar window, has finished).

#include "common/Canvas.h"
#include "common/Controls.h"
#include "common/Dates.h"
#include "common/FormWindow.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;

class Form1 : public FormWindow
{
    Q_OBJECT
    // The texts printed on the window since its drawing was last erased, in order.
    Q_PROPERTY(QStringList printedTexts READ printedTexts)

public:
    explicit Form1(QWidget *parent = nullptr);

    QStringList printedTexts() const { return m_canvas ? m_canvas->printedTexts() : QStringList(); }

    // Runs at every step of a drawing where pending events run, just before they run. Tests and
    // the benchmark act from inside a drawing through it.
    void setPendingEventsObserver(std::function<void()> observer);

    // Window-level variables.
    double Counter = 0;                       // the running value of the lists' loops
    QDate SelectedBirthDate = Dates::DayZero; // the 1st of the chosen month, or the birth
                                              // date of the last graph
    QString UserName;                         // the answer to the last name prompt
    double BirthNumber = 0;                   // the birth digit of the last press of chislo
    QDate TypedBirthDate = Dates::DayZero;    // read from Text6 the last time it lost the focus
    QDate TodayDate = Dates::DayZero;         // today at the last press of cmdПуск
    qint16 DaysAhead = 0;                     // N of the last press of cmdПуск
    QDate NewDate = Dates::DayZero;           // TodayDate + DaysAhead

protected:
    void createControls() override;
    void Load() override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override; // Text6's LostFocus

private:
    enum class Interruption { None, Redraw, Closed };

    void createTopBand();
    void createTodayPanel();
    void createAnnotationButtons();
    void createBirthDateLists();
    void createLegend();
    void createValueBoxesAndGraphButtons();
    void createPicture();
    void createBottomBand();
    void createDigitButtons();
    void createDrawingSurface();
    void setFocusOrder();
    void connectHandlers();
    void keepDesignedSizeUnlessEnlarged();

    void RebuildDayList();
    void Command1_Click();
    void Command5_Click();
    void Command2_Click();

    void chislo_Click();

    void cmd1_Click();
    void cmd2_Click(int Index);
    void Cmd_3_Click(int Index);
    void cmd4_Click(int Index);
    void cmd5_Click(int Index);
    void cmd6_Click(int Index);
    void cmd7_Click();
    void cmd8_Click(int Index);
    void cmd9_Click(int Index);
    void cmdPrivet_Click();
    void spravka3_Click();

    void Text6_LostFocus();
    void М_Click();
    void Д_Click();
    void Ч_Click();
    void CheckTypedBirthDate(QDate today);

    void cmdПуск_Click();

    void DrawGraph(QDate birthDate);
    Interruption drawGraphOnce(QDate birthDate);
    Interruption letPendingEventsRun();

    // Top band.
    QLabel *Label2 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Text6 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *Text7 = nullptr;
    forms::CommandButton *М = nullptr;
    forms::CommandButton *Д = nullptr;
    forms::CommandButton *Ч = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label4 = nullptr;
    forms::Shape *sprav = nullptr;
    forms::CommandButton *spravka3 = nullptr;
    forms::Shape *infform1 = nullptr;
    forms::CommandButton *cmdPrivet = nullptr;
    QLineEdit *Text1 = nullptr;
    forms::ComboBox *Combo1 = nullptr;
    forms::ComboBox *Combo2 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    forms::IndexedControls<QLabel> Label1{QStringLiteral("Label1")};
    forms::CommandButton *Command1 = nullptr;
    forms::CommandButton *Command5 = nullptr;
    forms::CommandButton *Command2 = nullptr;

    // Middle band.
    forms::ImageBox *Image1 = nullptr;

    // Bottom band.
    QGroupBox *Frame3 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *lblNewDate = nullptr;
    QLineEdit *txtKD = nullptr;
    QLabel *Label13 = nullptr;
    forms::CommandButton *cmdПуск = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label16 = nullptr;
    QLineEdit *Text8 = nullptr;
    QLineEdit *Text9 = nullptr;
    QLineEdit *Text10 = nullptr;
    forms::CommandButton *chislo = nullptr;
    QLineEdit *Text11 = nullptr;
    forms::CommandButton *cmd1 = nullptr;
    forms::IndexedControls<forms::CommandButton> cmd2{QStringLiteral("cmd2")};
    forms::IndexedControls<forms::CommandButton> Cmd_3{QStringLiteral("Cmd_3")};
    forms::IndexedControls<forms::CommandButton> cmd4{QStringLiteral("cmd4")};
    forms::IndexedControls<forms::CommandButton> cmd5{QStringLiteral("cmd5")};
    forms::IndexedControls<forms::CommandButton> cmd6{QStringLiteral("cmd6")};
    forms::CommandButton *cmd7 = nullptr;
    forms::IndexedControls<forms::CommandButton> cmd8{QStringLiteral("cmd8")};
    forms::IndexedControls<forms::CommandButton> cmd9{QStringLiteral("cmd9")};

    // What is drawn and printed on the window.
    forms::Canvas *m_canvas = nullptr;
    // Puts the designed size back after a resize of a window that is not enlarged.
    QTimer *m_sizeGuard = nullptr;

    // The graph being drawn: whether one runs, and the birth date of a press made meanwhile,
    // from which it draws anew.
    bool m_drawing = false;
    std::optional<QDate> m_redrawFrom;
    bool m_closed = false;
    bool m_deleteWhenDrawn = false;
    std::shared_ptr<std::function<void()>> m_pendingEventsObserver;
};
