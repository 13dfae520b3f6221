#include "calendar/Form1.h"

#include "calendar/Biorhythm.h"
#include "calendar/BirthDateLists.h"
#include "calendar/BirthDigit.h"
#include "calendar/CalendarTexts.h"
#include "calendar/DateAfter.h"
#include "calendar/LivedCounts.h"
#include "common/Boxes.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "common/EndProgram.h"
#include "common/Forms.h"
#include "common/Pictures.h"
#include "common/TodayPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

using namespace forms;

namespace {

constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 ButtonText = 0x80000012;
constexpr quint32 WindowBackground = 0x80000005;
constexpr quint32 Transparent = 0xFFFFFFFF; // a label without a background of its own
constexpr quint32 Black = 0x00000000;

const QSize DesignedSize = twipsSize(12930, 9150);

const QString NoSuchBirthDate =
    QStringLiteral("Такой даты рождения не существует. Проверьте день, месяц и год!");

// Today's date for the steps of a drawing. A reading of the local clock looks the time zone up
// each time, which would be most of the cost of a step; so the date is read anew once 50 ms have
// passed since the last reading, and a drawing that runs across midnight counts the new day
// from then on.
class DayWatch
{
public:
    QDate today()
    {
        if (!m_date.isValid() || m_sinceRead.hasExpired(50)) {
            m_date = Clock::today();
            m_sinceRead.start();
        }
        return m_date;
    }

private:
    QDate m_date;
    QElapsedTimer m_sinceRead;
};

// A frame with a flat single-line border and its caption on the border line, in the caption
// colour (the foreground) over the frame's background. A frame may let the user drag an
// outline of itself: dropping it moves nothing.
class FlatFrame : public QGroupBox
{
public:
    FlatFrame(const QString &caption, QWidget *parent)
        : QGroupBox(caption, parent)
    {}

