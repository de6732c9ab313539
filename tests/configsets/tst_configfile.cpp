// The configuration file: its bytes, the save and open dialogs, the
// overwrite question, and the refusal of files of the wrong kind.
#include "ConfigFixture.h"

#include "configsets/ConfigFile.h"
#include "configsets/ConfigMemories.h"
#include "core/Conversions.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The box texts are spelled out here by hand. A \r is the line break inside a box, and the blank
// before it belongs to the text.
const QString kNotSavedUnlessSet =
    QStringLiteral("Current configuration will not be saved unless it \r"
                   "is set as one of the configuration states (1-4).");
const QString kOverwrite = QStringLiteral("File already exists. Do you want to overwrite it?");
const QString kWrongType =
    QStringLiteral("This file is not a QMX81340 program file.\rPlease load the correct type.");
// Expected both when the byte at 35 is not 177 and when the marker is right but the file ends too
// early.
const QString kWrongLength = QStringLiteral("Error in file length, loading terminated.");
const QString kDamagedFlags =
    QStringLiteral("This file's configuration flags are damaged. Loading terminated.");
// The text names 0 to 255, yet -1 is accepted as well: it stands for a register without value.
const QString kNotRegisterValues =
    QStringLiteral("This file holds register values outside 0 to 255. Loading terminated.");

// Positions count from 1, as in the file layout, so position 13 is element 12. The bytes overwrite
// what is there; b must already reach to the last one.
void place(QByteArray &b, int position, const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        b[position - 1 + i] = bytes[i];
}

// Low byte first, in two's complement: -1 becomes FF FF, 256 becomes 00 01 and -300 becomes D4 FE.
// The second byte goes to `position` itself because positions count from 1.
void placeWord(QByteArray &b, int position, qint16 v)
{
    b[position - 1] = char(v & 0xFF);
    b[position] = char((v >> 8) & 0xFF);
}

// The file as the layout lays it down, written out by hand: flags at 42,
// 44, 46 and 48, memory k at 48 + 32 (k - 1), so that memory 1's first
// value lands on memory 4's flag, and memory 4's flag again at 74, where it
// is read from.
QByteArray expectedFile(const QByteArray &nameField, const std::array<qint16, 5> &flags,
                        const std::array<RegisterSet, 5> &memories)
{
    // Memory 4's last register starts at 48 + 96 + 24 = 168, so 169 bytes end exactly with it.
    // Bytes that nothing below writes stay zero, among them the gaps between the memories, such as
    // 76 to 79.
    QByteArray b(169, '\0');
    place(b, 1, "QMX81340_Des");
    // Cut and padded to exactly ten characters, so the date fills 13 to 22 whatever length the
    // short form has.
    place(b, 13, shortDateText(QDate::currentDate()).left(10).leftJustified(10).toLatin1());
    // Goes in as given: a caller pads a name to twelve characters itself, and an empty field
    // leaves 23 to 34 zero.
    place(b, 23, nameField);
    // The length is passed because the bytes contain zeros; without it the array would end after
    // the first byte.
    place(b, 35, QByteArray("\xB1\x00\x00\x00", 4));
    place(b, 39, "1.1");
    // Element 0 of both arrays is unused, so that k is the memory's number. Memory 4's flag,
    // written to 48 here, does not last: the next loop puts memory 1's register 0 there.
    for (int k = 1; k <= 4; ++k)
        placeWord(b, 42 + 2 * (k - 1), flags[size_t(k)]);
    // Has to come after the flags to reproduce the overlap at 48. A memory not in use is written
    // as zeros, whatever the caller passed for it, so an empty memory 1 also clears the flag at
    // 48.
    for (int k = 1; k <= 4; ++k) {
        for (int r = 0; r < kRegisterCount; ++r)
            placeWord(b, 48 + 32 * (k - 1) + 2 * r,
                      flags[size_t(k)] == -1 ? memories[size_t(k)][size_t(r)] : qint16(0));
    }
    // Memory 1 ends at 73 and memory 2 starts at 80, so this copy of the flag lies in the gap and
    // no register value overwrites it.
    placeWord(b, 74, flags[4]);
    return b;
}

// A file that cannot be opened reads as empty, so a missing file fails the caller's comparison by
// its size.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed check here leaves only this helper. The test is marked as failed but runs on, so later
// failures in the same test may just follow from this one. The file is closed, and so flushed, on
// return.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The starting point for the damaged files: one memory in use, the other flags zero. Tests change
// single words of it, so a refusal can be traced to that one change.
QByteArray validFileWithMemory2(const RegisterSet &values)
{
    std::array<RegisterSet, 5> memories{};
    memories[2] = values;
    return expectedFile("m2.pdr      ", {0, 0, -1, 0, 0}, memories);
}

// The two bytes of a word as they stand in the file, for comparing a slice of it.
QByteArray word(qint16 v)
{
    QByteArray b(2, '\0');
    placeWord(b, 1, v);
    return b;
}

