/*
 * Tests the read-only registers first and the MASK range second, so a click on another register
 * toggles whatever bit number is passed.
 */
#include "registers/RegisterCommands.h"

#include "core/Constants.h"
#include "core/Conversions.h"

namespace RegisterCommands {

BitClick bitClick(qint16 Reg, qint16 Bit)
{
    if (Reg == VERSION || Reg == PGOODZ)
        return BitClick::ReadOnly;
    if (Reg == MASK && (Bit < 1 || Bit > 5))
        return BitClick::Ignored;
    return BitClick::Toggles;
}

QString writeAllErrorText(qint16 Reg)
{
    return QStringLiteral("Error writing to register ") + signedNumber(Reg);
}

} // namespace RegisterCommands
