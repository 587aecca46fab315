// Ubah, Hapus and Cetak of the list window.
#include "common/ListWindow.h"

#include "common/AppState.h"
#include "common/Services.h"
#include "common/WindowRegistry.h"

#include "library/documents/ReturnFamily.h"
#include "library/printing/cReportPrinter.h"

#include <QRadioButton>
#include <QTableView>
#include <memory>

// Gives the numbers of the checked rows whose form has an editor in this section. As a side effect
// strNoBukti and strKdForm stay on the last checked row, even when that row was left out of the
// result.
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

// The first acting section with a checked row decides. Two or more checks there stop with a
// message, exactly one is edited, and the sections after it are not looked at.
void ListWindow::cmdUbah_Click()
{
    int section = -1;
    for (ListSection *s : actingSections()) {
        const int n = s->model()->checkedCount();
        if (n > 1) {
            ShowInfo(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
            return;
        }
        if (n == 1) {
            section = s->index();
            break;
        }
    }
    if (section < 0) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return;
    }
    const ListSection *s = m_sections.at(size_t(section));
    editRow(section, s->model()->row(s->model()->checkedRows().constFirst()));
}

void ListWindow::sectionEdit(int section)
{
    const ListSection *s = m_sections.at(size_t(section));
    const QList<int> checked = s->model()->checkedRows();
    if (checked.size() > 1) {
        ShowInfo(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
        return;
    }
    if (checked.isEmpty()) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return;
    }
    editRow(section, s->model()->row(checked.constFirst()));
}

// The design's own findRow replaces the test when it is set. Otherwise a row counts as found when
// the section has an editor for its form, which editRow() has already established by then.
bool ListWindow::findRow(int section, const CertificateListRow &row)
{
    if (m_design.findRow)
        return m_design.findRow(*this, section, row);
    return m_sections.at(size_t(section))->design().editors.contains(row.kdForm);
}

void ListWindow::handOver(ChildWindow *, int, const CertificateListRow *) {}

// The row comes by value, so nothing here depends on the model keeping its page.
void ListWindow::editRow(int section, CertificateListRow row)
{
    AppState &a = App();
    // These globals are set before findRow() and before the editor is created, so both can read
    // the chosen row from them.
    a.intBaru = 0;
    a.intUbah = 1;
    a.intDariDaftar = 1;
    a.strNoBukti = row.noBukti;
    // Without either condition strKdForm keeps the value it had.
    if (m_design.editSetsForm || m_sectionButtons)
        a.strKdForm = row.kdForm;
    // A form without an editor in this section gives an empty name, and then findRow() is not
    // called at all.
    const QString editor = m_sections.at(size_t(section))->design().editors.value(row.kdForm);
    if (editor.isEmpty() || !findRow(section, row)) {
        if (m_sectionButtons)
            a.strKdForm.clear();
        ShowInfo(QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        releaseRows();
        Form_Activate();
        return;
    }
    openEditor(editor, section, &row);
}

void ListWindow::sectionNew(int section)
{
    // The revision only matters for a section that has an edit button; one without it opens a new
    // entry whatever editable() says.
    if (!editable() && m_sections.at(size_t(section))->editButton())
        return; // an older revision is only looked at
    AppState &a = App();
    a.setEntryModeNew();
    const ListSectionDesign &d = m_sections.at(size_t(section))->design();
    a.strKdForm = d.newForm;
    // The null row marks a new entry: there is no list row to hand over.
    openEditor(d.editors.value(d.newForm), section, nullptr);
}

void ListWindow::openEditor(const QString &editor, int section, const CertificateListRow *row)
{
    // The list goes (its closing may refuse); the document window shows it
    // again, read afresh, when it closes.
    m_leaving = true;
    // The editor is created and given its row while the list is still open. If closeWindow()
    // refuses, the unique_ptr deletes the editor before it was ever shown, and the list goes on as
    // before.
    std::unique_ptr<ChildWindow> w(WindowRegistry::create(editor));
    // The row points to editRow()'s own copy, which ends with that call. A window that needs the
    // data later must copy it here.
    handOver(w.get(), section, row);
    if (!closeWindow()) {
        m_leaving = false;
        return;
    }
    // The unique_ptr gives up the window here and will no longer delete it. No member of the list
    // is touched after a successful close.
    w.release()->showChild();
}

// Deletes in one section per click: the first acting section with a checked row is handled and the
// others keep their checks.
void ListWindow::cmdHapus_Click()
{
    if (!editable())
        return; // an older revision is only looked at
    for (ListSection *s : actingSections()) {
        if (s->model()->checkedCount() > 0) {
            deleteIn(s->index());
            return;
        }
    }
    ShowInfo(QStringLiteral("Pilih Data Yang Akan Dihapus"));
}

void ListWindow::sectionDelete(int section)
{
    if (!editable())
        return;
    if (m_sections.at(size_t(section))->model()->checkedCount() == 0) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Dihapus"));
        return;
    }
    deleteIn(section);
}

