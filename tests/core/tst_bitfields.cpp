/*
 * Tests writing bit fields into registers, the notice about registers that hold no value, and two
 * number conversions. WriteEVMBits starts from the value stored in the core's Regs table, not from
 * a fresh read of the chip, so the tests set Regs first and then compare the stored value, the
 * recorded transfers and the log. A stored -1 means that the register holds no value, and such a
 * register must be left alone. QtTest runs a slot once for each row of its _data function, and
 * each run builds a new CoreFixture, so no register value or log line carries over between rows.
 */
#include "CoreFixture.h"
#include "ExpectedBoxes.h"

#include <QTest>

using Transfer = SimulatedEvm::Transfer;

class TestBitFields : public QObject {
    Q_OBJECT
private slots:
    void mergesFieldIntoStoredValue_data();
    void mergesFieldIntoStoredValue();
    void argumentChecks_data();
    void argumentChecks();
    void logLines();
    void withoutEvmOnlyStores();
    void ignoredWriteLogsNoValue();
    void nothingMergedIntoNoValue_data();
    void nothingMergedIntoNoValue();
    void noValueNotice_data();
    void noValueNotice();
    void cbit_data();
    void cbit();
    void hexToInt_data();
    void hexToInt();
};

void TestBitFields::mergesFieldIntoStoredValue_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("startBit");
    QTest::addColumn<int>("nBits");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    // Columns are register, stored value, first bit, number of bits, new field value and merged
    // result. Here bit 4 is set in 0x0F, which gives 0x1F.
    QTest::newRow("one bit into DEFCORE") << 6 << 0x0F << 4 << 1 << 1 << 0x1F;
    QTest::newRow("whole MASK") << 2 << 0x3C << 0 << 8 << 0xA5 << 0xA5;
    QTest::newRow("bit 7 only") << 5 << 0x01 << 7 << 1 << 1 << 0x81;
    // A value of 0 must clear the bit and not merely be ORed in: 0xFF without bit 3 (0x08) is
    // 0xF7.
    QTest::newRow("clear a bit") << 3 << 0xFF << 3 << 1 << 0 << 0xF7;
    // The old field has to be cleared before the new one goes in. 0xB0 has bits 4 and 5 both set;
    // writing 1 leaves only bit 4 of the pair, so 0x90. An OR alone would leave 0xB0.
    QTest::newRow("two-bit field") << 4 << 0xB0 << 4 << 2 << 1 << 0x90;
}

void TestBitFields::mergesFieldIntoStoredValue()
{
    QFETCH(int, reg);
    QFETCH(int, stored);
    QFETCH(int, startBit);
    QFETCH(int, nBits);
    QFETCH(int, value);
    QFETCH(int, result);
    CoreFixture f;
    f.core.Regs[size_t(reg)].Value = qint16(stored);
    f.core.WriteEVMBits(qint16(reg), qint16(startBit), qint16(nBits), qint16(value));
    QCOMPARE(int(f.core.Regs[size_t(reg)].Value), result);
    // The single transfer carries the whole merged register. There is no read before it, so the
    // stored value must already be right when a field is written.
    QCOMPARE(f.ts.evm.transfers,
             (QList<Transfer>{{I2CAdapter::ModeWrite, qint16(reg), qint16(result), 0}}));
}

