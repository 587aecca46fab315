/*
 * Lists the revisions of one return family for a chosen month and year, and writes the ticked
 * revision to a CSV or text file for the tax office. A change of family, month or year runs
 * IsiDaftarSPT, which empties the amounts and builds the list again. Ticking a row leads through
 * lvData_Click to HitungSPT, which shows the amounts and keeps the status, the tax due and the
 * permission to report in members. cmdEkspor_Click reads those members later, so the tick has to
 * come first. It then checks the file name, asks for confirmation and lets report pick the writer
 * for the family.
 */
#include "printing/frmLaporData.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/Grid.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/cDataGateway.h"
#include "library/printing/ReturnReporting.h"
#include "library/printing/cLaporExporter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The caption fills the combo box, the description and kdForm go into the list rows, and
// kdJenisPajak together with kdForm selects the revisions in IsiDaftarSPT.
struct Family
{
    const char *caption;
    const char *description;
    const char *kdForm;
    const char *kdJenisPajak;
};
// The position in this table is the index of cmbSPT and also the case number in report. Reordering
// or inserting an entry means changing Pasal22 and that switch as well.
const Family Families[] = {
    {"SPT PPh Pasal 21/26", "SPT RAr Ivad Pasal 21/26", "F113201", "111"},
    {"SPT PPh Pasal 22", "SPT RAr Ivad Pasal 22", "F113202", "112"},
    {"SPT PPh Pasal 23/26", "SPT RAr Ivad Pasal 23/26", "F113203", "114"},
    {"SPT PPh Pasal 4 ayat (2)", "SPT RAr Ivad Pasal 4 Ayat (2)", "F113204", "113"},
    {"SPT PPh Pasal 15", "SPT RAr Ivad Pasal 15", "F113205", "118"},
};
constexpr int Pasal22 = 1;
// Both tables run parallel to m_amounts and m_labels: 0 is the tax due, 1 the SSP, 2 the PBK and 3
// the difference. HitungSPT writes its results by the same indexes.
const char *const AmountNames[] = {"txtSPT", "txtSSP", "txtPBK", "txtTotal"};
const char *const AmountLabels[] = {"Jumlah PPh Terutang (Rp.)", "Jumlah SSP (Rp.)", "Jumlah PBK (Rp.)",
                                    "(Jumlah PPh Terutang) - (Jumlah SSP + PBK)  (Rp.)"};

// Anything but Yes counts as a refusal, so a dismissed box writes no file.
bool ask(const QString &text)
{
    return MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) == MsgResult::Yes;
}
} // namespace

frmLaporData::frmLaporData(QWidget *parent)
    : ChildWindow(QStringLiteral("frmLaporData"),
                  QStringLiteral("Pelaporan Data SPT RAr Ivad Ke Kantor Pelayanan Pajak (KPP)"), 10203, parent)
{
    build();
}

frmLaporData::~frmLaporData() = default;