    void setDragsOutline(bool drags) { m_dragsOutline = drags; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = title().isEmpty() ? 0 : metrics.height() / 2;
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
        if (title().isEmpty())
            return;
        const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        painter.fillRect(caption, palette().color(backgroundRole()));
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(caption, Qt::AlignCenter, title());
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressedAt = event->position().toPoint();
        QGroupBox::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint moved = event->position().toPoint() - m_pressedAt;
        if (!m_dragsOutline || !(event->buttons() & Qt::LeftButton) ||
            moved.manhattanLength() < QApplication::startDragDistance())
            return QGroupBox::mouseMoveEvent(event);
        QPixmap outline(size());
        outline.fill(Qt::transparent);
        QPainter painter(&outline);
        painter.setPen(QPen(Qt::darkGray, 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        painter.end();
        auto *drag = new QDrag(this);
        drag->setMimeData(new QMimeData); // nothing to drop: no control takes it
        drag->setPixmap(outline);
        drag->setHotSpot(m_pressedAt);
        drag->exec(Qt::MoveAction);
    }

private:
    bool m_dragsOutline = false;
    QPoint m_pressedAt;
};

template <class Widget>
Widget *placed(Widget *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

QLabel *newLabel(QWidget *parent, const QString &caption, quint32 back = ButtonFace,
                 bool centred = false)
{
    auto *label = new QLabel(caption, parent);
    label->setWordWrap(true);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setForeColor(label, ButtonText);
    if (back != Transparent)
        setBackColor(label, back);
    return label;
}

QLineEdit *newTextBox(QWidget *parent, const QString &text = {}, const QString &toolTip = {},
                      bool centred = false)
{
    auto *box = new forms::TextBox(text, parent);
    box->setToolTip(toolTip);
    box->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return box;
}

CommandButton *newButton(QWidget *parent, const QString &caption, quint32 back,
                         const QString &toolTip = {})
{
    auto *button = new CommandButton(caption, parent);
    setBackColor(button, back);
    button->setToolTip(toolTip);
    return button;
}

QGroupBox *newFrame(QWidget *parent, const QString &caption, quint32 back, quint32 captionColor)
{
    auto *frame = new FlatFrame(caption, parent);
    setBackColor(frame, back);
    setForeColor(frame, captionColor);
    return frame;
}

Shape *newRoundedBox(QWidget *parent)
{
    auto *shape = new Shape(Shape::Kind::RoundedRectangle, parent);
    shape->setBorder(0x0000FF00, 3);
    shape->setFill(0x0000FFFF);
    return shape;
}

} // namespace

Form1::Form1(QWidget *parent)
    : FormWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Кортавия"));
    setWindowIcon(Pictures::icon(QStringLiteral("CalendarWindowIcon")));
    setBackColor(this, 0x00C0FFFF);
    setCursor(Qt::ArrowCursor);
    // The controls' own font; what is printed on the window has the window's font (the canvas).
    setFont(forms::font(QStringLiteral("Times New Roman"), 9.75));
    keepDesignedSizeUnlessEnlarged();
    forms::centreOnScreen(this, DesignedSize);
}

// A fixed single border with the box that enlarges the window to the whole screen. X11 window
// managers offer that box only to windows that can change their size, so equal minimum and
// maximum sizes would take it away: the hints fix only the minimum, and a guard puts the
// designed size back after any other change of the size of a window that is not enlarged
// (an edge dragged, a tiling gesture). It waits a moment because a window manager may tell of
// the new size before it tells of the enlarged state.
void Form1::keepDesignedSizeUnlessEnlarged()
{
    setFixedClientSize(DesignedSize, true);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_sizeGuard = new QTimer(this);
    m_sizeGuard->setSingleShot(true);
    m_sizeGuard->setInterval(100);
    connect(m_sizeGuard, &QTimer::timeout, this, [this] {
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            resize(DesignedSize);
    });
}

void Form1::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    if (m_canvas)
        m_canvas->setGeometry(rect());
    if (m_sizeGuard && size() != DesignedSize &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        m_sizeGuard->start();
}

void Form1::closeEvent(QCloseEvent *event)
{
    FormWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_closed = true; // a drawing under way stops at its next step
    if (m_drawing) {
        // Not deleted under the drawing's feet: the drawing deletes the window when it has stopped.
        setAttribute(Qt::WA_DeleteOnClose, false);
        m_deleteWhenDrawn = true;
    }
}

void Form1::setPendingEventsObserver(std::function<void()> observer)
{
    m_pendingEventsObserver =
        observer ? std::make_shared<std::function<void()>>(std::move(observer)) : nullptr;
}

void Form1::createControls()
{
    createTopBand();
    createTodayPanel();
    createAnnotationButtons();
    createBirthDateLists();
    createLegend();
    createValueBoxesAndGraphButtons();
    createPicture();
    createBottomBand();
    createDigitButtons();
    createDrawingSurface();
    setFocusOrder();
    connectHandlers();
}

void Form1::createTopBand()
{
    Label2 = placed(newLabel(this, {}, 0x0000FF00), u"Label2"_qs, 0, 0, 13455, 2415);

    Label11 = placed(newLabel(this, u"Ваш   календарь"_qs, Transparent, true), u"Label11"_qs, 4080,
                     0, 2055, 375);
    setForeColor(Label11, 0x00FF0000);
    Label11->setFont(forms::font(u"Times New Roman"_qs, 11.25, false, false, true));

    Label3 =
        placed(newLabel(this, u"Введите дату рождения в формате ДД.ММ. ГГГГ"_qs, 0x00FF0000, true),
               u"Label3"_qs, 120, 360, 1455, 1095);
    setForeColor(Label3, 0x00FFFFFF);
    Label3->setFont(forms::font(u"Times New Roman"_qs, 9));
    Text6 = placed(newTextBox(this, {}, u"Текстовое поле для даты рождения."_qs, true), u"Text6"_qs,
                   120, 1560, 1455, 615);
    setColor(Text6, QPalette::Base, 0x00FF0000);
    setColor(Text6, QPalette::Text, 0x0000FFFF);

    Label10 = placed(newLabel(this, u"Количество прожитых"_qs, 0x0080C0FF, true), u"Label10"_qs,
                     4200, 360, 1695, 495);
    Label9 = placed(newLabel(this, {}, 0x0080C0FF, true), u"Label9"_qs, 4200, 960, 1695, 375);
    Text7 = placed(newTextBox(this, {},
                              u"Нажав на кнопки  М, Д и Ч   Вы  узнаете количество прожитых  "
                              u"месяцев, дней и часов."_qs,
                              true),
                   u"Text7"_qs, 4200, 1440, 1695, 375);
    М = placed(newButton(this, u"М"_qs, 0x0080C0FF, u"Число прожитых  месяцев."_qs), u"М"_qs, 4200,
               1920, 495, 375);
    Д = placed(newButton(this, u"Д"_qs, 0x0080C0FF, u"Число прожитых дней."_qs), u"Д"_qs, 4800,
               1920, 495, 375);
    Ч = placed(newButton(this, u"Ч"_qs, 0x0080C0FF, u"Число прожитых часов."_qs), u"Ч"_qs, 5400,
               1920, 495, 375);
    Ч->setFlat(true);
}

void Form1::createTodayPanel()
{
    Frame2 = placed(newFrame(this, u"Сегодня   "_qs, 0x00FF0000, WindowBackground), u"Frame2"_qs,
                    1680, 240, 2415, 1935);
    const auto dateLabel = [this](const QString &name, quint32 back, int left, int top, int width) {
        QLabel *label = placed(newLabel(Frame2, {}, back, true), name, left, top, width, 375);
        setForeColor(label, 0x00FF0000);
        return label;
    };
    Label5 = dateLabel(u"Label5"_qs, 0x0000FFFF, 120, 360, 615);
    Label6 = dateLabel(u"Label6"_qs, 0x0000FFFF, 840, 360, 735);
    Label7 = dateLabel(u"Label7"_qs, 0x0000FFFF, 1680, 360, 615);
    Label8 = dateLabel(u"Label8"_qs, 0x00C0C0FF, 240, 1200, 1935);
    Label4 = placed(newLabel(this, u"Label4"_qs), u"Label4"_qs, 2640, 360, 495, 255);
}

void Form1::createAnnotationButtons()
{
    sprav = placed(newRoundedBox(this), u"sprav"_qs, 6120, 240, 1815, 855);
    spravka3 = placed(newButton(this, u"Аннотация"_qs, 0x0000FFFF,
                                u"Нажмите на кнопку, чтобы узнать  о проекте."_qs),
                      u"spravka3"_qs, 6120, 240, 1815, 855);
    spravka3->setFont(forms::font(u"MS PGothic"_qs, 8.25, true, true));
    infform1 = placed(newRoundedBox(this), u"infform1"_qs, 6120, 1320, 1815, 855);
    cmdPrivet =
        placed(newButton(this, u"О проекте"_qs, 0x0000FFFF,
                         u"Нажмите на кнопку чтобы узнать  о  приложении и зарегистрироваться"_qs),
               u"cmdPrivet"_qs, 6240, 1320, 1575, 855);
    cmdPrivet->setFont(forms::font(u"MS Sans Serif"_qs, 8.25, true, true));
}

void Form1::createBirthDateLists()
{
    Text1 = placed(newTextBox(this, u"Введите дату рождения"_qs, {}, true), u"Text1"_qs, 8160, 120,
                   2055, 495);
    setColor(Text1, QPalette::Base, 0x0080FFFF);
    const auto list = [this](const QString &name, int top) {
        auto *combo = placed(new ComboBox(this), name, 10200, top, 1335, 315);
        combo->setFont(forms::font(u"MS Sans Serif"_qs, 8.25));
        combo->setText(name); // until Load fills the lists
        return combo;
    };
    Combo1 = list(u"Combo1"_qs, 120);
    Combo2 = list(u"Combo2"_qs, 360); // covers the lowest 75 twips of Combo1
    Combo3 = list(u"Combo3"_qs, 600);
}

void Form1::createLegend()
{
    auto *frame = new FlatFrame(u"Значение периодов"_qs, this);
    frame->setDragsOutline(true);
    setBackColor(frame, 0x00FF0000);
    setForeColor(frame, WindowBackground);
    Frame1 = placed<QGroupBox>(frame, u"Frame1"_qs, 8160, 720, 2055, 1695);
    const auto legend = [this](const QString &name, int cycle, int top, int height) {
        QLineEdit *box = placed(newTextBox(Frame1, QString::fromUtf8(BiorhythmCycles[cycle].name)),
                                name, 120, top, 1695, height);
        setColor(box, QPalette::Text, BiorhythmCycles[cycle].curveColor);
        return box;
    };
    Text2 = legend(u"Text2"_qs, 0, 240, 330);
    Text3 = legend(u"Text3"_qs, 1, 600, 330);
    Text4 = legend(u"Text4"_qs, 2, 960, 330);
    Text5 = legend(u"Text5"_qs, 3, 1320, 285);
}

void Form1::createValueBoxesAndGraphButtons()
{
    const QString toolTips[4] = {
        u"Числовое значение  физического цикла."_qs,
        u"Числовое значение эмоционального цикла."_qs,
        u"Числовое значение  интеллектуального цикла."_qs,
        u"Числовое значение интутивного цикла."_qs,
    };
    for (int i = 0; i < 4; ++i) {
        QLabel *box = newLabel(this, {}, i == 0 ? 0x80000014 : WindowBackground, true);
        box->setGeometry(twipsRect(10200, 960 + 360 * i, 1335, 375));
        box->setToolTip(toolTips[i]);
        if (i == 0) {
            box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        } else {
            box->setFrameStyle(QFrame::Box | QFrame::Plain);
            setForeColor(box, 0x80000008);
        }
        Label1.add(i, box);
    }

    Command1 = placed(
        newButton(this, u"Вывести график "_qs, 0x00FFFF00, u"Жмите сюда для расчёта  графика"_qs),
        u"Command1"_qs, 11520, 960, 1455, 495);
    Command1->setFont(forms::font(u"Times New Roman"_qs, 8.25, true));
    Command5 = placed(
        newButton(this, u"Сброс данных"_qs, 0x0080C0FF, u"Жмите сюда для сброса расчётов"_qs),
        u"Command5"_qs, 11520, 1440, 1455, 495);
    Command5->setFont(forms::font(u"Times New Roman"_qs, 9.75, true));
    Command2 =
        placed(newButton(this, u"Выход "_qs, 0x00FF8080), u"Command2"_qs, 11520, 1920, 1575, 495);
    Command2->setFont(forms::font(u"MS Sans Serif"_qs, 8.25, true));
}

void Form1::createPicture()
{
    // Created after Label2 and Label1(3), so it lies above them where they meet.
    Image1 = placed(new ImageBox(this), u"Image1"_qs, 0, 2400, 12960, 5280);
    Image1->setStretch(true);
    Image1->setPicture(Pictures::picture(u"CalendarBackdrop"_qs));
}

void Form1::createBottomBand()
{
    Frame3 = placed(newFrame(this, {}, 0x0000FF00, 0x00FFFFFF), u"Frame3"_qs, 0, 7680, 13215, 1455);

    Label12 =
        placed(newLabel(Frame3, u"Вы хотите узнать дату, которая  будет через"_qs, 0x0080FF80),
               u"Label12"_qs, 120, 240, 3735, 375);
    lblNewDate = placed(newLabel(Frame3, {}, 0x0080FF80), u"lblNewDate"_qs, 120, 720, 3735, 375);
    txtKD = placed(
        newTextBox(Frame3, {}, u"Введите количество дней и нажмите на кнопку с пиктограммой"_qs),
        u"txtKD"_qs, 3960, 240, 495, 375);
    Label13 =
        placed(newLabel(Frame3, u"дней"_qs, ButtonFace, true), u"Label13"_qs, 3960, 720, 495, 375);
    cmdПуск = placed(newButton(Frame3, u"Узнать дату"_qs, 0x0080FF80,
                               u"Введите в тектовое поле число  , нажмите и узнайте дату."_qs),
                     u"cmdПуск"_qs, 4560, 240, 735, 855);

    const auto caption = [this](const QString &name, const QString &text, const QString &tip,
                                int left) {
        QLabel *label = placed(newLabel(Frame3, text, 0x000080FF, true), name, left, 360, 615, 255);
        label->setToolTip(tip);
        return label;
    };
    Label14 = caption(u"Label14"_qs, u"День"_qs, u"Ведите день Вашего рождения"_qs, 5520);
    Label15 = caption(u"Label15"_qs, u"Месяц"_qs, u"Введите месяц Вашего рождения"_qs, 6360);
    Label16 = caption(u"Label16"_qs, u"Год"_qs, u"Введите год Вашего рождения"_qs, 7080);
    Text8 = placed(newTextBox(Frame3, {}, u"Введите день рождения."_qs), u"Text8"_qs, 5520, 720,
                   615, 330);
    Text9 = placed(newTextBox(Frame3, {}, u"Введите месяц рождения."_qs), u"Text9"_qs, 6360, 720,
                   615, 330);
    Text10 = placed(newTextBox(Frame3, {}, u"Введите год рождения."_qs), u"Text10"_qs, 7080, 720,
                    615, 330);
    chislo = placed(newButton(Frame3, u"Цифра Вашего рождения"_qs, 0x000080FF,
                              u"Нажмите на кнопку  чтобы узнать Цифру Вашего  рождения."_qs),
                    u"chislo"_qs, 7920, 240, 1575, 615);
    chislo->setFont(forms::font(u"Times New Roman"_qs, 9, true));
    Text11 = placed(newTextBox(Frame3), u"Text11"_qs, 7920, 960, 1575, 375);
}

void Form1::createDigitButtons()
{
    // A grid of three columns and three rows in Frame3; "6" belongs to the window itself, at the
    // place of the grid, above Frame3.
    const auto digit = [](QWidget *parent, int value, int left, int top, quint32 back) {
        QString toolTip = u"Шифр цифры "_qs + QString::number(value);
        if (value == 7)
            toolTip += u' ';
        auto *button = newButton(parent, QString::number(value), back, toolTip);
        button->setGeometry(twipsRect(left, top, 375, 255));
        button->setFont(forms::font(u"Tw Cen MT Condensed"_qs, 9.75, true));
        return button;
    };
    constexpr quint32 White = 0x00FFFFFF, Teal = 0x00C0C000, Red = 0x000000FF;
    cmd1 = digit(Frame3, 1, 9960, 360, White);
    cmd1->setObjectName(u"cmd1"_qs);
    cmd2.add(3, digit(Frame3, 2, 10560, 360, White));
    Cmd_3.add(4, digit(Frame3, 3, 11160, 360, White));
    cmd4.add(0, digit(Frame3, 4, 9960, 720, Teal));
    cmd5.add(1, digit(Frame3, 5, 10560, 720, Teal));
    cmd7 = digit(Frame3, 7, 9960, 1080, Red);
    cmd7->setObjectName(u"cmd7"_qs);
    cmd8.add(2, digit(Frame3, 8, 10560, 1080, Red));
    cmd9.add(6, digit(Frame3, 9, 11160, 1080, Red));
    cmd6.add(5, digit(this, 6, 11160, 7680 + 720, Teal));
}

void Form1::createDrawingSurface()
{
    m_canvas = new forms::Canvas(this);
    m_canvas->setObjectName(u"Canvas"_qs);
    m_canvas->setGeometry(rect());
    m_canvas->setForeColor(forms::color(0x80000011));
    m_canvas->setDrawingFont(forms::font(u"Tw Cen MT Condensed"_qs, 9.75));
}

void Form1::setFocusOrder()
{
    QWidget *const order[] = {
        Combo1, Combo2,  Combo3,  Command1, Command2, Command5, Text1,     Text2, Text3,
        Text4,  Text5,   Text6,   Text7,    М,        Д,        Ч,         txtKD, cmdПуск,
        Text8,  Text9,   Text10,  chislo,   Text11,   spravka3, cmdPrivet, cmd1,  cmd4(0),
        cmd7,   cmd5(1), cmd8(2), cmd2(3),  Cmd_3(4), cmd6(5),  cmd9(6),
    };
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    Combo1->setFocus();
}

void Form1::connectHandlers()
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, spravka3, &QPushButton::click); // the cancel button
    connect(Combo2, &ComboBox::Click, this, &Form1::RebuildDayList);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    connect(chislo, &QPushButton::clicked, this, &Form1::chislo_Click);

