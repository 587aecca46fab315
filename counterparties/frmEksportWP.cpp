/*
 * Lists the partner register and writes it to a file the user picks. cmdLoad_Click reads the
 * register into m_snapshot, gives the grid a copy and enables the export. cmdEksport_Click writes
 * that same snapshot, so the file matches what was loaded even if the register has changed since.
 */
#include "counterparties/frmEksportWP.h"

#include "counterparties/FormParts.h"
#include "counterparties/PartnerModel.h"

#include "common/Grid.h"
#include "common/Services.h"
#include "library/counterparties/PartnerFile.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

frmEksportWP::frmEksportWP(QWidget *parent)
    : ChildWindow(QStringLiteral("frmEksportWP"), QStringLiteral("Eksport Tabel Wajib Pajak"), 10030, parent)
{
    auto *top = new QHBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("Daftar Tabel Wajib Pajak :"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *f = new QVBoxLayout(frame);
    auto *row = new QHBoxLayout;
    cmdLoad = new QPushButton(QStringLiteral("&Load"), frame);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    cmdEksport = new QPushButton(QStringLiteral("&Eksport"), frame);
    cmdEksport->setObjectName(QStringLiteral("cmdEksport"));
    row->addWidget(cmdLoad);
    row->addWidget(cmdEksport);
    row->addStretch();
    f->addLayout(row);
    lvView = new QTableView(frame);
    lvView->setObjectName(QStringLiteral("lvView"));
    // The Npwp column shows the number as stored, without grouping, and JenisNumber leaves the
    // cell blank when jenis is 0.
    m_model = new PartnerModel({{PartnerModel::Npwp, QStringLiteral("NPWP")},
                                {PartnerModel::Nama, QStringLiteral("Nama WP")},
                                {PartnerModel::Alamat, QStringLiteral("Alamat WP")},
                                {PartnerModel::Telepon, QStringLiteral("Telepon WP")},
                                {PartnerModel::KodePos, QStringLiteral("Kode Pos WP")},
                                {PartnerModel::KodeFaktur, QStringLiteral("Kode Faktur")},
                                {PartnerModel::JenisNumber, QStringLiteral("Jenis WP")},
                                {PartnerModel::Merek, QStringLiteral("Merek Usaha")}},
                               false, this);
    // The widths follow the order of the eight columns above, so a column added or moved there
    // needs the same change here.
    Grid::setUp(lvView, m_model, {1800, 2500, 3000, 1500, 1200, 1200, 900, 1500});
    f->addWidget(lvView, 1);
    pb = new QProgressBar(frame);
    pb->setObjectName(QStringLiteral("pb"));
    f->addWidget(pb);
    top->addWidget(frame, 1);
    auto *side = new QVBoxLayout;
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdClose = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    side->addWidget(cmdHelp);
    side->addWidget(cmdClose);
    side->addStretch();
    top->addLayout(side);

    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    connect(cmdEksport, &QPushButton::clicked, this, [this] { cmdEksport_Click(); });
    FormParts::closeAndHelp(this, cmdClose, cmdHelp);
    resize(860, 480);
}

void frmEksportWP::onLoad()
{
    // Export stays off until a load has found rows.
    cmdEksport->setEnabled(false);
    pb->hide();
}

void frmEksportWP::onUnload()
{
    m_snapshot.clear();
    m_model->clear();
}

bool frmEksportWP::FileExist(const QString &strFile)
{
    // A folder counts as existing too, since only the presence of the path is tested.
    return !strFile.isEmpty() && QFileInfo::exists(strFile);
}

QString frmEksportWP::GetPathName(const QString &strFile)
{
    return QFileInfo(strFile).absolutePath();
}

void frmEksportWP::cmdLoad_Click()
{
    Trap([this] {
        WaitCursor wait;
        m_model->clear();
        m_snapshot = cPartnerInfo().listForExport();
        if (m_snapshot.empty()) {
            ShowInfo(QStringLiteral("Data WP Masih Kosong"));
            return;
        }
        // setRows takes its argument by value, so the grid gets a copy and m_snapshot stays whole
        // for the export.
        m_model->setRows(m_snapshot);
        cmdEksport->setEnabled(true);
    });
}

void frmEksportWP::cmdEksport_Click()
{
    const QString chosen =
        FileDialogs::saveFile(this, QStringLiteral("Tentukan Lokasi dan Nama File Yang Akan Diekspor"), QString(),
                              QStringLiteral("Ms. Excel CSV File (*.csv);;Text Files (*.txt)"));
    if (chosen.trimmed().isEmpty())
        return; // Cancel ends the export
    // Set before the overwrite question, so fileName() gives the new name even when the answer is
    // No. After Cancel it keeps the previous one.
    m_file = chosen;
    if (FileExist(m_file) &&
        MsgBox(QStringLiteral("File [%1] Telah ada , Apakah File Tersebut Akan di OverWrite?").arg(m_file),
               MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    // The lower bound of 1 matters because QProgressBar treats a range of 0 to 0 as a busy
    // indicator.
    pb->setRange(0, qMax(1, int(m_snapshot.size())));
    pb->setValue(0);
    pb->show();
    try {
        WaitCursor wait;
        // Limits the bar to about a hundred updates: 2,530 rows give a step of 25. Below 100 rows
        // the division gives 0, and qMax keeps the modulo from dividing by zero.
        const int step = qMax(1, int(m_snapshot.size()) / 100);
        PartnerFile::write(m_file, m_snapshot, [this, step](int n) {
            if (n % step == 0)
                pb->setValue(n);
        });
        // The last multiple of the step can fall short of the end, as 2,525 does for 2,530 rows,
        // so the bar is filled here.
        pb->setValue(pb->maximum());
    } catch (const LibraryError &e) {
        // The return keeps a failed export from reaching the success message below.
        pb->hide();
        ShowInfo(QStringLiteral("Eksport Tabel Wajib Pajak Gagal\r\n%1").arg(e.description()), MsgIcon::Critical);
        return;
    }
    ShowInfo(QStringLiteral("Eksport Tabel Wajib Pajak Berhasil"));
    pb->hide();
}
