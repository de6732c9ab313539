#pragma once

#include "platform/FileDialogs.h"

#include <QList>
#include <QStringList>

// File dialogs for tests: each dialog takes the next scripted name ("" is
// a cancelled dialog) and records what it was opened with.
class ScriptedFileDialogs : public FileDialogs {
public:
    QString getOpenFileName(QWidget *, const QString &, const QString &fileName,
                            const QString &) override
    {
        openedWith.append(fileName);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &fileName,
                            const QString &) override
    {
        openedWith.append(fileName);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    // The full set-up of each dialog shown through it, in order; the open
    // and save forms say which one it was.
    QString openFile(QWidget *, const FileDialogSetup &setup) override
    {
        return recordSetup(QStringLiteral("open"), setup);
    }
    QString saveFile(QWidget *, const FileDialogSetup &setup) override
    {
        return recordSetup(QStringLiteral("save"), setup);
    }

    QStringList answers;
    QStringList openedWith;
    QStringList kinds;
    QList<FileDialogSetup> setups;

private:
    QString recordSetup(const QString &kind, const FileDialogSetup &setup)
    {
        kinds.append(kind);
        setups.append(setup);
        openedWith.append(setup.fileName);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};