    connect(cmd1, &QPushButton::clicked, this, &Form1::cmd1_Click);
    cmd2.connectEach(&QPushButton::clicked, this, [this](int index) { cmd2_Click(index); });
    Cmd_3.connectEach(&QPushButton::clicked, this, [this](int index) { Cmd_3_Click(index); });
    cmd4.connectEach(&QPushButton::clicked, this, [this](int index) { cmd4_Click(index); });
    cmd5.connectEach(&QPushButton::clicked, this, [this](int index) { cmd5_Click(index); });
    cmd6.connectEach(&QPushButton::clicked, this, [this](int index) { cmd6_Click(index); });
    connect(cmd7, &QPushButton::clicked, this, &Form1::cmd7_Click);
    cmd8.connectEach(&QPushButton::clicked, this, [this](int index) { cmd8_Click(index); });
    cmd9.connectEach(&QPushButton::clicked, this, [this](int index) { cmd9_Click(index); });
    connect(cmdPrivet, &QPushButton::clicked, this, &Form1::cmdPrivet_Click);
    connect(spravka3, &QPushButton::clicked, this, &Form1::spravka3_Click);

    Text6->installEventFilter(this); // its LostFocus
    connect(М, &QPushButton::clicked, this, &Form1::М_Click);
    connect(Д, &QPushButton::clicked, this, &Form1::Д_Click);
    connect(Ч, &QPushButton::clicked, this, &Form1::Ч_Click);

