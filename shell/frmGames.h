#pragma once
// The main frame window: a background picture on a teal workspace under a menu bar whose four
// commands each open a new window (OpenNewForm). It holds no data and keeps no reference to
// the windows it opens.

#include <QMainWindow>

class frmGames : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmGames(QWidget *parent = nullptr);

private:
    void createMenu();
    void itmForm2_Click();
    void itmsam_Click();
    void itmт_Click();
    void itmФлаги_Click();
};
