/*
 * Builds the window's controls in code and turns their signals into calls on game and stopwatch,
 * then copies the results back to the controls. createControls makes the child controls, and
 * Form_Initialize then sets the starting state. A deal fills the box captions from
 * ShuffledLetters; each press goes back from caption to game.Guess, which the check compares with
 * the dealt word, so txtОтвет is a display and is not read. The stopwatch runs beside the game and
 * shares nothing with it: Timer1 drives the count, and both its ticks and window repaints refresh
 * Label3.
 */
#include "anagram/frmAnam.h"

#include "anagram/MaskedTextBox.h"
#include "common/Boxes.h"
#include "common/EndProgram.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "common/TodayPanel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

using namespace forms;

namespace {

// The lowest byte is red, the next green, the third blue: Orange, 0x000080FF, is red 255, green
// 128, blue 0.
constexpr quint32 Green = 0x0000FF00;
constexpr quint32 Blue = 0x00FF0000;
constexpr quint32 DarkBlue = 0x00C00000;
constexpr quint32 Orange = 0x000080FF;
constexpr quint32 LightYellow = 0x0080FFFF;
constexpr quint32 White = 0x00FFFFFF;
constexpr quint32 Red = 0x000000FF;
constexpr quint32 DarkRed = 0x00000080;
constexpr quint32 VeryDarkRed = 0x00000040;

// The icons are drawn at their 48-pixel size: 720 twips.
constexpr int IconPixels = 48;

// A centred label that lets the window show through, wrapping its text as the designer's did;
// in the window's font and colour unless given its own.
QLabel *createLabel(QWidget *parent, const char *name, const QRect &place, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLabel *createLabel(QWidget *parent, const char *name, const QRect &place, const QString &text,
                    quint32 textColor, const QFont &font)
{
    QLabel *label = createLabel(parent, name, place, text);
    setForeColor(label, textColor);
    label->setFont(font);
    return label;
}

CommandButton *createOrangeButton(QWidget *parent, const char *name, const QRect &place,
                                  const QString &caption, const QFont &font)
{
    auto *button = new CommandButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(place);
    setBackColor(button, Orange);
    button->setFont(font);
    return button;
}

template <class Box = TextBox>
Box *createTextBox(QWidget *parent, const char *name, const QRect &place)
{
    auto *box = new Box(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(place);
    setColor(box, QPalette::Base, LightYellow);
    box->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25));
    return box;
}

// The installed stand-in for Segoe UI Semibold runs about five per cent wider than the designed
// face; narrowed by that much, the labels break their lines where the designer's did ("Какое
// слово загадано?" on one line) instead of pushing a third line out of the label.
QFont captionFont()
{
    QFont font = forms::font(QStringLiteral("Segoe UI Semibold"), 12, true);
    font.setStretch(95);
    return font;
}

QFont printFont()
{
    return forms::font(QStringLiteral("Segoe Print"), 9.75);
}

QFont todayFont()
{
    return forms::font(QStringLiteral("Times New Roman"), 12, true);
}

} // namespace

frmAnam::frmAnam(QWidget *parent)
    : FormWindow(parent)
{
    setObjectName(QStringLiteral("frmAnam"));
    setWindowTitle(QStringLiteral(" \"Анаграмма\""));
    setWindowIcon(Pictures::icon(QStringLiteral("AnagramWindowIcon")));
    setBackColor(this, Green);
    setFont(forms::font(QStringLiteral("Times New Roman"), 12));
    setFixedClientSize(twipsSize(11190, 8280), false);
    setGeometry(QRect(QPoint(twips(4320), twips(2445)), twipsSize(11190, 8280)));
}

void frmAnam::createControls()
{
    // Siblings created later are stacked above earlier ones, so the decorations come first: the
    // orange band and the circle would otherwise cover the letter boxes and the stopwatch.
    // setFocusOrder comes last of these calls because it dereferences controls that the others
    // create.
    createDecorations();
    createWordControls();
    createLetterRow();
    createAnswerControls();
    createBottomButtons();
    createTodayPanel();
    createStopwatch();
    setFocusOrder();

    // cmdАнаграмма is the window's cancel button: Esc presses it whatever has the focus.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    // click() emits clicked, so Esc takes the same path as the mouse, through cmdАнаграмма_Click.
    // The pointer is null until createWordControls has run.
    connect(escape, &QShortcut::activated, cmdАнаграмма, &QPushButton::click);

    Form_Initialize();
}

