#pragma once
#include "library/pph23/Pph23Certificate.h"

// Pasal 23 certificate: dividends, interest, bond interest (from its
// attachment), royalties, prizes, rent, services, and up to three other
// services chosen from the list valid at the certificate's date, each with its
// net-income percentage. Drafts are kept under "-".
class cF113306 : public Pph23Certificate
{
public:
    cF113306();
    static const CertificateForm &Form();

    void InitNew() override;
    void Recalc(int flag) override;
    // Whether the stored certificates of the period hold other services.
    bool CekJasaLain(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan) const;
    // The caption of the other services' row under a regulation ("KEP170",
    // "PER70", otherwise PER-178).
    static QString servicesCaption(const QString &regulation);

    ZZ_CELL(A13) ZZ_CELL(A15) ZZ_CELL(A16)
    ZZ_CELL(A23) ZZ_CELL(A25) ZZ_CELL(A26)
    ZZ_CELL(A33) ZZ_CELL(A35) ZZ_CELL(A36)
    ZZ_CELL(A43) ZZ_CELL(A45) ZZ_CELL(A46)
    ZZ_CELL(A53) ZZ_CELL(A55) ZZ_CELL(A56)
    ZZ_CELL(A63) ZZ_CELL(A64) ZZ_CELL(A65) ZZ_CELL(A66)
    ZZ_CELL(A73) ZZ_CELL(A74) ZZ_CELL(A75) ZZ_CELL(A76)
    ZZ_CELL(A8a2) ZZ_CELL(A8a3) ZZ_CELL(A8a4) ZZ_CELL(A8a5) ZZ_CELL(A8a6)
    ZZ_CELL(A8b2) ZZ_CELL(A8b3) ZZ_CELL(A8b4) ZZ_CELL(A8b5) ZZ_CELL(A8b6)
    ZZ_CELL(A8c2) ZZ_CELL(A8c3) ZZ_CELL(A8c4) ZZ_CELL(A8c5) ZZ_CELL(A8c6)
    QVariant GetJMLA6() const { return get(QStringLiteral("JMLA6")); }
};
