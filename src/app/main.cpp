/*
 * Starts the program: it creates the platform services, picks the I2C adapter from the settings,
 * hands them all to App as plain pointers, shows the startup window and runs the event loop. The
 * services are locals declared before App, so they are destroyed after it and its pointers stay
 * valid to the end.
 */
#include "app/App.h"
#include "mainwindow/frmStartup.h"
#include "platform/AdapterFactory.h"
#include "platform/DesktopServices.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBoxes.h"
#include "platform/PrinterDialogs.h"
#include "platform/ProgramExit.h"
#include "platform/ProgramLauncher.h"
#include "platform/ReportPrinter.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppName);
    // Toolbar pictures come from the desktop's icon theme; where it lacks
    // one, Adwaita and then Qt's own pictures stand in.
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

    QtMessageBoxes messages;
    RealProgramExit exit;
    QtSettingsStore settings(AppName);
    QtFileDialogs fileDialogs;
    QtPrinterDialogs printerDialogs;
    QtProgramLauncher launcher;
    QtReportPrinter printer;
    QtDesktopServices desktop;
    QString error;
    std::unique_ptr<I2CAdapter> adapter =
        createAdapter(configuredAdapterBackend(settings), settings, &error);
    // An adapter problem is only reported on stderr; the program starts all the same.
    if (!error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(error));

    Services services{&messages,    &exit,           &settings, adapter.get(), &fileDialogs,
                      &printerDialogs, &launcher, &printer,  &desktop};
    App app(services);
    // The arguments are joined with single blanks and without their quotes, so an argument that
    // contains a blank can no longer be told from two.
    app.CommandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));

    app.frmStartup = std::make_unique<frmStartup>(app);
    app.frmStartup->show();
    return application.exec();
}