void TestBitFields::argumentChecks_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("startBit");
    QTest::addColumn<int>("nBits");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");
    // Registers run from 0 to 12, so 13 and -1 are the nearest values outside the range on either
    // side.
    QTest::newRow("register 13") << 13 << 0 << 1 << 0
                                 << QStringLiteral("Invalid register in WriteEVMBits function>");
    QTest::newRow("register -1") << -1 << 0 << 1 << 0
                                 << QStringLiteral("Invalid register in WriteEVMBits function>");
    QTest::newRow("start bit 8") << 5 << 8 << 1 << 0
                                 << QStringLiteral("Invalid start bit in WriteEVMBits function>");
    QTest::newRow("no bits") << 5 << 0 << 0 << 0
                             << QStringLiteral("Invalid number of bits in WriteEVMBits function>");
    QTest::newRow("nine bits") << 5 << 0 << 9 << 0
                               << QStringLiteral("Invalid number of bits in WriteEVMBits function>");
    // One bit holds at most 1, so the value 2 does not fit, although register, start bit and bit
    // count are all valid.
    QTest::newRow("value too wide") << 5 << 7 << 1 << 2
                                    << QStringLiteral("Invalid value in WriteEVMBits function>");
    // The register is checked first.
    QTest::newRow("everything wrong") << 20 << 9 << 0 << 5
                                      << QStringLiteral("Invalid register in WriteEVMBits function>");
}

void TestBitFields::argumentChecks()
{
    QFETCH(int, reg);
    QFETCH(int, startBit);
    QFETCH(int, nBits);
    QFETCH(int, value);
    QFETCH(QString, message);
    CoreFixture f;
    // At this level an accepted write leaves four lines, as logLines shows, so the empty log below
    // proves that a rejected call stops before it logs.
    f.core.DebugLevel = 4;
    const auto before = f.core.Regs;
    f.ts.boxes.expect(message);
    f.core.WriteEVMBits(qint16(reg), qint16(startBit), qint16(nBits), qint16(value));
    QVERIFY(f.ts.boxes.allShown());
    // A rejected call must change no register at all, so the whole table is compared and not just
    // the one addressed, which may lie outside it.
    for (size_t r = 0; r < 13; ++r)
        QCOMPARE(f.core.Regs[r].Value, before[r].Value);
    QVERIFY(f.ts.evm.transfers.isEmpty());
    QVERIFY(f.newLogLines().isEmpty());
}

void TestBitFields::logLines()
{
    CoreFixture f;
    f.core.DebugLevel = 4;
    f.core.Regs[DEFCORE].Value = 0x0F;
    f.core.WriteEVMBits(DEFCORE, 4, 1, 1);
    // The merged value 0x0F + 0x10 appears in decimal, 31, and the write is logged before the
    // store. The double blanks are part of the format: a number that is not negative has a blank
    // where the minus sign would stand, as in "updated to -1" in ignoredWriteLogsNoValue.
    QCOMPARE(f.newLogLines(), (QStringList{
                                  QStringLiteral("         Writing EVM Reg 6 = 31"),
                                  QStringLiteral("         Value =  1, StartBit =  4"),
                                  QStringLiteral("      Register  6 updated to  31"),
                                  QStringLiteral("      "),
                              }));
}

void TestBitFields::withoutEvmOnlyStores()
{
    CoreFixture f;
    // NoEVM stops only the transfer. The merge still happens, so the table goes on following the
    // user's choices without hardware.
    f.core.NoEVM = true;
    f.core.Regs[CON_CTRL2].Value = 0;
    f.core.WriteEVMBits(CON_CTRL2, 7, 1, 1);
    QCOMPARE(f.core.Regs[CON_CTRL2].Value, qint16(0x80));
    QVERIFY(f.ts.evm.transfers.isEmpty());
    // 0x80 is logged as 128, and the "Writing EVM Reg" line is absent because nothing was sent.
    QCOMPARE(f.newLogLines(), (QStringList{QStringLiteral("      Register  5 updated to  128"),
                                           QStringLiteral("      ")}));
}

