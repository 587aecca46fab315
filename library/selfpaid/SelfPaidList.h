#pragma once
#include "library/selfpaid/SelfPaidPayment.h"

#include "library/documents/CertificateListRows.h"

#include <QHash>
#include <QVariant>
#include <memory>

// The list of one self-paid payment form of a period and revision: a header
// naming the taxpayer (from the profile) and the period with the two totals
// of the stored payments (drafts never, from the running totals), and the
// payments by NTPP and sequence number. The list is derived from the stored
// payments: a payment window's check of its save (UpdList) writes nothing.
class SelfPaidList
{
public:
    struct Sums
    {
        int count = 0;
        qint64 gross = 0, tax = 0;
    };
    // The stored payments' sums of a form in a period and revision.
    static Sums sums(const PaymentForm &form, const QString &npwp, int month, int year, int revision);

    virtual ~SelfPaidList() = default;
    QString listCode() const { return m_listCode; }

    // Month as a number, year and revision as the period's texts.
    void OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);
    std::shared_ptr<CertificateListRows> rsListA() const { return m_rows; }
    // The header: NPWP, NMWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE and
    // the totals (JmlPHSL, JmlPPh; the trade office's TOTALPHSL, TOTALPPh).
    QVariant rsData(const QString &field) const;
    const QHash<QString, QVariant> &header() const { return m_header; }

    // A payment window's check before its save (see ListUpdate: the list's code,
    // its only section, a revision not superseded).
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section,
                 double seq);

protected:
    SelfPaidList(SelfPaidPayment::Kind kind, QString listCode);
    // Reads the header alone.
    void openHeader(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);
    // What a list reads beside the header (the trade office its dates).
    virtual void readMore() {}
    void requireOpen() const;
    const PaymentForm &form() const { return m_form; }
    QHash<QString, QVariant> m_header;
    QString m_npwp;
    int m_masa = 0, m_tahun = 0, m_pembetulan = 0;

private:
    const PaymentForm &m_form;
    QString m_listCode;
    std::shared_ptr<CertificateListRows> m_rows = std::make_shared<CertificateListRows>();
    bool m_open = false;
};

class cDSewaTnhBgn : public SelfPaidList
{
public:
    cDSewaTnhBgn() : SelfPaidList(SelfPaidPayment::Kind::Rent, QStringLiteral("DSewaTnhBgn")) {}
};

class cDJasaKonstruksi : public SelfPaidList
{
public:
    cDJasaKonstruksi() : SelfPaidList(SelfPaidPayment::Kind::Construction, QStringLiteral("DJasaKonstruksi")) {}
};

class cDImblnPelPenLN : public SelfPaidList
{
public:
    cDImblnPelPenLN() : SelfPaidList(SelfPaidPayment::Kind::Shipping, QStringLiteral("DImblnPelPenLN")) {}
};
