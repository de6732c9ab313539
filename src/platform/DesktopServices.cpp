#include "platform/DesktopServices.h"

// Not built yet: the documents and web pages fill these in.

qint32 QtDesktopServices::openDocument(const QString &)
{
    return 0;
}

bool QtDesktopServices::openUrl(const QString &)
{
    return false;
}

bool QtDesktopServices::internetReachable(const QString &)
{
    return false;
}