// Opens the writing end of a named pipe if a reader still waits on it after
// a while, so that a load that blocks on the pipe fails the test instead of
// hanging it.
class PipeRescue {
public:
    // The thread starts in the initialiser list and uses the mutex, the condition variable and
    // both flags at once. They are built before it only because thread_ is declared last; keep it
    // there.
    explicit PipeRescue(const QString &path)
        : path_(QFile::encodeName(path)), thread_([this] { run(); })
    {
    }
    // Ends the thread in either of its waits, so a load that returns at once does not cost the
    // test the full three seconds. The flag is set under the lock so that the wake-up cannot slip
    // between the thread's check and its wait.
    ~PipeRescue()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // The thread keeps the lock from opening the pipe until rescued_ is set. A load freed by the
    // closing of the pipe therefore cannot lead to a stale false here: this call waits for the
    // lock.
    bool rescued()
    {
        std::lock_guard lock(mutex_);
        return rescued_;
    }

private:
    void run()
    {
        using namespace std::chrono_literals;
        std::unique_lock lock(mutex_);
        // True means the test has ended within the three seconds, and the pipe is left alone. Only
        // a timeout goes on to the rescue.
        if (wake_.wait_for(lock, 3s, [this] { return stop_; }))
            return;
        while (!stop_) {
            // Without O_NONBLOCK this open would itself wait for a reader and the destructor's
            // join would hang. With it, the open fails at once while nobody has the pipe open for
            // reading.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) { // a reader was waiting: it now reads an empty pipe
                ::close(fd);
                rescued_ = true;
                return;
            }
            // No condition is needed on this wait: an early wake-up only leads to one more try,
            // and the loop checks stop_ itself. The lock is released meanwhile, which lets the
            // destructor set the flag.
            wake_.wait_for(lock, 10ms);
        }
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool rescued_ = false;
    // Last on purpose: members are built in the order of declaration, and the thread reads those
    // above it as soon as it starts.
    std::thread thread_;
};

} // namespace

// Qt Test runs the private slots in this order and feeds a slot the rows of its _data partner.
// Each test that loads or saves builds its own ConfigRun, so none relies on memories or registers
// left by another.
class tst_configfile : public QObject {
    Q_OBJECT
private slots:
    void saveWithNoMemoryKeepsPresentAsMemory1();
    void saveAfterDamagedFlagsKeepsPresentAsMemory1();
    void saveWritesMemoriesInUse_data();
    void saveWritesMemoriesInUse();
    void longNameIsNotWritten();
    void eightCharacterNameFits();
    void saveCancelled();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void failedSaveSaysSoAndKeepsTheOldFile();
    void loadMakesLowestMemoryPresent();
    void memory4SurvivesTheFile_data();
    void memory4SurvivesTheFile();
    void loadWithNoMemoryInUseLeavesRegisters();
    void loadOntoSelectedButtonThenClickOpensDialog();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void onlyMemoriesInUseMustHoldRegisterValues_data();
    void onlyMemoriesInUseMustHoldRegisterValues();
    void loadCancelled();
    void baseName_data();
    void baseName();
};

// A memory flag of 1 counted as a memory in use, and the next save wrote it
// back without the present registers. Refused, the file leaves the
// memories as they were: the save keeps the present registers.
void tst_configfile::saveAfterDamagedFlagsKeepsPresentAsMemory1()
{
    ConfigRun s;
    QByteArray damaged = validFileWithMemory2(registerPattern(2));
    // Memory 2's flag, turned from FF FF into 01 00. Its register values stay valid, so the flag
    // alone is the ground for refusal.
    placeWord(damaged, 44, 1);
    const QString bad = s.ts.folder.filePath(QStringLiteral("bad.pdr"));
    writeBytes(bad, damaged);
    s.dialogs.answers << bad;
    s.ts.boxes.expect(kDamagedFlags);
    LoadFile(*s.app, QString());
    QVERIFY(s.ts.boxes.allShown());
    // The condition for the second half: with no memory in use, the save below takes the present
    // registers as memory 1.
    QVERIFY(!AnyConfigSaved(*s.app));

    const QString path = s.ts.folder.filePath(QStringLiteral("cfg.pdr"));
    s.dialogs.answers << path;
    SaveFile(*s.app, QString());

    QVERIFY(s.ts.boxes.allShown());
    QVERIFY2(s.ts.boxes.failures.isEmpty(), qPrintable(s.ts.boxes.failures.join('\n')));
    std::array<RegisterSet, 5> memories{};
    // ConfigRun's constructor put this pattern into the register table, and the refused load must
    // not have replaced it.
    memories[1] = registerPattern(1);
    QCOMPARE(fileBytes(path), expectedFile("cfg.pdr     ", {0, -1, 0, 0, 0}, memories));
}

