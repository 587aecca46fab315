// A clerk of its own: a second program process on a test's database, for the
// tests of two clerks typing one period at once. It reads one command a line
// (a JSON object) and answers each with one line (a JSON object) once the work
// is done:
//   {"do":"window"}   the Pasal 21 certificate window shown on a new draft
//   {"do":"type", "name", "address", "number", "day", "gross"}
//                     a certificate typed into it with keys and clicks (an
//                     empty number is left to the window's numbering)
//   {"do":"save"}     Simpan clicked, its question answered Ya
//   {"do":"close"}    Tutup clicked
//   {"do":"run", "n", "tag", "from"}
//                     n certificates typed and saved one after the other
//   {"do":"draft", "form"}     a new draft of the form through its record
//   {"do":"fill", "tag", "number"}
//                     the certificate every rule of the form accepts, its
//                     counterparty (or the Pasal 24 country) named by the tag
//   {"do":"store"}    SaveRecord in a transaction of its own
//   {"do":"hold"}     the same, the transaction kept open: the clerk answers
//                     and waits there (for the test to end it with kill -9)
//   {"do":"cancel"}   CancelNew of the draft
//   {"do":"pay-draft"}, {"do":"pay-fill", "tag", "ntpp"}, {"do":"pay-store"}
//                     the same for a payment (a rent payment of self-paid tax)
//   {"do":"pbk-draft"}, {"do":"pbk-fill", "tag", "number"}, {"do":"pbk-store"}
//                     the same for a PBK, its draft made as its list makes it
//   {"do":"quit"}
// Every answer has "ok" (false with "text": what the program said), the
// message boxes shown on the way ("shown"), and for a save the cells the
// clerk's record held just before it ("cells") and the number stored.
//
// Arguments: the user's and the system's settings folders of the test, where
// the entry dbRArIvad names the database.
#include "tests/pph21/CertWindowFixture.h"
#include "tests/support/Desk.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ValidCertificate.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/documents/CertificateTables.h"
#include "library/payments/cPBK.h"
#include "library/pph15/cPPh24.h"
#include "library/selfpaid/cFSewaTnhBgn.h"
#include "pph21/frmF113301.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
const QString Nama = QStringLiteral("PT ZUZO");
const QString Alamat = QStringLiteral("JL. MERDEKA 1");
constexpr int Month = 5, Year = 2007;

QJsonValue json(const QVariant &v)
{
    return v.isNull() ? QJsonValue() : QJsonValue(v.toString());
}

QJsonObject cellsOf(const Recordset &rs)
{
    QJsonObject o;
    for (const QString &f : rs.fieldNames())
        o.insert(f, json(rs.value(f)));
    return o;
}

class Clerk
{
public:
    QJsonObject run(const QJsonObject &c)
    {
        m_boxes.clear();
        QJsonObject out;
        try {
            out = dispatch(c);
        } catch (const LibraryError &e) {
            out = {{"ok", false}, {"text", e.description()}};
        }
        QJsonArray shown;
        for (const QString &t : m_boxes.texts())
            shown << t;
        out.insert("shown", shown);
        return out;
    }

private:
    QJsonObject dispatch(const QJsonObject &c)
    {
        const QString what = c.value("do").toString();
        if (what == "window")
            return openWindow();
        if (what == "type")
            return typeCertificate(c);
        if (what == "save")
            return save();
        if (what == "close")
            return close();
        if (what == "run")
            return runMany(c);
        if (what == "draft")
            return draft(c.value("form").toString());
        if (what == "fill")
            return fill(c.value("tag").toString(), c.value("number").toString());
        if (what == "store" || what == "hold")
            return store(what == "hold");
        if (what == "cancel")
            return cancel();
        if (what == "pay-draft")
            return payDraft();
        if (what == "pay-fill")
            return payFill(c.value("tag").toString(), c.value("ntpp").toString());
        if (what == "pay-store")
            return payStore();
        if (what == "pbk-draft")
            return pbkDraft();
        if (what == "pbk-fill")
            return pbkFill(c.value("tag").toString(), c.value("number").toString());
        if (what == "pbk-store")
            return pbkStore();
        return {{"ok", false}, {"text", QStringLiteral("unknown command ") + what}};
    }

    // The Pasal 21 certificate window, as the menu opens it.
    QJsonObject openWindow()
    {
        AppState &s = App();
        s.reset();
        s.strNPWP = Npwp;
        s.strNamaWP = Nama;
        s.strAlamatWP = Alamat;
        s.strMasaPajak21 = QStringLiteral("05");
        s.strTahunPajak21 = QStringLiteral("2007");
        s.strKdPemb21 = QStringLiteral("0");
        s.bEdit21 = true;
        ResetModeInput();
        s.strNoBukti = QStringLiteral("-");
        if (!m_host)
            m_host = std::make_unique<FakeHost>();
        m_window = CertWin::open<frmF113301>();
        return {{"ok", !m_window.isNull() && m_window->record() != nullptr}};
    }

