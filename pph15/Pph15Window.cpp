#include "Pph15Window.h"

#include "common/AppState.h"
#include "common/CellGrid.h"
#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/cD113209.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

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
    addTaxRow(grid, 2, 1, amounts,
              {QStringLiteral("JmlBruto"), QStringLiteral("Tarif"), QStringLiteral("PPhDiptg")}, to(this, design.remarks));
    cellsLayout()->addWidget(frame);
    finishLayout();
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
    return QStringLiteral("%1;%2;%3;;;;%4;%5;%6;;0;0;0;")
        .arg(s.strNPWP, s.strNamaWP, s.strAlamatWP, period, date, QString::number(kind()));
}

void Pph15Window::addDraft(CertificateRecord &record, const QString &)
{
    const AppState &s = App();
    // The windows hand the library the empty number: the form's draft.
    static_cast<Pph15Certificate &>(record).AddNew(s.strNPWP, s.strNamaWP, month(), year(), revision(), QString(),
                                                    rowText(), s.dtTglSetting, s.dtTglSetting, QStringLiteral("-"));
}

void Pph15Window::postLists(const QString &noBukti)
{
    const AppState &s = App();
    const Recordset rs = record()->rsData();
    const QString number = txtFld(design().boxes.number)->text().trimmed();
    const QString row = QStringList{rs.text(QStringLiteral("NPWPLT")), rs.text(QStringLiteral("NmWPLT")), number,
                                    rs.text(QStringLiteral("JmlBruto")), rs.text(QStringLiteral("PPhDiptg"))}
                            .join(QLatin1Char(';'));
    const bool fromList = s.intDariDaftar != 0;
    cD113209 list;
    list.PushRow(s.strNPWP, month(), year(), revision(), Pph15Certificate::side(design().formCode, kind()),
                 fromList ? noBukti : number, QStringLiteral("%1;%2").arg(month()).arg(year()), row, fromList ? 1 : 0,
                 number);
    if (Pph15Certificate::side(design().formCode, kind()) == 1) {
        list.RecalcPotong();
        list.RecalcPotong2();
    } else {
        list.RecalcDipotong();
        list.RecalcDipotong2();
    }
    list.SaveList();
}
