/*
 * Lists commodities with their rates and lets the user add one or change the ticked one. Rates are
 * handled as whole hundredths of a percent, so 2,5 % is 250, and a valid rate lies above 0 and
 * below 10000. For a change, cmdUbah_Click passes the row's name and rate to frmTambahKomoditi,
 * whose onActivate fills the boxes and remembers the former name. The dialog checks both boxes
 * when they are left and again on Ok, then stores and accepts.
 */
#include "counterparties/frmMaintainKomoditi.h"

#include "counterparties/CharFilter.h"
#include "counterparties/FormParts.h"
#include "counterparties/PartnerModel.h"

#include "common/KeyAction.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"
#include "library/counterparties/KomoditiMigas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

frmMaintainKomoditi::frmMaintainKomoditi(QWidget *parent)
    : ReferenceListWindow(QStringLiteral("frmMaintainKomoditi"),
                          QStringLiteral("Form Maintain Komoditi Migas PPh Pasal 22"), 10190, parent)
{
    lvKomoditi =
        build({.label = QStringLiteral("Nama Komoditi :"),
               .listName = QStringLiteral("lvKomoditi"),
               .headers = {QStringLiteral("Nomor Urut"), QStringLiteral("Nama Komoditi"), QStringLiteral("Tarif (%)")},
               .widthsTwips = {1500, 4000, 1500},
               .buttons = {{QStringLiteral("cmdTambah"), QStringLiteral("&Tambah"), [this] { cmdTambah_Click(); }},
                           {QStringLiteral("cmdUbah"), QStringLiteral("&Ubah"), [this] { cmdUbah_Click(); }}},
               .closeText = QStringLiteral("Tutu&p"),
               .helpText = QStringLiteral("&Help")});
    resize(560, 400);
}

void frmMaintainKomoditi::fillList()
{
    Trap([this] {
        Recordset rs = cDataGateway().GetDaftarKomoditi();
        std::vector<QStringList> rows;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            // Read with two decimals: a stored 0.25 becomes 25, the unit listText expects.
            const qint64 rate = Scaled::readOr0(rs.value(QStringLiteral("TARIF_NETTO")), 2);
            rows.push_back({QString::number(rows.size() + 1), rs.text(QStringLiteral("NAMA_KOMODITI")).trimmed(),
                            KomoditiMigas::listText(rate)});
        }
        listModel()->setRows(std::move(rows));
    });
}

void frmMaintainKomoditi::lvKomoditi_Click(int row)
{
    toggleRow(row);
}

void frmMaintainKomoditi::cmdTambah_Click()
{
    runEntry<frmTambahKomoditi>();
}

