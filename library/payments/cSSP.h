#pragma once
#include "library/core/Recordset.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

// One SSP as the payment lists show it.
struct SSPRow
{
    QDate tglSSP;
    int month = 0, year = 0; // the tax period it pays
    QString kdMAP, kdMAPBaru, kdJnsStr, ntpp;
    qint64 jmlByr = 0;
    qint64 tableKey = 0;
};
using SSPRows = std::vector<SSPRow>;
class SSPList;

// The SSPs (tax payment forms) of a taxpayer's article and period, and the
// account-code reference they are paid under.
//
// An SSP is named by eight values: article (21, 22, 23, 4, 15), NPWP, period
// "MMYYYY", old account code KdMAP ("0111"), NTPP (16 digits; sixteen zeros:
// not yet known), deposit type KdJnsStr ("100"), deposit date "DD/MM/YYYY" and
// TableKey (0 for an SSP with a real NTPP; for one without, the key
// NewTableKey issued). A text that is no period, date or number names no SSP.
// The SSPs of a period are those of its current revision (PaymentPeriod);
// every change is written there.
class cSSP
{
public:
    static const QString NTPPNihil; // "0000000000000000"

    // The account-code reference, loaded from "REF_SSP_NEW.csv"
    // ("KD_MAP;KD_JNS_SETOR;KD_JENIS_PAJAK;URAIAN", a header line).
    bool IsRefSSPAda();
    void ResetRefSSP();
    // Takes one line of the file. A row already loaded (family, code and type)
    // is updated, never doubled; the header line and empty lines are passed
    // over. A line whose codes are malformed, whose family is not one of 111,
    // 112, 113, 114 and 118, or that holds a control character throws.
    void AddRefSSP(const QString &line);

    // The SSPs of the return's article (by its form code) and period, by
    // TglSSP, NTPP, TableKey: TglSSP (ISO day), MsPjk ("MMYYYY"), KdMAP,
    // KdMAP_BARU (the new code that followed KdMAP, Null when none), KdJnsStr,
    // JmlByr, NTPP, TableKey.
    Recordset GetDaftarSSP(const QString &npwp, const QString &masaPajak, const QString &kdForm);
    // The same rows, compact, all at once (the six-digit code in kdMAPBaru).
    std::shared_ptr<const SSPRows> DaftarSSP(const QString &npwp, const QString &masaPajak, const QString &kdForm);
    // The same rows as the SSP list reads them: on demand, its count and total at once.
    std::shared_ptr<const SSPList> ListSSP(const QString &npwp, const QString &masaPajak, const QString &kdForm);
    // The SSP with the key (at most one row, the fields of GetDaftarSSP).
    Recordset GetSSP(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP,
                     const QString &ntpp, const QString &kdJnsStr, const QString &tglSSP, qint64 tableKey);
    // True when no SSP of the period has the eight values, or the seven
    // without TableKey.
    bool IsSSPBaru(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP, const QString &ntpp,
                   const QString &kdJnsStr, const QString &tglSSP, qint64 tableKey);
    bool IsSSPNihilBaru(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP,
                        const QString &ntpp, const QString &kdJnsStr, const QString &tglSSP);
    // 1 + the highest TableKey among the period's SSPs of the article.
    qint64 NewTableKey(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP,
                       const QString &kdJnsStr, const QString &tglSSP);
    // Stores an SSP; a key in use is refused ("Data SSP Tersebut Sudah Ada").
    // An SSP without NTPP needs a TableKey above 0.
    void AddSSP(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP, const QString &ntpp,
                qint64 jmlByr, const QString &kdJnsStr, const QString &tglSSP, qint64 tableKey);
    // The SSP of the old values (NPWP, period and article given) takes the new
    // ones; none such, or a new key another SSP holds, is refused.
    void UpdSSP(const QString &kdMAP, const QString &ntpp, qint64 jmlByr, const QString &kdJnsStr,
                const QString &tglSSP, qint64 tableKey, const QString &oldKdMAP, const QString &oldNtpp,
                const QString &oldKdJnsStr, const QString &oldTglSSP, qint64 oldTableKey, const QString &npwp,
                const QString &masaPajak, int pasal);
    void HapusSSP(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP, const QString &ntpp,
                  const QString &kdJnsStr, const QString &tglSSP, qint64 tableKey);

    // The account codes and deposit types the return's family pays under, by new
    // code and type: KDMAP_Baru, KDMAP_LAMA, KD_JNS_BYR, NMMAP, NMJNSBYR.
    Recordset GetRefSSP(const QString &kdForm);

    // Hands the period's payments to the return (ReturnClasses::updatePaymentCount).
    void UpdSPTInduk(const QString &npwp, const QString &kdForm, qint16 masa, qint16 tahun, qint16 pembetulan);
};
