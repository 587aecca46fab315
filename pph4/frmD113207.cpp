/*
 * Shows the share and bond sales of one exchange for the open Pasal 4 period, one row per day of
 * the month, with header and totals above and below. On activation IsiBursa() refills the exchange
 * combo and TampilDaftar() then reads the list for the chosen exchange; a later choice, Return or
 * Tab in the combo runs TampilDaftar() again. Month, year and revision are read from the
 * application state at each use, so display and print follow the open period. m_filling keeps the
 * combo's own signals from starting a read while it is being filled.
 */
#include "pph4/frmD113207.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/Grid.h"
#include "common/MsgBox.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "library/core/cDataGateway.h"
#include "library/pph4/cD113207.h"
#include "library/printing/cReportPrinter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Returns the same pointer with its type kept, so a widget can be created, named and assigned in
// one expression.
template <class W> W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// The header boxes: index, field, whether an amount.
struct Box
{
    int index;
    const char *field;
    bool amount;
};
// The index is the key in m_boxes and the field is the key in the header record. TampilDaftar()
// looks up every index listed here without a null test, so each one needs a box made in the
// constructor.
const Box Boxes[] = {{11, "NPWP", false},    {1, "NmWP", false},       {10, "ALM", false},
                     {0, "MS_PAJAK", false}, {6, "TH_PAJAK", false},   {7, "KD_PEMBETULAN_KE", false},
                     {2, "TotShmPdr", true}, {3, "TotBkShmPdr", true}, {4, "TotObl", true},
                     {5, "Total", true}};

// A day's amounts right-aligned.
class DaysModel : public TextRowsModel
{
public:
    using TextRowsModel::TextRowsModel;

protected:
    QVariant roleData(const QModelIndex &index, int role) const override
    {
        // Columns 1 to 4 hold the amounts; the day in column 0 and the remark in column 5 stay on
        // the left.
        if (role == Qt::TextAlignmentRole)
            return int((index.column() >= 1 && index.column() <= 4 ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        return TextRowsModel::roleData(index, role);
    }
};
} // namespace

frmD113207::frmD113207(QWidget *parent)
    : ChildWindow(QStringLiteral("frmD113207"),
                  QStringLiteral("DAFTAR JUMLAH BRUTO NILAI TRANSAKSI PENJUALAN SAHAM DAN ATAU OBLIGASI PER HARI"),
                  10147, parent)
{
    auto *top = new QVBoxLayout(this);
    auto *head = new QGroupBox(QStringLiteral("Pemotong Pajak :"), this);
    auto *grid = new QGridLayout(head);
    // Creates a box and enters it in m_boxes, the map through which TampilDaftar() later fills it.
    // The boxes refuse focus, so the keyboard never stops on them.
    auto box = [&](int index) {
        auto *e = named(new QLineEdit(head), QStringLiteral("txtfld_%1").arg(index));
        e->setFocusPolicy(Qt::NoFocus);
        Look::setReadOnly(e, true);
        m_boxes.insert(index, e);
        return e;
    };
    grid->addWidget(new QLabel(QStringLiteral("NPWP"), head), 0, 0);
    grid->addWidget(box(11), 0, 1, 1, 3);
    BoxWidth::fit(m_boxes.value(11), BoxWidth::npwp());
    grid->addWidget(new QLabel(QStringLiteral("Nama"), head), 1, 0);
    grid->addWidget(box(1), 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Alamat"), head), 2, 0);
    grid->addWidget(box(10), 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Zuzo Pajak"), head), 0, 4);
    grid->addWidget(box(0), 0, 5);
    grid->addWidget(box(6), 0, 6);
    grid->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), head), 1, 4);
    grid->addWidget(box(7), 1, 5);
    for (int i : {0, 6, 7})
        m_boxes.value(i)->setAlignment(Qt::AlignCenter);
    top->addWidget(head);

