#pragma once
// The windows and states that the snapshot tool writes.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

struct Snapshot {
    QString name;                    // file name without .png
    std::function<QWidget *()> open; // opens the window (in its state) and returns it
};

QList<Snapshot> snapshots();
