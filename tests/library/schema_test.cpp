#include "support/TestDb.h"
#include "support/TestRegistry.h"

#include "library/DataSource.h"
#include "library/LibraryError.h"
#include "library/Schema.h"
#include "library/cDataGateway.h"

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
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tUserRArIvad WHERE UNAME = ?"), {QStringLiteral("ADMIN")}).toInt(), 1);
        QVERIFY_THROWS_EXCEPTION(LibraryError, gw.ExecSQL(QStringLiteral("INSERT INTO tUserRArIvad (UNAME) VALUES ('admin')")));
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
};

ZZ_TEST(SchemaTest)
#include "schema_test.moc"
