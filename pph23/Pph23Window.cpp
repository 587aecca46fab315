/*
 * Supplies the common behaviour of the Pasal 23/26 certificate windows: their design, the number
 * cells of an income row with the checks between them, and the handling of a bond-interest
 * attachment. A derived window makes its cells with the factories here, collects its boxes in
 * keyboard order and ends with finishGrid; the base class reaches the family's rules through the
 * overrides. The attachment record lives in m_attachment until the next certificate is opened. Its
 * total enters the certificate's record first and reaches the boxes from there.
 */
#include "pph23/Pph23Window.h"

#include "pph23/frmF113318.h"

#include "common/AppState.h"
#include "common/CellGrid.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "library/documents/CertificateRecord.h"
#include "library/pph23/cD113205.h"
#include "library/pph23/cF113318.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString NetTooLow = QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");

// The design every window of the family starts from.
CertificateWindow::Design familyDesign(const char *windowName, const char *caption, const char *formCode, qint32 help,
                                       const Pph23Window::Form &form)
{
    CertificateWindow::Design d = CertificateWindow::Design::of(windowName, caption, formCode, help, 23,
                                                                QStringLiteral("frmD113205"), QStringLiteral("-"));
    // The party, period and number boxes have the same numbers throughout the family, so
    // finishGrid can name 7, 9 and 10 directly; the form supplies just the box and field of the
    // tax total.
    d.boxes = {.npwp = 1,
               .nama = 2,
               .alamat = 3,
               .masa = 4,
               .tahun = 5,
               .pemb = 6,
               .nameLT = 9,
               .addressLT = 10,
               .number = 7,
               .total = form.total,
               .totalField = QString::fromLatin1(form.field)};
    d.names.datePicker = QStringLiteral("DTPicker3");
    d.names.picker = QStringLiteral("cmdCari");
    d.remarks = form.remarks;
    d.wordsBox = form.words;
    d.spelled = form.spelled;
    d.remarksToPrint = true;
    return d;
}
} // namespace

Pph23Window::Pph23Window(const char *windowName, const char *caption, const char *formCode, qint32 help,
                         const Form &form, QWidget *parent)
    : CertificateWindow(familyDesign(windowName, caption, formCode, help, form), parent), m_article(form.article),
      m_bondInterest(form.bondInterest)
{
    // hasAttachment reads m_bondInterest, which the initialiser list has already set. Without an
    // attachment cmdLampiran stays null, so code that uses the button depends on the same
    // condition.
    if (hasAttachment()) {
        cmdLampiran = new QPushButton(m_article == 0 ? QStringLiteral("&Lampiran Bukti Potong Pasal 23")
                                                     : QStringLiteral("&Lampiran Bukti Potong Pasal 26"),
                                      this);
        cmdLampiran->setObjectName(QStringLiteral("cmdLampiran"));
        // An auto-default button can take the Enter key in a dialog, while here Enter moves from
        // box to box.
        cmdLampiran->setAutoDefault(false);
        connect(cmdLampiran, &QPushButton::clicked, this, [this] { Trap([this] { cmdLampiran_Click(); }); });
    }
}

// Defined here because the header merely forward-declares cF113318, and the unique_ptr needs the
// complete type to delete it.
Pph23Window::~Pph23Window() = default;

std::function<QWidget *()> Pph23Window::to(int box)
{
    // The box is looked up when the function is called, not when the cell is made: a gross cell
    // names a net or rate box that addIncomeCells creates after it.
    return [this, box]() -> QWidget * { return txtFld(box); };
}

std::function<QWidget *()> Pph23Window::to(QWidget *w)
{
    return [w]() -> QWidget * { return w; };
}

QGridLayout *Pph23Window::incomeGrid(std::initializer_list<const char *> headings)
{
    return CellGrid::headers(headings, QStringLiteral("(%1)"));
}

// Needs cmdLampiran, so it is meant for windows with an attachment; the button made in the
// constructor gets its place in the window here.
QHBoxLayout *Pph23Window::attachmentCaption(const QString &lead)
{
    auto *caption = new QHBoxLayout;
    caption->addWidget(new QLabel(lead + QStringLiteral("("), this));
    caption->addWidget(cmdLampiran);
    caption->addWidget(new QLabel(QStringLiteral(")"), this));
    caption->addStretch();
    return caption;
}

void Pph23Window::addIncomeCells(QGridLayout *grid, int line, const IncomeRow &r, const Cell &g, const Cell &tax,
                                 QList<QWidget *> &order)
{
    // Columns 0 and 1 are left to the caller. A box must be added before txtFld can put it into
    // the order, and a row whose net is -1 leaves column 3 empty.
    grid->addWidget(addBox(r.gross, g, this), line, 2);
    if (!g.locked)
        order << txtFld(r.gross);
    if (r.net >= 0) {
        grid->addWidget(addBox(r.net, net(r.net, r.n, r.gross, r.rate), this), line, 3);
        order << txtFld(r.net);
    }
    grid->addWidget(addBox(r.rate, rate(r.rate, r.r, r.tax), this), line, 4);
    grid->addWidget(addBox(r.tax, tax, this), line, 5);
    order << txtFld(r.rate) << txtFld(r.tax);
}

