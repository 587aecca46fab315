#include "Pph4Certificate.h"

#include "library/LibraryError.h"
#include "library/Scaled.h"
#include "library/Tariffs.h"

CertificateForm Pph4Certificate::familyForm(const char *kdForm, const char *jenisDokumen)
{
    CertificateForm f;
    f.table = f.kdForm = QString::fromLatin1(kdForm);
    f.jenisDokumen = QString::fromLatin1(jenisDokumen);
    f.kdJenisPajak = QStringLiteral("113");
    f.pasal = Pasal;
    f.draftNumber = Draft;
    f.datedFromSetting = true;
    f.fields = Fields::certificateCommon();
    return f;
}

void Pph4Certificate::requireOwn(const QString &kdForm, const QString &jenisDokumen, const QString &kdJenisPajak) const
{
    if (kdForm.trimmed() != form().kdForm || jenisDokumen.trimmed() != form().jenisDokumen ||
        kdJenisPajak.trimmed() != form().kdJenisPajak)
        throw LibraryError(QStringLiteral("Dokumen %1/%2/%3 bukan bukti potong %4")
                               .arg(kdForm, jenisDokumen, kdJenisPajak, form().kdForm));
}

void Pph4Certificate::addNewKeyed(ZZ_PPH4_KEY, int kind, const QString &namaWP, const QString &alamatWP,
                                  const QDate &tglSetting)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    CertificateRecord::AddNew(npwp, namaWP, month, year, noBukti, revision, alamatWP, kind, tglSetting);
}

void Pph4Certificate::openKeyed(ZZ_PPH4_KEY)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    CertificateRecord::OpenRecord(npwp, month, year, noBukti, revision);
}

void Pph4Certificate::cancelKeyed(ZZ_PPH4_KEY)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    CertificateRecord::CancelNew(npwp, month, year, revision, noBukti);
}

qint64 Pph4Certificate::tariff(const QString &item) const
{
    return Tariffs::rate(Pasal, form().kdForm, item);
}

qint64 Pph4Certificate::tax(qint64 gross, qint64 rateHundredths)
{
    return Scaled::divRound(__int128(gross) * rateHundredths, 10000);
}

void Pph4Certificate::deriveTax(const QString &taxCell, const QString &gross, const QString &rate,
                                const QStringList &moreInputs)
{
    if (derive(taxCell, QStringList{gross, rate} + moreInputs))
        putAmount(taxCell, tax(amount(gross), hundredths(rate)));
}
