/*
 * Opens the application log, heads it with program and system details, and filters lines by level.
 * Text goes through a LogLine to the second WriteLog, which hands the finished bytes to log_.
 */
#include "core/EvmCore.h"

#include "core/Conversions.h"

#include <QDate>
#include <QTime>

void EvmCore::OpenAppLog(const QString &FileName)
{
    // Until setHooks installs a user interface, both parts are empty.
    const CoreHooks::OperatingSystem os = hooks().operatingSystem();
    const QString osText = os.WinName + QStringLiteral("  ") + os.WinVersion;
    // The leading backslash is dropped again by programFile: "run.txt" becomes "\run.txt", then
    // run.txt inside ProgramFolder.
    QString name = FileName.isEmpty() ? QStringLiteral("\\Applog.txt") : FileName;
    if (!name.startsWith(QLatin1Char('\\')))
        name.prepend(QLatin1Char('\\'));

    // A log that cannot be created is no reason to stop: the program goes on
    // without it, as it always did.
    log_.create(programFile(name));

    WriteLog(AppTitle + QStringLiteral(" Log File"), 0);
    WriteLog(QStringLiteral("Ver. ") + AppVersion + QLatin1Char('.') + AppBuild, 0);
    WriteLog(QStringLiteral("Operating system = ") + osText, 0);
    WriteLog(shortDateText(QDate::currentDate()) + QLatin1Char(' ') + timeText(QTime::currentTime()), 0);
    WriteLog(QString(), 0);
}

void EvmCore::WriteLog(const QString &Text, qint16 Level)
{
    // Tested before the line is built, to spare the formatting.
    if (!logs(Level))
        return;
    LogLine line(Level);
    WriteLog(line.put(Text));
}

void EvmCore::WriteLog(LogLine &line)
{
    if (logs(line.level()))
        log_.write(line.end());
}

void EvmCore::CloseAppLog()
{
    log_.close();
}

