// Every export reads back through the program's own import as the texts the
// database holds, whatever they are: in Windows-1252 where the code page
// carries them back, in UTF-8 after a byte-order mark where it does not (a
// character it lacks, or bytes that read as UTF-8). No file the program
// writes holds a control character: a stored text holding one (another
// program's, an older one's) is refused naming its row, and so is, in the
// report file, a character the code page lacks.
#include "tests/counterparties/PartnerFixtures.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/exchange/PaymentsDb.h"
#include "tests/support/Refusal.h"
#include "tests/support/TestRegistry.h"

#include "library/core/Ansi.h"
#include "library/core/LibraryError.h"
#include "library/core/PlainText.h"
#include "library/counterparties/PartnerFile.h"
#include "library/documents/CertificateTables.h"
#include "library/exchange/cEksporRArIvad.h"
#include "library/exchange/cEksporSSPPBK.h"
#include "library/exchange/cImporSSPPBK.h"
#include "library/printing/cLaporExporter.h"

#include <QDir>
#include <QTemporaryDir>

using ImportFixtures::line;

namespace {
const QByteArray Bom("\xEF\xBB\xBF");

// Every character Windows-1252 holds but the control characters and ";",
// which the files write as "," (the files' own rule).
QString codePage()
{
    QString all;
    for (int b = 0x20; b <= 0xFF; ++b) {
        const QString c = Ansi::decode(QByteArray(1, char(b)));
        if (!PlainText::hasControl(c) && c != QLatin1String(";"))
            all += c;
    }
    return all;
}

// Pieces of `all`, each between "<" and ">" (an import trims blanks off a
// field's ends), at most 40 characters.
QStringList pieces(const QString &all, int size)
{
    QStringList out;
    for (qsizetype i = 0; i < all.size(); i += size)
        out << QLatin1Char('<') + all.mid(i, size) + QLatin1Char('>');
    return out;
}

// The texts of each row of the table and whether they need UTF-8 to read
// back as they are.
QStringList textsOf(const QString &group, bool *utf8)
{
    *utf8 = !group.startsWith(QLatin1String("code page"));
    if (group == QLatin1String("code page, each alone")) {
        QString spaced;
        for (const QChar c : codePage())
            spaced += c + QStringLiteral("x");
        return pieces(spaced, 38);
    }
    if (group == QLatin1String("code page, side by side")) // in their order no two read as UTF-8
        return pieces(codePage(), 38);
    if (group == QLatin1String("bytes that read as UTF-8"))
        return {QStringLiteral("JOSÉ’S"), QStringLiteral("CAFÃ©"), QStringLiteral("â€™ KUTIP"),
                QStringLiteral("Ð‘ÐžÐ‘")};
    return {QStringLiteral("ŁÓDŹ"), QStringLiteral("NGUYỄN VĂN"), QStringLiteral("李小龍"), QStringLiteral("😀 SENYUM")};
}

struct Family
{
    int pasal;
    const char *kdForm;
    int remark; // the position of the remark in its line
};
const Family Families[] = {
    {21, "F113301", 51}, {22, "F113303", 38}, {23, "F113306", 50}, {4, "F113309", 47}, {15, "F113313", 14}};

const Family *familyOf(const QString &exportName)
{
    for (const Family &f : Families)
        if (exportName == QString::number(f.pasal))
            return &f;
    return nullptr;
}

// The texts the database holds for the export, in a fixed order.
QStringList stored(const QString &exportName)
{
    cDataGateway gw;
    QStringList out;
    Recordset rs;
    if (const Family *f = familyOf(exportName)) {
        rs = gw.OpenRecordset(QStringLiteral("SELECT NmWPLT, ALMLT, INVOICE FROM %1 ORDER BY NOBUKTI")
                                  .arg(CertificateTables::form(QString::fromLatin1(f->kdForm))->table));
    } else if (exportName == QLatin1String("SSP/PBK")) {
        rs = gw.OpenRecordset(QStringLiteral("SELECT NoBuktiPBK FROM DATPBK ORDER BY NoBuktiPBK"));
    } else {
        rs = gw.OpenRecordset(QStringLiteral("SELECT NAMA_WP_PARTNER, ALAMAT_PARTNER, MEREK_USAHA_PARTNER"
                                             " FROM PARTNER_INFO ORDER BY NAMA_WP_PARTNER"));
    }
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        for (const QString &f : rs.fieldNames())
            out << rs.text(f);
    return out;
}

// The texts stored through the way each export's file comes back in: the
// certificate import, the payments' records, the register.
void store(const QString &exportName, const QStringList &texts)
{
    if (const Family *f = familyOf(exportName)) {
        QList<QStringList> rows;
        for (qsizetype i = 0; i < texts.size(); ++i)
            rows << line(QString::fromLatin1(f->kdForm), {{5, texts.at(i)},
                                                          {6, texts.at(i)},
                                                          {7, QStringLiteral("BP-%1").arg(i + 10)},
                                                          {f->remark, texts.at(i)}});
        ExportFixture::import(f->pasal, ExportFixture::lines(rows));
    } else if (exportName == QLatin1String("SSP/PBK")) {
        for (const QString &t : texts)
            PaymentsDb::pbk(t, QDate(2007, 4, 20), QStringLiteral("250000"));
    } else {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            Partner p;
            p.npwp = realNpwp(int(i) + 1);
            p.nama = p.alamat = p.merek = texts.at(i);
            cPartnerInfo().insert(p);
        }
    }
}

