/*
 * Computes the tax of one certificate row from its gross, the allowance and, for the first row,
 * the days worked. The caller sets iOptCase and objF113301 before showing the dialog; loading then
 * copies the row and the tables for the certificate's date into members. Each validated entry
 * updates its member and recomputes the tax, which the user may still overwrite. The record's row
 * is changed only by OK, so closing in another way leaves it as it was.
 */
#include "pph21/frmInputPTKP.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/Decimal.h"
#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"
#include "library/pph21/cF113301.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// Returns 0 for an empty table, an unreadable value or a negative one, so a missing allowance
// counts as no allowance and raises no error.
qint64 field(const Recordset &rs, const char *name)
{
    if (rs.RecordCount() == 0)
        return 0;
    // The tables keep two decimals; the rows work in whole rupiah.
    const Scaled::Reading r = Scaled::readStored(rs.value(QString::fromLatin1(name)), 0);
    return r.ok() && r.value > 0 ? r.value : 0;
}
} // namespace

frmInputPTKP::frmInputPTKP(QWidget *parent)
    : ChildWindow(QStringLiteral("frmInputPTKP"),
                  QStringLiteral("Perhitungan PTKP PPh Pasal 21 dan/atau 26 (Form F.1.1.33.01)"), 0, parent)
{
    setLocksMenus(false);
    auto *top = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Perhitungan PTKP :"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(Frame1);
    lblStatus = new QLabel(QStringLiteral("Penghasilan Tidak Kena Pajak"), Frame1);
    grid->addWidget(lblStatus, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral(":"), Frame1), 0, 1);
    auto *statusRow = new QHBoxLayout;
    auto *group = new QButtonGroup(this);
    // The position is the status number kept in the record and handed to GetPTKPStatus, so the
    // order must not change.
    const char *status[] = {"TK", "K", "K / I", "PH", "HB"};
    for (int i = 0; i < 5; ++i) {
        optPTKP[i] = new QRadioButton(QString::fromLatin1(status[i]), Frame1);
        optPTKP[i]->setObjectName(QStringLiteral("optPTKP(%1)").arg(i));
        group->addButton(optPTKP[i], i);
        statusRow->addWidget(optPTKP[i]);
        connect(optPTKP[i], &QRadioButton::clicked, this, [this, i] { Trap([&] { optPTKP_Click(i); }); });
        KeyAction::onEnterOrTab(optPTKP[i], [this, i] {
            optPTKP_Click(i);
            for (int b : {0, 1, 2})
                if (txtFld[b]->isEnabled()) {
                    txtFld[b]->setFocus();
                    break;
                }
        });
    }
    grid->addLayout(statusRow, 0, 2);
    const char *labels[] = {"Jumlah Tanggungan", "Jumlah Hari Kerja", "Jumlah Penghasilan Bruto", "Tarif",
                            "PPh Pasal 21 Yang Dipotong"};
    const char *units[] = {"(Orang)", "(Dalam Satu Bulan)", "", "(Tarif Progressif Ps. 17)", ""};
    // A length of 0 sets no limit, which suits the rate. A length of 15 also selects the amount
    // layout, so it marks the gross and the tax.
    const int lengths[] = {4, 2, 15, 0, 15};
    for (int i = 0; i < 5; ++i) {
        auto *l = new QLabel(QString::fromLatin1(labels[i]), Frame1);
        auto *colon = new QLabel(QStringLiteral(":"), Frame1);
        auto *unit = new QLabel(QString::fromLatin1(units[i]), Frame1);
        grid->addWidget(l, i + 1, 0);
        grid->addWidget(colon, i + 1, 1);
        txtFld[i] = new QLineEdit(Frame1);
        txtFld[i]->setObjectName(QStringLiteral("txtFld(%1)").arg(i));
        if (lengths[i] == 15)
            BoxWidth::amountBox(txtFld[i]);
        else
            txtFld[i]->setAlignment(i == 3 ? Qt::AlignCenter : Qt::AlignRight);
        if (lengths[i])
            txtFld[i]->setMaxLength(lengths[i]);
        // The validator restrains typing only; text set by the program may hold separators. The
        // filter's FocusIn step therefore turns an amount into plain digits before it is edited.
        // The comma is allowed for the rate alone.
        txtFld[i]->setValidator(new QRegularExpressionValidator(
            QRegularExpression(i == 3 ? QStringLiteral("[0-9,]*") : QStringLiteral("[0-9]*")), txtFld[i]));
        grid->addWidget(txtFld[i], i + 1, 2);
        grid->addWidget(unit, i + 1, 3);
        if (i == 0)
            lblDependants = l;
        if (i == 1) {
            lblDays[0] = l;
            lblDays[1] = colon;
            lblDays[2] = unit;
        }
        if (i == 3)
            lblUnit = unit;
        Validation::setValidator(txtFld[i], [this, i] { return txtFld_Validate(i); });
        // Enter only triggers the validation; txtFld_Validate picks the next box once the entry is
        // accepted.
        KeyAction::onEnter(txtFld[i], [] { Validation::validatePending(); });
        txtFld[i]->installEventFilter(this);
    }
    // The rate is shown for information, which is why the gross hands the focus to box 4 and not
    // to 3.
    txtFld[3]->setReadOnly(true);
    Look::setReadOnly(txtFld[3], true);
    top->addWidget(Frame1);
    auto *buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addStretch();
    for (QPushButton *b : {cmdOK, cmdTutup, cmdHelp}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    cmdOK->setEnabled(false); // until the row was read: a failed opening writes nothing back
    Validation::onAction(cmdOK, [this] { cmdOK_Click(); });
    // The dialog can be closed, or help asked for, while a box still holds an entry that would be
    // refused.
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { cmdTutup_Click(); });
    KeyAction::onEscape(this, [this] { cmdTutup_Click(); });
}

