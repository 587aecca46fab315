// Ubah, Hapus and Cetak of the list window.
#include "ListWindow.h"

#include "AppState.h"
#include "Services.h"
#include "WindowRegistry.h"

#include "library/cReportPrinter.h"

#include <QRadioButton>
#include <QTableView>

QStringList ListWindow::checkedNumbers(int section) const
{
    const ListSection *s = m_sections.at(size_t(section));
    QStringList out;
    for (int r : s->model()->checkedRows()) {
        const CertificateListRow &row = s->model()->row(r);
        App().strNoBukti = row.noBukti;
        App().strKdForm = row.kdForm;
        if (s->design().editors.contains(row.kdForm)) // another form has no place in this section
            out << row.noBukti;
    }
    return out;
}

void ListWindow::cmdUbah_Click()
{
    int section = -1;
    for (ListSection *s : m_sections) {
        const int n = s->model()->checkedCount();
        if (n > 1) {
            info(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
            return;
        }
        if (n == 1) {
            section = s->index();
            break;
        }
    }
    if (section < 0) {
        info(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return;
    }
    AppState &a = App();
    a.intBaru = 0;
    a.intUbah = 1;
    a.intDariDaftar = 1;
    const ListSection *s = m_sections.at(size_t(section));
    const CertificateListRow &row = s->model()->row(s->model()->checkedRows().constFirst());
    a.strNoBukti = row.noBukti;
    if (m_design.editSetsForm)
        a.strKdForm = row.kdForm;
    const QString editor = s->design().editors.value(row.kdForm);
    if (editor.isEmpty()) {
        info(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        releaseRows();
        Form_Activate();
        return;
    }
    // The list goes; the certificate window shows it again, read afresh, when it closes.
    closeWindow();
    WindowRegistry::create(editor)->showChild();
}

void ListWindow::cmdHapus_Click()
{
    if (!editable())
        return; // an older revision is only looked at
    int section = -1;
    for (ListSection *s : m_sections) {
        if (s->model()->checkedCount() > 0) {
            section = s->index();
            break;
        }
    }
    if (section < 0) {
        info(QStringLiteral("Pilih Data Yang Akan Dihapus"));
        return;
    }
    if (MsgBox(m_design.deleteQuestion, MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    int deleted = 0;
    {
        WaitCursor wait;
        deleted = deleteCertificates(checkedNumbers(section));
    }
    // What was really deleted, which may be less than what was checked.
    if (deleted > 0)
        info(QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : %1").arg(deleted));
    else
        info(QStringLiteral("Tidak Ada Data Yang Dihapus"));
    releaseRows();
    Form_Activate();
}

void ListWindow::cmdCetak_Click()
{
    int option = -1;
    for (auto it = m_options.constBegin(); it != m_options.constEnd(); ++it)
        if (it.value()->isChecked())
            option = it.key();
    if (option < 0) {
        info(QStringLiteral("Pilih Salah Satu Menu Cetak Yang Telah Disediakan"));
        return;
    }
    const bool preview = MsgBox(QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?"), MsgButtons::YesNo,
                                MsgIcon::Question, QStringLiteral("KONFIRMASI")) == MsgResult::Yes;
    const QString npwp = App().strNPWP;
    auto out = [&](const QString &form, const QString &number) {
        cReportPrinter printer;
        if (preview)
            printer.PreviewReport(npwp, form, month(), year(), number, revision(), QString(), true, 1);
        else
            printer.PrintReport(npwp, form, month(), year(), number, revision(), QString());
    };
    if (option == m_design.listPrintOption) {
        out(m_design.listForm, QStringLiteral("-"));
        return;
    }
    for (ListSection *s : m_sections) {
        if (s->design().printOption != option)
            continue;
        for (int r : s->model()->checkedRows()) {
            const CertificateListRow &row = s->model()->row(r);
            App().strNoBukti = row.noBukti;
            App().strKdForm = row.kdForm;
            if (s->design().editors.contains(row.kdForm))
                out(row.kdForm, row.noBukti);
            s->model()->setChecked(r, false);
            s->view()->viewport()->repaint(); // the row shows unchecked at once
        }
    }
}