void tst_configfile::saveWithNoMemoryKeepsPresentAsMemory1()
{
    ConfigRun s;
    const QString path = s.ts.folder.filePath(QStringLiteral("cfg.pdr"));
    s.dialogs.answers << path;
    const int log = s.logSize();

    SaveFile(*s.app, QString());

    // With no memory in use there is nothing to warn about, so the notice about unsaved present
    // settings does not appear either.
    QVERIFY(s.ts.boxes.shown.isEmpty());
    std::array<RegisterSet, 5> memories{};
    // The values are (31 + 17r) mod 256: 31 for register 0, 235 for register 12. Register 5 holds
    // -1 and goes into the file as FF FF.
    memories[1] = registerPattern(1);
    QCOMPARE(fileBytes(path), expectedFile("cfg.pdr     ", {0, -1, 0, 0, 0}, memories));
    // The save changes the program as well as the file: memory 1 is now in use. Neither its menu
    // tick nor its option button follows, as the next checks show.
    QCOMPARE(s.app->ConfigSaved[1], qint16(-1));
    QCOMPARE(s.memory(1), registerPattern(1));
    QCOMPARE(s.ticks(), QStringLiteral("0000"));
    QCOMPARE(s.options(), QStringLiteral("0000"));
    QCOMPARE(s.app->ConfigFileName, QStringLiteral("cfg"));
    // The level sets the indent, three blanks for each level above 1. The closing line has no text
    // and so consists of the three blanks of level 2.
    QCOMPARE(s.logSince(log),
             (QStringList{logLine(QStringLiteral("Configuration File save..."), 2),
                          logLine(QStringLiteral("Design File saved = ") + path, 3),
                          logLine(QString(), 2)}));

    QCOMPARE(s.dialogs.kinds, QStringList{QStringLiteral("save")});
    const FileDialogSetup &setup = s.dialogs.setups.at(0);
    QCOMPARE(setup.title, QStringLiteral("Save EVM Configuration File As ..."));
    QCOMPARE(setup.fileName, QStringLiteral(".pdr"));
    QCOMPARE(setup.filter, QStringLiteral("All Files (*.*);;EVM Configuration Files (*.pdr)"));
    QCOMPARE(setup.selectedFilter, QStringLiteral("EVM Configuration Files (*.pdr)"));
    QCOMPARE(setup.defaultSuffix, QStringLiteral("pdr"));
    // The dialog must not ask about an existing file, because SaveFile puts that question itself;
    // otherwise the user would be asked twice.
    QVERIFY(!setup.confirmOverwrite);
    // Saving works from the register table alone. ConfigRun clears the transfer record at the end
    // of its set-up, so a transfer here would come from the save.
    QVERIFY(s.ts.evm.transfers.isEmpty());
}

void tst_configfile::saveWritesMemoriesInUse_data()
{
    QTest::addColumn<QList<int>>("inUse");
    QTest::newRow("1 and 4") << QList<int>{1, 4};
    QTest::newRow("4 only") << QList<int>{4};
    QTest::newRow("2 and 3") << QList<int>{2, 3};
    QTest::newRow("all four") << QList<int>{1, 2, 3, 4};
}

// Covers the choice of what is written: values for the memories in use, zeros for the rest. With
// "1 and 4", memory 1's register 0 is 11 * 31 mod 256 = 85, so 48 holds 55 00 and only 74 carries
// memory 4's flag.
void tst_configfile::saveWritesMemoriesInUse()
{
    QFETCH(QList<int>, inUse);
    ConfigRun s;
    std::array<qint16, 5> flags{};
    std::array<RegisterSet, 5> memories{};
    // Values without a flag must not reach the file. If these memories were left at zero, a save
    // that ignored the flags would produce the same bytes and pass.
    for (int k = 1; k <= 4; ++k)
        s.app->ConfigData[size_t(k)] = registerPattern(10 + k); // also the unused ones
    for (int k : inUse) {
        s.putMemory(k, registerPattern(10 + k));
        flags[size_t(k)] = -1;
        memories[size_t(k)] = registerPattern(10 + k);
    }
    const QString path = s.ts.folder.filePath(QStringLiteral("set.pdr"));
    s.dialogs.answers << path;
    // Appears as soon as one memory is in use: the present registers are then not saved on their
    // own.
    s.ts.boxes.expect(kNotSavedUnlessSet);

    SaveFile(*s.app, QString());

    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(fileBytes(path), expectedFile("set.pdr     ", flags, memories));
}

void tst_configfile::longNameIsNotWritten()
{
    ConfigRun s;
    const QString path = s.ts.folder.filePath(QStringLiteral("abcdefghi.pdr"));
    s.dialogs.answers << path;
    // The name has thirteen characters for a field of twelve. Only the field is given up: it stays
    // zero, and the rest of the file is written as usual. The program still takes over the full
    // base name.
    s.ts.boxes.expect(QStringLiteral("String (abcdefghi.pdr) longer than space available ( 12) .\r"
                                     "Bytes  23 thru  34 not written to file."));

    SaveFile(*s.app, QString());

    QVERIFY(s.ts.boxes.allShown());
    std::array<RegisterSet, 5> memories{};
    memories[1] = registerPattern(1);
    QCOMPARE(fileBytes(path), expectedFile(QByteArray(), {0, -1, 0, 0, 0}, memories));
    QCOMPARE(s.app->ConfigFileName, QStringLiteral("abcdefghi"));
}

