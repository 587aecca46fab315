#pragma once
#include "common/CertificateWindow.h"

// What the three Pasal 15 certificate windows share beside the pattern: the
// family's design values, the amounts frame (gross, rate, tax), the draft's
// row text and the save's check for the list.
class Pph15Window : public CertificateWindow
{
    Q_OBJECT
public:
    static Design familyDesign(const char *windowName, const char *caption, const char *formCode, qint32 helpContext);

    // The row text a new draft is made from: the taxpayer, the period, the
    // setting day and the kind.
    QString rowText() const;

protected:
    // `amounts`: the boxes of the amounts frame.
    Pph15Window(const Design &design, TaxRow amounts, QWidget *parent);

    QWidget *afterDate() const override;
    void addDraft(CertificateRecord &record, const QString &draft) override;
    void checkLists(const QString &noBukti) override;

private:
    TaxRow m_amounts;
};
