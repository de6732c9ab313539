/*
 * Checks the layer that turns system calls into return values: a result of zero or more on
 * success, the negated errno on failure. A plain file in a temporary directory stands in for the
 * device node, so the real kernel answers without any I2C hardware.
 */
#include "platform/i2cdev/PosixI2cSystem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <sys/file.h>

// The real system calls on an ordinary file: the errno convention and the
// lock that keeps a second copy of the program off an open bus.
class TestPosixI2cSystem : public QObject {
    Q_OBJECT
private slots:
    void missingNodeGivesNegatedErrno();
    void lockKeepsASecondOpenOff();
    void i2cRequestOnAFileIsRefused();

private:
    QByteArray makeFile();
    QTemporaryDir dir_;
    PosixI2cSystem &system_ = PosixI2cSystem::instance();
};

// Returns the path as encoded bytes, the form open() takes. Calling it again empties the same
// file.
QByteArray TestPosixI2cSystem::makeFile()
{
    const QByteArray path = QFile::encodeName(dir_.filePath(QStringLiteral("i2c-7")));
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        QTest::qFail("cannot create the file", __FILE__, __LINE__);
    return path;
}

void TestPosixI2cSystem::missingNodeGivesNegatedErrno()
{
    const QByteArray path = QFile::encodeName(dir_.filePath(QStringLiteral("i2c-99")));
    QCOMPARE(system_.open(path.constData(), O_RDWR | O_CLOEXEC), -ENOENT);
    QCOMPARE(system_.close(-1), -EBADF);
}

void TestPosixI2cSystem::lockKeepsASecondOpenOff()
{
    const QByteArray path = makeFile();
    const int first = system_.open(path.constData(), O_RDWR | O_CLOEXEC);
    // Two separate opens are needed: flock ties the lock to each open, so they compete even within
    // one process, whereas a duplicated descriptor would share the lock.
    const int second = system_.open(path.constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(first >= 0);
    QVERIFY(second >= 0);
    QCOMPARE(system_.flock(first, LOCK_EX | LOCK_NB), 0);
    QCOMPARE(system_.flock(second, LOCK_EX | LOCK_NB), -EWOULDBLOCK);
    QCOMPARE(system_.close(first), 0);
    QCOMPARE(system_.flock(second, LOCK_EX | LOCK_NB), 0); // the close dropped the lock
    QCOMPARE(system_.close(second), 0);
}

void TestPosixI2cSystem::i2cRequestOnAFileIsRefused()
{
    const QByteArray path = makeFile();
    const int fd = system_.open(path.constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(fd >= 0);
    unsigned long functions = 0;
    // A regular file does not know this request, so the kernel answers ENOTTY.
    QCOMPARE(system_.ioctl(fd, I2C_FUNCS, reinterpret_cast<unsigned long>(&functions)), -ENOTTY);
    QCOMPARE(system_.close(fd), 0);
}

QTEST_GUILESS_MAIN(TestPosixI2cSystem)
#include "tst_posixi2csystem.moc"