void tst_configfile::eightCharacterNameFits()
{
    ConfigRun s;
    const QString path = s.ts.folder.filePath(QStringLiteral("abcdefgh.pdr"));
    s.dialogs.answers << path;

    SaveFile(*s.app, QString()); // no box: twelve characters fit the field

    QVERIFY(s.ts.boxes.allShown());
    // mid counts from 0, so 22 is byte 23, the start of the name field. With the extension, eight
    // characters fill it to the last byte.
    QCOMPARE(fileBytes(path).mid(22, 12), QByteArray("abcdefgh.pdr"));
}

void tst_configfile::saveCancelled()
{
    ConfigRun s;
    // An empty path stands for a cancelled dialog.
    s.dialogs.answers << QString();
    const int log = s.logSize();

    SaveFile(*s.app, QString());

    QCOMPARE(s.logSince(log), (QStringList{logLine(QStringLiteral("Configuration File save..."), 2),
                                           logLine(QStringLiteral("SaveFile cancelled."), 2),
                                           logLine(QString(), 2)}));
    // Cancelling comes before the present registers are taken as memory 1, so that memory is still
    // unused.
    QCOMPARE(s.app->ConfigSaved[1], qint16(0));
    QVERIFY(s.app->ConfigFileName.isEmpty());
    QCOMPARE(QDir(s.ts.folder.path()).entryList({QStringLiteral("*.pdr")}), QStringList());
}

void tst_configfile::overwriteQuestion_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QStringList>("logTail");
    // The folder is known only once a run has started, so the rows carry a placeholder that the
    // test replaces with the real path.
    const QString path = QStringLiteral("<path>");
    QTest::newRow("Yes") << MsgAnswer::Yes << true << 1
                         << QStringList{logLine(QStringLiteral("Design File saved = ") + path, 3),
                                        logLine(QString(), 2)};
    // Cancel in the question ends the save without a further log line, unlike a cancelled dialog,
    // which logs its text and a closing blank line.
    QTest::newRow("Cancel") << MsgAnswer::Cancel << false << 1 << QStringList{};
    // No: the dialog again, set up anew; it is then cancelled.
    QTest::newRow("No") << MsgAnswer::No << false << 2
                        << QStringList{logLine(QStringLiteral("SaveFile cancelled."), 2),
                                       logLine(QString(), 2)};
}

void tst_configfile::overwriteQuestion()
{
    QFETCH(MsgAnswer, answer);
    QFETCH(bool, written);
    QFETCH(int, dialogs);
    QFETCH(QStringList, logTail);

    ConfigRun s;
    const QString path = s.ts.folder.filePath(QStringLiteral("old.pdr"));
    const QByteArray old("a good old file");
    writeBytes(path, old);
    // One answer for up to two dialogs: after No, the second dialog finds none left and counts as
    // cancelled.
    s.dialogs.answers << path;
    s.ts.boxes.expect(kOverwrite, answer, MsgButtons::YesNoCancel, kDefaultBoxTitle,
                      MsgIcon::Exclamation);
    const int log = s.logSize();

    SaveFile(*s.app, QString());

    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(s.dialogs.setups.size(), dialogs);
    // After No the dialog must be set up from scratch, so the second set-up is checked just like
    // the first and must not offer the name chosen before.
    for (const FileDialogSetup &setup : s.dialogs.setups) {
        QCOMPARE(setup.fileName, QStringLiteral(".pdr"));
        QCOMPARE(setup.title, QStringLiteral("Save EVM Configuration File As ..."));
    }
    // The size is enough to tell the two apart: the old text has 15 bytes, a configuration file
    // 169.
    QCOMPARE(fileBytes(path).size(), written ? 169 : old.size());
    logTail.replaceInStrings(QStringLiteral("<path>"), path);
    QCOMPARE(s.logSince(log),
             QStringList{logLine(QStringLiteral("Configuration File save..."), 2)} + logTail);
}