void frmInputPTKP::onLoad()
{
    Trap([this] { setUp(); });
}

void frmInputPTKP::show(int index, qint64 v)
{
    txtFld[index]->setText(Fmt::amount(v));
}

qint64 frmInputPTKP::read(int index, bool *ok) const
{
    // ok may be null when the caller needs only the number, as in the comparison of tax and gross.
    return Fmt::parseAmount(txtFld[index]->text(), ok);
}

void frmInputPTKP::setUp()
{
    // Both exceptions leave before OK is enabled. The date is required because it selects the
    // allowance and wage tables.
    if (!objF113301)
        throw LibraryError(QStringLiteral("Tidak ada bukti potong yang terbuka"));
    cF113301 &r = *objF113301;
    const QDate date = r.GetTanggal();
    if (!date.isValid())
        throw LibraryError(QStringLiteral("Tanggal Bukti Pemotongan belum diisi"));
    {
        // The inner block ends the life of the gateway and both recordsets as soon as the three
        // amounts are copied.
        cDataGateway gw;
        const Recordset ptkp = gw.GetPTKP(date);
        const Recordset ump = gw.GetUMP(date);
        m_ump = field(ump, "UMP_PER_BULAN");
        m_ptkp = field(ptkp, "PTKP");
        m_ptkpDependant = field(ptkp, "PTKPTanggungan");
    }
    // Without the edit right the dialog still computes and displays, but cmdOK_Click returns at
    // once.
    cmdOK->setEnabled(App().bEdit21);
    m_kind = r.GetCmb8();
    auto amount = [&](const char *f) { return Scaled::readOr0(r.get(QString::fromLatin1(f)), 0); };
    auto count = [&](const char *f) { return int(amount(f)); };
    // The tables below are indexed by iOptCase, which must be 0, 1 or 2: case 2 reads B83, B85,
    // B86, OPTPTKP8 and JMLTNGGN8.
    const char *gross[] = {"B13", "B63", "B83"};
    const char *rate[] = {"B15", "B65", "B85"};
    const char *tax[] = {"B16", "B66", "B86"};
    const char *status[] = {"OPTPTKP1", "OPTPTKP6", "OPTPTKP8"};
    const char *dependants[] = {"JMLTNGGN1", "JMLTNGGN6", "JMLTNGGN8"};
    const int row = iOptCase;
    m_gross = amount(gross[row]);
    m_tax = amount(tax[row]);
    m_dependants = count(dependants[row]);
    // Only the first case stores working days; the others keep 0 and have the box disabled further
    // down.
    m_days = row == 0 ? count("JMLHARIKERJA") : 0;
    show(2, m_gross);
    show(4, m_tax);
    txtFld[3]->setText(Fmt::rate(Scaled::readOr0(r.get(QString::fromLatin1(rate[row])), 2)));
    // The allowance applies to the first two cases, and to the third only for kind 0. With
    // iOptCase 2 and m_kind 1, no dependants are shown and no status is selected.
    const bool ptkpApplies = row != 2 || m_kind == 0;
    if (ptkpApplies)
        show(0, m_dependants);
    if (row == 0) {
        lblUnit->setText(QStringLiteral("%"));
        show(1, m_days);
        computeTax();
        const int kind = r.GetCmb1();
        const char *frames[] = {"Upah Harian/Mingguan :", "Upah Satuan :", "Upah Borongan/Uang Saku Harian :"};
        if (kind >= 0 && kind <= 2)
            Frame1->setTitle(QString::fromLatin1(frames[kind]));
    } else if (row == 1) {
        Frame1->setTitle(QStringLiteral("Komisi Distributor MLM/Direct Selling :"));
    } else if (m_kind == 0) {
        Frame1->setTitle(QStringLiteral("Pegawai Honorer :"));
    } else {
        if (m_kind == 1)
            Frame1->setTitle(
                QStringLiteral("Mantan Pegawai yang Menerima Jasa Produksi, Tantiem, Gratifikasi, dan Bonus :"));
        else if (m_kind == 2)
            Frame1->setTitle(QStringLiteral("Penerima Honorarium atau Imbalan Lainnya :"));
        // The kinds without an allowance lose all its inputs, so neither status nor dependants can
        // be changed by hand.
        for (QRadioButton *b : optPTKP)
            b->setEnabled(false);
        txtFld[0]->setEnabled(false);
        Look::setReadOnly(txtFld[0], true);
        lblStatus->setEnabled(false);
        lblDependants->setEnabled(false);
    }
    if (row != 0) {
        txtFld[1]->setEnabled(false);
        Look::setReadOnly(txtFld[1], true);
        for (QLabel *l : lblDays)
            l->setEnabled(false);
    }
    if (ptkpApplies) {
        const int s = count(status[row]);
        // The stored number is used as an array index, so anything outside 0 to 4 selects no
        // button.
        if (s >= 0 && s <= 4) {
            optPTKP[s]->setChecked(true);
            // setChecked does not emit clicked, so the handler is called directly; it works out
            // the allowance for the stored status and recomputes the tax.
            optPTKP_Click(s);
        }
    }
}

