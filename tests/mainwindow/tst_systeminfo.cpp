// The host-information object: the version and processor tables, the
// memory figures, the locale items and the two locale checks.
#include "TestServices.h"
#include "app/App.h"
#include "mainwindow/cSystemInfo.h"

#include <QTest>
#include <limits>

namespace {

// The breaks in both messages are bare carriage returns, and two blanks follow the first sentence
// here; both belong to the text the tests expect.
const QString kCommaMessage = QStringLiteral(
    "Your regional settings appear to use a comma as the decimal separator.  This program "
    "requires a decimal point in that function.\r"
    "Change your regional settings to one that uses a decimal point (ie: English[United States]).");
const QString kLocaleMessage =
    QStringLiteral("This program currently only works with English settings.\r"
                   "Please exit program, set regional settings to 'English(United States)' "
                   "before proceeding.");

// ts stands first because app is built from its services: members are constructed in this order
// and destroyed in reverse, so the services outlive the App.
struct Run {
    TestServices ts;
    App app{ts.services()};
};

} // namespace

class tst_systeminfo : public QObject {
    Q_OBJECT
private slots:
    void winName_data();
    void winName();
    void winVersionText();
    void cpuName_data();
    void cpuName();
    void thisHost();
    void kilobytes_data();
    void kilobytes();
    void decimalSpecifierSkipped();
    void decimalSpecifierChecked_data();
    void decimalSpecifierChecked();
    void detectLocale_data();
    void detectLocale();
    void getInfo();
};

// Names carry a trailing blank, except "Windows Unknown Version", which the rows with major 0, 6
// and 10 give. Within major 5, minor 1 is XP, while 0 and 2 both give Windows 2000.
void tst_systeminfo::winName_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("name");
    QTest::newRow("3.5") << 3 << 5 << QStringLiteral("Windows NT ");
    QTest::newRow("3.1") << 3 << 1 << QStringLiteral("Windows ");
    QTest::newRow("4.0") << 4 << 0 << QStringLiteral("Windows NT ");
    QTest::newRow("4.1") << 4 << 1 << QStringLiteral("Windows 98 ");
    QTest::newRow("4.10") << 4 << 10 << QStringLiteral("Windows 98 ");
    QTest::newRow("4.90") << 4 << 90 << QStringLiteral("Windows ME ");
    // A known major with an unlisted minor gives an empty name, not the unknown-version text.
    QTest::newRow("4.3") << 4 << 3 << QString();
    QTest::newRow("5.1") << 5 << 1 << QStringLiteral("Windows XP ");
    QTest::newRow("5.0") << 5 << 0 << QStringLiteral("Windows 2000 ");
    QTest::newRow("5.2") << 5 << 2 << QStringLiteral("Windows 2000 ");
    QTest::newRow("6.1") << 6 << 1 << QStringLiteral("Windows Unknown Version");
    QTest::newRow("10.0") << 10 << 0 << QStringLiteral("Windows Unknown Version");
    QTest::newRow("0.0") << 0 << 0 << QStringLiteral("Windows Unknown Version");
}

void tst_systeminfo::winName()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, name);
    QCOMPARE(cSystemInfo::winNameFor(major, minor), name);
}

// 0x10000 + 2600 is 68136; its low 16 bits are 2600 again, so both calls give the same text.
void tst_systeminfo::winVersionText()
{
    QCOMPARE(cSystemInfo::winVersionText(5, 1, 2600), QStringLiteral("5.1 (Build 2600)"));
    // Only the build number's low 16 bits count.
    QCOMPARE(cSystemInfo::winVersionText(5, 1, 0x10000 + 2600), QStringLiteral("5.1 (Build 2600)"));
}

void tst_systeminfo::cpuName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("386") << 386 << QStringLiteral("Intel 386");
    QTest::newRow("486") << 486 << QStringLiteral("Intel 486");
    QTest::newRow("586") << 586 << QStringLiteral("Intel Pentium");
    QTest::newRow("4000") << 4000 << QStringLiteral("MIPS R4000");
    QTest::newRow("21064") << 21064 << QStringLiteral("DEC Alpha 21064");
    // The three rows named after an architecture chain processorTypeFor and cpuNameFor, so they
    // cover the step from architecture string to number as well: i386 ends as a Pentium, x86_64
    // and arm64 as unknown.
    QTest::newRow("x86-64") << cSystemInfo::processorTypeFor(QStringLiteral("x86_64"))
                            << QStringLiteral("(unknown)");
    QTest::newRow("32-bit x86") << cSystemInfo::processorTypeFor(QStringLiteral("i386"))
                                << QStringLiteral("Intel Pentium");
    QTest::newRow("arm64") << cSystemInfo::processorTypeFor(QStringLiteral("arm64"))
                           << QStringLiteral("(unknown)");
    QTest::newRow("0") << 0 << QStringLiteral("(unknown)");
}

void tst_systeminfo::cpuName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(cSystemInfo::cpuNameFor(type), name);
}