void tst_configfile::failedSaveSaysSoAndKeepsTheOldFile()
{
    ConfigRun s;
    // A folder in the place of the file: nothing can be written there.
    const QString path = s.ts.folder.filePath(QStringLiteral("busy.pdr"));
    QVERIFY(QDir(s.ts.folder.path()).mkdir(QStringLiteral("busy.pdr")));
    // With something inside, the folder cannot be removed as an empty one to make way for the
    // file.
    QVERIFY(QFile(path + QStringLiteral("/keep")).open(QIODevice::WriteOnly));
    s.dialogs.answers << path;
    // The folder counts as an existing file, so the overwrite question comes first, and only a Yes
    // leads to the failing write.
    s.ts.boxes.expect(kOverwrite, MsgAnswer::Yes, MsgButtons::YesNoCancel, kDefaultBoxTitle,
                      MsgIcon::Exclamation);
    s.ts.boxes.expect(QStringLiteral("The configuration file could not be written:\r")
                      + QDir::toNativeSeparators(path)
                      + QStringLiteral("\rNothing was changed on disk."));

    SaveFile(*s.app, QString());

    QVERIFY(s.ts.boxes.allShown());
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QFileInfo::exists(path + QStringLiteral("/keep")));
}

void tst_configfile::loadMakesLowestMemoryPresent()
{
    ConfigRun s;
    // Memories 2 and 3 saved, then the run's memories changed.
    s.putMemory(2, registerPattern(2));
    s.putMemory(3, registerPattern(3));
    const QString path = s.ts.folder.filePath(QStringLiteral("pair.pdr"));
    s.dialogs.answers << path;
    s.ts.boxes.expect(kNotSavedUnlessSet);
    SaveFile(*s.app, QString());

    // Memory 1 is put in use although the file has it empty, and the present registers get a third
    // pattern. What is checked after the load can then come only from the file.
    s.app->ConfigSaved = {0, -1, 0, 0, 0};
    s.app->ConfigData = {};
    s.app->ConfigData[1] = registerPattern(9);
    s.setPresent(registerPattern(8));
    s.panel().SetCurrentConfig(0);
    s.ts.evm.clearRecord();
    s.dialogs.answers << path;
    const int log = s.logSize();

    LoadFile(*s.app, QString());

    QVERIFY(s.ts.boxes.allShown());
    // The flags are taken from the file as a set: memory 1 loses its flag although its values
    // stay. Of memories 2 and 3, the lower one becomes the present configuration.
    QCOMPARE(s.app->ConfigSaved, (std::array<qint16, 5>{0, 0, -1, -1, 0}));
    QCOMPARE(s.memory(2), registerPattern(2));
    QCOMPARE(s.memory(3), registerPattern(3));
    QCOMPARE(s.memory(1), registerPattern(9)); // flag 0 in the file: not read
    QCOMPARE(s.ticks(), QStringLiteral("0110"));
    // The table is compared as the panel refresh leaves it, with bit 7 of CON_CTRL2 set; the rows
    // below are compared with the values as they stand in the file.
    QCOMPARE(s.present(), afterPanelRefresh(registerPattern(2)));
    QVERIFY(s.rowsShow(registerPattern(2)));
    QCOMPARE(s.options(), QStringLiteral("0100"));
    QVERIFY(s.dialog().isVisible());
    QCOMPARE(s.app->CurrentConfig, 2);
    QCOMPARE(s.marks(), QStringLiteral("10000"));
    // A load fills the table and the windows but does not press the panel's Write All.
    QVERIFY(s.writeAllPresses.isEmpty());
    QCOMPARE(s.app->ConfigFileName, QStringLiteral("pair"));

    // Only the first two lines and the last are fixed here; what is logged between them is not
    // compared.
    const QStringList lines = s.logSince(log);
    QCOMPARE(lines.first(), logLine(QStringLiteral("Design File loading..."), 2));
    QCOMPARE(lines.at(1), logLine(QStringLiteral("Design File loaded = ") + path, 3));
    QCOMPARE(lines.last(), logLine(QString(), 2));

    QCOMPARE(s.dialogs.kinds.last(), QStringLiteral("open"));
    const FileDialogSetup &setup = s.dialogs.setups.last();
    QCOMPARE(setup.title, QStringLiteral("Open EVM Configuration File As ..."));
    QCOMPARE(setup.fileName, QStringLiteral(".pdr"));
    QCOMPARE(setup.selectedFilter, QStringLiteral("EVM Configuration Files (*.pdr)"));
    QCOMPARE(setup.defaultSuffix, QStringLiteral("pdr"));
}

// Memory 4 stored, the file saved, memory 4 cleared, the file loaded:
// memory 4 is back, whatever memory 1's register 0 holds.
void tst_configfile::memory4SurvivesTheFile_data()
{
    // Each row gives bytes 48 and 49 a content that would mislead a load reading memory 4's flag
    // there: 0 reads as not in use, 5A 00 as a damaged flag, and FF FF as in use by mere chance.
    QTest::addColumn<bool>("withMemory1");
    QTest::addColumn<qint16>("register0");
    QTest::newRow("4 only") << false << qint16(0);
    QTest::newRow("1 and 4, register 0 holds a value") << true << qint16(0x5A);
    QTest::newRow("1 and 4, register 0 holds no value") << true << qint16(-1);
}

