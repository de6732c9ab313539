#include "mainwindow/DefaultMainCommands.h"

// Not built yet: the configuration file's load and save, the register
// status report, the documents and helper programs and the configuration
// memories each come with their own windows and fill these in.

void DefaultMainCommands::LoadFile(const QString &)
{
}

void DefaultMainCommands::SaveFile(const QString &)
{
}

void DefaultMainCommands::PrintRegisterStatus()
{
}

void DefaultMainCommands::OpenDocument(const QString &)
{
}

void DefaultMainCommands::OpenDatasheet(const QString &)
{
}

void DefaultMainCommands::RunExternalProgram(const QString &)
{
}

void DefaultMainCommands::SaveClearConfig(int)
{
}
