/*
 * Opens datasheets, product pages and helper programs through the services in App, and reports to
 * the user in the hint panel or a message box. A datasheet request tries the product page first if
 * WebFirst is set, and goes on to the local PDF only when that page could not be opened. A helper
 * program that does not start leads to an offer to locate it. The desktop, launcher and file
 * dialog services may be null, which counts as failure; the settings service must be there.
 */
#include "auxiliary/Documents.h"

#include "app/App.h"
#include "auxiliary/WebAddresses.h"
#include "mainwindow/mdiMain.h"
#include "panel/frmDisplay.h"
#include "platform/DesktopServices.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramLauncher.h"
#include "platform/SettingsStore.h"

#include <QLabel>

namespace {

// Progress of the web routines shows in the main window's hint panel.
void showHint(App &app, const QString &text)
{
    if (app.mdiMain && app.mdiMain->statusPanel[1])
        app.mdiMain->statusPanel[1]->setText(text);
}

// The program a command names: the roles the toolbar uses stand for the
// desktop's calculator and text editor; anything else is a program itself.
QString programFor(App &app, const QString &command)
{
    // The comparison ignores case, but the lookup uses the spelling in this list: "calc" is looked
    // up as "Calc".
    for (const char *role : {"Calc", "Notepad"}) {
        if (command.compare(QLatin1String(role), Qt::CaseInsensitive) == 0)
            return externalProgram(*app.services().settings, QLatin1String(role));
    }
    return command;
}

bool startProgram(App &app, const QString &commandLine)
{
    ProgramLauncher *launcher = app.services().launcher;
    return launcher && startCommandLine(*launcher, commandLine);
}

// Asks the user where the program is and starts the file chosen.
void locateAndStart(App &app)
{
    FileDialogs *dialogs = app.services().fileDialogs;
    QWidget *parent = app.frmDisplay.get();
    const QString chosen = dialogs
                               ? dialogs->getOpenFileName(parent, QString(), QString(), QString())
                               : QString();
    // A cancelled dialog starts nothing; the file chosen is one program,
    // blanks in its path included.
    ProgramLauncher *launcher = app.services().launcher;
    // A cancelled dialog, an absent launcher and a failed start all end in the same message; the
    // order of the tests keeps a null launcher from being called.
    if (chosen.isEmpty() || !launcher || !launcher->startDetached(chosen, {}))
        app.core.box(QStringLiteral("Could not open file."));
}

} // namespace

qint32 OpenDocument(App &app, const QString &Path)
{
    DesktopServices *desktop = app.services().desktop;
    // 0 is not above 32, so OpenDatasheet() takes an absent desktop service for a datasheet that
    // was not found.
    return desktop ? desktop->openDocument(Path) : 0;
}

bool OpenProductFolder(App &app, const QString &Part)
{
    DesktopServices *desktop = app.services().desktop;
    const SettingsStore &settings = *app.services().settings;

    showHint(app, QStringLiteral("Checking internet availability..."));
    if (!desktop || !desktop->internetReachable(WebAddresses::homePage(settings))) {
        showHint(app, QStringLiteral("No internet connection available..."));
        return true;
    }
    showHint(app, QStringLiteral("Opening default Web Browser..."));
    desktop->openUrl(WebAddresses::productPage(WebAddresses::productSite(settings), Part));
    return false;
}

void OpenDatasheet(App &app, const QString &Part)
{
    // False from OpenProductFolder() means that the page was handed to the browser, so the work
    // ends here; true means no connection, and the PDF below is tried instead.
    if (app.WebFirst && !OpenProductFolder(app, Part))
        return;

    const qint32 result = OpenDocument(app, app.core.programFile(Part + QStringLiteral(".pdf")));
    if (result > 32) {
        const QString host = WebAddresses::hostOf(WebAddresses::homePage(*app.services().settings));
        app.core.box(QStringLiteral("Datasheet is the latest available at software release.\r"
                                    " For the latest version, check at ")
                     + host + QLatin1Char('.'));
    } else {
        app.core.box(QStringLiteral("No datasheet found on your computer."));
    }
}

void RunExternalProgram(App &app, const QString &Path)
{
    // Each step depends on the one before: the question appears only when the start failed, and
    // the file dialog only after Yes.
    if (!startProgram(app, programFor(app, Path))
        && app.core.box(QStringLiteral("Program not found.\rDo you want to locate it?"),
                        MsgButtons::YesNo)
               == MsgAnswer::Yes)
        locateAndStart(app);

    // Logged whatever the outcome, with the command as the caller gave it and not the program it
    // was resolved to.
    app.core.WriteLog(QStringLiteral("External Windows program = ") + Path, 2);
    app.core.WriteLog(QString(), 2);
}