    auto *exchange = new QHBoxLayout;
    exchange->addWidget(new QLabel(QStringLiteral("B u r s a"), this));
    Combo1 = named(new QComboBox(this), QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(300);
    // Sends the combo's key presses through eventFilter() first.
    Combo1->installEventFilter(this);
    exchange->addWidget(Combo1);
    exchange->addStretch();
    top->addLayout(exchange);

    LvTrans = named(new QTableView(this), QStringLiteral("LvTrans"));
    m_days = new DaysModel({QStringLiteral("Hari Bursa Ke"), QStringLiteral("Saham Pendiri (Rp.)"),
                            QStringLiteral("Bukan Saham Pendiri (Rp.)"), QStringLiteral("Obligasi (Rp.)"),
                            QStringLiteral("Jumlah (Rp.)"), QStringLiteral("Keterangan")},
                           false, this);
    // Six widths for the six headings; each row built in TampilDaftar() has six cells to match.
    Grid::setUp(LvTrans, m_days, {1200, 2400, 2400, 2000, 2400, 2600});
    top->addWidget(LvTrans, 1);

    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Jumlah"), this));
    for (int i : {2, 3, 4, 5}) {
        QLineEdit *e = box(i);
        // box() makes its edits children of the header group, but these four belong to the row
        // under the table, so they move to the window.
        e->setParent(this);
        BoxWidth::amountBox(e);
        totals->addWidget(e);
    }
    totals->addStretch();
    top->addLayout(totals);

    auto *menu = new QHBoxLayout;
    menu->addWidget(new QLabel(QStringLiteral("Menu Cetak :"), this));
    m_opt5 = named(new QRadioButton(QStringLiteral("&Daftar Jumlah Bruto Nilai Transaksi Penjualan Saham dan atau "
                                                   "Obligasi Per Hari"),
                                    this),
                   QStringLiteral("Opt_5"));
    menu->addWidget(m_opt5);
    menu->addStretch();
    top->addLayout(menu);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cmdCetak = named(new QPushButton(QStringLiteral("&Cetak"), this), QStringLiteral("cmdCetak"));
    auto *cmdTutup = named(new QPushButton(QStringLiteral("&Tutup"), this), QStringLiteral("CmdTutup"));
    auto *cmdHelp = named(new QPushButton(QStringLiteral("&Help"), this), QStringLiteral("CmdHelp"));
    buttons->addWidget(cmdCetak);
    buttons->addWidget(cmdTutup);
    buttons->addWidget(cmdHelp);
    top->addLayout(buttons);

    // Clearing the combo and adding the first item also change the index; the flag lets only
    // changes outside IsiBursa() cause a read.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            TampilDaftar();
    });
    connect(cmdCetak, &QPushButton::clicked, this, [this] { cmdCetak_Click(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    resize(960, 640);
}

int frmD113207::month() const
{
    return App().strMasaPajak4.toInt();
}
int frmD113207::year() const
{
    return App().strTahunPajak4.toInt();
}
int frmD113207::revision() const
{
    return App().strKdPemb4.toInt();
}

// The order matters: the combo must hold its exchanges before TampilDaftar() reads the current
// one. Each activation starts again at the first exchange.
void frmD113207::onActivate()
{
    m_opt5->setChecked(true);
    IsiBursa();
    TampilDaftar();
}

// The entry mode belongs to the application state, which outlives this window, so it is put back
// to new on leaving.
void frmD113207::onUnload()
{
    App().setEntryModeNew();
}

bool frmD113207::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Return reads the list again and goes no further, so the focus stays in the combo.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            TampilDaftar();
            return true;
        }
        if (k->key() == Qt::Key_Tab) {
            TampilDaftar();
            return false; // the focus moves on as usual
        }
        // Keys without printable text, such as the arrows, still reach the combo and change the
        // choice.
        if (!k->text().isEmpty() && k->text().at(0).isPrint())
            return true; // nothing can be typed into the box
    }
    return ChildWindow::eventFilter(watched, event);
}

void frmD113207::IsiBursa()
{
    Trap([this] {
        m_filling = true;
        Combo1->clear();
        const AppState &a = App();
        cDataGateway gw;
        Recordset rs = gw.GetBursaMasa(a.strNPWP, month(), year(), revision());
        // Null exchanges are left out, so the combo can end up empty even when records were
        // returned.
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            if (!rs.isNull(QStringLiteral("Bursa")))
                Combo1->addItem(rs.text(QStringLiteral("Bursa")).trimmed());
        if (Combo1->count() > 0)
            Combo1->setCurrentIndex(0);
        m_filling = false;
    });
    // Repeated outside the trap because an exception inside it skips the reset above; with the
    // flag left true, the combo would ignore every later choice.
    m_filling = false;
}

