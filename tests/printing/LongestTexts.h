#pragma once
#include "tests/pph21/ReturnFixture.h"

#include "library/catalogue/CertificateEntries.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateForm.h"
#include "library/documents/ReturnFamily.h"
#include "library/printing/ReportRequest.h"
#include "profile/ReturnCalls.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QVariantList>

// A period (May 2007, revision 0) whose documents hold the longest texts
// their cells take: the profile's names, address, city and signers, and one
// certificate of every printed form with every text at its length, every
// amount at the width asked for, every rate and count at its largest.
namespace LongestTexts {
using ReturnFixture::Month;
using ReturnFixture::Npwp;
using ReturnFixture::Revision;
using ReturnFixture::Year;

// The number every certificate of the period is stored under.
inline const QString Number = QStringLiteral("000001/LONGEST/05/2007/X");

// Whole words of names and addresses, each narrower than any column of a
// list, as many as `length` characters hold (the last filled with letters).
inline QString text(int length)
{
    static const char *const Words[] = {"KUSUMAWATI", "PRAWIRA", "SINGAPORE", "HADIWIJAYA", "JL.", "PERMATA",
                                        "HIJAU",      "BLOK",    "RT/RW",     "KEBAYORAN",  "NO.", "SELATAN"};
    QString out;
    for (std::size_t i = 0;; ++i) {
        const QString word = QString::fromLatin1(Words[i % std::size(Words)]);
        const int room = length - int(out.size()) - (out.isEmpty() ? 0 : 1);
        if (room <= 0)
            return out;
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += word.size() <= room ? word : QString(room, QLatin1Char('X'));
    }
}

inline void profile()
{
    QStringList columns = {"NPWP", "JENIS_WP", "NAMA_WP_PROFILE", "ALAMAT", "KOTA_WP"};
    QVariantList values = {Npwp, QStringLiteral("Bukan Pemungut"), text(50), text(255), text(50)};
    for (const char *family : {"2126", "22", "2326", "4", "15"})
        for (const char *who : {"NmPjSPT", "JbtnPjSPT", "NmKuasaSPT", "JbtnKuasaSPT"}) {
            columns << QString::fromLatin1(who) + QString::fromLatin1(family);
            values << text(50);
        }
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (\"%1\") VALUES (%2)")
                   .arg(columns.join(QStringLiteral("\", \"")),
                        QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
               values);
}

// A cell at its widest: `amount` in every amount (its negative where a cell
// may be below zero).
inline QVariant widest(const FieldDef &f, qint64 amount)
{
    switch (f.kind) {
    case FieldKind::Amount:
        return f.min < 0 ? -amount : amount;
    case FieldKind::Rate:
        return f.places == 3 ? QStringLiteral("99.999") : QStringLiteral("99.99");
    case FieldKind::Percent:
        return QStringLiteral("100.00");
    case FieldKind::Count:
        return std::min<qint64>(f.max, 999);
    case FieldKind::Text:
        return text(int(f.max));
    case FieldKind::Digits:
        return QString(int(f.max), QLatin1Char('9'));
    case FieldKind::Date:
        return Fields::isoDate(QDate(Year, Month, 31));
    case FieldKind::Flag:
        return 1;
    }
    return QVariant();
}

// One certificate of every printed form under Number, stored as it stands.
inline void certificates(qint64 amount)
{
    cDataGateway gw;
    for (const CertificateEntry &e : CertificateTables::entries()) {
        const CertificateForm &form = *e.form;
        QStringList columns = {"NPWP",     "KD_FORM",          "JENIS_DOKUMEN", "MS_PAJAK",
                               "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",       "KD_JENIS_PAJAK"};
        QVariantList values = {Npwp, form.kdForm, form.jenisDokumen, Month, Year, Revision, Number, form.kdJenisPajak};
        for (const FieldDef &f : form.fields) {
            if (f.key)
                continue;
            columns << f.name;
            values << widest(f, amount);
        }
        if (!form.extraKey.isEmpty()) {
            columns << form.extraKey;
            values << 0;
        }
        gw.ExecSQL(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                       .arg(form.table, columns.join(QStringLiteral("\", \"")),
                            QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                   values);
    }
}

// Every family's return of the period, the longest name and address its
// header takes.
inline void returns()
{
    for (const ReturnFamily &f : ReturnFamily::all()) {
        ReturnCalls::NewReturn n;
        n.key =
            DocumentKey::fromTexts(Npwp, f.kdForm, QStringLiteral("01"), QStringLiteral("05"), QString::number(Year),
                                   QString::number(Revision), QStringLiteral("-"), f.kdJenisPajak);
        n.revisionText = QString::number(Revision);
        n.namaWP = text(50);
        n.alamatWP = text(255);
        n.jenisWP = QStringLiteral("Bukan Pemungut");
        n.awalMasaBerikut = QDate(Year, Month + 1, 1);
        n.tglSetting = QDate(Year, Month, 1);
        ReturnCalls::create(f.pasal, n);
    }
}

// The text without its spaces and line breaks, as pages and documents are
// compared.
inline QString squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{2028}\\x{2029}\\x{00a0}\\x{fffc}]")));
    return text;
}

// A document of the period to print.
inline ReportRequest request(const QString &kdForm, const QString &noBukti = QStringLiteral("-"),
                             const QString &remark = QString())
{
    ReportRequest r;
    r.npwp = Npwp;
    r.kdForm = kdForm;
    r.masa = Month;
    r.tahun = Year;
    r.noBukti = noBukti;
    r.pembetulan = Revision;
    r.keterangan = remark;
    return r;
}
} // namespace LongestTexts
