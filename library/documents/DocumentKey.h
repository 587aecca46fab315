#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

// The key of every document: NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK. Windows hold periods as texts
// ("05", "2007", "0"); the database holds month, year and revision as numbers.
// The conversion lives here alone.
struct DocumentKey
{
    QString npwp;
    QString kdForm;
    QString jenisDokumen;
    int msPajak = 0;
    int thPajak = 0;
    int pembetulan = 0;
    QString noBukti = QStringLiteral("-");
    QString kdJenisPajak;

    static DocumentKey fromTexts(const QString &npwp, const QString &kdForm, const QString &jenisDokumen,
                                 const QString &masa, const QString &tahun, const QString &pembetulan,
                                 const QString &noBukti, const QString &kdJenisPajak);
    // The key of a document of a form (anything with kdForm, jenisDokumen and
    // kdJenisPajak) in a period, the NPWP and the number trimmed.
    template <class Form>
    static DocumentKey ofForm(const Form &form, const QString &npwp, int month, int year, int revision,
                              const QString &noBukti)
    {
        return {.npwp = npwp.trimmed(),
                .kdForm = form.kdForm,
                .jenisDokumen = form.jenisDokumen,
                .msPajak = month,
                .thPajak = year,
                .pembetulan = revision,
                .noBukti = noBukti.trimmed(),
                .kdJenisPajak = form.kdJenisPajak};
    }
    QString masaText() const;       // "05"
    QString tahunText() const;      // "2007"
    QString pembetulanText() const; // "0"
    // Bound values in key order, for "NPWP = ? AND KD_FORM = ? AND ..."
    QVariantList values() const;
    // The key's columns in the order of values().
    static QStringList columns();
    static QString whereClause(const QString &alias = QString());
    bool operator==(const DocumentKey &o) const = default;
};