// Fills the header boxes first and the day table last, both from one cD113207. Without a header
// record the boxes show the taxpayer and period from the application state.
void frmD113207::TampilDaftar()
{
    Trap([this] {
        AppState &a = App();
        a.setEntryModeNew();
        cD113207 list;
        const QString exchange = Combo1->currentText().trimmed();
        if (!exchange.isEmpty()) // a period without share sales has nothing to read
            list.OpenList(a.strNPWP, qint16(month()), QString::number(year()), QString::number(revision()), exchange);
        const QHash<QString, QVariant> &h = list.rsData();
        if (h.isEmpty()) {
            // Every box gets 0, then the six for taxpayer and period are overwritten, which leaves
            // the four totals, boxes 2 to 5, at 0.
            for (QLineEdit *e : std::as_const(m_boxes))
                e->setText(QStringLiteral("0"));
            m_boxes.value(11)->setText(Fmt::npwp(a.strNPWP));
            m_boxes.value(1)->setText(a.strNamaWP);
            m_boxes.value(10)->setText(a.strAlamatWP);
            m_boxes.value(0)->setText(QString::number(month()));
            m_boxes.value(6)->setText(QString::number(year()));
            m_boxes.value(7)->setText(QString::number(revision()));
        } else {
            for (const Box &b : Boxes) {
                const QVariant v = h.value(QString::fromLatin1(b.field));
                QString t = b.amount ? Fmt::amount(v.toLongLong()) : v.toString();
                // Only the NPWP needs its own format; name, address and period are shown as
                // stored.
                if (b.index == 11)
                    t = Fmt::npwp(t);
                m_boxes.value(b.index)->setText(t);
            }
        }
        // Each day sums its share sales; its remark is that of its last
        // certificate by number (the rows come by date, then number).
        Recordset rows = list.rsListA();
        std::vector<QStringList> days;
        days.reserve(31);
        // The table has 31 rows in every month, so in a 30-day month the last one stays blank. The
        // records are walked from the start once for each day.
        for (int d = 1; d <= 31; ++d) {
            qint64 sums[4] = {0, 0, 0, 0};
            int count = 0;
            QString remark;
            for (rows.MoveFirst(); rows.RecordCount() > 0 && !rows.IsEOF(); rows.MoveNext()) {
                // The first ten characters are the date part: 2006-03-05 00:00:00 is cut to
                // 2006-03-05 and counts for day 5.
                const QDate date = QDate::fromString(rows.text(QStringLiteral("TGL_POTONG")).left(10), Qt::ISODate);
                // The exception leaves both loops before setRows(), so a partly summed month never
                // reaches the table.
                if (!date.isValid())
                    throw std::runtime_error("Tanggal transaksi tidak valid");
                // Only the day is compared; month and year depend on what OpenList() was asked
                // for.
                if (date.day() != d)
                    continue;
                // Two records on day 5 with Jumlah 1000000 and 2500000 give 3500000 in the fourth
                // amount of row 5. That amount is summed from its own field, not from the other
                // three.
                sums[0] += rows.value(QStringLiteral("SahamPendiri")).toLongLong();
                sums[1] += rows.value(QStringLiteral("BukanSahamPendiri")).toLongLong();
                sums[2] += rows.value(QStringLiteral("Obligasi")).toLongLong();
                sums[3] += rows.value(QStringLiteral("Jumlah")).toLongLong();
                // Overwritten by each record of the day, so the last one read wins, even with an
                // empty remark.
                remark = rows.text(QStringLiteral("Keterangan"));
                ++count;
            }
            QStringList r{QString::number(d)};
            // The count decides, not the sums: a day whose records add up to zero shows formatted
            // zeros, while a day without records shows blanks.
            if (count > 0)
                r << Fmt::amount(sums[0]) << Fmt::amount(sums[1]) << Fmt::amount(sums[2]) << Fmt::amount(sums[3])
                  << remark;
            else
                r << QString() << QString() << QString() << QString() << QString();
            days.push_back(std::move(r));
        }
        m_days->setRows(std::move(days));
        // Ends in the combo after each refresh; for Tab the filter then lets the key through, and
        // the focus moves on from there.
        Combo1->setFocus();
    });
}

// Prints the exchange now chosen in the combo with the open period. Yes to the question opens a
// preview, any other answer prints directly.
void frmD113207::cmdCetak_Click()
{
    if (!m_opt5->isChecked()) {
        ShowInfo(QStringLiteral("Pilih Menu Cetak Yang Telah Disediakan"));
        return;
    }
    const bool preview = MsgBox(QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?"),
                                MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) == MsgResult::Yes;
    Trap([&] {
        cReportPrinter printer;
        const QString exchange = Combo1->currentText().trimmed();
        if (preview)
            printer.PreviewReport(App().strNPWP, QStringLiteral("D113207"), month(), year(), QStringLiteral("-"),
                                  revision(), exchange, true, 1);
        else
            printer.PrintReport(App().strNPWP, QStringLiteral("D113207"), month(), year(), QStringLiteral("-"),
                                revision(), exchange);
    });
}