void frmAnam::createWordControls()
{
    lblЗагадай = createLabel(this, "lblЗагадай", twipsRect(840, 240, 2655, 615),
                             QStringLiteral("Загаданное  слово  hidden word"), Blue, captionFont());

    txtСлово = createTextBox<MaskedTextBox>(this, "txtСлово", twipsRect(3600, 360, 3735, 735));
    txtСлово->setEchoMode(QLineEdit::Password);
    txtСлово->setToolTip(QStringLiteral("Введите в текстовое поле загаданное слово"));
    txtСлово->setText(QStringLiteral("Puzzle"));

    cmdАнаграмма = createOrangeButton(this, "cmdАнаграмма", twipsRect(3600, 1440, 3735, 855),
                                      QStringLiteral("Показать анаграмму  Show anagram"),
                                      forms::font(QStringLiteral("Segoe Script"), 9.75));
    connect(cmdАнаграмма, &QPushButton::clicked, this, &frmAnam::cmdАнаграмма_Click);
}

void frmAnam::createLetterRow()
{
    for (int i = 1; i <= AnagramGame::LetterBoxCount; ++i) {
        auto *box = chk.add(i, new CheckButton(QString(), this));
        // Boxes are 615 twips wide and start 720 apart, which leaves gaps of 105. Box 15 starts at
        // 240 + 720 * 14 = 10320 and ends at 10935, inside the band of createDecorations, which
        // ends at 11055.
        box->setGeometry(twipsRect(240 + 720 * (i - 1), 2880, 615, 555));
        setBackColor(box, Blue);
        setForeColor(box, White);
        box->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8.25));
        box->setToolTip(QStringLiteral("Кликните указателем мыши на букву"));
    }
    chk.connectEach(&CheckButton::Click, this, [this](int index) { chk_Click(index); });
}

void frmAnam::createAnswerControls()
{
    cmdПроверка = createOrangeButton(this, "cmdПроверка", twipsRect(3720, 4080, 3615, 855),
                                     QStringLiteral("Проверить слово Check word"), printFont());
    connect(cmdПроверка, &QPushButton::clicked, this, &frmAnam::cmdПроверка_Click);

    txtОтвет = createTextBox(this, "txtОтвет", twipsRect(3720, 5400, 3615, 855));

    Lbl = createLabel(this, "Lbl", twipsRect(600, 5520, 2655, 735),
                      QStringLiteral("Какое слово загадано? what word is hidden?"), Blue,
                      captionFont());
}

void frmAnam::createBottomButtons()
{
    Check4 = new PushCheckBox(QStringLiteral("Регистрация Registration"), this);
    Check4->setObjectName(QStringLiteral("Check4"));
    Check4->setGeometry(twipsRect(360, 6960, 3015, 735));
    setBackColor(Check4, Orange);
    Check4->setFont(forms::font(QStringLiteral("Segoe Script"), 12, true, true));
    connect(Check4, &PushCheckBox::pushed, this, &frmAnam::Check4_Click);

    cmdНовоеСлово =
        createOrangeButton(this, "cmdНовоеСлово", twipsRect(4320, 6960, 2655, 795),
                           QStringLiteral("       Новое слово          New word"), printFont());
    connect(cmdНовоеСлово, &QPushButton::clicked, this, &frmAnam::cmdНовоеСлово_Click);

    cmdВыход =
        createOrangeButton(this, "cmdВыход", twipsRect(8160, 6960, 2775, 735),
                           QStringLiteral("            Выход              Exit "), printFont());
    connect(cmdВыход, &QPushButton::clicked, this, &frmAnam::cmdВыход_Click);
}

