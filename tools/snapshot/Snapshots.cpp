#include "snapshot/Snapshots.h"

#include "common/FormWindow.h"
#include "shell/Form2.h"
#include "shell/Program.h"
#include "shell/frmGames.h"

QList<Snapshot> snapshots()
{
    return {
        {QStringLiteral("frmGames"),
         [] {
             return static_cast<QWidget *>(startProgram());
         }},
        {QStringLiteral("Form2"),
         [] {
             return static_cast<QWidget *>(OpenNewForm<Form2>());
         }},
    };
}
