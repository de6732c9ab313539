/*
 * Hands each command to a free function, passing the stored App along with the arguments. Where
 * that function shares the method's name, the leading :: is needed: without it the lookup would
 * stop at the member, whose parameters do not match, and the call would not compile.
 */
#include "mainwindow/DefaultMainCommands.h"

#include "app/App.h"
#include "auxiliary/Documents.h"
#include "configsets/ConfigFile.h"
#include "configsets/ConfigMemories.h"
#include "mainwindow/mdiMain.h"
#include "registers/RegisterReport.h"

void DefaultMainCommands::LoadFile(const QString &FileName)
{
    ::LoadFile(app_, FileName);
}

void DefaultMainCommands::SaveFile(const QString &FileName)
{
    ::SaveFile(app_, FileName);
}

void DefaultMainCommands::PrintRegisterStatus()
{
    ::PrintRegisterStatus(app_);
}

void DefaultMainCommands::SetUpPrinter()
{
    ::SetUpPrinter(app_, app_.mdiMain.get());
}

void DefaultMainCommands::OpenDocument(const QString &Path)
{
    ::OpenDocument(app_, Path);
}

void DefaultMainCommands::OpenDatasheet(const QString &PartName)
{
    ::OpenDatasheet(app_, PartName);
}

void DefaultMainCommands::RunExternalProgram(const QString &Program)
{
    ::RunExternalProgram(app_, Program);
}

void DefaultMainCommands::SaveClearConfig(int Index)
{
    StoreOrClearConfig(app_, Index);
}