void frmAnam::createTodayPanel()
{
    Frame1 = new QGroupBox(QStringLiteral("Сегодня  Today"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(7560, 120, 3495, 2295));
    setBackColor(Frame1, Green);
    setForeColor(Frame1, Blue);
    Frame1->setFont(todayFont());

    Label6 = createLabel(Frame1, "Label6", twipsRect(360, 480, 615, 255), QStringLiteral("Label6"),
                         DarkBlue, todayFont());
    Label7 = createLabel(Frame1, "Label7", twipsRect(1200, 480, 1095, 255),
                         QStringLiteral("Label7"), Blue, todayFont());
    Label8 = createLabel(Frame1, "Label8", twipsRect(2520, 480, 735, 255), QStringLiteral("Label8"),
                         Blue, todayFont());
    Label9 = createLabel(Frame1, "Label9", twipsRect(480, 1200, 2415, 375),
                         QStringLiteral("Label9"), DarkBlue, todayFont());

    // Around Label7, Label8, Label9 and Label6, in the order of their indices.
    const QRect around[] = {twipsRect(1200, 360, 1095, 615), twipsRect(2400, 360, 975, 615),
                            twipsRect(480, 1080, 2415, 615), twipsRect(120, 360, 975, 615)};
    for (int i = 0; i < 4; ++i) {
        // Frame1 is the parent, so the coordinates count from the group's corner, as those of its
        // labels do: the first frame, top 360 and height 615, leaves 120 twips above Label7 and
        // 240 below.
        auto *shape = Shape4.add(i, new Shape(Shape::Kind::RoundedRectangle, Frame1));
        shape->setGeometry(around[i]);
        shape->setBorder(Blue);
    }
}

void frmAnam::createStopwatch()
{
    Command1 = createOrangeButton(this, "Command1", twipsRect(8880, 5400, 855, 495),
                                  QStringLiteral("Старт start"),
                                  forms::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    connect(Command1, &QPushButton::clicked, this, &frmAnam::Command1_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // stopwatch counts timeouts and reads no clock, so any error of the timer goes straight into
    // the time shown. Qt's default coarse timer may be off by about five per cent of its interval.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmAnam::Timer1_Timer);

    Label2 = createLabel(this, "Label2", twipsRect(8280, 4080, 2055, 615),
                         QStringLiteral("      Секундомер     stopwatch"));
    setForeColor(Label2, DarkBlue);
    Label1 = createLabel(this, "Label1", twipsRect(7920, 4560, 2775, 255), QString(), VeryDarkRed,
                         forms::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Label3 = createLabel(this, "Label3", twipsRect(8160, 4800, 2415, 495), QString(), DarkRed,
                         forms::font(QStringLiteral("MS Sans Serif"), 8.25, true));

    Shape1 = new Shape(Shape::Kind::Circle, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(twipsRect(9840, 5520, 255, 255));
    Shape1->setFill(DarkRed);
    Shape1->hide();
    // Created after Shape1 and so drawn above it: a white spot from 9960 to 10080 twips within the
    // dark red disc from 9840 to 10095.
    Shape2 = new Shape(Shape::Kind::Circle, this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(twipsRect(9960, 5520, 120, 120));
    Shape2->setFill(White);
    Shape2->setNoBorder();

    Label4 = createLabel(this, "Label4", twipsRect(9240, 6720, 615, 375), QString());
}

void frmAnam::createDecorations()
{
    auto *band = Shape5.add(0, new Shape(Shape::Kind::RoundedRectangle, this));
    band->setGeometry(twipsRect(120, 2640, 10935, 975));
    band->setFill(Orange);
    band->setBorder(Blue, 1, Qt::DashLine);

    (new Line(0, 2520, 12720, 2520, Red, this))->setObjectName(QStringLiteral("Line1"));
    (new Line(0, 3840, 12720, 3840, Red, this))->setObjectName(QStringLiteral("Line2"));

    auto *Shape3 = new Shape(Shape::Kind::Circle, this);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setGeometry(twipsRect(7680, 3960, 3255, 2175));
    Shape3->setBorder(Blue);

    const auto framedIcon = [this](const char *frame, const QRect &place, const char *image,
                                   const char *role) {
        auto *box = new QGroupBox(this);
        box->setObjectName(QString::fromUtf8(frame));
        box->setGeometry(place);
        setBackColor(box, Green);
        auto *picture = new ImageBox(box);
        picture->setObjectName(QString::fromUtf8(image));
        picture->setGeometry(twipsRect(360, 360, 720, 720));
        picture->setPicture(Pictures::iconImage(QString::fromUtf8(role), IconPixels));
    };
    framedIcon("Frame2", twipsRect(960, 960, 1455, 1455), "Image1", "DeskCalendarIcon");
    framedIcon("Frame3", twipsRect(960, 3960, 1455, 1335), "Image2", "AppIcon");
}

void frmAnam::setFocusOrder()
{
    QList<QWidget *> order{txtСлово};
    // The order is listed by hand and differs from the layout: box 10 precedes box 9, and boxes 11
    // to 15 follow the exit button.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 10, 9})
        order << chk(i);
    order << txtОтвет << cmdПроверка << cmdНовоеСлово << cmdВыход;
    for (int i = 11; i <= 15; ++i)
        order << chk(i);
    order << cmdАнаграмма << Command1 << Check4;
    // Each call places one control directly after its predecessor, so the pairs are linked from
    // front to back; linked in another order, a later call could pull a control out of a finished
    // link.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    txtСлово->setFocus();
}

void frmAnam::ShowTime()
{
    const QString text = stopwatch.displayText();
    if (Label3->text() != text) // a repaint that finds the display right sets off no other
        Label3->setText(text);
}

void frmAnam::Check4_Click()
{
    UserName = AskUserName();
    GreetUser(UserName,
              QStringLiteral(" ! Мы рады приветствовать в нашем проекте''. Приложение "
                             "представляет собой  программу ''Анаграмма''"),
              MessageKind::PlainMessage);
}

// Also raised, nested, when the check or New word releases a pressed box; they then show the
// box again and empty the guess, so such a run leaves no trace.
void frmAnam::chk_Click(int Index)
{
    // A box without a letter adds nothing to the guess, yet is hidden like the others. Hiding the
    // box is what keeps a letter from being used twice: boxes t, a, c pressed as c, a, t make
    // "cat".
    game.press(boxCaption(Index));
    txtОтвет->setText(game.Guess);
    chk(Index)->hide();
}

void frmAnam::cmdАнаграмма_Click()
{
    const QString typed = txtСлово->text();
    // Tested before the deal, so a refused word leaves game and the boxes untouched. deal itself
    // would keep a 16-letter word whole in HiddenWord but hand out 15 letters, and the boxes could
    // not spell it.
    if (!AnagramGame::fits(typed)) {
        showMessage(AnagramGame::tooLongWordMessage(), MessageKind::PlainMessage, ApplicationTitle);
        return;
    }
    game.deal(typed);
    // Captions go to boxes 1 to WordLength only: "Puzzle" fills six and leaves 7 to 15 as they
    // are. Clearing the row and the guess is the work of cmdНовоеСлово_Click.
    for (int k = 1; k <= game.WordLength; ++k)
        setBoxCaption(k, game.ShuffledLetters[k]);
}

void frmAnam::cmdВыход_Click()
{
    QApplication::beep();
    if (showMessage(QStringLiteral("Вы хотите покинуть проект?"), MessageKind::YesNoQuestion,
                    QStringLiteral("Выход")) == MessageResult::Yes)
        EndProgram();
}

void frmAnam::cmdНовоеСлово_Click()
{
    txtСлово->setEchoMode(QLineEdit::Password);
    for (BoxIndex = 1; BoxIndex <= AnagramGame::LetterBoxCount; ++BoxIndex) {
        // Release comes before show: releasing a pressed box runs chk_Click, which hides it, so
        // the opposite order would leave gaps in the row.
        chk(BoxIndex)->setPressed(false);
        chk(BoxIndex)->show();
        setBoxCaption(BoxIndex, QString());
    }
    txtСлово->setFocus();
    txtОтвет->clear();
    txtСлово->clear();
    // Has to follow the loop, whose releases append captions to the guess. HiddenWord, WordLength
    // and ShuffledLetters stay from the last deal until the next.
    game.emptyGuess();
}

void frmAnam::cmdПроверка_Click()
{
    if (game.guessIsRight()) {
        txtСлово->setEchoMode(QLineEdit::Normal);
        // Taken from game, because the text in the box may have been edited since the deal; the
        // players see the word that the guess was compared with.
        txtСлово->setText(game.HiddenWord);
        showMessage(AnagramGame::rightVerdict(UserName), MessageKind::PlainMessage,
                    ApplicationTitle);
        return;
    }
    showMessage(AnagramGame::wrongVerdict(UserName), MessageKind::PlainMessage, ApplicationTitle);
    for (BoxIndex = 1; BoxIndex <= game.WordLength; ++BoxIndex) {
        chk(BoxIndex)->setPressed(false);
        chk(BoxIndex)->show();
        setBoxCaption(BoxIndex, game.ShuffledLetters[BoxIndex]);
    }
    // Only after the loop: with boxes t, c, a pressed in that order, the guess is "tca", and the
    // three releases turn it into "tcatca". Clearing earlier would start the next guess with those
    // leftovers.
    txtОтвет->clear();
    game.emptyGuess();
}

// Start and Stop are told apart by the timer alone.
void frmAnam::Command1_Click()
{
    if (Timer1->isActive())
        stopStopwatch();
    else
        startStopwatch();
}

void frmAnam::Form_Initialize()
{
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont display = Label3->font();
    display.setPointSizeF(20);
    display.setBold(true);
    Label3->setFont(display);
    // startStopwatch calls start() without an argument and relies on this interval; one timeout
    // has to equal the one second that tick adds.
    Timer1->setInterval(1000);
    Timer1->stop();
    Shape1->hide();
    Shape2->hide();
}

void frmAnam::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Pictures::iconImage(QStringLiteral("AnagramWindowIcon"), IconPixels));
    painter.end();
    Form_Paint();
}

void frmAnam::Form_Paint()
{
    ShowTime();
}

void frmAnam::Timer1_Timer()
{
    // From a start the indicator is lit for seconds 0 to 30 and dark for 31 to 59: at 30 it keeps
    // the state of 29, and the carry to 0 lights it again.
    switch (stopwatch.tick()) {
    case Stopwatch::Tick::ShowIndicator:
        showIndicator(true);
        break;
    case Stopwatch::Tick::HideIndicator:
        showIndicator(false);
        break;
    case Stopwatch::Tick::KeepIndicator:
        break;
    case Stopwatch::Tick::Ended: // 32767:59:59 is as far as the hours go: it stops there
        stopStopwatch();
        break;
    }
    ShowTime();
}

void frmAnam::Load()
{
    FillTodayPanel({Label6, Label7, Label8, Label9});
}

void frmAnam::startStopwatch()
{
    stopwatch.reset();
    Timer1->start();
    // Has to precede ShowTime: Label3 still holds the last run's time although the counters are
    // already zero. After a run stopped at 00:01:25, Label1 shows 00:01:25 and Label3 restarts at
    // 00:00:00.
    Label1->setText(Label3->text());
    Command1->setText(QStringLiteral("Cтоп Stop")); // the first letter is the Latin C
    showIndicator(true);
    ShowTime();
}

// Serves both the button and the end of the count. The counters are kept, so the final time stays
// in view until the next start resets them.
void frmAnam::stopStopwatch()
{
    Timer1->stop();
    Command1->setText(QStringLiteral("Старт"));
    showIndicator(false);
}

void frmAnam::showIndicator(bool shown)
{
    Shape1->setVisible(shown);
    Shape2->setVisible(shown);
}

void frmAnam::setBoxCaption(int index, const QString &letter)
{
    // A button takes a single & as a mnemonic mark, so each is doubled: "&" is stored as "&&" and
    // seen as "&". The copy is needed because replace edits in place and letter is const.
    chk(index)->setText(QString(letter).replace(u'&', QStringLiteral("&&")));
}

QString frmAnam::boxCaption(int index) const
{
    // Reverses setBoxCaption on the copy that text() returns. Without it the guess would gain "&&"
    // for "&" and could not equal HiddenWord.
    return chk(index)->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}