void Pph23Window::finishGrid(QGridLayout *grid, int remarks, const QList<QWidget *> &cells)
{
    cellsLayout()->addLayout(grid);
    finishLayout();
    QList<QWidget *> order{mskNPWPLT, txtFld(9), txtFld(10), txtFld(7), datePicker};
    order << cells << txtFld(remarks) << cmdSimpan << cmdCetak << closeButton << helpButton;
    // Tab links are made pair by pair from front to back, A to B and then B to C, because a later
    // call in another sequence could break links already made.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

CertificateWindow::Cell Pph23Window::gross(const char *field, int next)
{
    Cell c = CellGrid::number(QString::fromLatin1(field), CellKind::Amount, true);
    c.next = to(next);
    return c;
}

CertificateWindow::Cell Pph23Window::rate(int self, const char *field, int next)
{
    Cell c = CellGrid::number(QString::fromLatin1(field), CellKind::Rate, true);
    // Rates are compared in hundredths of a percent: 15 % is 1500.
    c.rule = [this, self] { return rateAboveZero(hundredthsOf(self)); };
    c.next = to(next);
    return c;
}

CertificateWindow::Cell Pph23Window::net(int self, const char *field, int grossBox, int next)
{
    Cell c = CellGrid::number(QString::fromLatin1(field), CellKind::Percent, true);
    c.next = to(next);
    c.overMessage = QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %");
    // A row without income may keep a net of 0: with gross 0 the rule passes, with gross 1,000,000
    // and net 0 it returns NetTooLow.
    c.rule = [this, self, grossBox] {
        return hundredthsOf(self) <= 0 && amountOf(grossBox) > 0 ? NetTooLow : QString();
    };
    return c;
}

CertificateWindow::Cell Pph23Window::tax(int self, const char *field, int grossBox, int netBox, int next)
{
    // Starts as a gross cell because both are typed amounts, then gets its own rule, chosen by
    // field name. The lambdas hold copies of that rule since they outlive this call.
    Cell c = gross(field, next);
    const TaxRule rule = formTaxRule(QString::fromLatin1(field));
    c.rule = [this, self, grossBox, rule] { return rule(amountOf(grossBox), amountOf(self)); };
    if (netBox >= 0)
        // Taxed on a net income that is 0: the tax is not stored, the focus goes
        // back to the net income (once the tax itself passed its checks).
        c.divert = [this, self, grossBox, netBox, rule]() -> Divert {
            // A tax its own rule refuses is left to that refusal. With gross 1,000,000, net 0 and
            // an acceptable tax, the net box is returned with the message; with net 50 % nothing
            // is diverted.
            if (!rule(amountOf(grossBox), amountOf(self)).isEmpty() || hundredthsOf(netBox) > 0 ||
                amountOf(grossBox) <= 0)
                return {};
            return {NetTooLow, txtFld(netBox)};
        };
    return c;
}

QWidget *Pph23Window::afterDate() const
{
    return txtFld(11);
}

void Pph23Window::checkLists(const QString &noBukti)
{
    cD113205().UpdList(QStringLiteral("D113205"), month(), year(), revision(), noBukti, m_article);
}

void Pph23Window::recordOpened(bool)
{
    // The new object replaces that of the certificate opened before, so a confirmed attachment is
    // not carried over to another certificate.
    if (hasAttachment())
        m_attachment = std::make_unique<cF113318>();
}

void Pph23Window::saveAlongside(const QString &number)
{
    // An attachment confirmed since the record was opened is stored under the
    // certificate's number with its counterparty; one not opened has moved with
    // the certificate already.
    if (!m_attachment || !m_attachment->isConfirmed())
        return;
    // The counterparty is read from the boxes at save time, so edits made after the attachment was
    // confirmed are stored too. These values must be set before SaveRecord.
    m_attachment->LetNPWPLT(counterpartyNpwp()->digits());
    m_attachment->LetNmWPLT(txtFld(counterpartyName())->text().trimmed());
    m_attachment->LetALMLT(txtFld(counterpartyAddress())->text().trimmed());
    m_attachment->LetNoBukti(number);
    m_attachment->SaveRecord();
}

void Pph23Window::cmdLampiran_Click()
{
    if (!hasAttachment())
        return;
    AppState &s = App();
    s.strCallerForm = design().formCode;
    if (!m_attachment)
        m_attachment = std::make_unique<cF113318>(); // an older revision without a draft: viewing only
    // The attachment shows the certificate's counterparty as it stands.
    m_attachment->InitLampiran(
        QStringLiteral("F113318"), s.strNPWP, s.strNamaWP, s.strAlamatWP, counterpartyNpwp()->digits(),
        txtFld(counterpartyName())->text().trimmed(), txtFld(counterpartyAddress())->text().trimmed(), month(), year(),
        revision(), s.strNoBukti, datePicker->date(), QStringLiteral("06"), QStringLiteral("114"), m_article, 0);
    // The dialog ends with this method, while the attachment record stays in m_attachment for
    // saveAlongside.
    frmF113318 dialog(this);
    dialog.showModal(this);
    cmdLampiran->setFocus();
}

void Pph23Window::takeAttachmentTotal(qint64 total)
{
    if (!record())
        return;
    if (m_bondInterest) // the bond-interest row's gross
        record()->set(QString::fromLatin1(m_bondInterest), total);
    // Recalculation comes before the redraw so that the boxes show the new tax and total; the
    // words follow because they spell one of those amounts.
    record()->Recalc(1);
    refreshBoxes();
    refreshTerbilang();
}
