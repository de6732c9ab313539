/*
 * Takes a snapshot of the host's processor, memory and address space when constructed, and answers
 * questions about the locale. Both constructors run LoadSystemInfo(), which turns the raw figures
 * into the texts and kilobyte counts kept in the members. GetDecimalSpecifier() and DetectLocale()
 * are checks: when one fails, endProgramAfter() shows a message through the core and then asks the
 * hooks to end the program.
 */
#include "mainwindow/cSystemInfo.h"

#include "core/EvmCore.h"

#include <QFile>
#include <QSysInfo>

#include <cmath>
#include <limits>
#include <sys/resource.h>

namespace {

// Windows locale item codes the program asks for.
constexpr qint32 kLocaleDecimalSeparator = 14;
constexpr qint32 kLocaleNativeCountryName = 8;
constexpr qint32 kLocaleNativeLanguageName = 4;
constexpr qint32 kLocaleThousandSeparator = 15;

// A "Name:  1234 kB" field of a /proc status file, in bytes; -1 when absent.
double procField(const QByteArray &text, const QByteArray &name)
{
    for (const QByteArray &line : text.split('\n')) {
        // The colon belongs to the match, so a name does not also find a longer one that begins
        // with it.
        if (!line.startsWith(name + ':'))
            continue;
        // simplified() folds tabs and runs of blanks into single blanks, so "MemTotal:   2048 kB"
        // leaves "2048" and "kB" and yields 2048 * 1024 = 2097152. A field without a unit is
        // returned as it stands.
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        bool ok = false;
        const double value = parts.value(0).toDouble(&ok);
        if (!ok)
            return -1;
        return parts.value(1) == "kB" ? value * 1024 : value;
    }
    return -1;
}

// A file that cannot be opened reads as empty; procField() then finds nothing and returns -1.
QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The size of this process's address space: its limit when one is set,
// else what the architecture gives a user process.
double addressSpaceBytes()
{
    // A limit of RLIM_INFINITY means none is set, so it falls through to the architecture's
    // figure, as a failed query does.
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return double(limit.rlim_cur);
    return QSysInfo::WordSize == 64 ? std::ldexp(1.0, 47) : std::ldexp(1.0, 31);
}

} // namespace

cSystemInfo::cSystemInfo() : locale_(QLocale::system())
{
    LoadSystemInfo();
}

cSystemInfo::cSystemInfo(EvmCore &core, const QLocale &locale) : core_(&core), locale_(locale)
{
    LoadSystemInfo();
}

void cSystemInfo::LoadSystemInfo()
{
    // This host reports no Windows version: the query's failure rule gives
    // major, minor and build 0, and a Linux kernel's numbers are never
    // mistaken for a Windows release.
    winName_ = winNameFor(0, 0);
    winVersion_ = winVersionText(0, 0, 0);
    // On an x86-64 host the type is 8664, for which cpuNameFor() has no name, so the text is
    // "(unknown)".
    cpuVersion_ = cpuNameFor(processorTypeFor(QSysInfo::currentCpuArchitecture()));

    const QByteArray meminfo = readProcFile(QStringLiteral("/proc/meminfo"));
    // The -1 of an absent field is raised to 0, so a missing figure shows as no memory and not as
    // a negative amount.
    memoryTotal_ = kilobytes(std::max(0.0, procField(meminfo, "MemTotal")));
    memoryFree_ = kilobytes(std::max(0.0, procField(meminfo, "MemAvailable")));

    const double addressSpace = addressSpaceBytes();
    const double used = procField(readProcFile(QStringLiteral("/proc/self/status")), "VmSize");
    // 2^47 bytes are 2^37 kilobytes, more than a qint32 holds, so kilobytes() returns 2147483647
    // for them.
    virtualMemoryTotal_ = kilobytes(addressSpace);
    // The inner max() counts an unreadable VmSize as nothing used, the outer one keeps the result
    // from going below 0. It is neither rounded nor limited here; VirtualMemoryFree() does both
    // when asked.
    virtualMemoryFree_ = std::max(0.0, addressSpace - std::max(0.0, used)) / 1024.0;

    // There is no Windows shell library here to ask.
    ieVersion_ = QStringLiteral("Internet Explorer 0.0.0");
}

qint32 cSystemInfo::VirtualMemoryFree() const
{
    // Turned back into bytes because kilobytes() divides by 1024 itself.
    return kilobytes(virtualMemoryFree_ * 1024.0);
}

QString cSystemInfo::GetOpSystem() const
{
    // Most names from winNameFor() end in a blank, which would otherwise stand before the comma.
    // Version 0.0 gives "Windows Unknown Version, 0.0 (Build 0)".
    return winName_.trimmed() + QStringLiteral(", ") + winVersion_.trimmed();
}

QString cSystemInfo::GetInfo(qint32 LCType) const
{
    return localeItem(locale_, LCType);
}

