// Two clerks typing documents of one period at once, each in a program
// process of their own on one database file (tests/clerk/): every save goes
// in, or is refused for its own reason in our words, and every stored
// document holds only the fields its own clerk typed. A clerk killed halfway
// leaves nothing the other clerk or a later start trips on.
#include "tests/library/Taxpayer.h"
#include "tests/support/Drafts.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/ReturnFamily.h"
#include "library/payments/PBKList.h"
#include "library/payments/cPBK.h"
#include "library/pph15/cPPh24.h"
#include "library/selfpaid/cFSewaTnhBgn.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

using namespace Taxpayer;

namespace {
const QString Draft21 = QStringLiteral("TempleteKodeNoBukti");

// One clerk: the helper process, asked one command at a time.
class Clerk
{
public:
    Clerk(const TestDb &db, const char *name) : m_name(QString::fromLatin1(name))
    {
        m_process.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zz_clerk")));
        m_process.setArguments({db.userSettingsDir(), db.systemSettingsDir()});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(30000))
            qFatal("the clerk's program does not start");
    }
    ~Clerk()
    {
        if (m_process.state() != QProcess::NotRunning) {
            send({{"do", "quit"}});
            if (!m_process.waitForFinished(30000))
                m_process.kill();
            m_process.waitForFinished(30000);
        }
    }

    void send(const QJsonObject &command)
    {
        m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        m_process.waitForBytesWritten(30000);
    }
    // The answer to the command sent last.
    QJsonObject answer(int ms = 120000)
    {
        QElapsedTimer t;
        t.start();
        while (!m_process.canReadLine()) {
            if (m_process.state() == QProcess::NotRunning || t.elapsed() > ms)
                return {{"ok", false}, {"text", m_name + QStringLiteral(": no answer")}};
            m_process.waitForReadyRead(1000);
        }
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }
    QJsonObject ask(const QJsonObject &command)
    {
        send(command);
        return answer();
    }
    // The command answered as done; the answer.
    QJsonObject must(const QJsonObject &command)
    {
        const QJsonObject a = ask(command);
        if (!a.value("ok").toBool())
            QTest::qFail(qPrintable(QStringLiteral("%1 %2: %3 %4")
                                        .arg(m_name, command.value("do").toString(), a.value("text").toString(),
                                             QJsonDocument(a.value("shown").toArray()).toJson())),
                         __FILE__, __LINE__);
        return a;
    }
    // kill -9: nothing of the process runs any more.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(30000);
    }

private:
    QString m_name;
    QProcess m_process;
};

// The taxpayer with its returns of 05/2007 in every family.
void month()
{
    profile();
    for (int pasal : {21, 22, 23, 4, 15})
        createReturn(*ReturnFamily::byPasal(pasal));
}

// A cell as text; an empty text and none are alike (a window hands its empty
// boxes over as empty texts at the save).
QString text(const QJsonValue &v)
{
    return v.isNull() ? QString() : v.toString();
}

QString cell(const Recordset &rs, const QString &field)
{
    return rs.isNull(field) ? QString() : rs.value(field).toString();
}

// Every cell the clerk's record held before its save against the row stored
// under its number, read as the record reads it (but the cells the save
// itself gives: the number and a payment's sequence); the differences, ""
// for none.
QString differences(const Recordset &stored, const QJsonObject &cells, const QStringList &givenBySave)
{
    if (stored.RecordCount() != 1)
        return QStringLiteral("%1 rows stored").arg(stored.RecordCount());
    QStringList out;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (givenBySave.contains(it.key(), Qt::CaseInsensitive))
            continue;
        if (!stored.hasField(it.key()))
            out << it.key() + QStringLiteral(" not stored");
        else if (cell(stored, it.key()) != text(it.value()))
            out << QStringLiteral("%1: typed %2, stored %3").arg(it.key(), text(it.value()), cell(stored, it.key()));
    }
    return out.join(QStringLiteral("; "));
}

Recordset storedCertificate(const QString &form, const QString &number)
{
    std::unique_ptr<CertificateRecord> r = CertificateTables::make(form);
    try {
        r->OpenRecord(Npwp, 5, 2007, number, 0);
    } catch (const LibraryError &) {
        return Recordset();
    }
    return r->rsData();
}

