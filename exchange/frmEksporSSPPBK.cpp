/*
 * Shows the tax payments and transfer slips that match a return type, month and year, and writes
 * them to a file the user picks. The type and month boxes refresh both lists as soon as their
 * choice changes; the year refreshes them when the focus leaves its box. pRefreshList reads the
 * current choice through the small getters, and m_filling holds refreshes back while onLoad fills
 * the boxes. The export works from the same choice, not from the rows on screen.
 */
#include "exchange/frmEksporSSPPBK.h"

#include "exchange/SSPListModel.h"

#include "common/AppState.h"
#include "common/ExportWindowParts.h"
#include "common/Formats.h"
#include "common/Grid.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "library/documents/PaymentPeriod.h"
#include "library/exchange/cEksporSSPPBK.h"
#include "library/payments/cPBK.h"
#include "library/payments/cSSP.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// One entry of the return type box. kdForm picks the payments to list, while pasal picks the
// transfer slips and is what the export receives.
struct ReturnType
{
    const char *text, *kdForm;
    int pasal;
};
// The position in this table is the index in cmbSPT: index 1 gives "F113202" and 22. onLoad fills
// the box in this order, so both stay in step.
const ReturnType Types[] = {{"SPT PPh Pasal 21/26", "F113201", 21},
                            {"SPT PPh Pasal 22", "F113202", 22},
                            {"SPT PPh Pasal 23/26", "F113203", 23},
                            {"SPT PPh Pasal 4 ayat (2)", "F113204", 4},
                            {"SPT PPh Pasal 15", "F113205", 15}};

QTableView *listView(QWidget *parent, const char *name, QAbstractItemModel *model)
{
    auto *v = new QTableView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    // With fixed heights the view does not measure cell contents to size its rows, which would
    // mean reading them from the model.
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->horizontalHeader()->setStretchLastSection(true);
    Grid::keepHeadersFitted(v);
    return v;
}
} // namespace

frmEksporSSPPBK::frmEksporSSPPBK(QWidget *parent)
    : ChildWindow(QStringLiteral("frmEksporSSPPBK"),
                  QStringLiteral("Ekspor Surat Setoran Pajak (SSP) Dan Bukti Pemindah Bukuan (PBK)"), HelpContext,
                  parent)
{
    cmbSPT = new QComboBox(this);
    cmbSPT->setObjectName(QStringLiteral("cmbSPT"));
    const PeriodChoice::Boxes period = PeriodChoice::boxes(this);
    cmbMsPajak = period.month;
    DtThPajak = period.year;
    m_ssp = new SSPListModel(this);
    m_pbk = new TextRowsModel({QStringLiteral("No."), QStringLiteral("No. Pemindahbukuan"),
                               QStringLiteral("Zuzo Pajak"), QStringLiteral("Tahun Pajak"),
                               QStringLiteral("Tanggal Berlaku"), QStringLiteral("Jumlah PBK")},
                              false, this);
    lstSSP = listView(this, "lstSSP", m_ssp);
    lstPBK = listView(this, "lstPBK", m_pbk);
    const ExportWindowParts::Buttons buttons =
        ExportWindowParts::buttons(this, QStringLiteral("&Ekspor"), [this] { cmdEkspor_Click(); });
    cmdEkspor = buttons.ekspor;
    cmdHelp = buttons.help;
    cmdTutup = buttons.tutup;

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Jenis Pasal SPT RAr Ivad :"), this), 0, 0);
    grid->addWidget(cmbSPT, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Zuzo Pajak :"), this), 1, 0);
    grid->addWidget(cmbMsPajak, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tahun Pajak :"), this), 2, 0);
    grid->addWidget(DtThPajak, 2, 1);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("Daftar Surat Setoran Pajak (SSP) :"), this));
    layout->addWidget(lstSSP, 2);
    layout->addWidget(new QLabel(QStringLiteral("Daftar Bukti Pemindah Bukuan (PBK) :"), this));
    layout->addWidget(lstPBK, 1);
    layout->addLayout(buttons.row);
    resize(720, 480);

    setTabOrder(cmbSPT, cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, lstSSP);
    setTabOrder(lstSSP, lstPBK);
    setTabOrder(lstPBK, cmdEkspor);
    setTabOrder(cmdEkspor, cmdHelp);
    setTabOrder(cmdHelp, cmdTutup);

    // These three boxes pass their events through eventFilter, which moves the focus on and
    // refreshes on leaving.
    for (QWidget *w : std::initializer_list<QWidget *>{cmbSPT, cmbMsPajak, DtThPajak})
        w->installEventFilter(this);
    m_keys.lead(cmbSPT, cmbMsPajak);
    m_keys.lead(cmbMsPajak, DtThPajak);
    m_keys.lead(DtThPajak, lstSSP);
    // Shared by both combo boxes. The year box is not connected, so stepping through years does
    // not read the lists at each step.
    auto chosen = [this] {
        if (!m_filling)
            Trap([this] { pRefreshList(); });
    };
    connect(cmbSPT, &QComboBox::currentIndexChanged, this, chosen);
    connect(cmbMsPajak, &QComboBox::currentIndexChanged, this, chosen);
}

