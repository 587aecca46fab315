/*
 * Assembles the design, the single section and the header boxes of a payment list, and links its
 * rows to the payment editor. The static builders only put values together; handOver passes the
 * chosen row's sequence number to the window being opened.
 */
#include "common/PaymentListWindow.h"

#include "common/PaymentWindow.h"

#include <QPushButton>

ListWindow::Design PaymentListWindow::paymentDesign(const QString &windowName, const QString &caption,
                                                    qint32 helpContext, int family, const QString &listForm)
{
    Design d = designOf(listForm, caption, helpContext, family);
    d.windowName = windowName;
    d.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    d.helpCaption = QStringLiteral("Hel&p");
    return d;
}

ListSectionDesign PaymentListWindow::paymentSection(const QString &newForm, const QString &editor)
{
    ListSectionDesign s = ListSectionDesign::standard(0, QString(), QStringLiteral("lvFinal"), QStringLiteral("Final"),
                                                      QStringLiteral("Final"), 0, QString());
    s.ownButtons(QStringLiteral("Final"), newForm, editor);
    return s;
}

QList<ListWindow::HeaderBox> PaymentListWindow::taxpayerHeader(bool npwpBox)
{
    QList<HeaderBox> h = periodHeader({.npwp = 0, .nama = 7, .alamat = 4, .masa = 2, .tahun = 3, .pemb = 28});
    // Index 1 is the name only while the NPWP box still stands at 0, so this comes before
    // removeFirst shifts the list.
    h[1].field = QStringLiteral("NMWP");
    if (!npwpBox)
        h.removeFirst();
    return h;
}

void PaymentListWindow::handOver(ChildWindow *editor, int, const CertificateListRow *row)
{
    // No row means a new payment, hence 0; an editor that is not a PaymentWindow is left alone.
    if (auto *w = qobject_cast<PaymentWindow *>(editor))
        w->dSeqNumber = row ? row->seq : 0;
}

void PaymentListWindow::focusClose()
{
    if (auto *b = findChild<QPushButton *>(QStringLiteral("cmdTutup")))
        b->setFocus();
}