// The rows passed in are ignored and the numbers are read again from the model's checks. The
// checks must therefore still stand when this runs, which is why deleteIn() releases the rows only
// afterwards.
int ListWindow::deleteRows(int section, const QList<CertificateListRow> &)
{
    return deleteCertificates(checkedNumbers(section));
}

void ListWindow::deleteIn(int section)
{
    if (MsgBox(m_design.deleteQuestion, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) !=
        MsgResult::Yes)
        return;
    const ListSection *s = m_sections.at(size_t(section));
    // Copies are taken before anything is deleted, so deleteRows() can use them whatever happens
    // to the page.
    QList<CertificateListRow> rows;
    for (int r : s->model()->checkedRows())
        rows << s->model()->row(r);
    int deleted = 0;
    {
        WaitCursor wait;
        deleted = deleteRows(section, rows);
    }
    // What was really deleted, which may be less than what was checked.
    if (deleted > 0)
        ShowInfo(QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : %1").arg(deleted));
    else
        ShowInfo(QStringLiteral("Tidak Ada Data Yang Dihapus"));
    releaseRows();
    Form_Activate();
}

void ListWindow::cmdCetak_Click()
{
    // Without option buttons the list itself is printed. With them, -1 stays until a checked
    // button supplies its key, so no choice leads to the message below.
    int option = m_options.isEmpty() ? m_design.listPrintOption : -1;
    for (auto it = m_options.constBegin(); it != m_options.constEnd(); ++it)
        if (it.value()->isChecked())
            option = it.key();
    if (option < 0) {
        ShowInfo(QStringLiteral("Pilih Salah Satu Menu Cetak Yang Telah Disediakan"));
        return;
    }
    const bool preview = MsgBox(QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?"),
                                MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) == MsgResult::Yes;
    const QString npwp = App().strNPWP;
    QString description;
    // Captures by reference, so the description filled in further down reaches the printer for the
    // list. For certificates it stays empty.
    auto out = [&](const QString &form, const QString &number) {
        cReportPrinter printer;
        if (preview)
            printer.PreviewReport(npwp, form, month(), year(), number, revision(), description, previewFlag(), 1);
        else
            printer.PrintReport(npwp, form, month(), year(), number, revision(), description);
    };
    // The list is a single document with "-" in place of a number. It returns before a batch is
    // created.
    if (option == m_design.listPrintOption) {
        description = listDescription();
        out(m_design.listForm, QStringLiteral("-"));
        return;
    }
    // The certificates form one batch: the printer is asked for once (a file
    // takes them all, in the list's order), or each preview asks for one.
    const ReturnFamily *family = ReturnFamily::byPasal(m_design.family);
    // Must exist before the first certificate is printed and is finished after the last. An
    // unknown family passes an empty tax type to the file name.
    PrintBatch batch(
        cReportPrinter::batchFileName(family ? family->kdJenisPajak : QString(), month(), year(), revision()));
    for (ListSection *s : m_sections) {
        if (s->design().printOption != option)
            continue;
        // checkedRows() returns a list of its own, so unchecking rows inside the loop does not
        // disturb the iteration.
        for (int r : s->model()->checkedRows()) {
            const CertificateListRow &row = s->model()->row(r);
            App().strNoBukti = row.noBukti;
            App().strKdForm = row.kdForm;
            if (s->design().editors.contains(row.kdForm)) {
                try {
                    out(row.kdForm, row.noBukti);
                } catch (const LibraryError &e) {
                    batch.failWith(e); // those before it are printed
                }
            }
            // A row whose form has no editor in this section is not printed, but it is unchecked
            // as well.
            s->model()->setChecked(r, false);
            s->view()->viewport()->repaint(); // the row shows unchecked at once
        }
    }
    batch.finish();
}
