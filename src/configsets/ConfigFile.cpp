#include "configsets/ConfigFile.h"

#include "app/App.h"

void SaveFile(App &, const QString &)
{
}

void LoadFile(App &, const QString &)
{
}
