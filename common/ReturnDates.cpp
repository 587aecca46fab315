// The payment and report dates of the return window. The payment is made no
// earlier than the tax month; the report is made no earlier than the month
// after it, nor before the payment. The report date can always be left for
// the payment date, so that the clerk mends whichever of the pair is wrong.
#include "common/ReturnWindow.h"

#include "common/MsgBox.h"

#include "library/documents/ReturnRecord.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString ReportRefused = QStringLiteral("Tanggal Pelaporan SPT Tidak Valid");
} // namespace

QDate ReturnWindow::firstOfMonth() const
{
    return QDate(year(), month(), 1);
}

QDate ReturnWindow::paymentDate() const
{
    return m_record->get(m_design.paymentDateCell).toDate();
}

void ReturnWindow::letPaymentDate(const QDate &d)
{
    m_record->set(m_design.paymentDateCell, d);
}

QDate ReturnWindow::reportDate() const
{
    return m_record->get(m_design.reportDateCell).toDate();
}

void ReturnWindow::letReportDate(const QDate &d)
{
    m_record->set(m_design.reportDateCell, d);
}

bool ReturnWindow::focusInside(QWidget *w) const
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

bool ReturnWindow::paymentDate_Validate()
{
    const QDate d = m_payment->date();
    if (d >= firstOfMonth()) {
        if (m_record)
            letPaymentDate(d);
        if (focusInside(m_payment) && txtFld(m_design.afterPaymentBox))
            txtFld(m_design.afterPaymentBox)->setFocus();
        return true;
    }
    ShowInfo(QStringLiteral("Tanggal Pembayaran SPT Tidak Valid"));
    setPicker(m_payment, m_record ? paymentDate() : QDate());
    m_payment->setFocus();
    return false;
}

bool ReturnWindow::reportDate_Validate()
{
    const QDate d = m_report->date();
    // Against the payment date as the picker shows it, accepted or not; but a
    // clerk leaving for the payment date mends the pair there (Simpan checks
    // the order again).
    const bool toPayment = focusInside(m_payment);
    const QString refusal = d < m_payment->date() && !toPayment ? m_design.reportBeforePayment
                            : d < firstOfMonth().addMonths(1)   ? ReportRefused
                                                                : QString();
    if (refusal.isEmpty()) {
        if (m_record)
            letReportDate(d);
        if (focusInside(m_report))
            (m_save->isEnabled() ? m_save : m_close)->setFocus();
        return true;
    }
    ShowInfo(refusal);
    setPicker(m_report, m_record ? reportDate() : QDate());
    m_report->setFocus();
    return false;
}
