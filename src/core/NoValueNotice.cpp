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

void EvmCore::noteNoControlValue(qint16 Reg)
{
    noControlValue_ = quint16(noControlValue_ | (1u << Reg));
    WriteLog(QStringLiteral("Register ") + plainNumber(Reg)
                 + QStringLiteral(" not set from the panel: a control of it holds no value."),
             3);
}

EvmCore::NoValueNotice::NoValueNotice(EvmCore &core, Kind kind)
    : core_(core), kind_(kind)
{
    if (core_.noValueNoticeDepth_++ == 0) {
        core_.noValue_ = 0;
        core_.noControlValue_ = 0;
    }
    before_ = core_.noValue_;
    controlsBefore_ = core_.noControlValue_;
}

EvmCore::NoValueNotice::~NoValueNotice()
{
    if (kind_ == Quiet) {
        core_.noValue_ = before_;
        core_.noControlValue_ = controlsBefore_;
    }
    if (--core_.noValueNoticeDepth_ > 0)
        return;
    const QString text = core_.noValueText(core_.noValue_, core_.noControlValue_);
    core_.noValue_ = 0;
    core_.noControlValue_ = 0;
    // Not while the program is ending from inside the action.
    if (!text.isEmpty() && std::uncaught_exceptions() == 0)
        core_.box(text);
}

namespace {

// "05h (CON_CTRL2)", "05h (CON_CTRL2) and 06h (DEFCORE)", "02h (MASK),
// 05h (CON_CTRL2) and 06h (DEFCORE)".
QString registerList(const std::array<RegRecord, kRegisterCount> &regs, quint16 registers)
{
    QStringList names;
    for (qint16 r = 0; r < kRegisterCount; ++r) {
        if (registers & (1u << r))
            names << registerNumberText(r) + QStringLiteral(" (") + regs[size_t(r)].Name
                         + QLatin1Char(')');
    }
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

QString EvmCore::noValueText(quint16 registers, quint16 controls) const
{
    QStringList sentences;
    // "Register 05h (CON_CTRL2)" and what is said of one, or "Registers ..."
    // and what is said of several.
    const auto say = [&](quint16 mask, const char *ofOne, const char *ofSeveral) {
        if (mask == 0)
            return;
        const bool several = (mask & (mask - 1)) != 0;
        sentences << (several ? QStringLiteral("Registers ") : QStringLiteral("Register "))
                         + registerList(Regs, mask)
                         + QLatin1String(several ? ofSeveral : ofOne);
    };
    say(registers, " holds no value: read it before changing it.",
        " hold no value: read them before changing them.");
    // A register without value says so itself, whatever its controls show.
    say(quint16(controls & ~registers),
        " was not set from the panel: a control of it shows no value read from the chip.",
        " were not set from the panel: controls of them show no value read from the chip.");
    return sentences.join(QLatin1Char('\r'));
}
