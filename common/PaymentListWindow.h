#pragma once
#include "common/ListWindow.h"

// A list of the period's payments (SSP) of one form: one section with its own
// Baru, Ubah and Hapus, the taxpayer and the period in the header. Baru and
// Ubah hand the row's sequence to the payment window; payments are deleted by
// their rows, never by their numbers alone.
class PaymentListWindow : public ListWindow
{
    Q_OBJECT
public:
    // The window's name, caption, help, family and list form, with the
    // payment lists' question and captions.
    static Design paymentDesign(const QString &windowName, const QString &caption, qint32 helpContext, int family,
                                const QString &listForm);
    // The one section ("lvFinal" with its paging, search and row range) whose
    // Baru opens `editor` on a new payment of `newForm`.
    static ListSectionDesign paymentSection(const QString &newForm, const QString &editor);
    // The taxpayer (NPWP in box 0, or none), NMWP, ALM and the period.
    static QList<HeaderBox> taxpayerHeader(bool npwpBox = true);

protected:
    using ListWindow::ListWindow;
    int deleteCertificates(const QStringList &) override { return 0; }
    void handOver(ChildWindow *editor, int section, const CertificateListRow *row) override;
    // The activation leaves the focus on Tutup.
    void focusClose();
};