// What a clerk stored, to be compared at the end: the form and the save's answer.
// What a clerk stored, to be compared at the end: the form, the save's
// answer, and cells as the clerk typed them.
struct Saved
{
    QString form;
    QJsonObject answer;
    QList<std::pair<QString, QString>> typed;
};

void checkStored(const QList<Saved> &saves)
{
    for (const Saved &s : saves) {
        const QString number = s.answer.value("number").toString();
        const Recordset stored = storedCertificate(s.form, number);
        QString diff =
            differences(stored, s.answer.value("cells").toObject(), {QStringLiteral("NOBUKTI"), QStringLiteral("SEQ")});
        for (const auto &[field, value] : s.typed)
            if (stored.RecordCount() == 1 && cell(stored, field) != value)
                diff += QStringLiteral("; %1: typed %2, stored %3").arg(field, value, cell(stored, field));
        QVERIFY2(diff.isEmpty(), qPrintable(s.form + QLatin1Char(' ') + number + QStringLiteral(": ") + diff));
    }
}

// The cells of a Pasal 21 certificate typed into the window.
QList<std::pair<QString, QString>> typedCells(const QString &name, int day, qint64 gross)
{
    return {{QStringLiteral("NmWPLT"), name},
            {QStringLiteral("ALMLT"), QStringLiteral("JL. ") + name},
            {QStringLiteral("Dtp"), QDate(2007, 5, day).toString(Qt::ISODate)},
            {QStringLiteral("B93"), QString::number(gross)},
            {QStringLiteral("B96"), QString::number(gross * 75 / 1000)}};
}

qint64 scalar(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().Scalar(sql, params).toLongLong();
}

// The Pasal 21 certificates stored, the running totals beside them, and no
// row under the draft number.
void checkPasal21(int certificates)
{
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM F113301")), certificates);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI = ?"), {Draft21}), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT IFNULL(SUM(N), 0) FROM F113301_TOTAL")), certificates);
    QCOMPARE(scalar(QStringLiteral("SELECT IFNULL(SUM(JmlB6), 0) FROM F113301_TOTAL")),
             scalar(QStringLiteral("SELECT IFNULL(SUM(JmlB6), 0) FROM F113301")));
}

QJsonObject typed(const QString &name, const QString &number, int day, qint64 gross)
{
    return {{"do", "type"},     {"name", name}, {"address", QStringLiteral("JL. ") + name},
            {"number", number}, {"day", day},   {"gross", QString::number(gross)}};
}

QString shown(const QJsonObject &answer)
{
    QStringList out;
    for (const QJsonValue &v : answer.value("shown").toArray())
        out << v.toString();
    return out.join(QLatin1Char('|'));
}
} // namespace

