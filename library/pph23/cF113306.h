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

    ZZ_CELLS(A13, A15, A16, A23, A25, A26, A33, A35, A36, A43, A45, A46, A53, A55, A56, A63, A64, A65, A66, A73, A74,
             A75, A76, A8a2, A8a3, A8a4, A8a5, A8a6, A8b2, A8b3, A8b4, A8b5, A8b6, A8c2, A8c3, A8c4, A8c5, A8c6)
    QVariant GetJMLA6() const { return get(QStringLiteral("JMLA6")); }
};