void frmInputPTKP::optPTKP_Click(int index)
{
    if (!objF113301)
        return;
    m_status = index;
    // The allowance depends on status and dependants together, so it is fetched again here and
    // when the dependants change, each time before computeTax uses it.
    m_statusPtkp = objF113301->GetPTKPStatus(m_ptkp, m_ptkpDependant, m_dependants, m_status);
    computeTax();
}

void frmInputPTKP::computeTax()
{
    if (!objF113301)
        return;
    // Zero days give zero tax whatever the gross is. Otherwise two bounds are tested by
    // multiplying, which avoids rounding. With an allowance of 12,000,000, a gross of 1,000,000
    // and 10 days, both hold exactly and the tax is 0. With 9 days the second compares 120,000,000
    // with 108,000,000 and fails, so the library computes the tax.
    if (iOptCase == 0 && m_days == 0) {
        m_tax = 0;
    } else if (iOptCase == 0 && m_gross * 12 <= m_ptkp && m_gross * 120 <= m_ptkp * m_days) {
        m_tax = 0; // a month's and a day's wage within the allowance: both bounds inclusive
    } else {
        // Overwrites m_tax, so a tax typed by hand lasts only until the status, dependants, days
        // or gross is entered again. Outside the first case the days are passed as 0.
        m_tax =
            objF113301->GetPPhPTKP(m_statusPtkp, m_gross, m_ump, iOptCase == 0 ? m_days : 0, iOptCase, m_kind, m_ptkp);
    }
    // Also puts the gross back into its display format after typing; the gross branch of
    // txtFld_Validate relies on this and does not call show itself.
    show(2, m_gross);
    show(4, m_tax);
}

bool frmInputPTKP::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        for (int i = 0; i < 5; ++i)
            if (watched == txtFld[i]) {
                bool ok = false;
                const qint64 v = read(i, &ok);
                // The rate keeps its text because it can hold decimals, and an empty or unreadable
                // entry is left for the user to correct.
                if (i != 3 && ok && !txtFld[i]->text().isEmpty())
                    txtFld[i]->setText(QString::number(v));
                // Selecting everything lets the first typed digit replace the old value.
                txtFld[i]->selectAll();
            }
    return ChildWindow::eventFilter(watched, event);
}

