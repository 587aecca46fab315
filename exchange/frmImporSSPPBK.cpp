/*
 * Supplies the steps ImportWindow needs to bring in a payment file for one of five SSP/PBK
 * families. Loading builds a context for the taxpayer, family and period and checks the file's
 * lines against it; storing takes the valid lines of that load. Between the two, refuseStore looks
 * for the period's return.
 */
#include "exchange/frmImporSSPPBK.h"

#include "common/AppState.h"
#include "library/documents/ReturnFamily.h"
#include "library/exchange/cImporSSPPBK.h"
#include "library/printing/ReportFile.h"

#include <QGridLayout>

frmImporSSPPBK::frmImporSSPPBK(QWidget *parent)
    : ImportWindow(QStringLiteral("frmImporSSPPBK"),
                   QStringLiteral("Impor Surat Setoran Pajak (SSP) Dan Bukti Pemindah Bukuan (PBK)"), 10135,
                   {.noFamily = QStringLiteral("Pilih Jenis SSP / PBK Yang Akan Di Impor"),
                    .cancelled = QStringLiteral("Proses Impor SSP Dan PBK Dibatalkan"),
                    .progress = QStringLiteral("Proses Impor Data .......")},
                   parent)
{
    addPeriodChoice(QStringLiteral("Pilih SSP/PBK Yang Akan Di impor :"),
                    {QStringLiteral("SSP/PBK RAr Ivad Pasal 2&1 / 26"), QStringLiteral("SSP/PBK RAr Ivad Pasal 2&2"),
                     QStringLiteral("SSP/PBK RAr Ivad Pasal 2&3 / 26"),
                     QStringLiteral("SSP/PBK RAr Ivad Pasal &4 Ayat (2)"),
                     QStringLiteral("SSP/PBK RAr Ivad Pasal 1&5")})
        ->setRowStretch(2, 1);
}

QStringList frmImporSSPPBK::fieldHeaders() const
{
    return PaymentLines::headers(); // the payment lines of the report file
}

ImportLoad frmImporSSPPBK::load(ImportLines::Reader &file)
{
    // The context outlives this call in m_ctx, until releaseLists drops it or the next load
    // replaces it.
    m_ctx = cImporSSPPBK().context(App().strNPWP, GetPasal(), masa(), tahun());
    return ImportLoad::ssppbk(file, *m_ctx);
}

void frmImporSSPPBK::releaseLists()
{
    m_ctx.reset();
}

QString frmImporSSPPBK::refuseStore()
{
    // CekSPT wants the form code, so the family is looked up first; an unknown pasal gives null
    // and must be answered before kdForm is read.
    const ReturnFamily *family = ReturnFamily::byPasal(GetPasal());
    if (!family)
        return QStringLiteral("Pilih Jenis SSP / PBK Yang Akan Di Impor");
    if (cImporSSPPBK().CekSPT(App().strNPWP, family->kdForm, masa(), tahun()) == -1)
        return cImporSSPPBK::noReturnText(family->pasal);
    return QString();
}

void frmImporSSPPBK::store(const std::function<void(int)> &progress)
{
    // Needs only the valid lines, not m_ctx, so releasing the lists beforehand does not affect it.
    cImporSSPPBK().store(App().strNPWP, GetPasal(), masa(), tahun(), loaded().valid, progress);
}
