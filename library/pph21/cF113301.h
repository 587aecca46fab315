#pragma once
#include "library/documents/CertificateRecord.h"
#include "library/tariffs/Tariffs.h"

#include <optional>

// Pasal 21 certificate (not final): eight income rows, three of them with a
// PTKP computation (wages, MLM distributors, honorary and other recipients).
class cF113301 : public CertificateRecord
{
public:
    cF113301();
    static const CertificateForm &Form();

    void InitNew() override;
    void Recalc(int flag) override;

    // The allowance of a status (0 TK, 1 K, 2 K/I, 3 PH, 4 HB) with n dependants.
    qint64 GetPTKPStatus(qint64 ptkp, qint64 ptkpTanggungan, int dependants, int status) const;
    // The tax of a PTKP row (0 wages, 1 MLM, 2 honorary) from the status
    // allowance S, gross G, minimum wage U, working days D, the kind of
    // recipient and the annual allowance P.
    qint64 GetPPhPTKP(qint64 statusPtkp, qint64 gross, qint64 ump, int days, int row, int kind, qint64 ptkp);
    int GetCmb1() const { return count(QStringLiteral("Cmb1")); }
    int GetCmb8() const { return count(QStringLiteral("Cmb8")); }

    ZZ_CELLS(B13, B15, B16, B33, B35, B36, B43, B45, B46, B53, B55, B56, B63, B65, B66, B73, B75, B76, B83, B85, B86,
             B93, B94, B95, B96)
    ZZ_LETS(Cmb1, Cmb8)
    ZZ_CELLS(OPTPTKP1, OPTPTKP6, OPTPTKP8, JMLTNGGN1, JMLTNGGN6, JMLTNGGN8, JMLHARIKERJA)
    QVariant GetJmlB6() const { return get(QStringLiteral("JmlB6")); }

private:
    const Tariffs::Scale &scale();
    qint64 statusPtkp(const QString &statusCell, const QString &dependantsCell) const;
    std::optional<Tariffs::Scale> m_scale;
};
