#include "configsets/ConfigFile.h"

#include "app/App.h"
#include "configsets/ConfigFileFormat.h"
#include "configsets/ConfigMemories.h"
#include "core/Conversions.h"
#include "panel/frmDisplay.h"
#include "platform/FileDialogs.h"
#include "platform/controls/OptionButton3D.h"
#include "registers/frmRegisters.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFilter = QStringLiteral("All Files (*.*);;EVM Configuration Files (*.pdr)");
const QString kPdrFilter = QStringLiteral("EVM Configuration Files (*.pdr)");
const QString kSaveTitle = QStringLiteral("Save EVM Configuration File As ...");
const QString kOpenTitle = QStringLiteral("Open EVM Configuration File As ...");

FileDialogSetup dialogSetup(const QString &title, const QString &Name)
{
    FileDialogSetup setup;
    setup.title = title;
    setup.fileName = Name + QStringLiteral(".pdr");
    setup.filter = kFilter;
    setup.selectedFilter = kPdrFilter;
    setup.defaultSuffix = QStringLiteral("pdr");
    // The program asks itself before it replaces a file.
    setup.confirmOverwrite = false;
    return setup;
}

FileDialogs &dialogs(App &app)
{
    return *app.services().fileDialogs;
}

void logEnd(App &app)
{
    app.core.WriteLog(QString(), 2);
}

enum class SaveChoice { Chosen, Cancelled };

// The save dialog until the engineer has a name that may be written; the
// overwrite question's No shows the dialog again, set up anew.
SaveChoice chooseSaveFile(App &app, const QString &Name, QString &chosen)
{
    for (;;) {
        chosen = dialogs(app).saveFile(app.frmDisplay.get(), dialogSetup(kSaveTitle, Name));
        if (chosen.isEmpty()) {
            app.core.WriteLog(QStringLiteral("SaveFile cancelled."), 2);
            logEnd(app);
            return SaveChoice::Cancelled;
        }
        if (!QFileInfo::exists(chosen))
            return SaveChoice::Chosen;
        const MsgAnswer answer =
            app.core.box(QStringLiteral("File already exists. Do you want to overwrite it?"),
                         MsgButtons::YesNoCancel, kDefaultBoxTitle, MsgIcon::Exclamation);
        if (answer == MsgAnswer::Yes)
            return SaveChoice::Chosen;
        if (answer != MsgAnswer::No)
            return SaveChoice::Cancelled;
    }
}

// With no memory in use, the present registers go into the file as
// memory 1 (the menu tick and the option buttons stay as they are).
void keepPresentRegistersWhenNoMemory(App &app)
{
    if (AnyConfigSaved(app))
        return;
    StorePresentRegisters(app, 1);
    app.ConfigSaved[1] = -1;
}

// Replaces the file only once every byte is written, so that a failed save
// never leaves a damaged file over a good one.
bool writeWhole(const QString &path, const QByteArray &image, QString &error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(image) == image.size() && file.commit())
        return true;
    error = file.errorString();
    return false;
}

void reportSaveFailure(App &app, const QString &path, const QString &error)
{
    app.core.WriteLog(QStringLiteral("SaveFile failed: ") + error, 2);
    app.core.box(QStringLiteral("The configuration file could not be written:\r")
                 + QDir::toNativeSeparators(path)
                 + QStringLiteral("\rNothing was changed on disk."));
}

// The memory that a load makes the present register set: the lowest in use.
int lowestInUse(const App &app)
{
    for (int k = 1; k <= 4; ++k) {
        if (app.ConfigSaved[size_t(k)] == -1)
            return k;
    }
    return 0;
}

void takeMemories(App &app, const ConfigFileFormat::Contents &contents)
{
    for (int k = 1; k <= 4; ++k) {
        app.ConfigSaved[size_t(k)] = contents.saved[size_t(k)];
        if (app.ConfigSaved[size_t(k)] == -1)
            app.ConfigData[size_t(k)] = contents.data[size_t(k)];
    }
    for (int k = 4; k >= 1; --k)
        SetConfigTick(app, k, app.ConfigSaved[size_t(k)] == -1);
}