void tst_systeminfo::thisHost()
{
    // Built without a core or a locale. The version figures are 0 here, so the name is that of the
    // 0.0 row in winName_data, and GetOpSystem joins name and version with a comma and a blank.
    const cSystemInfo info;
    QCOMPARE(info.WinName(), QStringLiteral("Windows Unknown Version"));
    QCOMPARE(info.WinVersion(), QStringLiteral("0.0 (Build 0)"));
    QCOMPARE(info.GetOpSystem(), QStringLiteral("Windows Unknown Version, 0.0 (Build 0)"));
    QCOMPARE(info.IEVersion(), QStringLiteral("Internet Explorer 0.0.0"));
    // Memory differs between machines, so only relations are checked. Free virtual memory may be
    // 0, since only its upper bound is tested.
    QVERIFY(info.MemoryTotal() > 0);
    QVERIFY(info.MemoryFree() > 0);
    QVERIFY(info.MemoryFree() <= info.MemoryTotal());
    QVERIFY(info.VirtualMemoryTotal() > 0);
    QVERIFY(info.VirtualMemoryFree() <= info.VirtualMemoryTotal());
}

void tst_systeminfo::kilobytes_data()
{
    QTest::addColumn<double>("bytes");
    QTest::addColumn<int>("kb");
    // The figure is bytes / 1024, with an exact half going to the even neighbour: 1536 / 1024 =
    // 1.5 gives 2 and 2560 / 1024 = 2.5 gives 2 as well, while 2561 / 1024 lies just over 2.5 and
    // gives 3.
    QTest::newRow("1.5 to the even 2") << 1536.0 << 2;
    QTest::newRow("2.5 to the even 2") << 2560.0 << 2;
    QTest::newRow("3.5 to the even 4") << 3584.0 << 4;
    QTest::newRow("just past a half") << 2561.0 << 3;
    // 16.0 makes the byte count a double product, since 2^34 would overflow an int. The result,
    // 16777216, fits.
    QTest::newRow("16 GiB") << 16.0 * 1024 * 1024 * 1024 << 16 * 1024 * 1024;
    // 1e18 / 1024 is about 9.8e14, far above 2147483647, so the result stops at the largest 32-bit
    // value instead of wrapping.
    QTest::newRow("beyond 32 bits") << 1e18 << std::numeric_limits<qint32>::max();
}

void tst_systeminfo::kilobytes()
{
    QFETCH(double, bytes);
    QFETCH(int, kb);
    QCOMPARE(cSystemInfo::kilobytes(bytes), kb);
}

void tst_systeminfo::decimalSpecifierSkipped()
{
    Run run;
    cSystemInfo info(run.app.core, QLocale(QLocale::German, QLocale::Germany));
    // Skip: the comma comes back and nothing is shown.
    QCOMPARE(info.GetDecimalSpecifier(true), QStringLiteral(","));
    QVERIFY(run.ts.boxes.shown.isEmpty());
    QCOMPARE(run.ts.exit.calls, 0);
}

// The column "ends" tells whether the check ends the program. The Arabic row's separator is
// neither a point nor a comma and still leads to the comma message, so it is the missing point
// that counts.
void tst_systeminfo::decimalSpecifierChecked_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("ends");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << true;
    QTest::newRow("arabic separator") << QLocale(QLocale::Arabic, QLocale::Egypt) << true;
}

void tst_systeminfo::decimalSpecifierChecked()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, ends);
    Run run;
    cSystemInfo info(run.app.core, locale);
    if (ends) {
        // The box has to be expected before the call that shows it. The end of the program reaches
        // the test as a ProgramEnded exception, so the check after it can still run.
        run.ts.boxes.expect(kCommaMessage);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, info.GetDecimalSpecifier(false));
        QVERIFY(run.ts.boxes.allShown());
    } else {
        QCOMPARE(info.GetDecimalSpecifier(false), QStringLiteral("."));
        QCOMPARE(run.ts.exit.calls, 0);
    }
}

void tst_systeminfo::detectLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << true;
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true;
    QTest::newRow("Ireland") << QLocale(QLocale::English, QLocale::Ireland) << true;
    QTest::newRow("Australia") << QLocale(QLocale::English, QLocale::Australia) << true;
    QTest::newRow("Canada") << QLocale(QLocale::English, QLocale::Canada) << true;
    // New Zealand is refused although its language is English: the country decides, not the
    // language.
    QTest::newRow("New Zealand") << QLocale(QLocale::English, QLocale::NewZealand) << false;
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << false;
    // The native name counts: French Canada is "Canada" too, Austria "Österreich".
    QTest::newRow("French Canada") << QLocale(QLocale::French, QLocale::Canada) << true;
    QTest::newRow("Austria") << QLocale(QLocale::German, QLocale::Austria) << false;
}

void tst_systeminfo::detectLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, accepted);
    Run run;
    cSystemInfo info(run.app.core, locale);
    if (accepted) {
        // QCOMPARE wants both sides of one type, hence qint16(0).
        QCOMPARE(info.DetectLocale(), qint16(0));
        QVERIFY(run.ts.boxes.shown.isEmpty());
    } else {
        run.ts.boxes.expect(kLocaleMessage);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, info.DetectLocale());
        QVERIFY(run.ts.boxes.allShown());
    }
}

void tst_systeminfo::getInfo()
{
    Run run;
    cSystemInfo info(run.app.core, QLocale(QLocale::English, QLocale::UnitedStates));
    // For this locale item 14 is the decimal point and item 8 the country's name; a number that
    // matches no item gives an empty string, not an error.
    QCOMPARE(info.GetInfo(14), QStringLiteral("."));
    QCOMPARE(info.GetInfo(8), QStringLiteral("United States"));
    QCOMPARE(info.GetInfo(99999), QString());
}

QTEST_MAIN(tst_systeminfo)
#include "tst_systeminfo.moc"