    connect(cmdПуск, &QPushButton::clicked, this, &Form1::cmdПуск_Click);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Every loss of the focus, the window's deactivation included: storing the date read from
    // the same text again changes nothing.
    if (watched == Text6 && event->type() == QEvent::FocusOut)
        Text6_LostFocus();
    return FormWindow::eventFilter(watched, event);
}

void Form1::Load()
{
    FillTodayPanel({Label5, Label6, Label7, Label8});

    Counter = Clock::today().year() - 100;
    while (Counter <= Clock::today().year()) {
        Combo1->addItem(QString::number(qint64(Counter)));
        Counter += 1;
    }
    const QLocale locale;
    Counter = 1;
    while (Counter <= 12) {
        Combo2->addItem(locale.standaloneMonthName(int(Counter), QLocale::LongFormat));
        Counter += 1;
    }
    Combo1->selectPosition(75);
    Combo2->selectPosition(2); // its Click rebuilds the day list,
    RebuildDayList();          // and Load rebuilds it once more, as the window always has
    Combo3->selectPosition(6);
}

// The Click of Combo2: the days of the chosen month in the year that Combo1 shows. A year list
// holding no usable year leaves the day list, and everything else, as it was.
void Form1::RebuildDayList()
{
    const std::optional<int> year = ReadYear(Combo1->text());
    const int month = Combo2->position() + 1;
    if (!year || month < 1 || month > 12)
        return;
    SelectedBirthDate = QDate(Clock::today().year() - 100 + Combo1->position(), month, 1);
    const QString dayText = Combo3->text();
    Combo3->clear();
    Counter = 1;
    while (Counter <= MonthLength(*year, SelectedBirthDate.month())) {
        Combo3->addItem(QString::number(qint64(Counter)));
        Counter += 1;
    }
    Combo3->setCurrentIndex(-1);
    Combo3->setText(dayText); // the day typed or chosen before stays, even past the month's end
}

