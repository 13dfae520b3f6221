#pragma once
// What a window class offers so that the menu can open it (see OpenNewForm): the constructor
// is the window's creation handler; loadForm() builds the controls with their design values,
// stacks them, and then runs the window's Load handler.

#include <QWidget>

class FormWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FormWindow(QWidget *parent = nullptr);

    void loadForm();

protected:
    virtual void createControls() = 0;
    virtual void Load() {}

    // Fixed single border: the user cannot resize it; `withMinMax` keeps those two boxes.
    void setFixedClientSize(QSize size, bool withMinMax);
};

// Opens a new window of the class: creates it, loads it, shows it modeless and without owner,
// and keeps no reference to it (the window deletes itself when closed). The window is
// returned for tests only.
template <class Form> Form *OpenNewForm()
{
    auto *form = new Form;
    form->loadForm();
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}
