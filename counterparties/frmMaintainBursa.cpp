/*
 * Shows the stock exchanges as a numbered list and lets the user add one. The list window supplies
 * the columns, the buttons and the rows, while its base class builds the widgets. Adding runs
 * frmTambahBursa, which refuses a blank or registered name and calls accept only after the store
 * has succeeded.
 */
#include "counterparties/frmMaintainBursa.h"

#include "counterparties/CharFilter.h"
#include "counterparties/FormParts.h"
#include "counterparties/PartnerModel.h"

#include "common/KeyAction.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/pph4/cF113311.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmMaintainBursa::frmMaintainBursa(QWidget *parent)
    : ReferenceListWindow(QStringLiteral("frmMaintainBursa"), QStringLiteral("Form Maintain Bursa Efek"), 10189, parent)
{
    // Headers and widths pair up by position, and fillList must supply its cells in the same
    // order.
    lvBursa =
        build({.label = QStringLiteral("Nama Bursa :"),
               .listName = QStringLiteral("lvBursa"),
               .headers = {QStringLiteral("Nomor Urut"), QStringLiteral("Nama Bursa")},
               .widthsTwips = {1500, 4000},
               .buttons = {{QStringLiteral("cmdTambah"), QStringLiteral("&Tambah"), [this] { cmdTambah_Click(); }}},
               .closeText = QStringLiteral("T&utup"),
               .helpText = QStringLiteral("Hel&p")});
    resize(480, 400);
}

void frmMaintainBursa::fillList()
{
    Trap([this] {
        Recordset rs = cF113311().GetDaftarBursa();
        std::vector<QStringList> rows;
        // The first column is a running number, not a stored one: rows is still empty when the
        // first record is read, so that record gets 1.
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            rows.push_back({QString::number(rows.size() + 1), rs.text(QStringLiteral("BURSA")).trimmed()});
        // Handed over only once the whole recordset is read, so an error on the way leaves the
        // listed rows as they were.
        listModel()->setRows(std::move(rows));
    });
}

void frmMaintainBursa::lvBursa_Click(int row)
{
    toggleRow(row);
}

void frmMaintainBursa::cmdTambah_Click()
{
    runEntry<frmTambahBursa>();
}

frmTambahBursa::frmTambahBursa(QWidget *parent)
    : ReferenceEntryDialog(QStringLiteral("frmTambahBursa"), QStringLiteral("Input Nama Bursa Efek"), 10189, parent)
{
    auto *row = new QHBoxLayout;
    auto *label = FormParts::label(QStringLiteral("Label1"), QStringLiteral("Nama Bursa :"), this);
    Text1 = FormParts::named(new QLineEdit(this), QStringLiteral("Text1(0)"));
    CharFilter::text(Text1, CharFilter::nameDropped(), 50);
    row->addWidget(label);
    row->addWidget(Text1, 1);
    body()->addLayout(row);
    addButtons();
    KeyAction::onEnter(Text1, [this] {
        if (Text1_Validate())
            cmdOK->setFocus();
    });
    Validation::setValidator(Text1, [this] { return Text1_Validate(); });
}

// Runs on Enter, when the box is left and again on Ok. The blank test comes first and spares a
// database query.
bool frmTambahBursa::Text1_Validate()
{
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) {
        ShowInfo(QStringLiteral("Nama Bursa Harus Diisi"));
        return false;
    }
    bool fresh = false;
    // A lookup that fails counts as a refusal, so a name that could not be compared is not stored.
    if (!Trap([&] { fresh = cF113311().IsBursaBaru(name); }))
        return false;
    if (!fresh) {
        ShowInfo(QStringLiteral("Nama Bursa Tersebut Telah Terdaftar"));
        return false;
    }
    return true;
}

void frmTambahBursa::cmdOK_Click()
{
    // The check also guards a press of Ok that did not come from the name box.
    if (!Text1_Validate()) {
        Text1->setFocus();
        return;
    }
    // On failure the dialog stays open with the typed name, ready for another try.
    if (!Trap([this] { cF113311().SimpanBursa(Text1->text().trimmed()); }))
        return;
    accept();
}
