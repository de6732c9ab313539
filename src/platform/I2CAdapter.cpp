/*
 * Answers adapter calls without hardware: none listed, opens and transfers refused.
 */
#include "platform/I2CAdapter.h"

qint32 NoAdapter::AdapterListFree(qint32, qint32 &count, QString &names)
{
    count = 0;
    names.clear();
    return 0;
}

qint32 NoAdapter::AdapterOpen(const QString &)
{
    return 1;
}

qint32 NoAdapter::AdapterClose()
{
    return 0;
}

qint32 NoAdapter::AdapterI2CByte(qint32 mode, qint16, qint16 &, qint16 &data)
{
    // Only a read touches data; a write leaves the caller's value.
    if (mode == ModeRead)
        data = -1;
    return 1;
}
