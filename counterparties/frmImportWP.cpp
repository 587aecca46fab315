/*
 * Reads a counterparty file, sorts its records into a valid and a refused list, and stores the
 * valid ones in the register. The order is choose, load, insert: cmdGetFile_Click sets m_file,
 * cmdLoad_Click fills both lists and enables the insert button, and cmdInsert_Click turns the
 * valid list back into partners. Choosing or loading a file first empties the lists through
 * clearLists, so results of two files do not mix. The refused count and the encoding note are kept
 * from the load for the summary after the insert.
 */
#include "counterparties/frmImportWP.h"

#include "counterparties/FormParts.h"

#include "common/AppState.h"
#include "common/Grid.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "library/core/ImportLines.h"
#include "library/counterparties/PartnerFile.h"
#include "library/counterparties/PartnerImport.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QTableView *grid(QWidget *parent, const QString &name, TextRowsModel *model)
{
    auto *v = new QTableView(parent);
    v->setObjectName(name);
    // The tenth width is for Keterangan, the reason column, which only the error list has.
    Grid::setUp(v, model, {800, 1800, 2500, 1000, 800, 3000, 900, 1200, 1500, 4000});
    return v;
}
} // namespace

frmImportWP::frmImportWP(QWidget *parent)
    : ChildWindow(QStringLiteral("frmImportWP"), QStringLiteral("Impor Tabel Wajib Pajak"), 10028, parent)
{
    auto *top = new QVBoxLayout(this);
    auto *fileRow = new QHBoxLayout;
    cmdGetFile = new QPushButton(QStringLiteral("&Cari File"), this);
    cmdGetFile->setObjectName(QStringLiteral("cmdGetFile"));
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setReadOnly(true);
    cmdLoad = new QPushButton(QStringLiteral("Tampilkan &Data"), this);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    fileRow->addWidget(cmdGetFile);
    fileRow->addWidget(txtFileName, 1);
    fileRow->addWidget(cmdLoad);
    top->addLayout(fileRow);

    const QStringList columns = {QStringLiteral("Nomor"),       QStringLiteral("NPWP"),     QStringLiteral("Nama WP"),
                                 QStringLiteral("Kode Faktur"), QStringLiteral("Jenis WP"), QStringLiteral("Alamat WP"),
                                 QStringLiteral("Kode Pos")};
    m_valid = new TextRowsModel(columns + QStringList{QStringLiteral("No. Telepon"), QStringLiteral("Merek Usaha")},
                                false, this);
    m_err = new TextRowsModel(columns + QStringList{QStringLiteral("No. Telpon"), QStringLiteral("Merek Usaha"),
                                                    QStringLiteral("Keterangan")},
                              false, this);
    auto *frame2 = new QGroupBox(QStringLiteral("Daftar Impor Tabel Wajib Pajak (Valid)"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *f2 = new QVBoxLayout(frame2);
    lvValid = grid(frame2, QStringLiteral("lvValid"), m_valid);
    f2->addWidget(lvValid, 1);
    auto *insertRow = new QHBoxLayout;
    pb = new QProgressBar(frame2);
    pb->setObjectName(QStringLiteral("pb"));
    cmdInsert = new QPushButton(QStringLiteral("&Impor Data Ke Database"), frame2);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    insertRow->addWidget(pb, 1);
    insertRow->addWidget(cmdInsert);
    f2->addLayout(insertRow);
    top->addWidget(frame2, 1);
    auto *frame1 = new QGroupBox(QStringLiteral("Daftar Error Impor Tabel Wajib Pajak (Invalid)"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *f1 = new QVBoxLayout(frame1);
    lvErr = grid(frame1, QStringLiteral("lvErr"), m_err);
    f1->addWidget(lvErr, 1);
    top->addWidget(frame1, 1);

    cmdHelp = FormParts::button(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), this);
    cmdClose = FormParts::button(QStringLiteral("cmdClose"), QStringLiteral("&Tutup"), this);
    top->addLayout(FormParts::buttonRow({}, {cmdHelp, cmdClose}));

    connect(cmdGetFile, &QPushButton::clicked, this, [this] { cmdGetFile_Click(); });
    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    connect(cmdInsert, &QPushButton::clicked, this, [this] { cmdInsert_Click(); });
    FormParts::closeAndHelp(this, cmdClose, cmdHelp);
    resize(900, 620);
}

void frmImportWP::onLoad()
{
    // Insert is enabled only by a load that ends with valid rows and no format error.
    cmdInsert->setEnabled(false);
    pb->hide();
}

bool frmImportWP::FileExist(const QString &strFile)
{
    // Accepts regular files only, so a folder gives false here, unlike the exists test in
    // cmdLoad_Click.
    return !strFile.isEmpty() && QFileInfo(strFile).isFile();
}

QString frmImportWP::GetPathName(const QString &strFile)
{
    return QFileInfo(strFile).absolutePath();
}

// inLine is passed on by reference, so the caller lists the fields as checkLine leaves them. On
// refusal, strKeterangan supplies the text for the Keterangan column.
bool frmImportWP::Cek_Validitas(QStringList &inLine, QString &strKeterangan)
{
    return PartnerImport::checkLine(inLine, strKeterangan, Cek_NPWP);
}

void frmImportWP::clearLists()
{
    m_valid->clear();
    m_err->clear();
    // The count and the note go with the lists, otherwise the insert summary would report those of
    // an earlier file.
    m_refusedLines = 0;
    m_encodingNote.clear();
    cmdInsert->setEnabled(false);
}

void frmImportWP::cmdGetFile_Click()
{
    const QString chosen = FileDialogs::openFile(this, QStringLiteral("Get File"), QDir::homePath(),
                                                 QStringLiteral("Ms. Excel CSV File (*.csv);;Text File (*.txt)"));
    if (chosen.isEmpty())
        return;
    // m_file and the text box are set and cleared together: cmdLoad_Click tests the box for
    // emptiness but reads from m_file.
    m_file = chosen;
    txtFileName->setText(chosen);
    // The lists belonged to the previous file.
    clearLists();
}

void frmImportWP::cmdLoad_Click()
{
    if (txtFileName->text().isEmpty()) {
        ShowInfo(QStringLiteral("Nama File Masih Kosong!"));
        cmdGetFile->setFocus();
        return;
    }
    // Done before the file is looked at, so a load that fails leaves no earlier rows that could
    // still be inserted.
    clearLists();
    // A name that is there but no regular file (a folder, a FIFO) is refused
    // by the reader with its own words.
    if (!QFileInfo::exists(m_file)) {
        MsgBox(QStringLiteral("Nama File tidak valid"), MsgButtons::Ok, MsgIcon::Exclamation,
               QStringLiteral("WARNING"));
        txtFileName->clear();
        m_file.clear();
        cmdGetFile->setFocus();
        return;
    }
    int formatError = 0;
    bool empty = false;
    // The models are filled only after the read has finished. If it throws, both lists stay empty,
    // formatError and empty keep their starting values, and the last line of this method leaves
    // the insert button disabled.
    Trap([&] {
        WaitCursor wait;
        cPartnerInfo table;
        // Built once before the read, so every record is compared with the same state of the
        // register.
        const PartnerImport::Registered known(table);
        std::vector<QStringList> valid, refused;
        int refusedLines = 0;
        // Each record checked as it is read: of the refused ones only the
        // first are listed, the others counted.
        const PartnerFile::Reading reading = PartnerFile::read(m_file, [&](PartnerFile::Record &rec) {
            QStringList &f = rec.fields;
            QString why = rec.refusal; // a control character refuses the line as a whole
            bool ok = false;
            if (why.isEmpty()) {
                // Fields 0, 1 and 4 are the ones listed under NPWP, Nama WP and Alamat WP; the
                // lookup takes all three, not the NPWP alone. A record already known skips the
                // other checks.
                if (known.contains(f.at(0), f.at(1), f.at(4)))
                    why = QStringLiteral("NPWP Sudah Ada; ");
                else
                    ok = Cek_Validitas(f, why);
            }
            // Each row gets a running number in front, counted separately per list, so the numbers
            // are not line numbers of the file.
            if (ok)
                valid.push_back(QStringList{QString::number(valid.size() + 1)} + f);
            else if (++refusedLines <= ImportLines::ShownRefusals)
                refused.push_back(QStringList{QString::number(refused.size() + 1)} + f + QStringList{why});
        });
        // One more row stands for the refusals not listed, blank except for its last cell,
        // Keterangan. If the limit were 100 and 130 records were refused, 100 would be listed and
        // this row would speak for 30.
        if (refusedLines > ImportLines::ShownRefusals) {
            QStringList more(m_err->columnCount());
            more.last() = ImportLines::moreRefused(refusedLines - ImportLines::ShownRefusals);
            refused.push_back(more);
        }
        m_valid->setRows(std::move(valid));
        m_err->setRows(std::move(refused));
        m_refusedLines = refusedLines;
        formatError = reading.formatErrorLine;
        // A file whose fault comes before any record also has a count of 0; testing formatError as
        // well gives it the format message instead of the one for an empty file.
        empty = reading.recordCount == 0 && formatError == 0;
        m_encodingNote = reading.encodingNote;
    });
    if (empty) {
        ShowInfo(QStringLiteral("File Tidak Berisi Data"));
        return;
    }
    if (formatError > 0) {
        MsgBox(QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas Dari File Yang Akan Diimpor"),
               MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("WARNING"));
        return; // the records before the faulty line stay listed; nothing can be imported
    }
    // How the file was read is said before anything is stored, so that a
    // file read in the wrong code page can be left unstored.
    if (!m_encodingNote.isEmpty())
        ShowInfo(m_encodingNote);
    cmdInsert->setEnabled(m_valid->rowCount() > 0);
}

// Works out what to do with partners already registered before anything is stored. The lambda puts
// each question to the user and translates the message box result into a PartnerImport::Answer.
PartnerImport::Plan frmImportWP::askDuplicates(const std::vector<Partner> &rows)
{
    // Identities registered since the lists were made count as well.
    cPartnerInfo table;
    const std::vector<size_t> repeated = PartnerImport::duplicates(PartnerImport::Registered(table), rows);
    return PartnerImport::plan(rows, repeated, [](const Partner &p, int k, int n) {
        const MsgResult a = MsgBox(
            QStringLiteral("NPWP: %1  Sudah Ada , Lanjutkan Proses Selanjutnya??\r\n(NPWP Yang Sudah Ada: %2 Dari %3)")
                .arg(p.npwp)
                .arg(k)
                .arg(n),
            MsgButtons::YesNoToAll, MsgIcon::Exclamation, QStringLiteral("KONFIRMASI"));
        switch (a) {
        case MsgResult::Yes:
            // Yes means going on with the import, so the partner already registered is skipped and
            // not stored again.
            return PartnerImport::Answer::Skip;
        case MsgResult::YesToAll:
            return PartnerImport::Answer::SkipAll;
        case MsgResult::No:
            return PartnerImport::Answer::Stop;
        // Takes every result not named above, so an unexpected one ends the import and does not
        // continue it.
        default:
            return PartnerImport::Answer::StopAll;
        }
    });
}

void frmImportWP::cmdInsert_Click()
{
    std::vector<Partner> rows;
    rows.reserve(size_t(m_valid->rowCount()));
    // mid(1) drops the running number that cmdLoad_Click put in front, leaving the fields in the
    // order of the file record.
    for (const QStringList &r : m_valid->rows())
        rows.push_back(PartnerImport::toPartner(r.mid(1)));
    PartnerImport::Plan plan;
    // The whole plan is settled first, so an error during the questions ends the insert with
    // nothing stored.
    if (!Trap([&] { plan = askDuplicates(rows); }))
        return;
    pb->setRange(0, qMax(1, int(rows.size())));
    pb->setValue(0);
    pb->show();
    PartnerImport::StoreResult result;
    const bool done = Trap([&] {
        WaitCursor wait;
        cPartnerInfo table;
        // Updates the bar every hundredth or so of the rows: 340 rows give a step of 3, and fewer
        // than 100 give 1.
        const int step = qMax(1, int(rows.size()) / 100);
        result = PartnerImport::store(table, rows, plan, [this, step](int n) {
            if (n % step == 0)
                pb->setValue(n);
        });
    });
    // Hidden before the result is tested, so the bar also disappears when storing fails; in that
    // case no summary is shown.
    pb->hide();
    if (!done)
        return;
    // The refused figure is the full count from the load, including records the error list did not
    // show. Skipped rows come from the store step and are counted apart from them.
    QString summary = QStringLiteral("Insert Tabel Wajib Pajak Selesai\r\nJumlah Data Yang Disimpan : %1"
                                     "\r\nJumlah Data Yang Dilewati : %2\r\nJumlah Data Yang Ditolak : %3")
                          .arg(result.stored)
                          .arg(result.skipped)
                          .arg(m_refusedLines);
    if (result.stopped)
        summary += QStringLiteral("\r\nProses Impor Dihentikan Oleh Pengguna");
    if (!m_encodingNote.isEmpty())
        summary += QStringLiteral("\r\n") + m_encodingNote;
    ShowInfo(summary);
}