    QJsonObject typeCertificate(const QJsonObject &c)
    {
        frmF113301 *w = m_window.data();
        if (!w)
            return {{"ok", false}, {"text", "no window"}};
        using namespace CertWin;
        bool ok = enterNpwp(w, QStringLiteral("000000000000000"));
        ok = enter(w, 4, c.value("name").toString()) && ok;
        ok = enter(w, 5, c.value("address").toString()) && ok;
        ok = enter(w, 2, c.value("number").toString()) && ok;
        ok = acceptDate(w, QDate(Year, Month, c.value("day").toInt())) && ok;
        // Row 8, a professional's fee: the gross, half of it as net income,
        // 15 %, and the tax they give.
        const qint64 gross = c.value("gross").toString().toLongLong();
        ok = enter(w, 22, QString::number(gross)) && ok;
        ok = enter(w, 23, QStringLiteral("50")) && ok;
        ok = enter(w, 39, QStringLiteral("15")) && ok;
        ok = enter(w, 24, QString::number(gross * 75 / 1000)) && ok;
        return {{"ok", ok}, {"number", box(w, 2)->text()}};
    }

    QJsonObject save()
    {
        frmF113301 *w = m_window.data();
        if (!w || !w->record())
            return {{"ok", false}, {"text", "no certificate"}};
        const QJsonObject cells = cellsOf(w->record()->rsData());
        const QString number = CertWin::box(w, 2)->text();
        m_boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan"));
        CertWin::click(w, "cmdSimpan");
        CertWin::settle();
        const bool stored = m_boxes.texts().contains(QStringLiteral("Data Berhasil Disimpan"));
        return {{"ok", stored}, {"cells", cells}, {"number", number}};
    }

    QJsonObject close()
    {
        if (frmF113301 *w = m_window.data()) {
            // What was typed is dropped: the closing's question answered Tidak.
            m_boxes.answer(MsgResult::No, QStringLiteral("Data Telah Diubah"));
            CertWin::click(w, "cmdTutup");
            CertWin::settle();
        }
        return {{"ok", m_window.isNull()}};
    }

    QJsonObject runMany(const QJsonObject &c)
    {
        const int n = c.value("n").toInt();
        const QString tag = c.value("tag").toString();
        const int from = c.value("from").toInt();
        QJsonArray saves;
        bool ok = true;
        for (int i = 0; i < n && ok; ++i) {
            const QString name = QStringLiteral("%1 NO %2").arg(tag).arg(i);
            const QJsonObject typed = typeCertificate({{"name", name},
                                                       {"address", QStringLiteral("JL. ") + name},
                                                       {"number", QString::number(from + i)},
                                                       {"day", 1 + i % 28},
                                                       {"gross", QString::number(1000000 + 1000 * (from + i))}});
            QJsonObject saved = save();
            QJsonArray shown;
            for (const QString &t : m_boxes.texts())
                shown << t;
            saved.insert("shown", shown);
            m_boxes.clear();
            ok = typed.value("ok").toBool() && saved.value("ok").toBool();
            saves << saved;
        }
        return {{"ok", ok}, {"saves", saves}};
    }

    // A record's new draft as its window starts one.
    QJsonObject draft(const QString &form)
    {
        m_record = CertificateTables::make(form);
        if (!m_record)
            return {{"ok", false}, {"text", QStringLiteral("no form ") + form}};
        const CertificateForm &f = m_record->form();
        const int kind = f.kindField.isEmpty() ? 0 : int(f.find(f.kindField)->min);
        m_record->AddNew(Npwp, Nama, Month, Year, f.draftNumber, 0, Alamat, kind, QDate(Year, Month, 3));
        m_record->OpenNew(Npwp, Month, Year, f.draftNumber, 0);
        m_record->InitNew();
        m_record->SetMode(-1, 0, 0);
        m_record->Recalc(1);
        return {{"ok", true}};
    }

    QJsonObject fill(const QString &tag, const QString &number)
    {
        CertificateRecord &r = *m_record;
        if (r.form().kdForm == cPPh24::KdForm) { // a row without a date or a counterparty
            ValidCertificate::set(r, ValidCertificate::cells(r.form().kdForm));
            r.set(QStringLiteral("NegSP"), tag);
        } else {
            r.LetTanggal(QDate(Year, Month, 15));
            ValidCertificate::set(r, {{QStringLiteral("NPWPLT"), QStringLiteral("000000000000000")},
                                      {QStringLiteral("NmWPLT"), tag},
                                      {QStringLiteral("ALMLT"), QStringLiteral("JL. ") + tag}});
            ValidCertificate::set(r, ValidCertificate::cells(r.form().kdForm));
            r.LetNoBukti(number);
        }
        return {{"ok", true}};
    }