void TestBitFields::ignoredWriteLogsNoValue()
{
    CoreFixture f;
    // The register goes on failing, so the first write uses up its attempts and ends in the
    // dialog, which is answered with Ignore.
    f.ts.evm.failRegister(DEFSLEW);
    ExpectedBoxes::expectCommunicationError(f.ts.boxes, false, DEFSLEW, MsgAnswer::Ignore);
    f.core.WriteEVMBits(DEFSLEW, 2, 1, 1);
    // The next bit of the same choice finds no value to merge into.
    f.core.WriteEVMBits(DEFSLEW, 1, 1, 0);
    QVERIFY(f.ts.boxes.allShown());
    // All five are attempts of the first call; the second call adds none.
    QCOMPARE(f.ts.evm.transfers.size(), 5);
    QCOMPARE(f.core.Regs[DEFSLEW].Value, qint16(-1));
    const QStringList lines = f.newLogLines();
    // The failed write has already put -1 into the table when this line is logged, so the line
    // reports -1 and not the merged value.
    QVERIFY(lines.contains(QStringLiteral("      Register  7 updated to -1")));
    QCOMPARE(lines.last(), QStringLiteral("      Register 7 holds no value: not written."));
}

void TestBitFields::nothingMergedIntoNoValue_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("startBit");
    QTest::addColumn<int>("nBits");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("noEvm");
    QTest::newRow("one bit cleared") << 3 << 3 << 1 << 0 << false;
    QTest::newRow("CON_CTRL2 bit 7 set") << 5 << 7 << 1 << 1 << false;
    // Even a field that covers all eight bits, and so needs nothing of the old value, is refused
    // when the register holds -1.
    QTest::newRow("whole register") << 2 << 0 << 8 << 0xA5 << false;
    // The refusal does not depend on NoEVM: without hardware the merge would otherwise store a
    // value made from -1.
    QTest::newRow("without EVM") << 6 << 4 << 1 << 1 << true;
}

// A register holding no value keeps it: nothing is merged, stored or sent,
// and one line says so (no box: the action around it tells the engineer).
void TestBitFields::nothingMergedIntoNoValue()
{
    QFETCH(int, reg);
    QFETCH(int, startBit);
    QFETCH(int, nBits);
    QFETCH(int, value);
    QFETCH(bool, noEvm);
    CoreFixture f;
    f.core.DebugLevel = 4;
    f.core.NoEVM = noEvm;
    f.core.Regs[size_t(reg)].Value = -1;
    const quint8 chipBefore = f.ts.evm.chip[size_t(reg)];

    f.core.WriteEVMBits(qint16(reg), qint16(startBit), qint16(nBits), qint16(value));

    QCOMPARE(f.core.Regs[size_t(reg)].Value, qint16(-1));
    QVERIFY(f.ts.evm.transfers.isEmpty());
    QCOMPARE(f.ts.evm.chip[size_t(reg)], chipBefore);
    const QString line = QStringLiteral("      Register %1 holds no value: not written.").arg(reg);
    // Exactly one line, even at level 4: the usual lines about writing and updating must not
    // appear.
    QCOMPARE(f.newLogLines(), QStringList{line});
    QVERIFY(f.ts.boxes.shown.isEmpty());
}

namespace {

// Runs a nesting of notices: "[" opens one that tells, "(" a quiet one, "]"
// and ")" close them; a hex digit is a one-bit write into that register.
void runNotices(EvmCore &core, const QString &script, qsizetype &at)
{
    // The position is shared by reference across the recursion, so when an inner call returns at
    // its closing bracket, the outer one carries on just behind it.
    while (at < script.size()) {
        const QChar c = script.at(at++);
        if (c == QLatin1Char('[') || c == QLatin1Char('(')) {
            using Notice = EvmCore::NoValueNotice;
            // The notice lasts as long as this local object. The nested call runs while it is
            // alive, and leaving the branch destroys it, which is the point where an outermost
            // telling notice shows its box. For "[(5)6]" the quiet one is gone before 6 is
            // written.
            Notice notice(core, c == QLatin1Char('[') ? Notice::Tell : Notice::Quiet);
            runNotices(core, script, at);
        } else if (c == QLatin1Char(']') || c == QLatin1Char(')')) {
            // Returning lets the caller's branch end, and that destroys the notice this bracket
            // closes.
            return;
        } else {
            // Digit A becomes register 10. A character that is no hex digit would convert to 0 and
            // write register 0, so scripts may hold only brackets and digits.
            core.WriteEVMBits(qint16(QString(c).toInt(nullptr, 16)), 0, 1, 1);
        }
    }
}

} // namespace

