#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/DataSource.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/cDataGateway.h"

#include <QFile>
#include <QTest>

class SchemaTest : public QObject
{
    Q_OBJECT
private slots:
    void upkeepIsRepeatable()
    {
        TestDb db(TestDb::EmptyFile);
        cDataGateway gw;
        QCOMPARE(Schema::currentVersion(gw.database()), 0);
        gw.DbUpkeep();
        QCOMPARE(Schema::currentVersion(gw.database()), Schema::latestVersion());
        const int kpp = gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM KPP")).toInt();
        QVERIFY(kpp > 300); // the shipped tax offices
        const int steps = gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION")).toInt();
        gw.DbUpkeep();
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION")).toInt(), steps);
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM KPP")).toInt(), kpp);
    }

    // A revision is copied, deleted and counted through an index on its key
    // in every catalogued table, never by reading every row of the taxpayer.
    void everyCatalogueTableFindsARevisionByIndex()
    {
        TestDb db;
        cDataGateway gw;
        for (const DocumentTable &t : DocumentCatalog::tables()) {
            QString where = t.npwpColumn + QStringLiteral(" = ? AND ");
            if (!t.familyColumn.isEmpty())
                where += t.familyColumn + QStringLiteral(" = ? AND ");
            where += QStringLiteral("%1 = ? AND %2 = ? AND %3 = ?").arg(t.monthColumn, t.yearColumn, t.revisionColumn);
            QString plan;
            Recordset rs =
                gw.OpenRecordset(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM \"%1\" WHERE %2").arg(t.name, where),
                                 QVariantList(t.familyColumn.isEmpty() ? 4 : 5, QVariant(1)));
            for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
                plan += rs.text(QStringLiteral("detail"));
            QVERIFY2(plan.contains(t.revisionColumn + QStringLiteral("=?)")),
                     qPrintable(t.name + QLatin1Char(' ') + plan));
        }
    }

    void aStepMissingBelowLaterOnesStillRuns()
    {
        TestDb db;
        cDataGateway gw;
        // A database that recorded a later step but not this one (steps landed
        // out of order): the upkeep runs the missing step, once.
        gw.ExecSQL(QStringLiteral("DELETE FROM SCHEMA_VERSION WHERE VERSION = 3"));
        for (const char *t : {"F113201", "F113202", "F113203", "F113204", "F113205"})
            gw.ExecSQL(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(t)));
        gw.DbUpkeep();
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION WHERE VERSION = 3")).toInt(), 1);
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113201")).toInt(), 0);
    }

    void profileHasItsSixtyOneColumns()
    {
        TestDb db;
        cDataGateway gw;
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM PROFILE"));
        QCOMPARE(rs.fieldNames().size(), 61);
        QVERIFY(rs.hasField(QStringLiteral("NmPjSPTWPBadan$Thn")));
    }

    void namesPeopleTypeCompareWithoutCase()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("INSERT INTO tUserRArIvad (UNAME) VALUES ('Admin')"));
        QCOMPARE(
            gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tUserRArIvad WHERE UNAME = ?"), {QStringLiteral("ADMIN")})
                .toInt(),
            1);
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 gw.ExecSQL(QStringLiteral("INSERT INTO tUserRArIvad (UNAME) VALUES ('admin')")));
    }

    void programDatabaseCheck()
    {
        TestDb db;
        QVERIFY(Schema::isProgramDatabase(db.dbFile()));
        const QString other = db.dir() + QStringLiteral("/other.txt");
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database at all, just text\n");
        f.close();
        QString why;
        QVERIFY(!Schema::isProgramDatabase(other, &why));
        QVERIFY(!why.isEmpty());
    }
    // The form tables' step gives a database from before it every form table
    // it lacks, with the indexes the table is built with.
    void formTablesStepBringsAMissingFormTable()
    {
        TestDb db;
        cDataGateway gw;
        const auto indexes = [&] {
            QStringList names;
            Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"
                                                           " AND tbl_name = 'F113317' ORDER BY name"));
            for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
                names << rs.text(QStringLiteral("name"));
            return names;
        };
        const QStringList built = indexes();
        QVERIFY(built.contains(QStringLiteral("IX_F113317_NOBUKTI")));
        gw.ExecSQL(QStringLiteral("DROP TABLE F113317"));
        QString why;
        QVERIFY(!Schema::isProgramDatabase(db.dbFile(), &why));
        QVERIFY2(why.contains(QStringLiteral("F113317")), qPrintable(why));
        gw.ExecSQL(QStringLiteral("DELETE FROM SCHEMA_VERSION WHERE VERSION = 150"));
        gw.DbUpkeep();
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION WHERE VERSION = 150")).toInt(), 1);
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113317")).toInt(), 0);
        QVERIFY2(Schema::isProgramDatabase(db.dbFile(), &why), qPrintable(why));
        QCOMPARE(indexes(), built);
    }
};

ZZ_TEST(SchemaTest)
#include "schema_test.moc"
