/*
 * Describes, checks and computes a certificate with two rows of share sales, and keeps the list of
 * exchanges it can name. InitNew() sets a rate for each row, and Recalc() derives both taxes and
 * then their total. The exchange methods work on REF_BURSA and need no record. DeleteRecord() adds
 * its own conditions before it hands over to the base class.
 */
#include "library/pph4/cF113311.h"

#include "library/core/TransactionGuard.h"
#include "library/documents/DocumentKey.h"
#include "library/documents/ReturnFamily.h"

#include "library/core/LibraryError.h"
#include "library/core/PlainText.h"
#include "library/core/cDataGateway.h"

namespace {
CertificateForm makeForm()
{
    CertificateForm f = Pph4Certificate::familyForm("F113311", "04");
    f.fields << Fields::text("BURSA", 50) << Fields::amount("B13") << Fields::rate("B14") << Fields::amount("B15")
             << Fields::amount("B23") << Fields::rate("B24") << Fields::amount("B25")
             << Fields::derived(Fields::amount("JmlB5"));
    const TaxWords words{
        QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
        QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Transaksi "
                       "Penjualan "),
        QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan")};
    f.rules << Pph4Certificate::dateRule();
    Pph4Certificate::addRowRules(f, QStringLiteral("1"), words);
    Pph4Certificate::addRowRules(f, QStringLiteral("2"), words);
    // noExchange() is also the message of SimpanBursa(), so a certificate and the exchange list
    // refuse an empty name in the same words.
    f.rules << CertificateRules::required(QStringLiteral("BURSA"), cF113311::noExchange())
            << Pph4Certificate::completeRule(QStringLiteral("JmlB5"));
    return f;
}
} // namespace

const CertificateForm &cF113311::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113311::cF113311() : Pph4Certificate(Form()) {}

void cF113311::InitNew()
{
    CertificateRecord::InitNew();
    // Each row has its own tariff item, unlike the prize certificate, where one item serves all
    // rows.
    putRate(QStringLiteral("B14"), tariff(QStringLiteral("B14")));
    putRate(QStringLiteral("B24"), tariff(QStringLiteral("B24")));
}

void cF113311::Recalc(int)
{
    // The cells by their places among the form's fields, found once.
    static const struct Slots
    {
        int b13, b14, b15, b23, b24, b25, total;
    } c = [] {
        const CertificateForm &f = Form();
        const auto at = [&f](const char *name) { return f.slotOf(QString::fromLatin1(name)); };
        // The values are assigned by position, so this list must keep the order in which the
        // members are declared.
        return Slots{at("B13"), at("B14"), at("B15"), at("B23"), at("B24"), at("B25"), at("JmlB5")};
    }();
    // Both taxes come before the total, which reads them back from their cells.
    deriveTaxAt(c.b15, c.b13, c.b14);
    deriveTaxAt(c.b25, c.b23, c.b24);
    putAmountAt(c.total, amountAt(c.b15) + amountAt(c.b25));
}

Recordset cF113311::GetDaftarBursa()
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT ID, BURSA FROM REF_BURSA ORDER BY ID"));
}

bool cF113311::IsBursaBaru(const QString &strBursa)
{
    cDataGateway gw;
    // An invalid result means that no row was found, so the name is new. It is trimmed as
    // SimpanBursa() trims it before storing.
    return !gw.Scalar(QStringLiteral("SELECT 1 FROM REF_BURSA WHERE BURSA = ?"), {strBursa.trimmed()}).isValid();
}

void cF113311::SimpanBursa(const QString &strBursa)
{
    const QString name = strBursa.trimmed();
    // Checked after trimming, so a name of blanks alone is refused too.
    if (name.isEmpty())
        throw LibraryError(noExchange());
    PlainText::require(name, QStringLiteral("BURSA"));
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO REF_BURSA (BURSA) VALUES (?)"), {name});
}

// Returns false without deleting when the number is empty or the draft's, a later revision exists,
// no such certificate is stored, or its exchange is not the one given.
bool cF113311::DeleteRecord(ZZ_PPH4_KEY, const QString &bursa)
{
    const QString no = noBukti.trimmed();
    if (no.isEmpty() || no == Draft)
        return false;
    cDataGateway gw;
    const ReturnFamily *family = ReturnFamily::byPasal(Pasal);
    // With revision 2 as the latest, a request for revision 1 ends here and one for revision 2
    // goes on.
    if (family && gw.GetPembetulanAkhir(npwp.trimmed(), family->kdJenisPajak, qint16(month), family->kdForm,
                                        qint16(year)) > revision)
        return false; // a superseded revision is read-only
    TransactionGuard tx(gw.database());
    // The exchange is read inside the same transaction as the delete. The eight values must stand
    // in the order of the placeholders in DocumentKey::whereClause().
    const QVariant stored = gw.Scalar(
        QStringLiteral("SELECT BURSA FROM F113311 WHERE %1").arg(DocumentKey::whereClause()),
        {npwp.trimmed(), kdForm.trimmed(), jenisDokumen.trimmed(), month, year, revision, no, kdJenisPajak.trimmed()});
    // Blanks at the ends and letter case do not count in the comparison.
    if (!stored.isValid() || stored.toString().trimmed().compare(bursa.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    // The class name is needed to reach the base method, as this overload hides it.
    Pph4Certificate::DeleteRecord(npwp, kdForm, jenisDokumen, month, year, revision, no, kdJenisPajak);
    tx.commit();
    return true;
}