    QJsonObject store(bool hold)
    {
        CertificateRecord &r = *m_record;
        auto tx = std::make_unique<TransactionGuard>();
        if (auto *row = dynamic_cast<cPPh24 *>(&r)) {
            // A row's sequence number is drawn in the save, as its window draws it.
            qint64 seq = 0;
            row->NewSeqNumber(Month, Year, 0, 2, seq);
            row->LetSeqNumber(seq);
        }
        const QJsonObject cells = cellsOf(r.rsData());
        const QString number = r.rsData().text(QStringLiteral("NOBUKTI"));
        r.SaveRecord();
        if (hold) {
            answer({{"ok", true}, {"cells", cells}, {"number", number}, {"shown", QJsonArray()}});
            std::string line;
            std::getline(std::cin, line); // the test ends the process here
            std::_Exit(3);
        }
        tx->commit();
        return {{"ok", true}, {"cells", cells}, {"number", number}};
    }

    QJsonObject cancel()
    {
        const CertificateForm &f = m_record->form();
        m_record->CancelNew(Npwp, Month, Year, 0, f.draftNumber);
        return {{"ok", true}};
    }

    QJsonObject payDraft()
    {
        m_payment = std::make_unique<cFSewaTnhBgn>();
        const PaymentForm &f = m_payment->form();
        m_payment->AddNew(Npwp, f.kdForm, f.jenisDokumen, Month, Year, 0, PaymentRecord::Draft, f.kdJenisPajak, Nama,
                          Alamat, QDate(Year, Month, 3));
        m_payment->OpenRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, 0, PaymentRecord::Draft, f.kdJenisPajak,
                              Nama, Alamat, QDate(Year, Month, 3), 0);
        return {{"ok", true}};
    }

    QJsonObject payFill(const QString &tag, const QString &ntpp)
    {
        cFSewaTnhBgn &r = *m_payment;
        r.LetNTPP(ntpp);
        r.LetTanggal(QDate(Year, Month, 20));
        r.LetJmlBruto(10000000);
        r.LetPPh(1000000);
        r.LetKeterangan(tag);
        r.LetLokasi(QStringLiteral("JL. ") + tag);
        return {{"ok", true}};
    }

    QJsonObject payStore()
    {
        cFSewaTnhBgn &r = *m_payment;
        TransactionGuard tx;
        r.LetSeqNumber(r.NewSeqNumber(Month, Year, 0, 0));
        const QJsonObject cells = cellsOf(r.rsData());
        r.SaveRecord();
        tx.commit();
        return {{"ok", true}, {"cells", cells}, {"number", r.rsData().text(QStringLiteral("NTTP"))}, {"seq", r.seq()}};
    }

    QJsonObject pbkDraft()
    {
        cPBK().AddNew(21, cPBK::Draft, Month, Year); // as the list makes it
        m_pbk = std::make_unique<cPBK>();
        m_pbk->OpenRecord(Npwp, 21, cPBK::Draft, Month, Year);
        return {{"ok", true}};
    }

    QJsonObject pbkFill(const QString &tag, const QString &number)
    {
        m_pbk->LetNoBuktiPBK(number);
        m_pbk->LetNama(tag);
        m_pbk->LetAlamat(QStringLiteral("JL. ") + tag);
        m_pbk->LetJumlahPBK(QStringLiteral("150000"));
        return {{"ok", true}};
    }

    QJsonObject pbkStore()
    {
        const QJsonObject cells = cellsOf(m_pbk->rsData());
        const QString number = m_pbk->rsData().text(QStringLiteral("NoBuktiPBK"));
        m_pbk->SaveRecord(Npwp, 21, Month, Year, cPBK::Draft);
        return {{"ok", true}, {"cells", cells}, {"number", number}};
    }

public:
    static void answer(const QJsonObject &o)
    {
        std::cout << QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }

private:
    MsgBoxScript m_boxes;
    std::unique_ptr<FakeHost> m_host;
    QPointer<frmF113301> m_window;
    std::unique_ptr<CertificateRecord> m_record;
    std::unique_ptr<cFSewaTnhBgn> m_payment;
    std::unique_ptr<cPBK> m_pbk;
};
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // two clerks never share a display's focus
    qputenv("ZZ_UNATTENDED", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SPT Zuzo PPh"));
    QApplication::setOrganizationName(QStringLiteral("SPTZuzoPPh"));
    if (argc < 3) {
        std::cerr << "usage: zz_clerk <user settings folder> <system settings folder>" << std::endl;
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromLocal8Bit(argv[1]));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QString::fromLocal8Bit(argv[2]));
    Desk::install();
    Clerk clerk;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QJsonObject command = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        if (command.value("do").toString() == QLatin1String("quit"))
            break;
        Clerk::answer(clerk.run(command));
    }
    return 0;
}
