#pragma once

#include "platform/FileDialogs.h"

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

    QStringList answers;
    QStringList openedWith;
};