void tst_configfile::memory4SurvivesTheFile()
{
    QFETCH(bool, withMemory1);
    QFETCH(qint16, register0);

    ConfigRun s;
    RegisterSet first = registerPattern(1);
    first[0] = register0;
    if (withMemory1)
        s.putMemory(1, first);
    s.putMemory(4, registerPattern(4));
    const QString path = s.ts.folder.filePath(QStringLiteral("four.pdr"));
    // One answer for the save, one for the load.
    s.dialogs.answers << path << path;
    s.ts.boxes.expect(kNotSavedUnlessSet);
    SaveFile(*s.app, QString());
    const QByteArray bytes = fileBytes(path);
    // Bytes 48-49 as they always were: memory 1's register 0 (zero for an
    // empty memory 1) over memory 4's flag.
    QCOMPARE(bytes.mid(47, 2), word(withMemory1 ? register0 : qint16(0)));
    QCOMPARE(bytes.mid(73, 2), word(-1));
    // Clears flags and values alike, so memory 4 can return only through the file.
    s.app->ConfigSaved = {};
    s.app->ConfigData = {};
    s.setPresent(registerPattern(8));

    LoadFile(*s.app, QString());

    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(s.app->ConfigSaved[4], qint16(-1));
    QCOMPARE(s.memory(4), registerPattern(4));
    QCOMPARE(s.app->ConfigSaved[1], qint16(withMemory1 ? -1 : 0));
    // A memory without a flag is not read, so memory 1 keeps the zeros it was just cleared to.
    QCOMPARE(s.memory(1), withMemory1 ? first : RegisterSet{});
    QCOMPARE(s.ticks(), withMemory1 ? QStringLiteral("1001") : QStringLiteral("0001"));
    // The lowest memory in use becomes the present one, so memory 4 is chosen only when memory 1
    // is empty.
    const int loaded = withMemory1 ? 1 : 4;
    QCOMPARE(s.present(), afterPanelRefresh(s.memory(loaded)));
    QCOMPARE(s.options(), withMemory1 ? QStringLiteral("1000") : QStringLiteral("0001"));
    QVERIFY(s.dialog().isVisible());
    QCOMPARE(s.app->CurrentConfig, loaded);
}

void tst_configfile::loadWithNoMemoryInUseLeavesRegisters()
{
    ConfigRun s;
    // Only memory 4 in use, as files were written before memory 4's flag
    // went to bytes 74-75 too: its flag is found nowhere.
    std::array<RegisterSet, 5> memories{};
    memories[4] = registerPattern(4);
    QByteArray old = expectedFile("four.pdr    ", {0, 0, 0, 0, -1}, memories);
    // Counted from 0, this is bytes 74 and 75, the copy of the flag that expectedFile always
    // writes.
    old.replace(73, 2, QByteArray(2, '\0'));
    // Bytes 48 to 73: memory 1's thirteen zero words, the first of which has replaced memory 4's
    // flag. This makes sure that the file carries the flag in neither place, while memory 4's
    // values are still there.
    QCOMPARE(old.mid(47, 26), QByteArray(26, '\0'));
    const QString path = s.ts.folder.filePath(QStringLiteral("four.pdr"));
    writeBytes(path, old);
    s.dialogs.answers << path;
    RegisterSet before = registerPattern(6);
    // LED2 not in "Blink": the refresh then sends its fields back as stored.
    before[LED2_PER] = 0x06;
    s.setPresent(before);

    LoadFile(*s.app, QString());

    QCOMPARE(s.app->ConfigSaved, (std::array<qint16, 5>{}));
    // Nothing comes from the file; the panel is refreshed all the same.
    QCOMPARE(s.present(), afterPanelRefresh(before));
    // setPresent changes only the table, so matching rows show that the load redraws them even
    // when it takes nothing from the file.
    QVERIFY(s.rowsShow(before));
    QCOMPARE(s.options(), QStringLiteral("0000"));
    QCOMPARE(s.ticks(), QStringLiteral("0000"));
    QVERIFY(!s.dialog().isVisible());
}

// A load that selects the button already selected opens no dialog, as any
// selection from code; the engineer's click on that button opens it.
void tst_configfile::loadOntoSelectedButtonThenClickOpensDialog()
{
    ConfigRun s;
    s.putMemory(2, registerPattern(2));
    const QString path = s.ts.folder.filePath(QStringLiteral("two.pdr"));
    s.dialogs.answers << path << path;
    s.ts.boxes.expect(kNotSavedUnlessSet);
    SaveFile(*s.app, QString());
    s.option(2).click();
    s.dialog().cmdSave->click();
    // A marker: had the load opened the dialog for memory 2, this would be 2 again afterwards.
    s.app->CurrentConfig = 0;

    LoadFile(*s.app, QString());

    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(s.options(), QStringLiteral("0100"));
    QVERIFY(!s.dialog().isVisible());
    QCOMPARE(s.app->CurrentConfig, 0);

    OptionButton3D &option = s.option(2);
    // A real mouse press and release on the button, near its left edge and halfway down, so that
    // the click takes the engineer's path and not that of a selection from code.
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(4, option.height() / 2));

    QVERIFY(s.dialog().isVisible());
    QCOMPARE(s.app->CurrentConfig, 2);
    // The flag must be down again after the click.
    QVERIFY(!s.app->ConfigClickBusy);
}

