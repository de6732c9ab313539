/*
 * Picks the command for a helper role, from the settings or a built-in default, and starts command
 * lines detached through a launcher.
 */
#include "platform/ProgramLauncher.h"

#include "platform/SettingsStore.h"

#include <QProcess>

bool QtProgramLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}

QString externalProgram(const SettingsStore &settings, const QString &role)
{
    const QString configured =
        settings.value(QStringLiteral("Programs"), role).toString().trimmed();
    if (!configured.isEmpty())
        return configured;
    if (role == QLatin1String("Help"))
        return QStringLiteral("xdg-open");
    if (role == QLatin1String("Calc"))
        return QStringLiteral("gnome-calculator");
    if (role == QLatin1String("Notepad"))
        return QStringLiteral("gnome-text-editor");
    // An unknown role gives an empty string, for which startCommandLine returns false.
    return QString();
}

bool startCommandLine(ProgramLauncher &launcher, const QString &commandLine,
                      const QStringList &arguments)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    // The line "edit -n" with the argument "my file.txt" starts edit with two arguments, -n and my
    // file.txt.
    return launcher.startDetached(program, words + arguments);
}