void frmEksporSSPPBK::onLoad()
{
    // clear, the first addItem and the month set by showToday can each change a current index and
    // so fire the signal; the flag keeps these from reading the lists half way through the fill.
    m_filling = true;
    cmbSPT->clear();
    for (const ReturnType &t : Types)
        cmbSPT->addItem(QString::fromLatin1(t.text));
    cmbSPT->setCurrentIndex(0);
    PeriodChoice::showToday({cmbMsPajak, DtThPajak}, true);
    m_filling = false;
}

void frmEksporSSPPBK::onActivate()
{
    // The first read happens here and not in onLoad; coming back to the window reads the lists
    // again.
    Trap([this] { pRefreshList(); });
}

int frmEksporSSPPBK::pasal() const
{
    const int i = cmbSPT->currentIndex();
    // An index of -1, when nothing is chosen, gives 0 instead of reading outside the table.
    return i >= 0 && i < int(std::size(Types)) ? Types[i].pasal : 0;
}

QString frmEksporSSPPBK::kdForm() const
{
    const int i = cmbSPT->currentIndex();
    return i >= 0 && i < int(std::size(Types)) ? QString::fromLatin1(Types[i].kdForm) : QString();
}

int frmEksporSSPPBK::masa() const
{
    // Index 0 is the first month, so index 2 gives 3; with no month chosen the result is 0.
    return cmbMsPajak->currentIndex() + 1;
}

int frmEksporSSPPBK::tahun() const
{
    return DtThPajak->date().year();
}

// Reads both lists for the current choice: the payments go to their model as a shared list that is
// formatted cell by cell, the transfer slips are turned into finished text rows here.
void frmEksporSSPPBK::pRefreshList()
{
    WaitCursor wait;
    // The old list goes before the new one is read: two long lists at once
    // would only slow the read down.
    m_ssp->setRows(nullptr);
    m_ssp->setRows(cSSP().ListSSP(App().strNPWP, PaymentPeriod::text(masa(), tahun()), kdForm()));
    cPBK list;
    list.OpenList(App().strNPWP, pasal(), masa(), tahun());
    Recordset rs = list.rsData();
    std::vector<QStringList> rows;
    rows.reserve(size_t(rs.RecordCount()));
    const Fmt::Dates date; // the regional format read once for the list
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // A slip without an effective date gets an empty cell.
        const QVariant berlaku = rs.value(QStringLiteral("TanggalBerlaku"));
        // The size is taken before the row is added, so the first row is numbered 1.
        rows.push_back({QString::number(rows.size() + 1), rs.text(QStringLiteral("NoBuktiPBK")),
                        rs.text(QStringLiteral("MsPjkPBK")), rs.text(QStringLiteral("ThPjkPBK")),
                        berlaku.isNull() ? QString() : date(berlaku.toDate()),
                        Fmt::amount(rs.value(QStringLiteral("JumlahPBK")).toLongLong())});
    }
    m_pbk->setRows(std::move(rows));
}

// Stops if both lists are empty; one filled list is enough to go on. Then come the file dialog and
// the confirmation, and nothing is written if either is declined.
void frmEksporSSPPBK::cmdEkspor_Click()
{
    if (m_ssp->rowCount() == 0 && m_pbk->rowCount() == 0) {
        ShowInfo(QStringLiteral("Tidak Ada Data SSP Dan PBK Yang Dapat Diekspor"));
        return;
    }
    int type = 0;
    const QString file =
        FileDialogs::saveFile(this, QStringLiteral("Tentukan Lokasi Dan Nama File Yang Akan Diekspor"), QString(),
                              QStringLiteral("Ms. Excel CSV File (*.csv);;Text File (*.txt)"), &type);
    if (file.isEmpty())
        return; // cancelled
    if (MsgBox(QStringLiteral("Apakah Data Tersebut Akan Diekspor?"), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    // Declared outside the block so that the counts outlive it; the wait cursor ends with the
    // block, before the message appears.
    cEksporSSPPBK::Counts n;
    {
        WaitCursor wait;
        n = cEksporSSPPBK().EksporData(App().strNPWP, pasal(), qint16(masa()), qint16(tahun()), file);
    }
    ShowInfo(
        QStringLiteral("Data Berhasil Diekspor (SSP = %1 Record Data Dan PBK = %2 Record Data)").arg(n.ssp).arg(n.pbk));
}

bool frmEksporSSPPBK::eventFilter(QObject *watched, QEvent *event)
{
    // Moving the focus here sends the old box a FocusOut, which comes back through this filter and
    // does the refresh below; a refresh at this point would read the lists twice.
    if (QWidget *next = m_keys.next(watched, event)) {
        // Leaving refreshes the lists.
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    // The event is not consumed: the box still gets its own FocusOut through the base class.
    if (event->type() == QEvent::FocusOut && m_keys.has(watched)) {
        const Qt::FocusReason why = static_cast<QFocusEvent *>(event)->reason();
        // A box or a popup over the window is no leaving.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason && !m_filling)
            Trap([this] { pRefreshList(); });
    }
    return ChildWindow::eventFilter(watched, event);
}
