#include "library/core/DocumentCatalog.h"

#include "library/core/DuplicateRowError.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/PaymentRecord.h"
#include "library/payments/cPBK.h"
#include "library/pph22/ImportPayment.h"
#include "library/pph22/MigasPayment.h"
#include "library/selfpaid/SelfPaidPayment.h"

namespace {
// A certificate table keeps its drafts under the form's draft number.
DocumentTable certificates(const CertificateForm &form)
{
    return DocumentTable(form.table)
        .numbered(QStringLiteral("NOBUKTI"), DuplicateRowError::numberInUse(QStringLiteral("%1")))
        .drafts(form.draftNumber);
}

QList<DocumentTable> certificatesOf(int pasal)
{
    QList<DocumentTable> out;
    for (const CertificateForm *f : CertificateTables::family(pasal) + CertificateTables::listedBeside(pasal) +
                                        CertificateTables::attachments(pasal))
        out << certificates(*f);
    return out;
}

// The payment forms kept in DAT_SSP_PPh22; the lists' headers lie there under
// the draft number too, each under its list's own code.
QStringList paymentForms()
{
    using K = SelfPaidPayment::Kind;
    QStringList codes = {MigasPayment::formOf(0).kdForm, MigasPayment::formOf(1).kdForm,
                         ImportPayment::collected().kdForm, ImportPayment::selfPaid().kdForm};
    for (K k : {K::Rent, K::Construction, K::Shipping, K::TradeOffice})
        codes << SelfPaidPayment::formOf(k).kdForm;
    return codes;
}
} // namespace

// Every table that holds documents of a return's revision, one line each (a
// family's certificate forms as its numbering lists them). Each family keeps
// its tables in its own section.
const QList<DocumentTable> &DocumentCatalog::tables()
{
    static const QList<DocumentTable> list = [] {
        QList<DocumentTable> t;
        // The document index and the returns
        for (const char *name : {"DS_FORM_INDUK", "F113201", "F113202", "F113203", "F113204", "F113205"})
            t << DocumentTable(QString::fromLatin1(name));
        // Pasal 21/26
        t << certificatesOf(21);
        // Pasal 22, its payments and the self-paid ones with their lists' headers
        t << certificatesOf(22);
        t << DocumentTable(QStringLiteral("DAT_SSP_PPh22"))
                 .numbered(QStringLiteral("NOBUKTI"), QStringLiteral("NTPP %1 Telah Dipakai, Silahkan Ganti NTPP"))
                 .drafts(PaymentRecord::Draft, paymentForms());
        // Pasal 23/26 and the bond attachments
        t << certificatesOf(23);
        // Pasal 4 ayat (2)
        t << certificatesOf(4);
        // Pasal 15 and Pasal 24
        t << certificatesOf(15);
        // Payments (SSP, PBK)
        t << DocumentTable(QStringLiteral("DATSSP"))
                 .numbered(QStringLiteral("NTPP"), QStringLiteral("Data SSP Tersebut Sudah Ada"));
        t << DocumentTable(QStringLiteral("DATPBK"))
                 .columns(QStringLiteral("NPWP_WP"), QStringLiteral("MsPjkPBK"), QStringLiteral("ThPjkPBK"),
                          QStringLiteral("KD_PEMBETULAN_KE"))
                 .numbered(QStringLiteral("NoBuktiPBK"), QStringLiteral("Nomor Bukti PemindahBukuan %1 Telah Dipakai"))
                 .drafts(cPBK::Draft);
        return t;
    }();
    return list;
}
