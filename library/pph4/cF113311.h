#pragma once
#include "library/core/Recordset.h"
#include "library/pph4/Pph4Certificate.h"

// Share sales on a stock exchange: the exchange, founder shares (row 1) and
// other shares (row 2), each with its sale value, rate and tax. The class also
// keeps the exchange list the certificates cite (REF_BURSA).
class cF113311 : public Pph4Certificate
{
public:
    using Pph4Certificate::AddNew;
    cF113311();
    static const CertificateForm &Form();

    void AddNew(ZZ_PPH4_KEY, const QString &userName, const QString &namaWP, const QString &alamatWP,
                const QDate &tglSetting)
    {
        Q_UNUSED(userName);
        addNewKeyed(ZZ_PPH4_KEY_VALUES, 0, namaWP, alamatWP, tglSetting);
    }

    using Pph4Certificate::DeleteRecord;
    // Deletes the stored share sale only when it is stored under this exchange
    // (trimmed, letter case aside) and its revision is not superseded; true
    // when it was deleted.
    bool DeleteRecord(ZZ_PPH4_KEY, const QString &bursa);

    void InitNew() override;
    void Recalc(int flag) override;
    // A share sale names its exchange.
    static QString noExchange() { return QStringLiteral("Nama Bursa Harus Diisi"); }

    ZZ_CELLS(B13, B14, B15, B23, B24, B25, BURSA)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }

    // Field BURSA, one row per exchange, in the order they were added.
    Recordset GetDaftarBursa();
    // True when no exchange of that name (letter case aside) is stored.
    bool IsBursaBaru(const QString &strBursa);
    // Adds the exchange, trimmed; the database refuses a name already stored.
    void SimpanBursa(const QString &strBursa);
};
