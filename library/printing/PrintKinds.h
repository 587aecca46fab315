#pragma once
#include <QString>
#include <QStringList>
#include <array>

// How the print list of one family is read: the rows of which tables, in
// which order, and how the family tells its returns, certificates and lists
// apart. The print window names a family by the form code of its return.
struct PrintFamily
{
    enum class Tables {
        Documents, // the document rows only
        Both,      // the document rows and the payment rows
        Collector, // both for a collector (its own payment entries left out), the payment rows only otherwise
    };
    // The choices of kinds, in the order of `kinds`.
    enum Choice { Return, Certificates, Lists, ReturnCertificates, ReturnLists, CertificatesLists, ChoiceCount };

    QString kdForm;
    QString kdJenisPajak;
    int pasal = 0; // the article of the certificate-number suffix
    Tables tables = Tables::Documents;
    QStringList order;
    // The condition of each choice over the row's JENIS_DOKUMEN (%J), its
    // number (%V) and its KD_FORM (%F); a family that tells its kinds by form
    // code uses %L for its list forms. All three kinds, or none, add nothing.
    std::array<QString, ChoiceCount> kinds;
    QStringList listForms;        // %L for a collector (or every taxpayer)
    QStringList listFormsOthers;  // %L for any other taxpayer, when it differs
    QString collectorOwnPayments; // a collector's payment form never listed

    static const PrintFamily *byKdForm(const QString &kdForm);
    // The choice of the three boxes; -1 when every row of the family counts.
    static int choice(bool induk, bool buktiPotong, bool daftar);
    // The SQL condition of a choice over the columns JENIS_DOKUMEN and KD_FORM;
    // empty when the choice adds none.
    QString condition(int choice, bool collector) const;
};