// The export's file written into `dir`.
QByteArray exported(const QString &exportName, const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("ekspor.csv"));
    if (const Family *f = familyOf(exportName)) {
        cEksporRArIvad().EksporData(ImportDb::Npwp, f->pasal, QStringLiteral("05"), QStringLiteral("2007"), 0,
                                    dir.path(), QStringLiteral("Pemungut"));
        return ExportFixture::read(dir.filePath(
            cEksporRArIvad::fileName(ImportDb::Npwp, f->pasal, QStringLiteral("05"), QStringLiteral("2007"), 0)));
    }
    if (exportName == QLatin1String("SSP/PBK"))
        cEksporSSPPBK().EksporData(ImportDb::Npwp, 21, 5, 2007, path);
    else
        PartnerFile::write(path, cPartnerInfo().listForExport());
    return ExportFixture::read(path);
}

// The file read back by the export's own import into the database.
void reimport(const QString &exportName, const QByteArray &file, const QTemporaryDir &dir)
{
    if (const Family *f = familyOf(exportName)) {
        ExportFixture::import(f->pasal, file);
        return;
    }
    if (exportName == QLatin1String("SSP/PBK")) {
        cImporSSPPBK lib;
        SSPPBKContext ctx = lib.context(ImportDb::Npwp, 21, 5, 2007);
        const ImportLoad load = ImportLoad::ssppbk(file, ctx);
        QVERIFY2(load.refused.size() == 0, qPrintable(load.refused.size() ? load.refused.reasons(0) : QString()));
        lib.store(ImportDb::Npwp, 21, 5, 2007, load.valid);
        return;
    }
    const QString path = dir.filePath(QStringLiteral("baca.csv"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const PartnerFile::Reading r = PartnerFile::read(path);
    QCOMPARE(r.formatErrorLine, 0);
    cDataGateway().ExecSQL(QStringLiteral("DELETE FROM PARTNER_INFO")); // the file holds the fixture's own as well
    for (const PartnerFile::Record &rec : r.records) {
        QVERIFY2(rec.refusal.isEmpty(), qPrintable(rec.refusal));
        Partner p;
        p.npwp = rec.fields.at(0);
        p.nama = rec.fields.at(1);
        p.kodeFaktur = rec.fields.at(2);
        p.jenis = rec.fields.at(3).toInt();
        p.alamat = rec.fields.at(4);
        p.merek = rec.fields.at(7);
        cPartnerInfo().insert(p);
    }
}

// Bytes below the blank other than a line's CR LF, and DEL.
bool holdsControl(const QByteArray &file)
{
    const QByteArray bare = QByteArray(file).replace("\r\n", "");
    for (const char c : bare)
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            return true;
    return false;
}

const QStringList Exports = {QStringLiteral("21"),
                             QStringLiteral("22"),
                             QStringLiteral("23"),
                             QStringLiteral("4"),
                             QStringLiteral("15"),
                             QStringLiteral("SSP/PBK"),
                             QStringLiteral("counterparties")};
} // namespace

class ExportTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDb>();
        fresh();
    }
    void cleanup() { m_db.reset(); }

    // Characters × exports: texts stored, exported, imported into a fresh
    // database and exported again give the same texts and the same bytes.
    void everyTextReadsBackAsStored_data()
    {
        QTest::addColumn<QString>("exportName");
        QTest::addColumn<QString>("group");
        for (const QString &e : Exports)
            for (const char *g : {"code page, each alone", "code page, side by side", "bytes that read as UTF-8",
                                  "outside the code page"})
                QTest::addRow("%s, %s", qPrintable(e), g) << e << QString::fromLatin1(g);
    }
    void everyTextReadsBackAsStored()
    {
        QFETCH(QString, exportName);
        QFETCH(QString, group);
        bool utf8 = false;
        const QStringList texts = textsOf(group, &utf8);
        store(exportName, texts);
        if (QTest::currentTestFailed())
            return;
        const QStringList before = stored(exportName);
        QVERIFY(before.size() >= texts.size());
        for (const QString &t : texts)
            QVERIFY2(before.contains(t), qPrintable(t));

        QTemporaryDir first, second;
        const QByteArray file = exported(exportName, first);
        QCOMPARE(file.startsWith(Bom), utf8);
        QVERIFY(!holdsControl(file));

        m_db.reset();
        m_db = std::make_unique<TestDb>();
        fresh();
        reimport(exportName, file, first);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(stored(exportName), before);
        QCOMPARE(exported(exportName, second), file);
    }

    // A stored text holding a control character (written by another program
    // or an older one) stops each file before a byte of it is written,
    // naming its row; a line break is written as one blank, as ever.
    void aStoredControlCharacterIsRefusedNamingItsRow()
    {
        store(QStringLiteral("21"), {QStringLiteral("ANDI")});
        PaymentsDb::pbk(QStringLiteral("PBK-1"), QDate(2007, 4, 20), QStringLiteral("250000"));
        store(QStringLiteral("counterparties"), {QStringLiteral("BUDI")});
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("UPDATE F113301 SET NmWPLT = ?"), {QStringLiteral("AN\tDI")});
        gw.ExecSQL(QStringLiteral("UPDATE DATPBK SET NoBuktiPBK = ?"), {QString(QStringLiteral("PBK-1") + QChar(0))});
        gw.ExecSQL(QStringLiteral("UPDATE PARTNER_INFO SET ALAMAT_PARTNER = ? WHERE NAMA_WP_PARTNER = 'BUDI'"),
                   {QStringLiteral("JL.\x1B MAWAR")});
        const QString done = QStringLiteral(", File Tidak Ditulis; Ketik Ulang Isinya Pada Dokumennya");
        QTemporaryDir dir;
        for (const QString &e : {QStringLiteral("21"), QStringLiteral("SSP/PBK"), QStringLiteral("counterparties")})
            QVERIFY(!refusalOf([&] { exported(e, dir); }).isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(refusalOf([&] { exported(QStringLiteral("21"), dir); }),
                 QStringLiteral("Kolom NmWPLT Bukti Potong F113301 Nomor BP-10 (\"AN DI\") Berisi Karakter Kontrol "
                                "(Tab)") +
                     done);
        QCOMPARE(refusalOf([&] { exported(QStringLiteral("SSP/PBK"), dir); }),
                 QStringLiteral("Data PBK21 (\"PBK-1\") Berisi Karakter Kontrol (Kode 0)") + done);
        QCOMPARE(refusalOf([&] { exported(QStringLiteral("counterparties"), dir); }),
                 QStringLiteral("Kolom Alamat Wajib Pajak, NPWP %1 (\"JL. MAWAR\") Berisi Karakter Kontrol (Kode 27)")
                         .arg(realNpwp(1)) +
                     done);
        QCOMPARE(refusalOf([] { cLaporExporter::content(QStringLiteral("F113201"), request()); }),
                 QStringLiteral("Kolom NmWPLT Bukti Potong F113301 Nomor BP-10 (\"AN DI\") Berisi Karakter Kontrol "
                                "(Tab)") +
                     done);

        gw.ExecSQL(QStringLiteral("UPDATE F113301 SET NmWPLT = ?"), {QStringLiteral("AN\r\nDI")});
        gw.ExecSQL(QStringLiteral("UPDATE DATPBK SET NoBuktiPBK = 'PBK-1'"));
        QVERIFY(cLaporExporter::content(QStringLiteral("F113201"), request()).contains(";AN DI;"));
    }

    // The tax office's report file stays in the code page: a text it lacks
    // a character of is refused naming its row, never written as "?".
    void theReportFileRefusesWhatTheCodePageLacks()
    {
        store(QStringLiteral("21"), {QStringLiteral("ŁÓDŹ"), QStringLiteral("JOSÉ’S")});
        QCOMPARE(refusalOf([] { cLaporExporter::content(QStringLiteral("F113201"), request()); }),
                 QStringLiteral("Kolom NmWPLT Bukti Potong F113301 Nomor BP-10 (\"ŁÓDŹ\") Berisi Karakter \"Ł\" Yang "
                                "Tidak Ada Pada Kode Windows-1252, File Tidak Ditulis; Ganti Karakter Tersebut Pada "
                                "Dokumennya"));
        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM F113301 WHERE NOBUKTI = 'BP-10'"));
        // Bytes that read as UTF-8 are what the tax office's reader takes in the code page.
        QVERIFY(cLaporExporter::content(QStringLiteral("F113201"), request()).contains(";JOS\xC9\x92S;"));
    }

private:
    static LaporRequest request() { return ExportFixture::reportRequest(); }
    static void fresh()
    {
        ImportDb::all();
        ImportDb::paymentReturns();
    }
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(ExportTextsTest)

#include "exporttexts_test.moc"