// The handlers are connected after the boxes and the model exist, because they reach straight for
// those pointers.
void frmLaporData::build()
{
    auto *top = new QVBoxLayout(this);
    auto *choice = new QGridLayout;
    choice->addWidget(new QLabel(QStringLiteral("Jenis SPT RAr Ivad :"), this), 0, 0);
    cmbSPT = new QComboBox(this);
    cmbSPT->setObjectName(QStringLiteral("cmbSPT"));
    choice->addWidget(cmbSPT, 0, 1);
    const PeriodChoice::Boxes period = PeriodChoice::boxes(this);
    cmbMsPajak = period.month;
    DtThPajak = period.year;
    choice->addWidget(new QLabel(QStringLiteral("Zuzo Pajak :"), this), 1, 0);
    choice->addWidget(cmbMsPajak, 1, 1, Qt::AlignLeft);
    choice->addWidget(new QLabel(QStringLiteral("Tahun Pajak :"), this), 2, 0);
    choice->addWidget(DtThPajak, 2, 1, Qt::AlignLeft);
    choice->setColumnStretch(2, 1);
    top->addLayout(choice);

    auto *frame = new QGroupBox(QStringLiteral("Daftar SPT RAr Ivad :"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *f = new QVBoxLayout(frame);
    lvData = new QTableView(frame);
    lvData->setObjectName(QStringLiteral("lvData"));
    // The column order is a contract: HitungSPT, reportName, cmdEkspor_Click and report read the
    // month, year, revision and form code back as columns 1 to 4.
    m_model = new TextRowsModel({QStringLiteral("Uraian"), QStringLiteral("Zuzo Pajak"), QStringLiteral("Tahun Pajak"),
                                 QStringLiteral("Pembetulan"), QStringLiteral("Kode Form")},
                                true, this);
    Grid::setUp(lvData, m_model, {4200, 1500, 1500, 1500, 1500});
    f->addWidget(lvData);
    top->addWidget(frame, 1);

    auto *amounts = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_labels[size_t(i)] = new QLabel(QString::fromLatin1(AmountLabels[i]), this);
        m_labels[size_t(i)]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        m_amounts[size_t(i)] = new QLineEdit(this);
        m_amounts[size_t(i)]->setObjectName(QString::fromLatin1(AmountNames[i]));
        m_amounts[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_amounts[size_t(i)]->setFocusPolicy(Qt::NoFocus);
        Look::setReadOnly(m_amounts[size_t(i)], true);
        // Grid row 3 is left free for the line that sets off the difference, so the fourth amount
        // goes to row 4.
        const int row = i < 3 ? i : 4;
        amounts->addWidget(m_labels[size_t(i)], row, 0);
        amounts->addWidget(m_amounts[size_t(i)], row, 1);
    }
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    amounts->addWidget(Line1, 3, 0, 1, 2);
    top->addLayout(amounts);

    auto *buttons = new QHBoxLayout;
    cmdEkspor = new QPushButton(QStringLiteral("&Lapor Data SPT Ke Kantor Pelayan Pajak (KPP)"), this);
    cmdEkspor->setObjectName(QStringLiteral("cmdEkspor"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    buttons->addWidget(cmdEkspor);
    buttons->addStretch();
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdTutup);
    top->addLayout(buttons);

    setTabOrder(cmbSPT, cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, cmdEkspor);
    // The key chain repeats the tab order above, because eventFilter moves the focus itself on the
    // keys that m_keys handles.
    m_keys.lead(cmbSPT, cmbMsPajak);
    m_keys.lead(cmbMsPajak, DtThPajak);
    m_keys.lead(DtThPajak, cmdEkspor);

    // Every change of family, month or year reads the list again.
    auto refresh = [this] {
        // While onActivate fills the boxes, their change signals must not read the list for a
        // half-set period.
        if (!m_filling)
            IsiDaftarSPT();
    };
    connect(cmbSPT, &QComboBox::currentIndexChanged, this, refresh);
    connect(cmbMsPajak, &QComboBox::currentIndexChanged, this, refresh);
    connect(DtThPajak, &QDateEdit::dateChanged, this, refresh);
    for (QWidget *w :
         {static_cast<QWidget *>(cmbSPT), static_cast<QWidget *>(cmbMsPajak), static_cast<QWidget *>(DtThPajak)}) {
        w->installEventFilter(this);
        // The validator reads the list again and returns true, so it does not hold the focus back.
        Validation::setValidator(w, [this] {
            IsiDaftarSPT();
            return true;
        });
    }
    lvData->installEventFilter(this);
    connect(lvData, &QTableView::clicked, this, [this](const QModelIndex &i) { lvData_Click(i.row()); });

    Validation::onAction(cmdEkspor, [this] { cmdEkspor_Click(); });
    Validation::setCausesValidation(cmdHelp, false);
    Validation::setCausesValidation(cmdTutup, false);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] {
        App().setEntryModeNew();
        closeWindow();
    });
    resize(760, 560);
}

bool frmLaporData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return ChildWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == lvData) {
        if (key == Qt::Key_Space) { // the keyboard's click on the current row
            // With no current row the index is -1, which lvData_Click ignores. The key is then
            // consumed, so the view does not act on the same Space as well.
            lvData_Click(lvData->currentIndex().row());
            return true;
        }
        return false;
    }
    // Enter or Tab: the list read again, the focus to the next box.
    if (QWidget *next = m_keys.next(watched, event)) {
        // The list is read before the focus moves on, so the next box is entered with the list
        // matching the period. Returning true keeps Qt from moving the focus a second time.
        IsiDaftarSPT();
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// Each activation starts afresh with today's period and the first family; an earlier tick is lost
// because the list is rebuilt.
void frmLaporData::onActivate()
{
    App().setEntryModeNew();
    // Clearing and refilling cmbSPT changes its index several times. The flag holds those
    // refreshes back, and one explicit read follows once everything is set.
    m_filling = true;
    PeriodChoice::showToday({cmbMsPajak, DtThPajak}, true);
    cmbSPT->clear();
    for (const Family &f : Families)
        cmbSPT->addItem(QString::fromLatin1(f.caption));
    cmbSPT->setCurrentIndex(0);
    m_filling = false;
    IsiDaftarSPT();
    cmbSPT->setFocus(Qt::OtherFocusReason);
}

// True when Pasal 22 is chosen and the taxpayer type is not exactly "Pemungut". Such a taxpayer
// reports SSP data, for which this window computes no amounts.
bool frmLaporData::nonCollector22() const
{
    return cmbSPT->currentIndex() == Pasal22 && App().strJnsWP != QLatin1String("Pemungut");
}

void frmLaporData::clearAmounts()
{
    for (QLineEdit *e : m_amounts)
        e->clear();
}

// Rebuilds the list from the current boxes. The old rows and amounts go first, so a failing read
// leaves an empty list and not the rows of another period.
void frmLaporData::IsiDaftarSPT()
{
    Trap([this] {
        WaitCursor wait;
        clearAmounts();
        m_model->clear();
        // An empty combo box has index -1, which would reach outside Families; it is taken as the
        // first family.
        const int family = qMax(0, cmbSPT->currentIndex());
        const Family &f = Families[family];
        QString description = QString::fromLatin1(f.description);
        const bool hidden = nonCollector22();
        if (hidden)
            description = QStringLiteral("Data SSP RAr Ivad Pasal 22");
        // The amounts, their labels and the line are hidden together for SSP data and come back as
        // soon as another family is chosen.
        for (size_t i = 0; i < 4; ++i) {
            m_amounts[i]->setVisible(!hidden);
            m_labels[i]->setVisible(!hidden);
        }
        Line1->setVisible(!hidden);
        // The combo index counts from 0, the stored month from 1: index 4 means month 5.
        const int month = cmbMsPajak->currentIndex() + 1;
        const int year = DtThPajak->date().year();
        cDataGateway gw;
        const int last = gw.GetPembetulanAkhir(App().strNPWP, QString::fromLatin1(f.kdJenisPajak), qint16(month),
                                               QString::fromLatin1(f.kdForm), qint16(year));
        std::vector<QStringList> rows;
        // Revisions are listed newest first down to the original, number 0. A last revision of 2
        // gives the rows 2, 1 and 0; a negative one gives no rows.
        for (int r = last; r >= 0; --r)
            rows.push_back({description, QString::number(month), QString::number(year), QString::number(r),
                            QString::fromLatin1(f.kdForm)});
        m_model->setRows(std::move(rows));
    });
}

// Serves both the mouse and the Space key. Rows outside the list are ignored, including the -1 of
// an invalid index.
void frmLaporData::lvData_Click(int row)
{
    Trap([&] {
        if (m_model->rowCount() == 0 || row < 0 || row >= m_model->rowCount())
            return;
        CheckList::toggleOnly(m_model, row);
        // The tick is read back after the toggle, because a click can also remove it, and
        // HitungSPT must then withdraw the amounts.
        HitungSPT(row, m_model->isChecked(row));
    });
}

// Computes the amounts of a ticked row and decides whether it may be exported. The period comes
// from the row itself, while the month name and the year text come from the boxes.
void frmLaporData::HitungSPT(int row, bool ticked)
{
    if (!ticked) {
        // Without a tick the permission goes too, so a result from an earlier row cannot carry
        // over to the export.
        m_bolehLapor = false;
        clearAmounts();
        return;
    }
    const QStringList &r = m_model->row(row);
    const QString kdForm = r.value(4).trimmed();
    if (kdForm == QLatin1String("F113202") && App().strJnsWP != QLatin1String("Pemungut"))
        return; // a non-collector's SSP data: nothing is computed
    // A provisional status for the time of the computation; the computed one replaces it below.
    m_statusLapor = 1;
    try {
        const ReturnReporting *family = ReturnReporting::find(kdForm);
        // A form without an entry, or with an entry that has no amounts function, is refused here
        // before anything is computed.
        if (!family || !family->amounts)
            throw LibraryError(QStringLiteral("Pelaporan Data SPT Belum Tersedia"));
        const auto branch = family->amounts();
        const ReturnAmounts a = ReturnAmounts::compute(
            *branch, App().strNPWP, r.value(1).trimmed().toInt(), r.value(2).trimmed().toInt(),
            r.value(3).trimmed().toInt(), cmbMsPajak->currentText(), QString::number(DtThPajak->date().year()));
        m_statusLapor = a.status;
        // The export gets the absolute tax due, while the box below shows the signed value.
        m_jmlPPhTerutang = a.absTaxDue();
        m_amounts[0]->setText(Fmt::amount(a.taxDue));
        m_amounts[1]->setText(Fmt::amount(a.ssp));
        m_amounts[2]->setText(Fmt::amount(a.pbk));
        // A negative difference is shown in brackets without its sign: for -1500, the formatted
        // 1500 stands between them. Zero is written out as a plain "0".
        m_amounts[3]->setText(a.total > 0    ? Fmt::amount(a.total)
                              : a.total == 0 ? QStringLiteral("0")
                                             : QLatin1Char('(') + Fmt::amount(-a.total) + QLatin1Char(')'));
        m_bolehLapor = a.reportable;
    } catch (const std::exception &) {
        // Whatever failed, the row may not be reported on amounts that are
        // not its own.
        m_bolehLapor = false;
        clearAmounts();
        // Passed on after the cleanup so that the Trap in lvData_Click still gets the error.
        throw;
    }
}

// Joins the taxpayer number, month name, four-digit year, revision and form code without
// separators. For 2024, revision 1 and the first family the name ends in "20241F113201".
QString frmLaporData::reportName(int row) const
{
    const QStringList &r = m_model->row(row);
    return App().strNPWP + cmbMsPajak->currentText() +
           QStringLiteral("%1").arg(DtThPajak->date().year(), 4, 10, QLatin1Char('0')) +
           QString::number(r.value(3).trimmed().toInt()) +
           QString::fromLatin1(Families[qMax(0, cmbSPT->currentIndex())].kdForm);
}

// The slash is dropped because the caller adds its own. A file in the root has the folder "/",
// which becomes "" and gives "/name.csv" again instead of "//name.csv".
QString frmLaporData::AmbilFolder(const QString &path)
{
    QString folder = QFileInfo(path).path();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

bool frmLaporData::CekFileAda(const QString &path)
{
    return QFileInfo::exists(path);
}

// Checks run from cheap to final: rows present, a row ticked, amounts allowing it, a valid file
// name, then the user's consent. Each failed check ends the export before anything is written.
void frmLaporData::cmdEkspor_Click()
{
    Trap([this] {
        const bool others22 = nonCollector22();
        if (m_model->rowCount() == 0) {
            ShowInfo(others22 ? QStringLiteral("Tidak Ada Data SSP RAr Ivad Pasal 22 Yang Dapat Dilaporkan Ke KPP")
                              : QStringLiteral("Tidak Ada Data SPT RAr Ivad Yang Dapat Dilaporkan Ke KPP"));
            return;
        }
        const QList<int> ticked = m_model->checkedRows();
        if (ticked.isEmpty()) {
            ShowInfo(others22 ? QStringLiteral("Pilih Data SSP PPh Pasal 22 Zuzo Yang Akan Dilaporkan Ke KPP")
                              : QStringLiteral("Pilih Data SPT RAr Ivad Yang Akan Dilaporkan Ke KPP"));
            return;
        }
        const int row = ticked.constFirst();
        // Decided from the form code in the row, as in HitungSPT, because that method leaves the
        // members untouched for such a row.
        const bool others22Row =
            m_model->row(row).value(4) == QLatin1String("F113202") && App().strJnsWP != QLatin1String("Pemungut");
        // SSP data skips this test, since m_bolehLapor may still hold the result of another row.
        if (!others22Row && !m_bolehLapor) {
            ShowInfo(
                QStringLiteral("* (Jumlah PPh Terutang) Masih Lebih Besar Dari (Jumlah SSP + Jumlah PBK) Yang "
                               "Dibayarkan\r\n* Status Pelaporan Data : SPT Kurang Bayar\r\n\r\nProses Pelaporan Data "
                               "SPT Tidak Dapat Dilakukan"));
            return;
        }
        // SSP data has no computed status and goes out with 0.
        const quint8 status = others22Row ? 0 : m_statusLapor;
        const QString name = reportName(row);
        int type = 0;
        const QStringList types = {QStringLiteral("Ms. Excel CSV File (*.csv)"), QStringLiteral("Text File (*.txt)")};
        QString path = FileDialogs::saveFile(
            this, QStringLiteral("Tentukan Lokasi Dan Nama File Data SPT Yang Akan Dilaporkan Ke KPP"),
            QDir::homePath() + QLatin1Char('/') + name, types.join(QStringLiteral(";;")), &type);
        // The name proposed (or any typed without an extension) gets the chosen
        // type's, so that the proposal passes the name check below.
        path = FileDialogs::withExtension(path, types.value(type));
        if (path.isEmpty())
            return; // Cancel
        if (QFileInfo(path).fileName().isEmpty()) {
            ShowInfo(QStringLiteral("Nama File Masih Kosong"));
            return;
        }
        // The user may choose the folder and the type but not the name. The whole path is
        // compared, so a changed name or an extension of the other type is refused.
        const QString expected =
            AmbilFolder(path) + QLatin1Char('/') + name + (type == 0 ? QStringLiteral(".csv") : QStringLiteral(".txt"));
        if (path != expected) {
            ShowInfo(QStringLiteral("Nama File Pelaporan Data Tidak Valid"));
            return;
        }
        // One question is asked either way; for an existing file, consent to overwrite also stands
        // for consent to report.
        const bool yes = CekFileAda(path)
                             ? ask(QStringLiteral("File [") + path +
                                   QStringLiteral("] Telah Ada, \r\nApakah File Tersebut Akan Di OverWrite?"))
                             : ask(QStringLiteral("Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?"));
        if (!yes)
            return;
        // A non-collector's SSP data carries no tax due, whatever was computed
        // before in this window.
        report(qMax(0, cmbSPT->currentIndex()), path, status, others22Row ? 0 : m_jmlPPhTerutang);
    });
}

// Writes the file for the ticked row. At least one row must be ticked, because constFirst needs a
// non-empty list; cmdEkspor_Click has checked this.
void frmLaporData::report(int family, const QString &file, quint8 status, qint64 amount)
{
    const QString masa = cmbMsPajak->currentText();
    const QString tahun = QString::number(DtThPajak->date().year());
    const QList<int> ticked = m_model->checkedRows();
    const qint16 revision = qint16(m_model->row(ticked.constFirst()).value(3).trimmed().toInt());
    const QString npwp = App().strNPWP;
    WaitCursor wait;
    cLaporExporter writer;
    // The cases follow the order of Families. Pasal 22 also passes the taxpayer type, and the
    // default stands for the last entry, index 4.
    switch (family) {
    case 0:
        writer.TulisLapor21(masa, tahun, revision, file, status, npwp, amount);
        break;
    case 1:
        writer.TulisLapor22(masa, tahun, revision, file, App().strJnsWP, status, npwp, amount);
        break;
    case 2:
        writer.TulisLapor23(masa, tahun, revision, file, status, npwp, amount);
        break;
    case 3:
        writer.TulisLapor4(masa, tahun, revision, file, status, npwp, amount);
        break;
    default:
        writer.TulisLapor15(masa, tahun, revision, file, status, npwp, amount);
        break;
    }
}
