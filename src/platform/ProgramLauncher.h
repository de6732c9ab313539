#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// Starts another program, detached from this one. The program and each
// argument are handed over as they are, never through a shell, so a path
// with blanks stays one argument.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // True when the program started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

class QtProgramLauncher : public ProgramLauncher {
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
};

// The helper programs the program starts, by their role: "Help" (the help
// viewer, given the help file), "Calc" (a calculator) and "Notepad" (a text
// editor). Settings group "Programs" names them; without a setting the
// usual programs of a Linux desktop serve.
QString externalProgram(const SettingsStore &settings, const QString &role);

// Starts a command line: its first word is the program, the others its own
// arguments (split into words as a shell would, but no shell runs), then
// `arguments` as they are. False when nothing started.
bool startCommandLine(ProgramLauncher &launcher, const QString &commandLine,
                      const QStringList &arguments = {});