void tst_configfile::refusedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("kind"); // what stands at the chosen path
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("logged");

    const QByteArray good = validFileWithMemory2(registerPattern(2));
    QByteArray wrongMarker = good;
    // Element 8 is the underscore, the ninth of the marker's twelve characters.
    wrongMarker[8] = '2';
    QByteArray length176 = good;
    // Element 34 is byte 35, where a valid file has 177. The file itself keeps its full size, so
    // the stored number alone causes the refusal.
    length176[34] = char(176);
    const QString wrongType = QStringLiteral("LoadFile cancelled, wrong filetype.");
    const QString outOfRange = QStringLiteral("LoadFile cancelled, register values out of range.");
    const QString damaged = QStringLiteral("LoadFile cancelled, configuration flags damaged.");

    QTest::newRow("wrong marker") << "file" << wrongMarker << kWrongType << wrongType;
    // One byte short of the marker. Twelve bytes, the "marker only" row, pass the marker check and
    // fail on the length.
    QTest::newRow("11 bytes") << "file" << good.left(11) << kWrongType << wrongType;
    QTest::newRow("empty") << "file" << QByteArray() << kWrongType << wrongType;
    QTest::newRow("cannot be opened") << "nothing" << QByteArray() << kWrongType << wrongType;
    QTest::newRow("named pipe") << "pipe" << QByteArray() << kWrongType << wrongType;
    QTest::newRow("folder") << "folder" << QByteArray() << kWrongType << wrongType;
    // The device delivers zeros without end, so a load that tried to read it to the end would
    // never return.
    QTest::newRow("device") << "device" << QByteArray() << kWrongType << wrongType;
    QTest::newRow("length 176") << "file" << length176 << kWrongLength << QString();
    QTest::newRow("marker only") << "file" << good.left(12) << kWrongLength << QString();
    // Memory 4 occupies 144 to 169 and is not in use here; the file is refused all the same, as
    // its size is checked regardless of the flags.
    QTest::newRow("cut short in memory 4") << "file" << good.left(160) << kWrongLength
                                           << QString();

    // Flags that are neither in use (-1) nor empty (0).
    const struct {
        const char *name;
        int at;
        qint16 flag;
    } flags[] = {{"memory 2 flag 1", 44, 1},
                 {"memory 1 flag -2", 42, -2},
                 {"memory 3 flag 7FFF", 46, 0x7FFF},
                 {"memory 4 flag 1", 74, 1}};
    // One bad flag is enough, even when memory 2 is valid. 7FFF shares its low byte FF with -1, so
    // a check of that byte alone would let it pass.
    for (const auto &c : flags) {
        QByteArray bytes = good;
        placeWord(bytes, c.at, c.flag);
        QTest::newRow(c.name) << "file" << bytes << kDamagedFlags << damaged;
    }

    // Words in a memory in use that no register can hold.
    const struct {
        const char *name;
        int k, r;
        qint16 value;
    } impossible[] = {{"256 in memory 2", 2, 0, 256},
                      {"-300 in memory 2", 2, 7, -300},
                      {"32767 in memory 2", 2, 12, 32767},
                      {"-2 in memory 4", 4, 12, -2}};
    // The values lie just outside the range, such as 256 and -2, as well as far from it. Register
    // 7 of memory 2, for example, is at 48 + 32 + 14 = 94.
    for (const auto &c : impossible) {
        QByteArray bytes = good;
        // The starting file has memory 4 empty. Without its flag the word would not be read and
        // the file would be accepted.
        if (c.k == 4)
            placeWord(bytes, 74, -1);
        placeWord(bytes, 48 + 32 * (c.k - 1) + 2 * c.r, c.value);
        QTest::newRow(c.name) << "file" << bytes << kNotRegisterValues << outOfRange;
    }
}

