#include "auxiliary/Documents.h"

#include "app/App.h"

qint32 OpenDocument(App &, const QString &)
{
    return 0;
}

bool OpenProductFolder(App &, const QString &)
{
    return true;
}

void OpenDatasheet(App &, const QString &)
{
}

void RunExternalProgram(App &, const QString &)
{
}