void Form1::Command1_Click()
{
    const std::optional<QDate> birthDate =
        ReadBirthDate(JoinedBirthText(Combo3->text(), Combo2->text(), Combo1->text()), QLocale());
    if (!birthDate) {
        showMessage(NoSuchBirthDate, MessageKind::PlainMessage);
        return;
    }
    SelectedBirthDate = *birthDate;
    if (m_drawing) {
        m_redrawFrom = *birthDate; // the drawing under way ends at its next step and draws anew
        return;
    }
    DrawGraph(*birthDate);
}

void Form1::Command5_Click()
{
    m_canvas->clear();
}

void Form1::Command2_Click()
{
    EndProgram();
}

void Form1::DrawGraph(QDate birthDate)
{
    m_drawing = true;
    const QPointer<Form1> self(this);
    while (drawGraphOnce(birthDate) == Interruption::Redraw) {
        birthDate = *m_redrawFrom;
        m_redrawFrom.reset();
    }
    if (!self)
        return; // gone with the window: nothing of it may be touched any more
    m_drawing = false;
    m_redrawFrom.reset();
    if (m_deleteWhenDrawn)
        deleteLater();
}

// Lets the pending events of every window run, this one's included. Afterwards the drawing goes
// on unless the window was closed meanwhile or a new press asked for a new drawing.
Form1::Interruption Form1::letPendingEventsRun()
{
    const QPointer<Form1> self(this);
    if (m_pendingEventsObserver) {
        const auto observer = m_pendingEventsObserver; // kept alive if it deletes the window
        (*observer)();
    }
    if (self && !self->m_closed)
        QCoreApplication::processEvents();
    if (!self || self->m_closed)
        return Interruption::Closed;
    return m_redrawFrom ? Interruption::Redraw : Interruption::None;
}

