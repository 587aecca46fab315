/*
 * Supplies the shared half of the certificate windows. A subclass first takes familyDesign() and
 * completes it, then the constructor adds the amounts frame from that design, and addDraft() later
 * turns the open period and the settings in App() into a new record. Box numbers differ by
 * subclass, so the code reaches the amounts through m_amounts.
 */
#include "pph15/Pph15Window.h"

#include "common/AppState.h"
#include "common/CellGrid.h"
#include "library/documents/LatestRevision.h"
#include "library/pph15/Pph15Certificate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

// Static, because a subclass needs the design before its base constructor runs. Later assignments
// win: frmF113315 replaces the save name and registerOwnNpwp set here.
CertificateWindow::Design Pph15Window::familyDesign(const char *windowName, const char *caption, const char *formCode,
                                                    qint32 helpContext)
{
    Design d = Design::of(windowName, caption, formCode, helpContext, 15, QStringLiteral("frmD113209"),
                          Pph15Certificate::Draft);
    d.names.datePicker = QStringLiteral("DTPicker1");
    d.names.picker = QStringLiteral("CmdProfile");
    d.names.newDraft = QStringLiteral("cmdInsert");
    d.names.save = QStringLiteral("cmdUpdate");
    d.cancelToNpwp = true;
    d.registerOwnNpwp = false;
    return d;
}

Pph15Window::Pph15Window(const Design &design, TaxRow amounts, QWidget *parent)
    : CertificateWindow(design, parent), m_amounts(amounts)
{
    using namespace CellGrid;
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame4"));
    QGridLayout *grid = headers({"No.", "Jumlah Bruto Imbalan (Rp.)", "Tarif (%)", "PPh yang dipotong (Rp.)"});
    frame->setLayout(grid);
    label(grid, 2, 0, "1.");
    addTaxRow(grid, 2, 1, amounts, {QStringLiteral("JmlBruto"), QStringLiteral("Tarif"), QStringLiteral("PPhDiptg")},
              to(this, design.remarks));
    cellsLayout()->addWidget(frame);
    finishLayout();
    // txtFld() finds boxes by number, so the chain waits until the frame is built. With amounts
    // {6, 7, 8} and remarks 34 it runs 6, 7, 8, 34.
    tabChain({txtFld(amounts.gross), txtFld(amounts.rate), txtFld(amounts.tax), txtFld(design.remarks)});
}

QWidget *Pph15Window::afterDate() const
{
    return txtFld(m_amounts.gross);
}

QString Pph15Window::rowText() const
{
    const AppState &s = App();
    const QString date = s.dtTglSetting.toString(QStringLiteral("dd/MM/yyyy"));
    const QString period = QStringLiteral("%1;%2;%3").arg(month()).arg(year()).arg(revision());
    if (design().kindFrom == KindFrom::None) // the taxpayer's address last, no kind
        return QStringLiteral("%1;%2;;;;%3;%4;;0;0;0;%5").arg(s.strNPWP, s.strNamaWP, period, date, s.strAlamatWP);
    // The multi-argument arg() replaces its markers in one pass, so a "%1" inside a name stays
    // text. The address in third place puts the period in fields seven to nine, against six to
    // eight in the row without a kind.
    return QStringLiteral("%1;%2;%3;;;;%4;%5;%6;;0;0;0;")
        .arg(s.strNPWP, s.strNamaWP, s.strAlamatWP, period, date, QString::number(kind()));
}

// The cast below is unchecked: makeRecord() of a subclass has to return a Pph15Certificate.
void Pph15Window::addDraft(CertificateRecord &record, const QString &)
{
    const AppState &s = App();
    // The windows hand the library the empty number: the form's draft.
    static_cast<Pph15Certificate &>(record).AddNew(s.strNPWP, s.strNamaWP, month(), year(), revision(), QString(),
                                                   rowText(), s.dtTglSetting, s.dtTglSetting, QStringLiteral("-"));
}

void Pph15Window::checkLists(const QString &)
{
    // The family's list has no update call of its own: what the save checks
    // for it is a revision no later one has superseded, under either of the
    // taxpayer's NPWPs.
    LatestRevision::require(Pph15Certificate::Pasal, month(), year(), revision());
}