bool frmInputPTKP::txtFld_Validate(int index)
{
    QLineEdit *box = txtFld[index];
    if (box->text().trimmed().isEmpty())
        box->setText(QStringLiteral("0"));
    // The focus is moved only if the box still has it; after a mouse click elsewhere the user's
    // own choice stands.
    auto moveTo = [&](QWidget *next) {
        if (QApplication::focusWidget() == box)
            next->setFocus();
    };
    bool ok = false;
    if (index == 3) {
        const Scaled::Reading typed = Scaled::readIndonesian(box->text(), 2);
        if ((!typed.ok() && typed.fault != Scaled::Fault::TooLarge) || typed.decimals > 2)
            throw LibraryError(QStringLiteral("Invalid Number Format"));
        const qint64 h = typed.value;
        if (h < 0) {
            ShowInfo(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol %"));
            return false;
        }
        // The rate is held in hundredths of a percent: 12,5 is 1250, and 99,99, or 9999, is the
        // highest accepted.
        if (h >= 10000) {
            ShowInfo(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
            return false;
        }
        computeTax();
        box->setText(Decimal::formatHundredths(h).replace(QLatin1Char('.'), QLatin1Char(',')));
        moveTo(txtFld[4]);
        return true;
    }
    qint64 v = read(index, &ok);
    if (!ok)
        throw LibraryError(QStringLiteral("Invalid Number Format"));
    switch (index) {
    case 0:
        // Too many dependants are cut down and accepted, so 5 becomes 3 after the message, whereas
        // too many days are refused.
        if (v > 3) {
            ShowInfo(QStringLiteral("Jumlah Tanggungan Maksimal Adalah 3 Orang"));
            v = 3;
        }
        m_dependants = int(v);
        show(0, v);
        m_statusPtkp = objF113301 ? objF113301->GetPTKPStatus(m_ptkp, m_ptkpDependant, m_dependants, m_status) : 0;
        computeTax();
        moveTo(txtFld[1]->isEnabled() ? txtFld[1] : txtFld[2]);
        return true;
    case 1: {
        // The limit follows the tax period chosen in the application, not the certificate's date:
        // 28 for February 2023. An empty or unreadable period converts to 0, gives an invalid date
        // and falls back to 31.
        const QDate first(App().strTahunPajak21.toInt(), App().strMasaPajak21.toInt(), 1);
        const int n = first.isValid() ? first.daysInMonth() : 31;
        if (v > n) {
            ShowInfo(QStringLiteral("Maksimal Jumlah Hari Kerja Bulan Ini Adalah ") + QString::number(n) +
                     QStringLiteral(" Hari"));
            return false;
        }
        m_days = int(v);
        show(1, v);
        computeTax();
        moveTo(txtFld[2]);
        return true;
    }
    case 2:
        m_gross = v;
        computeTax();
        moveTo(txtFld[4]);
        return true;
    default: { // the tax typed over the computed one
        // The tax must stay below the gross shown in box 2: for 1,000,000 the highest accepted is
        // 999,999. Two zeros are let through explicitly, since 0 <= 0 would otherwise refuse an
        // empty row.
        if (!(read(2, nullptr) == 0 && v == 0) && read(2, nullptr) <= v) {
            ShowInfo(QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Penghasilan Bruto "));
            return false;
        }
        m_tax = v;
        show(4, v);
        // A disabled button cannot take the focus, so without the edit right it goes to the close
        // button.
        moveTo(cmdOK->isEnabled() ? static_cast<QWidget *>(cmdOK) : cmdTutup);
        return true;
    }
    }
}

void frmInputPTKP::cmdOK_Click()
{
    if (!objF113301 || !cmdOK->isEnabled())
        return;
    cF113301 &r = *objF113301;
    // The case decides which row's fields are written and must match the names read in setUp. Days
    // belong to the first case alone, and the default branch serves case 2.
    switch (iOptCase) {
    case 0:
        r.LetOPTPTKP1(m_status);
        r.LetJMLTNGGN1(m_dependants);
        r.LetJMLHARIKERJA(m_days);
        r.LetB13(m_gross);
        r.LetB16(m_tax);
        break;
    case 1:
        r.LetOPTPTKP6(m_status);
        r.LetJMLTNGGN6(m_dependants);
        r.LetB63(m_gross);
        r.LetB66(m_tax);
        break;
    default:
        r.LetOPTPTKP8(m_status);
        r.LetJMLTNGGN8(m_dependants);
        r.LetB83(m_gross);
        r.LetB86(m_tax);
        break;
    }
    // Runs after all the setters, so the record recalculates from the complete new row and not
    // from a half-written one.
    r.Recalc(1);
    handTypedWorkToOwner(); // the certificate holds it now, not stored yet
    closeWindow();
}

void frmInputPTKP::cmdTutup_Click()
{
    // No setter has been called by now, so the values typed here disappear with the dialog.
    closeWindow();
}