void TestBitFields::noValueNotice_data()
{
    QTest::addColumn<QString>("noValue"); // registers holding -1, hex digits
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("box");     // empty: none
    using ExpectedBoxes::noValueNotice;
    const auto several = [](const char *registers) {
        return ExpectedBoxes::noValueNoticeOfSeveral(QString::fromLatin1(registers));
    };
    const QString one = noValueNotice(QStringLiteral("06h (DEFCORE)"));
    QTest::newRow("one register") << "6" << "[6]" << one;
    // Registers are collected once each, so five refused writes to register 6 give the same text
    // as one.
    QTest::newRow("once however many bits") << "6" << "[66666]" << one;
    // The script writes 6 before 5, yet the box names 05h first.
    QTest::newRow("two registers, in register order")
        << "56" << "[65]" << several("05h (CON_CTRL2) and 06h (DEFCORE)");
    QTest::newRow("three registers")
        << "9AB" << "[BA9]"
        << several("09h (LED1_ON), 0Ah (LED1_PER) and 0Bh (LED2_ON)");
    // The inner notices close without a box and leave their registers to the outer one, which
    // names both 6 and 9.
    QTest::newRow("nested: one box at the end of the outermost")
        << "69" << "[[6][9]]" << several("06h (DEFCORE) and 09h (LED1_ON)");
    // Register 5 was refused inside the quiet notice and must not reach the outer box, which names
    // register 6 alone.
    QTest::newRow("quiet inside keeps its own") << "56" << "[(5)6]" << one;
    QTest::newRow("quiet alone") << "5" << "(5)" << "";
    QTest::newRow("a tell inside a quiet one stays quiet") << "5" << "([5])" << "";
    QTest::newRow("every register holds a value") << "" << "[6]" << "";
    // The refusal comes before the notice opens, so a later notice must not pick it up.
    QTest::newRow("a write outside any notice") << "6" << "6[]" << "";
}

void TestBitFields::noValueNotice()
{
    QFETCH(QString, noValue);
    QFETCH(QString, script);
    QFETCH(QString, box);
    CoreFixture f;
    // Registers not listed keep their power-on values, so writes to them do go out. That is what
    // the row with an empty list relies on.
    for (const QChar c : noValue)
        f.core.Regs[size_t(QString(c).toInt(nullptr, 16))].Value = -1;
    if (!box.isEmpty())
        f.ts.boxes.expect(box);

    qsizetype at = 0;
    runNotices(f.core, script, at);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    // An empty text means no box at all, so the count is checked as well as the expected text.
    QCOMPARE(f.ts.boxes.shown.size(), box.isEmpty() ? 0 : 1);
    // The listed registers must not be sent. The number is turned into an upper-case hex digit to
    // match the row's notation, so register 10 is looked up as "A".
    for (const Transfer &t : f.ts.evm.transfers)
        QVERIFY(!noValue.contains(QString::number(t.reg, 16).toUpper()));
}

void TestBitFields::cbit_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("message");
    // Stripping removes the leading zeros first, then the width pads back up to a minimum: 5
    // becomes 101 and then 00101.
    QTest::newRow("5 stripped, width 5") << 5 << true << 5 << "00101" << false;
    // The width never shortens: 101 stays whole although only two digits were asked for.
    QTest::newRow("5 stripped, width 2") << 5 << true << 2 << "101" << false;
    // Without stripping, the result keeps its eight digits whatever the width.
    QTest::newRow("5 kept, width 2") << 5 << false << 2 << "00000101" << false;
    // Stripping 0 must still leave one digit, even with width 0.
    QTest::newRow("0 stripped") << 0 << true << 0 << "0" << false;
    QTest::newRow("0 stripped, width 2") << 0 << true << 2 << "00" << false;
    QTest::newRow("255") << 255 << true << 1 << "11111111" << false;
    QTest::newRow("slider 127 in 7") << 127 << true << 7 << "1111111" << false;
    // Input outside 0 to 255 brings up the box and still returns digits: those of 255 when too
    // large, those of 0 when negative.
    QTest::newRow("300") << 300 << false << 8 << "11111111" << true;
    QTest::newRow("-1") << -1 << false << 8 << "00000000" << true;
}

