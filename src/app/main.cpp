#include "app/App.h"
#include "platform/AdapterFactory.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramExit.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QtMessageBoxes messages;
    RealProgramExit exit;
    QtSettingsStore settings;
    QString error;
    std::unique_ptr<I2CAdapter> adapter =
        createAdapter(configuredAdapterBackend(settings), settings, &error);
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));

    Services services{&messages, &exit, &settings, adapter.get()};
    App app(services);
    return 0;
}
