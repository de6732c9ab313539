#pragma once

#include "platform/ProgramLauncher.h"

#include <QList>
#include <QStringList>

// Program starts for tests: records each start and gives the scripted
// result (started unless told otherwise).
class ScriptedLauncher : public ProgramLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        bool operator==(const Start &) const = default;
    };

    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        starts.append({program, arguments});
        return results.isEmpty() ? true : results.takeFirst();
    }

    QList<bool> results; // one per start, in order; true when empty
    QList<Start> starts;
};
