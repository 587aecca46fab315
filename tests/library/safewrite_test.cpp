// The safe write: a file is replaced whole or not at all, and a failure says
// which file and why.
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "library/core/LibraryError.h"
#include "library/core/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace {
const QByteArray Earlier = "the earlier file\r\n";

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// `pieces` writes of `piece` bytes each, then the commit; the failure's text,
// empty when it went through.
QString writeInPieces(const QString &path, int pieces, int piece)
{
    try {
        SafeWrite out(path);
        for (int i = 0; i < pieces; ++i)
            out.write(QByteArray(piece, char('a' + i % 26)));
        out.commit();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}

QString cause(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file system of its own, 256 KiB, in the folder while it lives; where this
// process may not mount one, ok() is false.
class TinyFileSystem
{
public:
    explicit TinyFileSystem(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        m_ok = ::geteuid() == 0 && ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~TinyFileSystem()
    {
        if (m_ok)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    bool ok() const { return m_ok; }

private:
    QByteArray m_folder;
    bool m_ok = false;
};
} // namespace

class SafeWriteTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { SafeWrite::disarm(); }

    // A small file in three writes, a large one (8 MiB) in 128: the failure
    // at the first write, in the middle, at the flush to the disk and at the
    // rename, with and without an earlier file under the name.
    void aFailureKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nth");
        QTest::addColumn<bool>("earlier");
        const struct
        {
            const char *name;
            int pieces, piece;
        } sizes[] = {{"small", 3, 40}, {"large", 128, 64 * 1024}};
        for (const auto &size : sizes) {
            const struct
            {
                const char *name;
                SafeWrite::Step step;
                int nth;
            } points[] = {{"first write", SafeWrite::Step::Write, 1},
                          {"middle write", SafeWrite::Step::Write, size.pieces / 2 + 1},
                          {"flush", SafeWrite::Step::Sync, 1},
                          {"rename", SafeWrite::Step::Rename, 1}};
            for (const auto &point : points)
                for (bool earlier : {false, true})
                    QTest::addRow("%s, %s, %s", size.name, point.name, earlier ? "earlier file" : "no file")
                        << size.pieces << size.piece << int(point.step) << point.nth << earlier;
        }
    }
    void aFailureKeepsTheEarlierFile()
    {
        QFETCH(int, pieces);
        QFETCH(int, piece);
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(bool, earlier);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("laporan.csv"));
        if (earlier)
            put(path, Earlier);
        QString why;
        {
            WriteFault fault(SafeWrite::Step(step), nth, ENOSPC);
            why = writeInPieces(path, pieces, piece);
        }
        QCOMPARE(why, QStringLiteral("Ruang Disk Tidak Cukup Untuk File %1").arg(path));
        QCOMPARE(WriteFault::filesIn(dir.path()), earlier ? QStringList{"laporan.csv"} : QStringList{});
        if (earlier)
            QCOMPARE(read(path), Earlier);

        // Without the fault the same write goes through.
        QCOMPARE(writeInPieces(path, pieces, piece), QString());
        QCOMPARE(QFileInfo(path).size(), qint64(pieces) * piece);
        QCOMPARE(WriteFault::filesIn(dir.path()), QStringList{"laporan.csv"});
    }

    // Each cause by its name; a full disk and a full quota in the program's words.
    void theCauseIsNamed_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("expected"); // %1 the file
        QTest::newRow("disk full") << ENOSPC << "Ruang Disk Tidak Cukup Untuk File %1";
        QTest::newRow("quota") << EDQUOT << "Ruang Disk Tidak Cukup Untuk File %1";
        QTest::newRow("permission") << EACCES << "File %1 tidak dapat ditulis: " + cause(EACCES);
        QTest::newRow("device") << EIO << "File %1 tidak dapat ditulis: " + cause(EIO);
    }
    void theCauseIsNamed()
    {
        QFETCH(int, error);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("setoran.csv"));
        WriteFault fault(SafeWrite::Step::Write, 1, error);
        QCOMPARE(writeInPieces(path, 1, 10), expected.arg(path));
    }

    void aFileThatCannotBeMadeNamesItsCause()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("tidak-ada/laporan.csv"));
        QCOMPARE(writeInPieces(missing, 1, 10),
                 QStringLiteral("File %1 tidak dapat dibuat: %2").arg(missing, cause(ENOENT)));
        QCOMPARE(writeInPieces(dir.path(), 1, 10),
                 QStringLiteral("File %1 tidak dapat dibuat: %2").arg(dir.path(), cause(EISDIR)));
    }

    // A writer dropped before its commit (an exception on the way) leaves
    // nothing of its own; a committed one keeps the earlier file's rights and
    // writes where a link points.
    void theNewFileTakesTheNameOnlyAtTheCommit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wp.csv"));
        put(path, Earlier);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QFileDevice::Permissions rights = QFileInfo(path).permissions();
        {
            SafeWrite out(path);
            out.write("half a file");
            QCOMPARE(read(path), Earlier); // nothing under the name yet
        }
        QCOMPARE(WriteFault::filesIn(dir.path()), QStringList{"wp.csv"});
        QCOMPARE(read(path), Earlier);

        SafeWrite::writeAll(path, "new\r\n");
        QCOMPARE(read(path), QByteArray("new\r\n"));
        QCOMPARE(QFileInfo(path).permissions(), rights);

        const QString link = dir.filePath(QStringLiteral("link.csv"));
        QVERIFY(QFile::link(path, link));
        SafeWrite::writeAll(link, "through the link\r\n");
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(read(path), QByteArray("through the link\r\n"));
        QCOMPARE(WriteFault::filesIn(dir.path()), QStringList({"link.csv", "wp.csv"}));
    }

    // Writers killed on their way left their new files beside the target: the
    // next write of that target removes them, leaves the new file of a writer
    // still at work and every file of another name.
    void theNextWriteRemovesItsOwnLeftovers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("laporan.csv"));
        const QStringList others = {".laporan.csv.backup-0123456789ab.tmp", ".lain.csv.0123456789ab.tmp",
                                    ".laporan.csv.0123456789ab.tmp.bak", "laporan.csv.0123456789ab.tmp",
                                    ".laporan.csv.0123456789AB.tmp"};
        for (const QString &name :
             others + QStringList{".laporan.csv.0123456789ab.tmp", ".laporan.csv.ba9876543210.tmp"})
            put(dir.filePath(name), "left over");
        SafeWrite atWork(path);
        atWork.write("still at work\r\n");

        SafeWrite::writeAll(path, "new\r\n");
        QCOMPARE(read(path), QByteArray("new\r\n"));
        QStringList expected = others + QStringList{"laporan.csv"};
        QStringList left = WriteFault::filesIn(dir.path());
        for (const QString &name : expected)
            left.removeOne(name);
        QCOMPARE(left.size(), 1); // the writer at work
        QVERIFY(!left.first().startsWith(QStringLiteral(".laporan.csv.0123456789ab")) &&
                !left.first().startsWith(QStringLiteral(".laporan.csv.ba9876543210")));

        atWork.commit();
        QCOMPARE(read(path), QByteArray("still at work\r\n"));
        expected.sort();
        QCOMPARE(WriteFault::filesIn(dir.path()), expected);
    }

    // On a file system that really is full: a small and a large file, the
    // earlier file in place.
    void aRealFullDisk_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("small") << 4096;
        QTest::newRow("large") << 1024 * 1024;
    }
    void aRealFullDisk()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        TinyFileSystem tiny(dir.path());
        if (!tiny.ok())
            QSKIP("no small file system can be made here");
        const QString path = dir.filePath(QStringLiteral("laporan.csv"));
        put(path, Earlier);
        {
            // The rest of the room taken.
            QFile filler(dir.filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        const QString why = writeInPieces(path, 1, size);
        QCOMPARE(why, QStringLiteral("Ruang Disk Tidak Cukup Untuk File %1").arg(path));
        QCOMPARE(read(path), Earlier);
        QCOMPARE(WriteFault::filesIn(dir.path()), QStringList({"filler", "laporan.csv"}));
    }
};
ZZ_TEST(SafeWriteTest)

#include "safewrite_test.moc"