QString cSystemInfo::GetDecimalSpecifier(const bool &Skip)
{
    const QString separator = localeItem(locale_, kLocaleDecimalSeparator);
    // An empty separator throws whatever Skip says; Skip only holds back the message and the
    // program end below.
    if (separator.isEmpty())
        throw SystemInfoError{QStringLiteral("GetDecimalSpecifier")};
    if (separator != QLatin1String(".") && !Skip) {
        endProgramAfter(
            QStringLiteral("Your regional settings appear to use a comma as the decimal "
                           "separator.  This program requires a decimal point in that function.\r"
                           "Change your regional settings to one that uses a decimal point (ie: "
                           "English[United States])."));
    }
    return separator;
}

qint16 cSystemInfo::DetectLocale()
{
    // Compared with the country's name in its own language, letter for letter: a German locale
    // gives "Deutschland" and fails.
    static const char *const accepted[] = {"Ireland", "Australia", "Canada", "United Kingdom",
                                           "United States"};
    for (const char *country : accepted) {
        if (GetInfo(kLocaleNativeCountryName) == QLatin1String(country))
            return 0;
    }
    endProgramAfter(QStringLiteral("This program currently only works with English settings.\r"
                                   "Please exit program, set regional settings to "
                                   "'English(United States)' before proceeding."));
    // The result is 0 on this path too, so a caller cannot tell from it whether the check passed;
    // the outcome lies in endProgramAfter().
    return 0;
}

void cSystemInfo::endProgramAfter(const QString &message)
{
    // Without a core there is no one to tell and nothing to end: the
    // snapshot-only object never checks.
    if (!core_)
        return;
    // The message has to come before the hook, which is asked to end the program.
    core_->box(message);
    core_->hooks().EndProgram();
}

QString cSystemInfo::localeItem(const QLocale &locale, qint32 LCType)
{
    switch (LCType) {
    case kLocaleDecimalSeparator:
        return locale.decimalPoint();
    case kLocaleThousandSeparator:
        return locale.groupSeparator();
    case kLocaleNativeCountryName:
        return locale.nativeTerritoryName();
    case kLocaleNativeLanguageName:
        return locale.nativeLanguageName();
    // GetInfo() passes this empty string on for any code not listed above.
    default:
        return QString();
    }
}

// Some minors share a name: 5.1 is "Windows XP ", while 5.0 and 5.2 are both "Windows 2000 ".
// Under major 4 a minor not listed gives an empty name, and a major not listed gives the unknown
// text.
QString cSystemInfo::winNameFor(int major, int minor)
{
    switch (major) {
    case 3:
        return minor == 5 ? QStringLiteral("Windows NT ") : QStringLiteral("Windows ");
    case 4:
        if (minor == 0)
            return QStringLiteral("Windows NT ");
        if (minor == 1 || minor == 10)
            return QStringLiteral("Windows 98 ");
        if (minor == 90)
            return QStringLiteral("Windows ME ");
        return QString();
    case 5:
        return minor == 1 ? QStringLiteral("Windows XP ") : QStringLiteral("Windows 2000 ");
    default:
        return QStringLiteral("Windows Unknown Version");
    }
}

QString cSystemInfo::winVersionText(int major, int minor, int build)
{
    // Only the low 16 bits count as the build, since Windows 9x puts the version into the high
    // ones: 0x040A08AE shows as 0x08AE = 2222.
    return QString::number(major) + QLatin1Char('.') + QString::number(minor)
           + QStringLiteral(" (Build ") + QString::number(build & 0xFFFF) + QLatin1Char(')');
}

QString cSystemInfo::cpuNameFor(int processorType)
{
    switch (processorType) {
    case 386:
        return QStringLiteral("Intel 386");
    case 486:
        return QStringLiteral("Intel 486");
    case 586:
        return QStringLiteral("Intel Pentium");
    case 4000:
        return QStringLiteral("MIPS R4000");
    case 21064:
        return QStringLiteral("DEC Alpha 21064");
    // Takes in 8664, 2200 and 0 from processorTypeFor(), which have no name of their own here.
    default:
        return QStringLiteral("(unknown)");
    }
}

int cSystemInfo::processorTypeFor(const QString &architecture)
{
    // Windows reports every Pentium-class x86 as 586 and an x86-64 as 8664.
    if (architecture == QLatin1String("i386"))
        return 586;
    if (architecture == QLatin1String("x86_64"))
        return 8664;
    if (architecture == QLatin1String("ia64"))
        return 2200;
    // Matched by prefix, so that "mips64" counts as well as "mips".
    if (architecture.startsWith(QLatin1String("mips")))
        return 4000;
    if (architecture.startsWith(QLatin1String("alpha")))
        return 21064;
    // Other architectures, "arm64" for one, end here and are shown as "(unknown)".
    return 0;
}

qint32 cSystemInfo::kilobytes(double bytes)
{
    // nearbyint rounds a half to the even neighbour in the default mode.
    const double kb = std::nearbyint(bytes / 1024.0);
    // Both limits are tested before the cast, because converting a double outside the range of
    // qint32 is undefined. Inside it, 1536 bytes (1.5) and 2560 bytes (2.5) both give 2.
    if (kb >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (kb <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(kb);
}