// One whole graph for `birthDate`, drawn over the picture band: the grid of the 33 days around
// today, the zero axis, the four curves, the hour marker, the title, today's date and the present
// value of each cycle inside its value box. Today's date is read afresh as the drawing goes on
// (DayWatch), so a drawing that runs across midnight counts one day more from then on.
Form1::Interruption Form1::drawGraphOnce(QDate birthDate)
{
    forms::Canvas &canvas = *m_canvas;
    const QColor black = forms::color(Black);
    DayWatch day;
    canvas.clear();
    canvas.setScale(QPointF(-16, 130), QPointF(16, -130));

    for (int x = -16; x <= 16; ++x) {
        if (const Interruption interruption = letPendingEventsRun();
            interruption != Interruption::None)
            return interruption;
        canvas.setForeColor(forms::color(0x00E0E0E0));
        canvas.line(QPointF(x, -55), QPointF(x, 55));
        canvas.setForeColor(black);
        canvas.line(QPointF(x, -90), QPointF(x, -90));
        canvas.setFontName(u"Times New Roman"_qs);
        canvas.setFontSize(10);
        canvas.setCurrentX(x - 0.1);
        canvas.setCurrentY(-83);
        canvas.print(DayLabelText(GraphDayLabel(day.today(), x)));
    }
    canvas.line(QPointF(-16, -80), QPointF(16, -80));
    canvas.setForeColor(black);
    canvas.line(QPointF(-16, 0), QPointF(16, 0));

    for (const int index : CurveDrawingOrder) {
        const BiorhythmCycle &cycle = BiorhythmCycles[index];
        canvas.setForeColor(forms::color(cycle.curveColor));
        // Each segment starts where the last one ended, also after an erase in between.
        QPointF last(-16, CycleCurveY(DayCount(birthDate, day.today()), -16, cycle.period));
        for (double x = -16; x <= 16; x += 0.1) {
            if (const Interruption interruption = letPendingEventsRun();
                interruption != Interruption::None)
                return interruption;
            const QPointF next(x, CycleCurveY(DayCount(birthDate, day.today()), x, cycle.period));
            canvas.line(last, next);
            last = next;
        }
    }

    canvas.setForeColor(forms::color(0x000040C0));
    const double hour = Clock::timeOfDay().hour() * (1.0 / 24);
    canvas.line(QPointF(hour, -70), QPointF(hour, 70));

    const QLocale locale;
    canvas.setForeColor(black);
    canvas.setFontName(u"Times New Roman"_qs);
    canvas.setFontSize(12);
    setWindowTitle(GraphTitle(Clock::today(), locale));
    canvas.point(QPointF(-1, -90));
    canvas.print(u' ' + locale.toString(Clock::today(), QLocale::ShortFormat));

    for (const BiorhythmCycle &cycle : BiorhythmCycles) {
        canvas.setForeColor(forms::color(cycle.valueColor));
        canvas.point(QPointF(0, cycle.valueRow));
        const QDateTime now = Clock::now();
        const QTime time = now.time();
        const double t = PresentDayCount(DayCount(birthDate, now.date()), time.hour(),
                                         time.minute(), time.second());
        canvas.print(QString(65, u' ') + CycleValueText(CycleValueNow(t, cycle.period), locale));
    }
    return Interruption::None;
}

