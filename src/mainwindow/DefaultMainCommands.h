/*
 * Implements the command interface by keeping one reference to the App and handing it to the
 * routines that do the work.
 */
#pragma once

#include "mainwindow/MainCommands.h"

class App;

// The program's own implementation of the menu and toolbar commands.
class DefaultMainCommands : public MainCommands {
public:
    explicit DefaultMainCommands(App &app) : app_(app) {}

    void LoadFile(const QString &FileName) override;
    void SaveFile(const QString &FileName) override;
    void PrintRegisterStatus() override;
    void SetUpPrinter() override;
    void OpenDocument(const QString &Path) override;
    void OpenDatasheet(const QString &PartName) override;
    void RunExternalProgram(const QString &Program) override;
    void SaveClearConfig(int Index) override;

private:
    // Held by reference and not owned, so the App must outlive this object.
    App &app_;
};
