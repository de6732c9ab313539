#pragma once

#include <QtGlobal>

class App;
class QString;

// Documents, web pages and helper programs outside the program.

// Hands a file to the program the desktop associates with it; the shell's
// result (above 32 when handed over, 2 when the file is missing).
qint32 OpenDocument(App &app, const QString &Path);
// Opens the part's product page in the browser when the internet can be
// reached. True when it could not be reached (nothing was opened).
bool OpenProductFolder(App &app, const QString &Part);
// The product page first (while WebFirst is set), else the datasheet PDF
// in the program folder.
void OpenDatasheet(App &app, const QString &Part);
// Starts a helper program ("Calc", "Notepad" or a program file) and lets
// the user locate it when it does not start.
void RunExternalProgram(App &app, const QString &Path);