// The birth digit of the day, month and year typed into Text8, Text9 and Text10. A number that
// cannot be reduced to a digit is reported, and Text11 and BirthNumber keep what they held.
void Form1::chislo_Click()
{
    const std::optional<BirthDigit::Result> digit =
        BirthDigit::compute(Text8->text(), Text9->text(), Text10->text());
    if (!digit) {
        showMessage(BirthDigit::OutOfRangeMessage, MessageKind::PlainMessage);
        return;
    }
    BirthNumber = digit->birthNumber;
    Text11->setText(digit->text);
}

// The digit buttons: each greets the user with the description of its digit. The index of a
// one-element group is ignored.
void Form1::cmd1_Click()
{
    GreetUser(UserName, CalendarTexts::digitDescription(1), MessageKind::InfoMessage);
}

void Form1::cmd2_Click([[maybe_unused]] int Index)
{
    GreetUser(UserName, CalendarTexts::digitDescription(2), MessageKind::InfoMessage);
}

void Form1::Cmd_3_Click([[maybe_unused]] int Index)
{
    GreetUser(UserName, CalendarTexts::digitDescription(3), MessageKind::InfoMessage);
}

void Form1::cmd4_Click([[maybe_unused]] int Index)
{
    GreetUser(UserName, CalendarTexts::digitDescription(4), MessageKind::InfoMessage);
}

