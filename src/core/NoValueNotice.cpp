// Registers that hold no value (-1): writes leave them alone, and the
// engineer hears of it once per action.

#include "core/EvmCore.h"

#include "core/Conversions.h"

#include <QStringList>

#include <exception>

// -1 is no byte the chip could take: sending it, or bits merged into it,
// would put values on the chip that nobody chose.
void EvmCore::noteNoValue(qint16 Reg)
{
    noValue_ = quint16(noValue_ | (1u << Reg));
    WriteLog(QStringLiteral("Register ") + plainNumber(Reg)
                 + QStringLiteral(" holds no value: not written."),
             3);
}

EvmCore::NoValueNotice::NoValueNotice(EvmCore &core, Kind kind)
    : core_(core), kind_(kind)
{
    if (core_.noValueNoticeDepth_++ == 0)
        core_.noValue_ = 0;
    before_ = core_.noValue_;
}

EvmCore::NoValueNotice::~NoValueNotice()
{
    if (kind_ == Quiet)
        core_.noValue_ = before_;
    if (--core_.noValueNoticeDepth_ > 0)
        return;
    const quint16 registers = core_.noValue_;
    core_.noValue_ = 0;
    // Not while the program is ending from inside the action.
    if (registers != 0 && std::uncaught_exceptions() == 0)
        core_.box(core_.noValueText(registers));
}

QString EvmCore::noValueText(quint16 registers) const
{
    QStringList names;
    for (qint16 r = 0; r < kRegisterCount; ++r) {
        if (registers & (1u << r))
            names << registerNumberText(r) + QStringLiteral(" (") + Regs[size_t(r)].Name
                         + QLatin1Char(')');
    }
    if (names.size() == 1)
        return QStringLiteral("Register ") + names.first()
               + QStringLiteral(" holds no value: read it before changing it.");
    const QString last = names.takeLast();
    return QStringLiteral("Registers ") + names.join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + last + QStringLiteral(" hold no value: read them before changing them.");
}
