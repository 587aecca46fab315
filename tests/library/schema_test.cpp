#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/DataSource.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/SchemaCheck.h"
#include "library/core/SchemaModel.h"
#include "library/core/SqliteFileCopy.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/tariffs/TariffSeed.h"
#include "library/tariffs/Tariffs.h"

#include <QFile>
#include <QSqlQuery>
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

    // Whatever a file holds runs with nothing of its own choosing: no function
    // with side effects from its schema, no switch that lets a statement
    // write the schema itself, no extension loaded; on the shared connection
    // and on the maintenance's own.
    void everyConnectionDistrustsTheFile()
    {
        TestDb db;
        SqliteFileCopy::Connection maintenance(db.dbFile(), false);
        for (QSqlDatabase c : {DataSource::connection(), maintenance.db()}) {
            QSqlQuery q(c);
            QVERIFY(q.exec(QStringLiteral("PRAGMA trusted_schema")) && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
            q.exec(QStringLiteral("PRAGMA writable_schema = ON"));
            QVERIFY(!q.exec(QStringLiteral("UPDATE sqlite_master SET sql = sql WHERE 0")));
            QVERIFY(!q.exec(QStringLiteral("SELECT load_extension('/nonexistent/zz')")));
        }
    }

    // A database of the program is its own schema, nothing more or less: the
    // one the upkeep makes, and one an earlier program made with the steps it
    // had (each step's state in turn), also once the upkeep brought it up to
    // date.
    void everyStepsDatabaseIsHeldAsItIs()
    {
        TestDb db;
        const SchemaCheck::Findings upkept = SchemaCheck::inspect(DataSource::connection());
        QCOMPARE(upkept.foreign, QString());
        QCOMPARE(upkept.repairs.size(), 0);
        for (const SchemaModel::Step &step : SchemaModel::steps()) {
            const QString name = QStringLiteral("zz_step_%1").arg(step.number);
            {
                QSqlDatabase older = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                older.setDatabaseName(QStringLiteral(":memory:"));
                QVERIFY(older.open());
                QSqlQuery q(older);
                for (bool tables : {true, false})
                    for (const SchemaModel::Object &o : step.objects)
                        if ((o.type == QLatin1String("table")) == tables &&
                            !o.name.startsWith(QLatin1String("sqlite_")))
                            QVERIFY2(q.exec(o.sql), qPrintable(o.sql));
                for (const SchemaModel::Step &done : SchemaModel::steps())
                    if (done.number <= step.number)
                        QVERIFY(q.exec(QStringLiteral("INSERT INTO SCHEMA_VERSION VALUES (%1)").arg(done.number)));
                const SchemaCheck::Findings f = SchemaCheck::inspect(older);
                QVERIFY2(f.foreign.isEmpty() && f.repairs.isEmpty(),
                         qPrintable(QStringLiteral("step %1: %2 %3")
                                        .arg(step.number)
                                        .arg(f.foreign)
                                        .arg(f.repairs.isEmpty() ? QString() : f.repairs.first().name)));
                Schema::upkeep(older);
                const SchemaCheck::Findings after = SchemaCheck::inspect(older);
                QVERIFY2(after.foreign.isEmpty() && after.repairs.isEmpty(),
                         qPrintable(QStringLiteral("step %1, upkept: %2").arg(step.number).arg(after.foreign)));
            }
            QSqlDatabase::removeDatabase(name);
        }
    }

    // The model the build compiled into the program is the one the steps
    // make now, object for object and column for column.
    void theCompiledModelIsTheStepsOwn()
    {
        QVERIFY(SchemaModel::isCompiled());
        const QList<SchemaModel::Step> ran = SchemaModel::run();
        QVERIFY(ran.size() > 20);
        QCOMPARE(SchemaModel::write(SchemaModel::steps()), SchemaModel::write(ran));
        QCOMPARE(SchemaModel::write(SchemaModel::read(SchemaModel::write(ran))), SchemaModel::write(ran));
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

    // A form's rate given by its own step to a database made before the
    // form's rows: each row it lacks comes with its shipped rate, a row the
    // tariff window saved keeps its rate.
    void aFormsRateStepGivesAnOlderDatabaseItsRate()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE KODE_FORM = 'F113317'"));
        gw.ExecSQL(
            QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE KODE_FORM = 'F113316' AND ITEM_PENGHASILAN = 'B24'"));
        gw.ExecSQL(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = '3.00'"
                                  " WHERE KODE_FORM = 'F113316' AND ITEM_PENGHASILAN = 'B14'"));
        QCOMPARE(Tariffs::rate(4, QStringLiteral("F113317"), QStringLiteral("Tarif")), 0LL); // what the form met
        const int rows = gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM SETTING_TARIF_PPH")).toInt();
        for (int twice = 0; twice < 2; ++twice)
            for (const char *form : {"F113317", "F113316"}) {
                TransactionGuard tx;
                TariffSeed::missing(DataSource::connection(), QString::fromLatin1(form));
                tx.commit();
            }
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM SETTING_TARIF_PPH")).toInt(), rows + 2);
        QCOMPARE(Tariffs::rate(4, QStringLiteral("F113317"), QStringLiteral("Tarif")), 2000LL);
        QCOMPARE(Tariffs::rate(4, QStringLiteral("F113316"), QStringLiteral("B24")), 400LL);
        QCOMPARE(Tariffs::rate(4, QStringLiteral("F113316"), QStringLiteral("B14")), 300LL);
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT KETERANGAN FROM SETTING_TARIF_PPH WHERE KODE_FORM = 'F113317'"))
                     .toString(),
                 QStringLiteral("Bunga/Diskonto Obligasi Yang Dijual Di Bursa Efek"));
    }
};

ZZ_TEST(SchemaTest)
#include "schema_test.moc"