void TestBitFields::cbit()
{
    QFETCH(int, value);
    QFETCH(bool, strip);
    QFETCH(int, width);
    QFETCH(QString, digits);
    QFETCH(bool, message);
    CoreFixture f;
    if (message)
        f.ts.boxes.expect(QStringLiteral("Error in CBIT input."));
    QCOMPARE(f.core.CBIT(qint16(value), strip, qint16(width)), digits);
    QVERIFY(f.ts.boxes.allShown());
}

void TestBitFields::hexToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -99: no value
    QTest::addColumn<bool>("logged");
    // Long runs of zeros show that the value decides and not the length of the text.
    const QString zeros(300, QLatin1Char('0'));
    QTest::newRow("FF") << "&HFF" << 255 << true;
    QTest::newRow("C0") << "&HC0" << 192 << true;
    QTest::newRow("12C") << "&H12C" << 300 << true;
    // 32767 is the largest qint16; 8000, one more, has to give no value rather than wrap to a
    // negative number.
    QTest::newRow("7FFF") << "&H7FFF" << 32767 << true;
    QTest::newRow("lower case ff") << "&Hff" << 255 << true;
    QTest::newRow("1 and lower-case f") << "&H1f" << 31 << true;
    QTest::newRow("mixed case eF") << "&HeF" << 239 << true;
    QTest::newRow("lower case 7fff") << "&H7fff" << 32767 << true;
    QTest::newRow("300 leading zeros, FF") << "&H" + zeros + "FF" << 255 << true;
    QTest::newRow("300 leading zeros, 7FFF") << "&H" + zeros + "7FFF" << 32767 << true;
    QTest::newRow("300 zeros") << "&H" + zeros << 0 << true;
    // Text that does not start with exactly "&H" yields 0 without a log line. That differs from a
    // bad number behind the prefix, which yields no value.
    QTest::newRow("0x prefix") << "0x1F" << 0 << false;
    QTest::newRow("lower-case h") << "&hFF" << 0 << false;
    QTest::newRow("empty after prefix") << "&H" << -99 << false;
    QTest::newRow("8000 too large") << "&H8000" << -99 << false;
    QTest::newRow("FFFF too large") << "&HFFFF" << -99 << false;
    QTest::newRow("1 and 300 zeros") << "&H1" + zeros << -99 << false;
    QTest::newRow("300 F") << "&H" + QString(300, QLatin1Char('F')) << -99 << false;
    QTest::newRow("not a number") << "&Hxyz" << -99 << false;
    QTest::newRow("letter past F") << "&H1G" << -99 << false;
    // QString::toInt would accept a leading blank or a minus sign, so these rows demand a stricter
    // check of the digits.
    QTest::newRow("blank") << "&H C0" << -99 << false;
    QTest::newRow("minus sign") << "&H-1" << -99 << false;
    QTest::newRow("second prefix") << "&H&HFF" << -99 << false;
}

void TestBitFields::hexToInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, logged);
    CoreFixture f;
    f.core.DebugLevel = 4;
    const std::optional<qint16> result = f.core.HexToInt(text);
    if (value == -99) {
        QVERIFY(!result.has_value());
    } else {
        QVERIFY(result.has_value());
        QCOMPARE(int(*result), value);
    }
    // The line repeats the text as it was given, with prefix, letter case and leading zeros, and
    // then the decimal value.
    const QStringList expected =
        logged ? QStringList{QStringLiteral("         Hex ") + text + QStringLiteral(" converted to integer ")
                             + QString::number(value)}
               : QStringList{};
    QCOMPARE(f.newLogLines(), expected);
}

QTEST_MAIN(TestBitFields)
#include "tst_bitfields.moc"
