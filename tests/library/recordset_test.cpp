#include "support/TestDb.h"
#include "support/TestRegistry.h"

#include "library/LibraryError.h"
#include "library/Schema.h"
#include "library/TransactionGuard.h"
#include "library/cDataGateway.h"

#include <QTest>

class RecordsetTest : public QObject
{
    Q_OBJECT
private slots:
    void movesCountsAndFieldsByName()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("CREATE TABLE T (A TEXT, B INTEGER)"));
        for (int i = 1; i <= 3; ++i)
            gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES (?, ?)"), {QStringLiteral("r%1").arg(i), i});
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM T ORDER BY B"));
        QCOMPARE(rs.RecordCount(), 3);
        QVERIFY(!rs.IsBOF() && !rs.IsEOF());
        QCOMPARE(rs.text(QStringLiteral("a")), QStringLiteral("r1")); // names without letter case
        rs.MoveNext();
        rs.MoveNext();
        QCOMPARE(rs.value(QStringLiteral("B")).toInt(), 3);
        rs.MoveNext();
        QVERIFY(rs.IsEOF());
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.value(QStringLiteral("A")));
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.MoveNext());
        rs.MoveFirst();
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.value(QStringLiteral("NOPE")));

        Recordset none = gw.OpenRecordset(QStringLiteral("SELECT * FROM T WHERE B > ?"), {10});
        QCOMPARE(none.RecordCount(), 0);
        QVERIFY(none.IsBOF() && none.IsEOF());
    }

    void batchChangesWrittenTogetherAndOutliveGateway()
    {
        TestDb db;
        Recordset rs;
        {
            cDataGateway gw;
            gw.ExecSQL(QStringLiteral("CREATE TABLE T (A TEXT, B INTEGER)"));
            gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES ('x', 1), ('y', 2), ('z', 3)"));
            rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM T ORDER BY B"));
        }
        // delete every row the way a rewrite does: delete, move next
        const int n = rs.RecordCount();
        for (int i = 0; i < n; ++i) {
            rs.Delete();
            rs.MoveNext();
        }
        QCOMPARE(rs.RecordCount(), 0);
        rs.AddNew();
        rs.setValue(QStringLiteral("A"), QStringLiteral("new"));
        rs.setValue(QStringLiteral("B"), 9);
        rs.UpdateBatch();
        rs.Requery();
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("A")), QStringLiteral("new"));

        rs.setValue(QStringLiteral("B"), 10);
        rs.UpdateBatch();
        cDataGateway gw;
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT B FROM T")).toInt(), 10);
    }

    void failedBatchWritesNothing()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("CREATE TABLE T (A TEXT NOT NULL)"));
        gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES ('keep')"));
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT A FROM T"));
        rs.Delete();
        rs.AddNew(); // A stays Null: the insert fails
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.UpdateBatch());
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE A = 'keep'")).toInt(), 1);
        QCOMPARE(TransactionGuard::depth(), 0);
    }

    void joinedRecordsetIsReadOnly()
    {
        TestDb db;
        cDataGateway gw;
        Recordset rs = gw.OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS N FROM KPP"));
        QVERIFY(!rs.isUpdatable());
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.AddNew());
    }

    void parametersAreNeverStatementText()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("CREATE TABLE T (A TEXT)"));
        const QString evil = QStringLiteral("x'); DROP TABLE T; --");
        gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES (?)"), {evil});
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT A FROM T")).toString(), evil);
    }

    void nestedGuardsRollBackTheInnerPartOnly()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("CREATE TABLE T (A INTEGER)"));
        {
            TransactionGuard outer;
            gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES (1)"));
            {
                TransactionGuard inner;
                gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES (2)"));
            } // no commit: rolled back
            outer.commit();
        }
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT GROUP_CONCAT(A) FROM T")).toString(), QStringLiteral("1"));
        {
            TransactionGuard outer;
            gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES (3)"));
        }
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
    }
};

ZZ_TEST(RecordsetTest)
#include "recordset_test.moc"
