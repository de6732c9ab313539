#pragma once

#include <QString>

// The commands of the menus and the toolbar that other parts of the
// program carry out: the configuration file, the printed report, the
// documents and helper programs, the configuration memories.
class MainCommands {
public:
    virtual ~MainCommands() = default;
    virtual void LoadFile(const QString &FileName) = 0;
    virtual void SaveFile(const QString &FileName) = 0;
    virtual void PrintRegisterStatus() = 0;
    // Print > Set up: the printer the report goes to.
    virtual void SetUpPrinter() = 0;
    virtual void OpenDocument(const QString &Path) = 0;
    virtual void OpenDatasheet(const QString &PartName) = 0;
    virtual void RunExternalProgram(const QString &Program) = 0;
    // Stores the panel's settings in configuration memory Index (1..4), or
    // clears it.
    virtual void SaveClearConfig(int Index) = 0;
};
