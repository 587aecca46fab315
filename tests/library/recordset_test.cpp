/*
 * Exercises Recordset, cDataGateway and TransactionGuard against a real test database, mostly on a
 * small table T that each test creates for itself. A recordset is opened from a query, moved
 * through and changed in memory; UpdateBatch writes the changes to the table and Requery reads the
 * rows anew. The tests therefore compare two views: what the recordset says and what a separate
 * Scalar query finds stored. The last test leaves recordsets aside and checks how nested guards
 * commit and roll back.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"

#include <QTest>

#include <functional>

class RecordsetTest : public QObject
{
    Q_OBJECT
private slots:
    void movesCountsAndFieldsByName()
    {
        // Declared before the gateway and the recordset, so it is destroyed after them.
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("CREATE TABLE T (A TEXT, B INTEGER)"));
        // Gives the rows (r1, 1), (r2, 2) and (r3, 3). Ordering by B makes the positions below
        // certain.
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
        // Past the last row there is nothing to read and nowhere further to go: both the read and
        // another MoveNext throw instead of giving an empty value or staying put.
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.value(QStringLiteral("A")));
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.MoveNext());
        // Back on a real row first, so that the error that follows comes from the unknown name and
        // not from the position.
        rs.MoveFirst();
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.value(QStringLiteral("NOPE")));

        // No B is above 10. An empty result is at both ends at once, which is how it differs from
        // standing before the first or past the last row.
        Recordset none = gw.OpenRecordset(QStringLiteral("SELECT * FROM T WHERE B > ?"), {10});
        QCOMPARE(none.RecordCount(), 0);
        QVERIFY(none.IsBOF() && none.IsEOF());
    }

    // The count and the ends are kept as the rows change, never counted: at
    // every step they must say what a walk over the rows finds.
    void countAndEndsFollowEveryChange()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("CREATE TABLE T (A TEXT)"));
        gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES ('a'), ('b'), ('c'), ('d')"));
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT A FROM T ORDER BY A"));
        // Delete leaves the place on the deleted row, so MoveNext is still needed to go on. The
        // loop ends when AbsolutePosition is no longer above 0, which also covers a set without
        // rows.
        auto deleteAll = [&] {
            for (rs.MoveFirst(); rs.AbsolutePosition() > 0; rs.MoveNext())
                rs.Delete();
        };
        // One change and the ends expected right after it. The steps share one recordset, so each
        // starts from what the earlier ones left and their order matters.
        struct Step
        {
            const char *what;
            std::function<void()> op;
            bool bof, eof;
        };
        // The walk that checks a step leaves the place past the last row, so steps that need a
        // certain row move there first. "written" does not move, yet expects neither end:
        // UpdateBatch must bring the place back onto a row. The same holds for Requery when rows
        // remain.
        const Step steps[] = {
            {"opened", [] {}, false, false},
            {"past the last",
             [&] {
                 rs.MoveLast();
                 rs.MoveNext();
             },
             false, true},
            {"before the first",
             [&] {
                 rs.MoveFirst();
                 rs.MovePrevious();
             },
             true, false},
            {"first deleted, moved on",
             [&] {
                 rs.MoveFirst();
                 rs.Delete();
                 rs.MoveNext();
             },
             false, false},
            {"a row added",
             [&] {
                 // AddNew makes the new row the current one, so setValue fills that row.
                 rs.AddNew();
                 rs.setValue(QStringLiteral("A"), QStringLiteral("e"));
             },
             false, false},
            {"last deleted, moved past",
             [&] {
                 rs.MoveLast();
                 rs.Delete();
                 rs.MoveNext();
             },
             false, true},
            {"written", [&] { rs.UpdateBatch(); }, false, false},
            {"every row deleted", deleteAll, true, true},
            {"read again: the deletes dropped", [&] { rs.Requery(); }, false, false},
            {"every row deleted and written",
             [&] {
                 deleteAll();
                 rs.UpdateBatch();
             },
             true, true},
            {"read again, empty", [&] { rs.Requery(); }, true, true},
            {"added to an empty set",
             [&] {
                 rs.AddNew();
                 rs.setValue(QStringLiteral("A"), QStringLiteral("f"));
             },
             false, false},
        };
        // Rows left after each step, in the same order. Four rows less the first make 3, the added
        // one 4, less the last 3. Deleting all gives 0, but Requery brings the 3 back because that
        // delete was not written; once it is written, Requery finds 0.
        const int walked[] = {4, 4, 4, 3, 4, 3, 3, 0, 3, 0, 0, 1};
        int i = 0;
        for (const Step &s : steps) {
            s.op();
            // The count and both ends are taken before the walk, because the walk moves the place.
            const int count = rs.RecordCount();
            const bool bof = rs.IsBOF(), eof = rs.IsEOF();
            int n = 0;
            for (rs.MoveFirst(); rs.AbsolutePosition() > 0; rs.MoveNext())
                ++n;
            // Comparing with the walk alone would miss a row wrongly kept or lost by both, so the
            // number expected is checked too.
            QVERIFY2(count == n && n == walked[i], s.what);
            QVERIFY2(bof == s.bof && eof == s.eof, s.what);
            QCOMPARE(rs.isEmpty(), n == 0);
            ++i;
        }
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0); // the last add is not written
    }

    void batchChangesWrittenTogetherAndOutliveGateway()
    {
        TestDb db;
        // Lives outside the block, while the gateway that fills it is destroyed at the block's
        // end. Everything after that must work without it.
        Recordset rs;
        {
            cDataGateway gw;
            gw.ExecSQL(QStringLiteral("CREATE TABLE T (A TEXT, B INTEGER)"));
            gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES ('x', 1), ('y', 2), ('z', 3)"));
            rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM T ORDER BY B"));
        }
        // delete every row the way a rewrite does: delete, move next
        const int n = rs.RecordCount();
        // The number is taken beforehand because RecordCount falls with each delete. Asked anew
        // each time, three rows would give 0 < 3, 1 < 2, then 2 < 1, and one row would stay.
        for (int i = 0; i < n; ++i) {
            rs.Delete();
            rs.MoveNext();
        }
        QCOMPARE(rs.RecordCount(), 0);
        rs.AddNew();
        rs.setValue(QStringLiteral("A"), QStringLiteral("new"));
        rs.setValue(QStringLiteral("B"), 9);
        // Writes three deletes and one insert in one batch.
        rs.UpdateBatch();
        rs.Requery();
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("A")), QStringLiteral("new"));

        // Changes a row that was read from the table, so this batch is an update where the last
        // one was deletes and an insert. Requery has left the place on that row.
        rs.setValue(QStringLiteral("B"), 10);
        rs.UpdateBatch();
        // Asks the table through a new gateway, since the recordset would show 10 even if nothing
        // had been written.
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
        // The delete is valid by itself and shares a batch with an insert that must fail. If the
        // two were written separately, 'keep' would be gone.
        rs.Delete();
        rs.AddNew(); // A stays Null: the insert fails
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.UpdateBatch());
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE A = 'keep'")).toInt(), 1);
        // The failed batch must also close its transaction; otherwise later writes would run
        // inside one that nobody commits.
        QCOMPARE(TransactionGuard::depth(), 0);
    }

    void joinedRecordsetIsReadOnly()
    {
        TestDb db;
        cDataGateway gw;
        // A count is worked out from many rows and belongs to none of them, so there is no row to
        // write a change back to. AddNew refuses at once, before any UpdateBatch.
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM KPP"));
        QVERIFY(!rs.isUpdatable());
        QVERIFY_THROWS_EXCEPTION(LibraryError, rs.AddNew());
    }

    void parametersAreNeverStatementText()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("CREATE TABLE T (A TEXT)"));
        // Pasted into the statement, the quote would end the text and the rest would run as SQL.
        // Bound as a parameter it is stored letter for letter, and reading it back also shows that
        // T still exists.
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
                // Opened while the outer guard is active. Its end takes back the 2 but not the 1
                // inserted before it, and the outer guard can still commit: the table then holds
                // "1", not "1,2".
                TransactionGuard inner;
                gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES (2)"));
            } // no commit: rolled back
            outer.commit();
        }
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT GROUP_CONCAT(A) FROM T")).toString(), QStringLiteral("1"));
        {
            // An outer guard that ends without commit takes back its insert as well, so the count
            // stays at 1.
            TransactionGuard outer;
            gw.ExecSQL(QStringLiteral("INSERT INTO T VALUES (3)"));
        }
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
    }
};

ZZ_TEST(RecordsetTest)
#include "recordset_test.moc"
