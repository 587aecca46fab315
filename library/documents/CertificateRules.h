#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

class CertificateRecord;

// Why a certificate is not stored as it stands, in the words its window uses
// for the same fault.
struct CertificateRefusal
{
    QString text;
    // The cell at fault, where the window puts the focus ("Dtp": the date);
    // empty: nowhere in particular.
    QString field;
    // A save refused as incomplete (the window's "PERINGATAN") rather than a
    // value refused ("INFORMASI").
    bool incomplete = false;

    bool refused() const { return !text.isEmpty(); }
};

// The refusals of a tax against its gross, tried in this order: a gross with
// a tax of 0 or less (not tried when `zeroOrLess` is empty); a tax not below
// its gross; a tax without a gross. With `nilRefused` neither a gross nor a
// tax is refused too, in the words of a tax not below its gross.
struct TaxWords
{
    QString zeroOrLess, notBelowGross, withoutGross;
    bool nilRefused = false;

    // "PPh Yang <verb> Tidak Boleh Lebih Kecil Atau Sama Dengan Nol" (unless
    // `checkZero` is false) and "PPh Yang <verb> Tidak Boleh Lebih Besar Atau
    // Sama Dengan <against>" for a tax not below its gross and without one.
    static TaxWords of(const QString &verb, const QString &against, bool checkZero = true);
    // The refusal of `tax` against `gross`; empty when accepted.
    QString refusal(qint64 gross, qint64 tax) const;
};

// One rule a certificate keeps whoever stores it: its window, an import, a
// library path. The rules of a form are data on the form (CertificateForm::
// rules), tried in their order; the first that refuses speaks.
struct CertificateRule
{
    enum class Kind {
        Date, // `field` is a day of the certificate's month and year
        Tax, // the tax `tax` against the gross `gross`, in `words`; lifted while the text `field` (unless empty) is not
             // blank
        Rate,     // the rate `field` above 0 while the gross `gross` is not 0 (always when `gross` is empty)
        Required, // the text `field` not blank
        Complete, // the texts `cells` not blank and the amount `total` (unless empty) above 0
        Custom,   // `check`
    };
    Kind kind = Kind::Custom;
    QString text{};
    QString field{};
    QString gross{}, tax{};
    TaxWords words{};
    QStringList cells{};
    QString total{};
    std::function<CertificateRefusal(const CertificateRecord &)> check{};

    CertificateRefusal refusal(const CertificateRecord &r) const;
    // A Date rule's refusal of the day `d` in the period `month`/`year`.
    CertificateRefusal refusalOfDay(const QDate &d, int month, int year) const;
};

// A form's rules bound to one record: the cells each rule reads are found
// once by their place among the form's fields, so that a record checked line
// after line (an import's load) is checked without looking names up. The
// refusals are those of CertificateRules::check on that record.
class BoundRules
{
public:
    BoundRules(const QList<CertificateRule> &rules, const CertificateRecord &r);
    CertificateRefusal check(const CertificateRecord &r) const;

private:
    struct Bound
    {
        int field = -1, gross = -1, tax = -1, total = -1; // -1: read by name
        std::vector<int> cells;
        int places = 2; // of a Rate rule's rate
    };
    QList<CertificateRule> m_rules;
    std::vector<Bound> m_bound; // by rule
};

namespace CertificateRules {
// "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol".
QString rateText();
// The refusal of a rate of 0 or less, else empty.
QString rateAboveZero(qint64 rate);
// "Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi
// Dengan Lengkap !" and its two-line form with "Jumlah Pajak Penghasilan Tidak
// Boleh Lebih Kecil Atau Sama Dengan Nol " (the Pasal 21/26 and 23/26 forms).
QString incompleteIdentity();
QString incompleteWithTax();

CertificateRule date(const QString &text, const QString &field = QStringLiteral("Dtp"));
CertificateRule tax(const QString &gross, const QString &tax, const TaxWords &words, const QString &unless = {});
CertificateRule rate(const QString &rate, const QString &gross, const QString &text = rateText());
CertificateRule required(const QString &field, const QString &text);
// The number, the counterparty's name and address (and `more`) not blank and
// `total` (unless empty) above 0.
CertificateRule complete(const QString &total, const QString &text, const QStringList &more = {});
CertificateRule custom(std::function<CertificateRefusal(const CertificateRecord &)> check);

// The first refusal of `rules` for the certificate as it stands; none when it
// keeps them all.
CertificateRefusal check(const QList<CertificateRule> &rules, const CertificateRecord &r);
// The first refusal of the date rules of `rules` for the day `d` of a
// certificate of `month` and `year`, the certificate's date left as it is.
CertificateRefusal checkDay(const QList<CertificateRule> &rules, const QDate &d, int month, int year);
// The rule that checks the tax cell `tax`, null when none does.
const CertificateRule *taxRule(const QList<CertificateRule> &rules, const QString &tax);

// The cells as the rules read them, by their stored names: an empty or
// unreadable number counts as 0, a text is trimmed.
QVariant value(const CertificateRecord &r, const QString &field);
qint64 amount(const CertificateRecord &r, const QString &field);
qint64 hundredths(const CertificateRecord &r, const QString &field);
QString text(const CertificateRecord &r, const QString &field);
} // namespace CertificateRules