void Form1::cmd5_Click([[maybe_unused]] int Index)
{
    GreetUser(UserName, CalendarTexts::digitDescription(5), MessageKind::InfoMessage);
}

void Form1::cmd6_Click([[maybe_unused]] int Index)
{
    GreetUser(UserName, CalendarTexts::digitDescription(6), MessageKind::InfoMessage);
}

void Form1::cmd7_Click()
{
    GreetUser(UserName, CalendarTexts::digitDescription(7), MessageKind::InfoMessage);
}

void Form1::cmd8_Click([[maybe_unused]] int Index)
{
    GreetUser(UserName, CalendarTexts::digitDescription(8), MessageKind::InfoMessage);
}

void Form1::cmd9_Click([[maybe_unused]] int Index)
{
    GreetUser(UserName, CalendarTexts::digitDescription(9), MessageKind::InfoMessage);
}

// "О проекте": the name prompt (Cancel leaves the name empty), then the welcome.
void Form1::cmdPrivet_Click()
{
    UserName = AskUserName();
    GreetUser(UserName, CalendarTexts::aboutText(), MessageKind::InfoMessage);
}

// "Аннотация", also pressed by Esc: five boxes, each shown when the one before is closed.
void Form1::spravka3_Click()
{
    for (const CalendarTexts::AnnotationBox &box : CalendarTexts::annotationBoxes(UserName))
        showMessage(box.text, box.kind);
}

// Keeps the date stored before when the text does not read as a date; opens no box.
void Form1::Text6_LostFocus()
{
    TypedBirthDate = LivedCounts::birthDateFromText(Text6->text(), TypedBirthDate);
}

void Form1::М_Click()
{
    const QDate today = Clock::today();
    Text7->setText(LivedCounts::countText(LivedCounts::months(TypedBirthDate, today)));
    Label9->setText(LivedCounts::MonthsUnit);
    CheckTypedBirthDate(today);
}

void Form1::Д_Click()
{
    const QDate today = Clock::today();
    Text7->setText(LivedCounts::countText(LivedCounts::days(TypedBirthDate, today)));
    Label9->setText(LivedCounts::DaysUnit);
    CheckTypedBirthDate(today);
}

void Form1::Ч_Click()
{
    Label9->setText(LivedCounts::HoursUnit);
    const QDate today = Clock::today();
    Text7->setText(LivedCounts::countText(LivedCounts::hours(TypedBirthDate, today)));
    CheckTypedBirthDate(today);
}

// After each count: a warning when the birth date as typed in Text6 breaks the rules of
// LivedCounts::birthDateLooksRight, or does not read as a date at all (then the count just shown
// came from a date stored earlier, or from day zero).
void Form1::CheckTypedBirthDate(QDate today)
{
    const QString typed = Text6->text();
    if (!LivedCounts::birthDateLooksRight(typed, today) || !Dates::dateFromText(typed))
        showMessage(LivedCounts::BirthDateWarning, MessageKind::PlainMessage);
}

// The date N days from today. An N outside 16 bits is reported, and lblNewDate keeps its caption.
void Form1::cmdПуск_Click()
{
    TodayDate = Clock::today();
    const std::optional<DateAfter::Result> after = DateAfter::compute(txtKD->text(), TodayDate);
    if (!after) {
        showMessage(DateAfter::OutOfRangeMessage, MessageKind::PlainMessage);
        return;
    }
    DaysAhead = after->daysAhead;
    NewDate = after->newDate;
    lblNewDate->setText(after->caption);
}