void tst_configfile::refusedFilesChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, box);
    QFETCH(QString, logged);

    ConfigRun s;
    const QString path = s.ts.folder.filePath(QStringLiteral("bad.pdr"));
    // Filled only for the pipe row. Declared after s, it is destroyed first, so its thread has
    // ended before the run goes, also when a check leaves the test early.
    std::optional<PipeRescue> rescue;
    if (kind == QLatin1String("file")) {
        writeBytes(path, bytes);
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        rescue.emplace(path);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(s.ts.folder.path()).mkdir(QStringLiteral("bad.pdr")));
    } else if (kind == QLatin1String("device")) {
        // A symbolic link at the chosen path, so that the load meets the device under an ordinary
        // file name. For "nothing", no branch applies and the path stays empty.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    // Gives the refusal something to lose: a load that cleared the memories before checking the
    // file would show here. putMemory does not set the menu tick, so the next line does.
    s.putMemory(3, registerPattern(3));
    s.menuItem(3).setChecked(true);
    const auto savedBefore = s.app->ConfigSaved;
    const auto dataBefore = s.app->ConfigData;
    s.dialogs.answers << path;
    s.ts.boxes.expect(box);
    const int log = s.logSize();

    LoadFile(*s.app, QString());

    if (rescue)
        QVERIFY2(!rescue->rescued(), "the load waited for a writer on the pipe");
    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(s.app->ConfigSaved, savedBefore);
    QCOMPARE(s.app->ConfigData, dataBefore);
    QCOMPARE(s.present(), registerPattern(1));
    QCOMPARE(s.ticks(), QStringLiteral("0010"));
    QCOMPARE(s.options(), QStringLiteral("0000"));
    // The one thing a refused file does change: the name is taken over before the contents are
    // checked. The "loaded" line below is logged that early too.
    QCOMPARE(s.app->ConfigFileName, QStringLiteral("bad"));
    QStringList expected{logLine(QStringLiteral("Design File loading..."), 2),
                         logLine(QStringLiteral("Design File loaded = ") + path, 3)};
    // The two length errors log no reason of their own. None of the refusals ends with the blank
    // line that a cancelled load writes.
    if (!logged.isEmpty())
        expected << logLine(logged, 3);
    QCOMPARE(s.logSince(log), expected);
    QVERIFY(s.ts.evm.transfers.isEmpty());
}

// The values of a memory that is not in use are not read, so they cannot
// refuse a file; -1 and 255 are values a register can hold.
void tst_configfile::onlyMemoriesInUseMustHoldRegisterValues_data()
{
    // Memory 2 is the only one in use, so k = 2 tests the limits of the range and any other k
    // tests that the values are skipped.
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("r");
    QTest::addColumn<qint16>("value");
    QTest::newRow("256 in memory 3, not in use") << 3 << 0 << qint16(256);
    QTest::newRow("-300 in memory 4, not in use") << 4 << 12 << qint16(-300);
    QTest::newRow("255 in memory 2") << 2 << 0 << qint16(255);
    QTest::newRow("-1 in memory 2") << 2 << 12 << qint16(-1);
}

void tst_configfile::onlyMemoriesInUseMustHoldRegisterValues()
{
    QFETCH(int, k);
    QFETCH(int, r);
    QFETCH(qint16, value);

    ConfigRun s;
    QByteArray bytes = validFileWithMemory2(registerPattern(2));
    placeWord(bytes, 48 + 32 * (k - 1) + 2 * r, value);
    const QString path = s.ts.folder.filePath(QStringLiteral("m2.pdr"));
    writeBytes(path, bytes);
    s.dialogs.answers << path;

    LoadFile(*s.app, QString()); // no box

    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(s.app->ConfigSaved, (std::array<qint16, 5>{0, 0, -1, 0, 0}));
    // For k = 3 or 4 the changed word lies outside memory 2 and must leave it untouched; for k = 2
    // it must arrive unchanged, with -1 kept as -1.
    RegisterSet expected = registerPattern(2);
    if (k == 2)
        expected[size_t(r)] = value;
    QCOMPARE(s.memory(2), expected);
    QCOMPARE(s.ticks(), QStringLiteral("0100"));
}

void tst_configfile::loadCancelled()
{
    ConfigRun s;
    s.app->ConfigFileName = QStringLiteral("kept");
    s.dialogs.answers << QString();
    const int log = s.logSize();

    LoadFile(*s.app, QString());

    QCOMPARE(s.logSince(log), (QStringList{logLine(QStringLiteral("Design File loading..."), 2),
                                           logLine(QStringLiteral("LoadFile cancelled."), 2),
                                           logLine(QString(), 2)}));
    // Unlike a refused file, a cancelled dialog leaves the earlier name in place.
    QCOMPARE(s.app->ConfigFileName, QStringLiteral("kept"));
    QCOMPARE(s.present(), registerPattern(1));
}

// The rule under test drops the last four characters without looking at them, then the folder. So
// "abcd" gives an empty name, while "abc" is too short to cut and stays whole.
void tst_configfile::baseName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("completed extension") << "/home/u/abcd.pdr" << "abcd";
    QTest::newRow("blank inside") << "/home/u/bench setup.pdr" << "bench setup";
    QTest::newRow("last four whatever they are") << "/home/u/abcd" << "";
    QTest::newRow("shorter than four") << "/home/u/abc" << "abc";
    QTest::newRow("dot in the folder") << "/home/u.v/cfg.pdr" << "cfg";
}

void tst_configfile::baseName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(configBaseName(QDir::toNativeSeparators(path)), name);
}

// Supplies main with the application object that the windows need. The moc file is included below
// because the test class, with its Q_OBJECT, is defined in this source file and not in a header.
QTEST_MAIN(tst_configfile)
#include "tst_configfile.moc"