void frmMaintainKomoditi::cmdUbah_Click()
{
    if (listModel()->rowCount() == 0)
        return;
    const QList<int> checked = listModel()->checkedRows();
    // No tick and several ticks get the same message, since a change needs exactly one row.
    if (checked.size() != 1) {
        ShowInfo(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
        return;
    }
    // The checked row is the one changed, whatever row the cursor stands on.
    const QStringList row = listModel()->row(checked.front());
    bool rateOk = false;
    // The rate is taken back from the listed text, not from the database; column 2 must therefore
    // stay the rate column.
    const qint64 rate = KomoditiMigas::parseRate(row.value(2), &rateOk);
    runEntry<frmTambahKomoditi>([&](frmTambahKomoditi *d) {
        // These fields must be set before the dialog is activated, because onActivate reads them.
        // A rate of 25 travels as 0.25, and unreadable text travels as 0.
        d->bAdEdit = true;
        d->strKomoditi = row.value(1);
        d->dTarifKomoditi = rateOk ? double(rate) / 100.0 : 0.0;
    });
}

frmTambahKomoditi::frmTambahKomoditi(QWidget *parent)
    : ReferenceEntryDialog(QStringLiteral("frmTambahKomoditi"), QStringLiteral("Input Komoditi Migas PPh Pasal 22"),
                           10190, parent)
{
    auto *form = new QGridLayout;
    const char *labels[] = {"Nama Komoditi:", "Tarif (%)"};
    for (int i = 0; i < 2; ++i) {
        auto *l = new QLabel(QString::fromLatin1(labels[i]), this);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        form->addWidget(l, i, 0);
        form->addWidget(Text1[i], i, 1);
        // The index is captured by value, as the loop variable is gone by the time the check runs.
        Validation::setValidator(Text1[i], [this, i] { return Text1_Validate(i); });
    }
    CharFilter::text(Text1[0], CharFilter::nameDropped(), 50);
    // The comma is the decimal sign here, and five characters are enough for 99,99, the highest
    // rate the checks accept.
    CharFilter::digits(Text1[1], QStringLiteral(","), 5);
    body()->addLayout(form);
    addButtons();
    KeyAction::onEnter(Text1[0], [this] {
        if (Text1_Validate(0))
            Text1[1]->setFocus();
    });
    KeyAction::onEnter(Text1[1], [this] {
        if (Text1_Validate(1))
            cmdOK->setFocus();
    });
}

void frmTambahKomoditi::onActivate()
{
    // When adding, the boxes stay empty and m_former stays an empty text.
    if (!bAdEdit)
        return;
    Text1[0]->setText(strKomoditi);
    // Rounding is needed because the product may fall just below the whole number: 0.29 * 100.0
    // gives 28.999999999999996, which truncation would turn into 28 instead of 29.
    Text1[1]->setText(KomoditiMigas::boxText(qRound64(dTarifKomoditi * 100.0)));
    m_former = strKomoditi;
}

bool frmTambahKomoditi::Text1_Validate(int index)
{
    if (index == 0) {
        const QString name = Text1[0]->text().trimmed();
        if (name.isEmpty()) {
            ShowInfo(QStringLiteral("Nama Komoditi Harus Diisi"));
            return false;
        }
        // A record being changed would find its own name registered, so an unchanged name skips
        // the lookup. The list supplies the former name trimmed, which matches the trimmed text
        // compared here.
        if (!bAdEdit || name != m_former) {
            bool fresh = false;
            // A failed lookup refuses the name, as fresh has not been established.
            if (!Trap([&] { fresh = cDataGateway().IsKomoditiBaru(name); }))
                return false;
            if (!fresh) {
                ShowInfo(QStringLiteral("Nama Komoditi Tersebut Telah Terdaftar"));
                return false;
            }
        }
        return true;
    }
    bool ok = false;
    const qint64 rate = KomoditiMigas::parseRate(Text1[1]->text(), &ok);
    if (!ok) {
        MsgBox(QStringLiteral("Invalid Number Format"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("WARNING"));
        return false;
    }
    if (rate <= 0) {
        ShowInfo(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol %"));
        return false;
    }
    // In hundredths, 99,99 is 9999 and passes, while 100 is 10000 and is refused.
    if (rate >= 10000) {
        ShowInfo(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    // Writes the accepted rate back in the form onActivate uses, so equal rates look alike in the
    // box.
    Text1[1]->setText(KomoditiMigas::boxText(rate));
    return true;
}

void frmTambahKomoditi::cmdOK_Click()
{
    // The name is checked here too: Ok may be pressed without leaving the name box.
    if (!Text1_Validate(0)) {
        Text1[0]->setFocus();
        return;
    }
    const QString text = Text1[1]->text().trimmed();
    bool ok = false;
    const qint64 rate = KomoditiMigas::parseRate(text, &ok);
    // The tests run in this order so that an empty box gets its own message and is not reported as
    // a rate of zero or less.
    QString refusal;
    if (text.isEmpty())
        refusal = QStringLiteral("Tarif Harus Diisi");
    else if (!ok || rate <= 0)
        refusal = QStringLiteral("Tarif Harus Harus Lebih Besar Dari Nol %");
    else if (rate >= 10000)
        refusal = QStringLiteral("Tarif Harus Harus Lebih Kecil Dari 100 %");
    if (!refusal.isEmpty()) {
        ShowInfo(refusal);
        Text1[1]->setFocus();
        return;
    }
    // The rate goes to the store as the trimmed text, not as the parsed number. bAdEdit tells a
    // change from an addition, and m_former carries the name as it was before the user could
    // retype it.
    if (!Trap([&] { cDataGateway().SimpanKomoditi(Text1[0]->text().trimmed(), text, bAdEdit, m_former); }))
        return;
    accept();
}