class TwoClerksTest : public QObject
{
    Q_OBJECT
private slots:
    // The Pasal 21 certificate window of two clerks, typed with keys and
    // clicks: saves in turn while the other clerk's certificate is open, the
    // same number typed by both, the numbering's proposal taken by both, a
    // window closed while the other's is open; then both typing as fast as
    // they can.
    void twoClerksTypeOnePeriodInTheCertificateWindow()
    {
        TestDb db;
        month();
        Clerk a(db, "A"), b(db, "B");
        QList<Saved> saves;
        QHash<const Clerk *, QList<std::pair<QString, QString>>> lastTyped;
        const auto type = [&](Clerk &c, const QString &name, const QString &number, int day, qint64 gross) {
            lastTyped[&c] = typedCells(name, day, gross);
            return c.must(typed(name, number, day, gross)).value("number").toString();
        };
        const auto saved = [&](Clerk &c) {
            const QJsonObject s = c.must({{"do", "save"}});
            saves << Saved{QStringLiteral("F113301"), s, lastTyped.value(&c)};
            return s.value("number").toString();
        };
        a.must({{"do", "window"}});
        b.must({{"do", "window"}}); // each clerk's new certificate a draft of the same period
        type(a, QStringLiteral("KLERK A SATU"), QStringLiteral("101"), 10, 1000000);
        type(b, QStringLiteral("KLERK B SATU"), QStringLiteral("201"), 11, 2000000);
        saved(a); // A's window starts its next draft at once
        saved(b);
        type(a, QStringLiteral("KLERK A DUA"), QStringLiteral("102"), 12, 3000000);
        saved(a);

        // Both type the same number: the second save is refused as a number in
        // use, in our words, and overwrites nothing.
        type(a, QStringLiteral("KLERK A TIGA"), QStringLiteral("300"), 13, 4000000);
        type(b, QStringLiteral("KLERK B TIGA"), QStringLiteral("300"), 14, 5000000);
        saved(a);
        const QJsonObject refused = b.ask({{"do", "save"}});
        QVERIFY(!refused.value("ok").toBool());
        QCOMPARE(shown(refused), QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
        type(b, QStringLiteral("KLERK B TIGA"), QStringLiteral("301"), 14, 5000000);
        saved(b);

        // Both leave the number to the numbering: both are proposed the next
        // free number; the second save is refused, and the number proposed
        // again is the one after.
        type(a, QStringLiteral("KLERK A EMPAT"), QString(), 15, 6000000);
        const QString proposed = type(b, QStringLiteral("KLERK B EMPAT"), QString(), 16, 7000000);
        QCOMPARE(saved(a), proposed);
        QVERIFY(!b.ask({{"do", "save"}}).value("ok").toBool());
        const QString next = type(b, QStringLiteral("KLERK B EMPAT"), QString(), 16, 7000000);
        QVERIFY2(next != proposed, qPrintable(next));
        QCOMPARE(saved(b), next);

        // A clerk closes the window on a typed certificate while the other's is open.
        type(a, QStringLiteral("KLERK A LIMA"), QStringLiteral("105"), 17, 8000000);
        type(b, QStringLiteral("KLERK B BATAL"), QStringLiteral("205"), 18, 9000000);
        b.must({{"do", "close"}});
        saved(a);
        b.must({{"do", "window"}});

        // Both at once, as fast as they type.
        a.send({{"do", "run"}, {"n", 8}, {"tag", "KLERK A"}, {"from", 400}});
        b.send({{"do", "run"}, {"n", 8}, {"tag", "KLERK B"}, {"from", 500}});
        for (const auto &[c, tag, from] : {std::tuple{&a, "KLERK A", 400}, std::tuple{&b, "KLERK B", 500}}) {
            const QJsonObject run = c->answer();
            QVERIFY2(run.value("ok").toBool(), qPrintable(QJsonDocument(run).toJson()));
            const QJsonArray runSaves = run.value("saves").toArray();
            for (int i = 0; i < runSaves.size(); ++i)
                saves << Saved{QStringLiteral("F113301"), runSaves.at(i).toObject(),
                               typedCells(QStringLiteral("%1 NO %2").arg(QLatin1String(tag)).arg(i), 1 + i % 28,
                                          1000000 + 1000 * (from + i))};
        }
        QCOMPARE(saves.size(), 8 + 16);
        checkStored(saves);
        checkPasal21(int(saves.size()));
    }

    // Every document a window starts as a draft, of every family: two clerks
    // start one each, both save; then one clerk drops a draft while the
    // other's is open, and the other saves. Each stored row holds its own
    // clerk's cells.
    void everyDraftIsItsClerksOwn_data()
    {
        QTest::addColumn<QString>("form");
        for (int pasal : {21, 22, 23, 4, 15})
            for (const CertificateForm *f : CertificateTables::family(pasal))
                QTest::newRow(qPrintable(f->kdForm)) << f->kdForm;
        QTest::newRow("PPh24") << cPPh24::KdForm;
    }
    void everyDraftIsItsClerksOwn()
    {
        QFETCH(QString, form);
        TestDb db;
        month();
        Clerk a(db, "A"), b(db, "B");
        QList<Saved> saves;
        const auto draft = QJsonObject{{"do", "draft"}, {"form", form}};
        const auto fill = [](const char *tag, const char *number) {
            return QJsonObject{{"do", "fill"}, {"tag", tag}, {"number", number}};
        };
        a.must(draft);
        b.must(draft);
        a.must(fill("KLERK A SATU", "A-1"));
        b.must(fill("KLERK B SATU", "B-1"));
        const QString named = form == cPPh24::KdForm ? QStringLiteral("NegSP") : QStringLiteral("NmWPLT");
        saves << Saved{form, a.must({{"do", "store"}}), {{named, QStringLiteral("KLERK A SATU")}}}
              << Saved{form, b.must({{"do", "store"}}), {{named, QStringLiteral("KLERK B SATU")}}};
        a.must(draft);
        b.must(draft);
        b.must({{"do", "cancel"}});
        a.must(fill("KLERK A DUA", "A-2"));
        saves << Saved{form, a.must({{"do", "store"}}), {{named, QStringLiteral("KLERK A DUA")}}};
        checkStored(saves);
        const CertificateForm &f = *CertificateTables::form(form);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(f.table)), 3);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOBUKTI = ?").arg(f.table), {f.draftNumber}),
                 0);
    }

    // The payments and PBKs a window starts as drafts, the same way.
    void paymentDraftsAreTheirClerksOwn()
    {
        TestDb db;
        month();
        Clerk a(db, "A"), b(db, "B");
        a.must({{"do", "pay-draft"}});
        b.must({{"do", "pay-draft"}});
        a.must({{"do", "pay-fill"}, {"tag", "KLERK A"}, {"ntpp", "1111111111111111"}});
        b.must({{"do", "pay-fill"}, {"tag", "KLERK B"}, {"ntpp", "2222222222222222"}});
        const QJsonObject pa = a.must({{"do", "pay-store"}}), pb = b.must({{"do", "pay-store"}});
        QVERIFY(pa.value("seq").toInt() != pb.value("seq").toInt());
        for (const QJsonObject &p : {pa, pb}) {
            cFSewaTnhBgn r;
            const PaymentForm &f = r.form();
            r.OpenRecord(Npwp, f.kdForm, f.jenisDokumen, 5, 2007, 0, p.value("number").toString(), f.kdJenisPajak,
                         QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3),
                         p.value("seq").toInt());
            const QString diff =
                differences(r.rsData(), p.value("cells").toObject(), {QStringLiteral("NTTP"), QStringLiteral("SEQ")});
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FSewaTnhBgn'")), 2);

        a.must({{"do", "pbk-draft"}});
        b.must({{"do", "pbk-draft"}});
        a.must({{"do", "pbk-fill"}, {"tag", "KLERK A"}, {"number", "PBK-A"}});
        b.must({{"do", "pbk-fill"}, {"tag", "KLERK B"}, {"number", "PBK-B"}});
        for (const QJsonObject &p : {a.must({{"do", "pbk-store"}}), b.must({{"do", "pbk-store"}})}) {
            cPBK r;
            r.OpenRecord(Npwp, 21, p.value("number").toString(), 5, 2007);
            const QString diff = differences(r.rsData(), p.value("cells").toObject(), {QStringLiteral("NoBuktiPBK")});
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM DATPBK")), 2);
    }

    // A database of an earlier version, which kept each period's draft as a
    // row of its table: the row left behind is never counted, listed or taken
    // over; a new draft starts empty and is stored beside it.
    void aDraftRowLeftByAnEarlierVersionStillWorks()
    {
        TestDb db;
        month();
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("INSERT INTO F113301 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                  " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, NmWPLT, B93, JmlB6)"
                                  " VALUES (?, 'F113301', '02', 5, 2007, 0, ?, '111', 'SISA', 999, 999)"),
                   {Npwp, Draft21});
        gw.ExecSQL(QStringLiteral("INSERT INTO DATPBK (NPWP_WP, KODEPASAL, MsPjkPBK, ThPjkPBK, NoBuktiPBK,"
                                  " KD_PEMBETULAN_KE, KD_JENIS_PAJAK, Nama, JumlahPBK)"
                                  " VALUES (?, 21, 5, 2007, '-', 0, '111', 'SISA', 999)"),
                   {Npwp});
        std::unique_ptr<CertificateRecord> r = CertificateTables::make(QStringLiteral("F113301"));
        r->AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, Draft21, 0, QStringLiteral("JL. MERDEKA 1"));
        r->OpenNew(Npwp, 5, 2007, Draft21, 0);
        r->InitNew();
        QCOMPARE(r->get(QStringLiteral("NmWPLT")).toString(), QString());
        QCOMPARE(r->get(QStringLiteral("B93")).toLongLong(), 0);
        r->LetTanggal(QDate(2007, 5, 10));
        r->LetNPWPLT(QStringLiteral("000000000000000"));
        r->LetNmWPLT(QStringLiteral("BARU"));
        r->LetALMLT(QStringLiteral("JL. BARU"));
        r->set(QStringLiteral("B33"), 1000000);
        r->set(QStringLiteral("B35"), QStringLiteral("5"));
        r->Recalc(1);
        r->LetNoBukti(QStringLiteral("000001"));
        r->SaveRecord();
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI = ?"), {Draft21}), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT IFNULL(SUM(N), 0) FROM F113301_TOTAL")), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT IFNULL(SUM(JmlB6), 0) FROM F113301_TOTAL")), 50000);

        cPBK list;
        list.AddNew(21, cPBK::Draft, 5, 2007);
        cPBK p;
        p.OpenRecord(Npwp, 21, cPBK::Draft, 5, 2007);
        QCOMPARE(p.get(QStringLiteral("Nama")).toString(), QString());
        QCOMPARE(p.get(QStringLiteral("JumlahPBK")).toLongLong(), 0);
        p.LetNoBuktiPBK(QStringLiteral("PBK-1"));
        p.LetJumlahPBK(QStringLiteral("150000"));
        p.SaveRecord(Npwp, 21, 5, 2007, cPBK::Draft);
        list.OpenList(Npwp, 21, 5, 2007);
        QCOMPARE(list.rsData().RecordCount(), 1);
        QCOMPARE(list.rsData().text(QStringLiteral("NoBuktiPBK")), QStringLiteral("PBK-1"));
        QCOMPARE(cPBK::List(Npwp, 21, 5, 2007)->total(), 150000);
    }

    // A save whose caller's transaction is then rolled back (a window that
    // stores more beside it, refused later on): nothing is stored and the
    // record is its draft again, so that the clerk's next Simpan stores it,
    // once, with all that was typed.
    void aSaveUndoneByItsCallerLeavesTheDraft_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *k : {"certificate", "payment", "pbk"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void aSaveUndoneByItsCallerLeavesTheDraft()
    {
        QFETCH(QString, kind);
        TestDb db;
        month();
        std::function<void()> save;
        std::function<bool()> drafted;
        QString stored;
        std::shared_ptr<void> keep;
        if (kind == QLatin1String("certificate")) {
            auto r = std::shared_ptr<CertificateRecord>(CertificateTables::make(QStringLiteral("F113302")));
            const CertificateForm &f = r->form();
            r->AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, f.draftNumber, 0, QStringLiteral("JL. MERDEKA 1"));
            r->OpenNew(Npwp, 5, 2007, f.draftNumber, 0);
            r->InitNew();
            r->LetTanggal(QDate(2007, 5, 10));
            r->LetNPWPLT(QStringLiteral("000000000000000"));
            r->LetNmWPLT(QStringLiteral("TERKETIK"));
            r->LetALMLT(QStringLiteral("JL. BARU"));
            r->set(QStringLiteral("B23"), 2000000);
            r->Recalc(1);
            r->LetNoBukti(QStringLiteral("BP-1"));
            save = [r] { r->SaveRecord(); };
            drafted = [&f] { return Drafts::held(f, Npwp, 5, 2007, 0); };
            stored = QStringLiteral("SELECT COUNT(*) FROM F113302 WHERE NOBUKTI = 'BP-1' AND NmWPLT = 'TERKETIK'"
                                    " AND B23 = 2000000");
            keep = r;
        } else if (kind == QLatin1String("payment")) {
            auto r = std::make_shared<cFSewaTnhBgn>();
            const PaymentForm &f = r->form();
            r->AddNew(Npwp, f.kdForm, f.jenisDokumen, 5, 2007, 0, PaymentRecord::Draft, f.kdJenisPajak,
                      QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3));
            r->OpenRecord(Npwp, f.kdForm, f.jenisDokumen, 5, 2007, 0, PaymentRecord::Draft, f.kdJenisPajak,
                          QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3), 0);
            r->LetNTPP(QStringLiteral("1111111111111111"));
            r->LetTanggal(QDate(2007, 5, 20));
            r->LetJmlBruto(10000000);
            r->LetPPh(1000000);
            r->LetLokasi(QStringLiteral("JL. TERKETIK"));
            save = [r] { r->SaveRecord(); };
            drafted = [&f] { return Drafts::held(f, Npwp, 5, 2007, 0); };
            stored = QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NOBUKTI = '1111111111111111'"
                                    " AND LOKASI = 'JL. TERKETIK' AND SEQ = 1");
            keep = r;
        } else {
            cPBK().AddNew(21, cPBK::Draft, 5, 2007);
            auto r = std::make_shared<cPBK>();
            r->OpenRecord(Npwp, 21, cPBK::Draft, 5, 2007);
            r->LetNoBuktiPBK(QStringLiteral("PBK-1"));
            r->LetNama(QStringLiteral("TERKETIK"));
            r->LetJumlahPBK(QStringLiteral("150000"));
            save = [r] { r->SaveRecord(Npwp, 21, 5, 2007, cPBK::Draft); };
            drafted = [] { return cPBK().IsPBKAda(Npwp, 21, cPBK::Draft, 5, 2007); };
            stored = QStringLiteral("SELECT COUNT(*) FROM DATPBK WHERE NoBuktiPBK = 'PBK-1' AND Nama = 'TERKETIK'"
                                    " AND JumlahPBK = 150000");
            keep = r;
        }
        {
            TransactionGuard caller;
            save();
            QVERIFY(!drafted());
            QCOMPARE(scalar(stored), 1);
        }
        QCOMPARE(scalar(stored), 0);
        QVERIFY(drafted());
        save();
        QCOMPARE(scalar(stored), 1);
        QVERIFY(!drafted());
    }

    // kill -9 of a clerk with a typed certificate open, and of one halfway
    // through a save (the database's write lock held): the other clerk saves,
    // and a later start finds the file whole, nothing of either stored.
    void aKilledClerkLeavesNothingBehind()
    {
        TestDb db;
        month();
        {
            Clerk typing(db, "typing"), saving(db, "saving"), other(db, "other");
            typing.must({{"do", "window"}});
            typing.must(typed(QStringLiteral("KLERK MATI"), QStringLiteral("666"), 10, 1000000));
            saving.must({{"do", "draft"}, {"form", "F113301"}});
            saving.must({{"do", "fill"}, {"tag", "KLERK SETENGAH"}, {"number", "777"}});
            saving.must({{"do", "hold"}});
            typing.kill();
            saving.kill();
            other.must({{"do", "window"}});
            other.must(typed(QStringLiteral("KLERK HIDUP"), QStringLiteral("888"), 12, 2000000));
            const QJsonObject s = other.must({{"do", "save"}});
            checkStored({Saved{QStringLiteral("F113301"), s, typedCells(QStringLiteral("KLERK HIDUP"), 12, 2000000)}});
        }
        DataSource::close(); // a later start
        cDataGateway gw;
        gw.DbUpkeep();
        QCOMPARE(gw.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        checkPasal21(1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE NmWPLT IN ('KLERK MATI',"
                                       " 'KLERK SETENGAH')")),
                 0);
        Clerk later(db, "later");
        later.must({{"do", "window"}});
        later.must(typed(QStringLiteral("KLERK BESOK"), QStringLiteral("777"), 13, 3000000));
        later.must({{"do", "save"}});
        checkPasal21(2);
    }
};

ZZ_TEST(TwoClerksTest)

#include "twoclerks_test.moc"