void showLoadedMemory(App &app, int loaded)
{
    for (int r = 0; r < kRegisterCount; ++r) {
        RegRecord &reg = app.core.Regs[size_t(r)];
        if (isConfigIndex(loaded))
            reg.Value = app.ConfigData[size_t(loaded)][size_t(r)];
        app.frmRegisters->WritePrgReg(qint16(r), reg.Value, 0, 0);
    }
    app.frmDisplay->UpdateControls();
    app.frmDisplay->UpdateStatusLamps();
    // Selecting the memory's button opens the dialog for it when it was not
    // selected already; Load there sends it to the chip.
    if (isConfigIndex(loaded))
        app.frmDisplay->optConfig[size_t(loaded)]->setValue(true);
}

// What cannot be read gives no bytes and so fails the marker check. Only a
// regular file is read: opening a named pipe would wait for a writer and
// hang the program, so the path is opened without waiting and looked at
// before anything is read.
QByteArray readStart(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    struct stat info {};
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QByteArray();
    }
    return file.read(ConfigFileFormat::kFileSize);
}

} // namespace

QString configBaseName(const QString &path)
{
    const QString last = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
    return last.size() < 4 ? last : last.chopped(4);
}

void PutFixedString(App &app, QByteArray &file, const QString &Text, qint32 Position,
                    qint16 Width)
{
    if (const auto field = ConfigFileFormat::fixedField(Text, Width)) {
        ConfigFileFormat::putBytes(file, Position, *field);
        return;
    }
    app.core.box(QStringLiteral("String (") + Text
                 + QStringLiteral(") longer than space available (")
                 + signedNumber(Width) + QStringLiteral(") .\rBytes ") + signedNumber(Position)
                 + QStringLiteral(" thru ") + signedNumber(Position + Width - 1)
                 + QStringLiteral(" not written to file."));
}

void SaveFile(App &app, const QString &Name)
{
    EvmCore &core = app.core;
    core.WriteLog(QStringLiteral("Configuration File save..."), 2);
    if (AnyConfigSaved(app))
        core.box(QStringLiteral("Current configuration will not be saved unless it \r"
                                "is set as one of the configuration states (1-4)."));

    QString chosen;
    if (chooseSaveFile(app, Name, chosen) == SaveChoice::Cancelled)
        return;

    app.ConfigFileName = configBaseName(chosen);
    core.WriteLog(QStringLiteral("Design File saved = ") + chosen, 3);

    using namespace ConfigFileFormat;
    keepPresentRegistersWhenNoMemory(app);
    QByteArray image =
        fileImage(shortDateText(QDate::currentDate()), app.ConfigSaved, app.ConfigData);
    PutFixedString(app, image, app.ConfigFileName + QStringLiteral(".pdr"), kNameAt,
                   qint16(kNameWidth));

    QString error;
    if (!writeWhole(chosen, image, error))
        reportSaveFailure(app, chosen, error);
    logEnd(app);
}

void LoadFile(App &app, const QString &Name)
{
    EvmCore &core = app.core;
    core.WriteLog(QStringLiteral("Design File loading..."), 2);
    const QString chosen =
        dialogs(app).openFile(app.frmDisplay.get(), dialogSetup(kOpenTitle, Name));
    if (chosen.isEmpty()) {
        core.WriteLog(QStringLiteral("LoadFile cancelled."), 2);
        logEnd(app);
        return;
    }

    app.ConfigFileName = configBaseName(chosen);
    core.WriteLog(QStringLiteral("Design File loaded = ") + chosen, 3);

    using Status = ConfigFileFormat::Contents::Status;
    const ConfigFileFormat::Contents contents = ConfigFileFormat::readFile(readStart(chosen));
    if (contents.status == Status::WrongType) {
        core.box(QStringLiteral("This file is not a QMX81340 program file.\r"
                                "Please load the correct type."));
        core.WriteLog(QStringLiteral("LoadFile cancelled, wrong filetype."), 3);
        return;
    }
    if (contents.status == Status::WrongLength) {
        core.box(QStringLiteral("Error in file length, loading terminated."));
        return;
    }
    if (contents.status == Status::DamagedFlags) {
        core.box(QStringLiteral("This file's configuration flags are damaged. Loading terminated."));
        core.WriteLog(QStringLiteral("LoadFile cancelled, configuration flags damaged."), 3);
        return;
    }
    // Such values would reach the register table and end in a communication
    // error at the first write of the loaded set.
    if (contents.status == Status::NotRegisterValues) {
        core.box(QStringLiteral("This file holds register values outside 0 to 255. "
                                "Loading terminated."));
        core.WriteLog(QStringLiteral("LoadFile cancelled, register values out of range."), 3);
        return;
    }

    takeMemories(app, contents);
    showLoadedMemory(app, lowestInUse(app));
    logEnd(app);
}
