#pragma once

#include <QtGlobal>

class App;
class QString;

// Documents, web pages and helper programs outside the program.
qint32 OpenDocument(App &app, const QString &Path);
bool OpenProductFolder(App &app, const QString &Part);
void OpenDatasheet(App &app, const QString &Part);
void RunExternalProgram(App &app, const QString &Path);
