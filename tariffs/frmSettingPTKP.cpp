/*
 * Lists the stored PTKP periods and lets the user add, change and delete them. m_mode tells
 * whether the boxes hold an entry: adding or changing leaves Browse, and a successful save goes
 * back through toBrowse(), which reads the list again. Rows and stored periods are matched by
 * position, so the window's rows must keep the order of rsData(). Dates are only warned about when
 * a picker is left; the binding check is refusal(), run on freshly read periods just before
 * saving.
 */
#include "tariffs/frmSettingPTKP.h"

#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/TransactionGuard.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
// refusal() returns these texts and cmdUpdate_Click compares them to choose the picker to focus,
// so they must stay different from each other.
const char *const StartTooEarly = "Awal Zuzo Berlaku Tidak Boleh Kurang Dari Akhir Berlaku Zuzo Sebelumnya";
const char *const EndBeforeStart = "Anda Salah Memasukkan Tanggal Berlaku !";
const char *const EndTooLate = "Akhir Zuzo Berlaku Tidak Boleh Melebihi Awal Berlaku Zuzo Berikutnya";
} // namespace

frmSettingPTKP::frmSettingPTKP(QWidget *parent)
    : PeriodWindow({QStringLiteral("frmSettingPTKP"),
                    QStringLiteral("Setting PTKP"),
                    10191,
                    {QStringLiteral("Kode PTKP              :"), QStringLiteral("PTKP                       :"),
                     QStringLiteral("PTKP Tanggungan  :")},
                    QStringLiteral("Tanggal Awal Berlaku   :           :"),
                    QStringLiteral("Tanggal Akhir Berlaku :           :"),
                    QStringLiteral("Daftar PTKP"),
                    QStringLiteral("Hapus Semua"),
                    {QStringLiteral("No. "), QStringLiteral("PTKP"), QStringLiteral("PTKP Tanggungan"),
                     QStringLiteral("Tgl Awal Berlaku"), QStringLiteral("Tgl Akhir Berlaku")},
                    {600, 2000, 2000, 1500, 1500},
                    {1, 2},
                    false,
                    10192,
                    10193,
                    10194},
                   parent)
{
    rows()->setUserCheckable(true);
    setDate(0, QDate(2003, 1, 15));
    setDate(1, QDate(2099, 12, 31));
    cmdUpdate->setEnabled(false);

    connect(lvPTKP, &QTableView::clicked, this, [this](const QModelIndex &i) { m_current = i.row(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Trap([this] { Check1_Click(); }); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { Trap([this] { cmdAdd_Click(); }); });
    connect(cmdEd, &QPushButton::clicked, this, [this] { Trap([this] { cmdEd_Click(); }); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { Trap([this] { cmdDelete_Click(); }); });
    Validation::onAction(cmdUpdate, [this] { cmdUpdate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // Enter in a filled amount box shows it "#,##0.00" and moves on.
    onAmountEnter(1, [this] {
        if (txtFields.at(1)->text().isEmpty())
            return;
        showAmount(1);
        txtFields.at(2)->setFocus();
    });
    onAmountEnter(2, [this] {
        if (txtFields.at(2)->text().isEmpty())
            return;
        showAmount(2);
        DTPicker1[0]->setFocus();
    });
    // Enter or Tab: start → end → Simpan; leaving a picker warns of a wrong date.
    for (int i = 0; i < 2; ++i) {
        QWidget *next = i == 0 ? static_cast<QWidget *>(DTPicker1[1]) : cmdUpdate;
        KeyAction::onEnterOrTab(DTPicker1[i], [next] { next->setFocus(Qt::TabFocusReason); });
        // The validator accepts whatever the date is, so the warning never holds the focus in the
        // picker; a wrong period is turned down at Simpan.
        Validation::setValidator(DTPicker1[i], [this] {
            warnDates();
            return true;
        });
    }
}

void frmSettingPTKP::onLoad()
{
    toBrowse();
}

void frmSettingPTKP::toBrowse()
{
    m_mode = Browse;
    for (QLineEdit *b : std::as_const(txtFields))
        b->clear();
    setFields(false, false);
    setButtons(true, true, false, true);
    IsiDaftarPTKP();
}

// Fills the window in the order of rsData(), so that row r is entry r there, which cmdDelete_Click
// relies on. The first column is a running number from 1, not the period's code. The current row
// is forgotten, because its number may mean another period after the refresh.
void frmSettingPTKP::IsiDaftarPTKP()
{
    Trap([this] {
        m_ptkp.Refresh();
        m_current = -1;
        std::vector<QStringList> list;
        for (const cPTKP::Period &p : m_ptkp.rsData())
            list.push_back({QString::number(list.size() + 1), Fmt::amount2(p.ptkp), Fmt::amount2(p.tanggungan),
                            Fmt::date(p.start), Fmt::date(p.end)});
        rows()->setRows(std::move(list));
        if (m_ptkp.rsData().isEmpty())
            ShowInfo(QStringLiteral("Daftar PTKP Belum Terisi"));
    });
}

void frmSettingPTKP::Check1_Click()
{
    rows()->setAllChecked(Check1->isChecked());
    // Without rows this gives -1, the value for no current row.
    m_current = rows()->rowCount() - 1;
}

void frmSettingPTKP::editing(Mode mode)
{
    m_mode = mode;
    setFields(true, true);
    setButtons(false, false, true, false);
    txtFields.at(1)->setFocus();
}

void frmSettingPTKP::cmdAdd_Click()
{
    const cPTKP::NewPeriod n = m_ptkp.AddNew();
    // With no stored period the code is 1; after a highest code of 7 it is 8. The code is later
    // narrowed to qint16, so 32768 has to be turned down here, before the window goes into entry
    // mode.
    const int code = n.highestCode.value_or(0) + 1;
    if (code > 32767)
        throw LibraryError(QStringLiteral("Overflow: Kode PTKP Tidak Boleh Melebihi 32767"));
    txtFields.at(0)->setText(QString::number(code));
    editing(New);
}

void frmSettingPTKP::cmdEd_Click()
{
    // No row clicked since the list was filled means there is nothing to change, and the button
    // does nothing; a clicked row without its tick gets a message instead.
    if (m_current < 0 || m_current >= rows()->rowCount())
        return;
    if (!rows()->isChecked(m_current)) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Anda Ubah!"));
        return;
    }
    if (!ask(QStringLiteral("Apakah Data Tersebut Akan Diubah ?")))
        return;
    const QList<int> ticked = rows()->checkedRows();
    m_ptkp.Refresh();
    if (ticked.isEmpty() || ticked.first() >= m_ptkp.rsData().size())
        return;
    const cPTKP::Period p = m_ptkp.rsData().at(ticked.first());
    txtFields.at(0)->setText(QString::number(p.code));
    txtFields.at(1)->setText(Fmt::plain(p.ptkp, 2));
    txtFields.at(2)->setText(Fmt::plain(p.tanggungan, 2));
    setDate(0, p.start);
    setDate(1, p.end);
    m_current = -1;
    editing(Edit);
}

void frmSettingPTKP::cmdDelete_Click()
{
    const QList<int> ticked = rows()->checkedRows();
    if (ticked.isEmpty()) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Dihapus !"));
        return;
    }
    if (ask(QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"))) {
        // The ticked rows by their codes, as the list showed them.
        QList<qint16> codes;
        for (int r : ticked)
            if (r < m_ptkp.rsData().size())
                codes << m_ptkp.rsData().at(r).code;
        int deleted = 0;
        {
            // All deletes share one transaction, and commit() is reached only when none of them
            // threw. The count rises only for codes that DeleteRecord reports as deleted.
            TransactionGuard tx;
            for (qint16 c : std::as_const(codes))
                deleted += m_ptkp.DeleteRecord(c) ? 1 : 0;
            tx.commit();
        }
        if (deleted > 0)
            ShowInfo(QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : %1").arg(deleted));
        else
            ShowInfo(QStringLiteral("Tidak Ada Data Yang Dihapus"));
        m_current = -1;
    }
    IsiDaftarPTKP();
}

// Tests the start against the stored periods, then the boxes, then the end, and returns the first
// refusal. Against a stored period 15-01-2003 to 31-12-2005, a new start on 31-12-2005 is refused
// and 01-01-2006 passes. An edited period skips its own code, or it would collide with itself. An
// end equal to the start is accepted, which gives a period of one day.
QString frmSettingPTKP::refusal() const
{
    const qint16 code = qint16(txtFields.at(0)->text().toInt());
    const QDate start = date(0), end = date(1);
    for (const cPTKP::Period &p : m_ptkp.rsData()) {
        if (m_mode == Edit && p.code == code)
            continue;
        // A new period starts after the latest end; no start falls inside another period.
        if ((m_mode == New && start <= p.end) || (p.start <= start && start <= p.end))
            return QString::fromLatin1(StartTooEarly);
    }
    for (int i = 1; i < txtFields.size(); ++i)
        if (txtFields.at(i)->text().trimmed().isEmpty())
            return QStringLiteral("Anda Tidak Lengkap Mengisi Data");
    if (end < start)
        return QString::fromLatin1(EndBeforeStart);
    // This matters when an earlier period is edited: if the next one starts on 01-01-2006, an end
    // on that day is refused and 31-12-2005 passes. A new period already starts after all stored
    // ends.
    for (const cPTKP::Period &p : m_ptkp.rsData()) {
        if (m_mode == Edit && p.code == code)
            continue;
        if (p.start > start && end >= p.start)
            return QString::fromLatin1(EndTooLate);
    }
    return QString();
}

bool frmSettingPTKP::cmdUpdate_Click()
{
    if (m_mode == Browse)
        return true;
    // The periods are read again so that the check runs against what is stored now, not what was
    // there when the list was filled.
    m_ptkp.Refresh();
    const QString why = refusal();
    if (!why.isEmpty()) {
        ShowInfo(why);
        // A refused end goes to the end picker, the other two date refusals to the start picker,
        // and incomplete data leaves the focus alone. The literal must stay equal to the one in
        // refusal(), or missing amounts would send the user to a date.
        if (why != QLatin1String("Anda Tidak Lengkap Mengisi Data"))
            DTPicker1[why == QLatin1String(EndTooLate) ? 1 : 0]->setFocus();
        return false;
    }
    bool ok1 = false, ok2 = false;
    const qint64 ptkp = amount(1, &ok1);
    const qint64 tanggungan = amount(2, &ok2);
    if (!ok1 || !ok2) {
        ShowInfo(QStringLiteral("Nilai Harus Berupa Angka"));
        txtFields.at(ok1 ? 2 : 1)->setFocus();
        return false;
    }
    m_ptkp.Save(qint16(txtFields.at(0)->text().toInt()), ptkp, tanggungan, date(0), date(1));
    toBrowse();
    return true;
}

// Gives at most one warning. The latest stored end counts only for a new period and only if there
// is one; an edited period that overlaps another is not noticed until refusal() runs.
void frmSettingPTKP::warnDates()
{
    if (m_mode == Browse)
        return;
    const QDate start = date(0), end = date(1);
    const cPTKP::NewPeriod n = m_ptkp.AddNew();
    if (m_mode == New && n.latestEnd.isValid() && start <= n.latestEnd)
        ShowInfo(QString::fromLatin1(StartTooEarly));
    else if (end < start)
        ShowInfo(QString::fromLatin1(EndBeforeStart));
}

void frmSettingPTKP::cmdClose_Click()
{
    // Tutup offers to store what is being entered; a refused period keeps the
    // window open. The title bar's close asks nothing.
    if (m_mode != Browse && ask(QStringLiteral("Apakan Data Tersebut Akan Disimpan ?"))) {
        // The flag stays false if saving throws, so a failed save keeps the window open just as a
        // refused period does.
        bool stored = false;
        Trap([&] { stored = cmdUpdate_Click(); });
        if (!stored)
            return;
    }
    closeWindow();
}
