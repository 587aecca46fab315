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

    ZZ_CELL(B13) ZZ_CELL(B15) ZZ_CELL(B16)
    ZZ_CELL(B33) ZZ_CELL(B35) ZZ_CELL(B36)
    ZZ_CELL(B43) ZZ_CELL(B45) ZZ_CELL(B46)
    ZZ_CELL(B53) ZZ_CELL(B55) ZZ_CELL(B56)
    ZZ_CELL(B63) ZZ_CELL(B65) ZZ_CELL(B66)
    ZZ_CELL(B73) ZZ_CELL(B75) ZZ_CELL(B76)
    ZZ_CELL(B83) ZZ_CELL(B85) ZZ_CELL(B86)
    ZZ_CELL(B93) ZZ_CELL(B94) ZZ_CELL(B95) ZZ_CELL(B96)
    ZZ_LET(Cmb1) ZZ_LET(Cmb8)
    ZZ_CELL(OPTPTKP1) ZZ_CELL(OPTPTKP6) ZZ_CELL(OPTPTKP8)
    ZZ_CELL(JMLTNGGN1) ZZ_CELL(JMLTNGGN6) ZZ_CELL(JMLTNGGN8)
    ZZ_CELL(JMLHARIKERJA)
    QVariant GetJmlB6() const { return get(QStringLiteral("JmlB6")); }

private:
    const Tariffs::Scale &scale();
    qint64 statusPtkp(const QString &statusCell, const QString &dependantsCell) const;
    std::optional<Tariffs::Scale> m_scale;
};
