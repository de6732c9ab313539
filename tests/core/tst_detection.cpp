/*
 * Tests how the core looks for the hardware at start-up. DetectHardware first needs an adapter
 * board and then tries two registers in turn; the first one that answers proves that the chip is
 * there. If either is missing, the user is asked whether to go on, which sets NoEVM, or to end the
 * program. The program end arrives as a ProgramEnded exception, which the fixture's detect() turns
 * into false.
 */
#include "CoreFixture.h"
#include "ExpectedBoxes.h"

#include <QTest>

using Transfer = SimulatedEvm::Transfer;

using namespace ExpectedBoxes;

namespace {

// A core as the start-up has it before the detection: table built, log
// open, adapter closed.
struct DetectionFixture : CoreFixture {
    DetectionFixture()
    {
        core.usb().CloseDevice();
        core.Regs[PGOODZ].Value = 0; // keep the low-input-voltage notice out
        // The transfers compared later must be those of the detection alone.
        ts.evm.clearRecord();
    }

    bool detect()
    {
        try {
            core.DetectHardware(REG_CTRL, CON_CTRL);
        } catch (const ProgramEnded &) {
            return false;
        }
        return true;
    }
};

// An adapter control that lists several free adapters.
class TwoAdapters : public NoAdapter {
public:
    qint32 AdapterListFree(qint32 flag, qint32 &count, QString &names) override
    {
        flags.append(flag);
        // The count has to agree with the number of names in the comma-separated list.
        count = 2;
        names = QStringLiteral("JX5810-A,JX5810-B");
        return 0;
    }
    qint32 AdapterOpen(const QString &name) override
    {
        opened.append(name);
        return 0;
    }
    QList<qint32> flags;
    QStringList opened;
};

} // namespace

class TestDetection : public QObject {
    Q_OBJECT
private slots:
    void noBoard_data();
    void noBoard();
    void boardWithoutEvm_data();
    void boardWithoutEvm();
    void firstRegisterAnswers();
    void secondRegisterAnswers();
    void opensTheFirstFreeAdapter();
};

void TestDetection::noBoard_data()
{
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestDetection::noBoard()
{
    QFETCH(bool, goOn);
    DetectionFixture f;
    f.ts.evm.boardPresent = false;
    // Starts as the opposite of what Yes must lead to, so finding NoEVM set afterwards proves that
    // the detection set it.
    f.core.NoEVM = !goOn;
    f.ts.boxes.expect(kBoardQuestion, goOn ? MsgAnswer::Yes : MsgAnswer::No, MsgButtons::YesNo,
                      QStringLiteral("Warning..."));

    QCOMPARE(f.detect(), goOn);

    QVERIFY(f.ts.boxes.allShown());
    // The board is looked for four times before the question comes up.
    QCOMPARE(f.ts.evm.listCalls, 4);
    QVERIFY(f.ts.evm.transfers.isEmpty());
    if (goOn) {
        QVERIFY(f.core.NoEVM);
        QCOMPARE(f.newLogLines(), QStringList{QStringLiteral("No JX5810 board detected...")});
    } else {
        QCOMPARE(f.hooks.endProgramCalls, 1);
        // Answering No ends the program before the log line is written, unlike in boardWithoutEvm.
        QVERIFY(f.newLogLines().isEmpty());
    }
}

void TestDetection::boardWithoutEvm_data()
{
    noBoard_data();
}

void TestDetection::boardWithoutEvm()
{
    QFETCH(bool, goOn);
    DetectionFixture f;
    f.ts.evm.chipPresent = false;
    f.ts.boxes.expect(kEvmQuestion, goOn ? MsgAnswer::Yes : MsgAnswer::No, MsgButtons::YesNo,
                      QStringLiteral("Warning..."));

    QCOMPARE(f.detect(), goOn);

    QVERIFY(f.ts.boxes.allShown());
    // Each register gets five attempts, all of REG_CTRL before the first of CON_CTRL. A failed
    // read is recorded with data -1 and status 1.
    QList<Transfer> expected(5, Transfer{I2CAdapter::ModeRead, REG_CTRL, -1, 1});
    expected += QList<Transfer>(5, Transfer{I2CAdapter::ModeRead, CON_CTRL, -1, 1});
    QCOMPARE(f.ts.evm.transfers, expected);
    QVERIFY(f.ts.evm.isOpen());
    // Written before the answer is acted on, so with either answer.
    QCOMPARE(f.newLogLines().last(), QStringLiteral("No EVM detected..."));
    if (goOn)
        QVERIFY(f.core.NoEVM);
    else
        QCOMPARE(f.hooks.endProgramCalls, 1);
}

void TestDetection::firstRegisterAnswers()
{
    DetectionFixture f;
    // Starts switched off, so the check below shows that a successful detection switches
    // communications back on.
    f.core.NoEVM = true;
    QVERIFY(f.detect());
    QVERIFY(!f.core.NoEVM);
    // One answer is enough: CON_CTRL is not read.
    QCOMPARE(f.ts.evm.transfers, (QList<Transfer>{{I2CAdapter::ModeRead, REG_CTRL, 255, 0}}));
}

void TestDetection::secondRegisterAnswers()
{
    DetectionFixture f;
    f.ts.evm.failRegister(REG_CTRL);
    QVERIFY(f.detect());
    QVERIFY(!f.core.NoEVM);
    // Five failed reads of REG_CTRL and one good read of CON_CTRL.
    QCOMPARE(f.ts.evm.transfers.size(), 6);
    QCOMPARE(f.ts.evm.transfers.last(), (Transfer{I2CAdapter::ModeRead, CON_CTRL, 176, 0}));
}

void TestDetection::opensTheFirstFreeAdapter()
{
    TestServices ts;
    // Declared before the core, so it is destroyed after it and the pointer in the services stays
    // valid for the core's lifetime.
    TwoAdapters adapter;
    Services services = ts.services();
    services.adapter = &adapter;
    EvmCore core(services);
    QVERIFY(core.usb().OpenFirstFreeDevice());
    QCOMPARE(adapter.flags, QList<qint32>{1});
    // Only the part before the comma is taken as the name to open.
    QCOMPARE(adapter.opened, QStringList{QStringLiteral("JX5810-A")});
}

QTEST_MAIN(TestDetection)
#include "tst_detection.moc"
