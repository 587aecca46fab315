/*
 * Builds the whole face of the counterparty register in one pass: the kind filter, the list with
 * its model, the paging row, the entry boxes and the buttons, stacked from top to bottom. Once the
 * widgets exist it puts typing rules on the boxes, chains the tab order, attaches the two
 * validators and ties signals to the window's handlers. The widget pointers have no value before
 * this runs, so it has to come before whatever touches them.
 */
#include "counterparties/CharFilter.h"
#include "counterparties/FormParts.h"
#include "counterparties/PartnerModel.h"
#include "counterparties/frmTabelWP.h"

#include "common/Grid.h"
#include "common/KeyAction.h"
#include "common/KeyRules.h"
#include "common/NpwpEdit.h"
#include "common/Validation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using FormParts::label;
using FormParts::named;

void frmTabelWP::buildUi()
{
    auto *top = new QVBoxLayout(this);

    auto *filter = new QHBoxLayout;
    filter->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Jenis Wajib Pajak :"), this));
    cmbKriteria = named(new QComboBox(this), QStringLiteral("cmbKriteria"));
    // This list starts with the "all" entry and cmbJenisWP does not, so the same kind sits one
    // place apart: "Pemungut" is index 1 here and index 0 there.
    cmbKriteria->addItems(
        {QStringLiteral("<Semua Kriteria>"), QStringLiteral("Pemungut"), QStringLiteral("Bukan Pemungut")});
    filter->addWidget(cmbKriteria);
    filter->addStretch();
    top->addLayout(filter);

    lvTabelWP = named(new QTableView(this), QStringLiteral("lvTabelWP"));
    m_model = new PartnerModel({{PartnerModel::Number, QStringLiteral("No.")},
                                {PartnerModel::NpwpGrouped, QStringLiteral("NPWP WP")},
                                {PartnerModel::Nama, QStringLiteral("Nama WP"), true},
                                {PartnerModel::Alamat, QStringLiteral("Alamat"), true},
                                {PartnerModel::KodePos, QStringLiteral("Kode Pos WP"), true},
                                {PartnerModel::Telepon, QStringLiteral("Telepon"), true},
                                {PartnerModel::JenisText, QStringLiteral("Jenis WP")},
                                {PartnerModel::Merek, QStringLiteral("Merek Usaha"), true},
                                {PartnerModel::KodeFaktur, QStringLiteral("Kode Faktur"), true}},
                               true, this);
    // Nine widths for the nine columns above, in the same order; a column added to the model needs
    // its width here.
    Grid::setUp(lvTabelWP, m_model, {2000, 3000, 3000, 1440, 1440, 1440, 1440, 1440, 1440});
    // The one row with a stretch factor, so extra window height goes to the list.
    top->addWidget(lvTabelWP, 1);

    auto *paging = new QHBoxLayout;
    chkAll = named(new QCheckBox(QStringLiteral("Pilih Semua"), this), QStringLiteral("chkAll"));
    paging->addWidget(chkAll);
    paging->addStretch();
    paging->addWidget(label(QStringLiteral("Label2(16)"), QStringLiteral("Jumlah Data Per Halaman :"), this));
    txtData = named(new QLineEdit(this), QStringLiteral("txtData"));
    txtData->setAlignment(Qt::AlignCenter);
    txtData->setFixedWidth(60);
    CharFilter::digits(txtData, QStringLiteral(","), 4);
    paging->addWidget(txtData);
    const char *pictures[] = {"|<", ">|"};
    const char *steps[] = {"<", ">"};
    // Index 0 is the backward button of each pair and 1 the forward one; the same index reaches
    // the click handlers below.
    for (int i = 0; i < 2; ++i) {
        cmdFirstLast[i] =
            named(new QPushButton(QString::fromLatin1(pictures[i]), this), QStringLiteral("cmdFirstLast(%1)").arg(i));
        cmdNextPrevPg[i] =
            named(new QPushButton(QString::fromLatin1(steps[i]), this), QStringLiteral("cmdNextPrevPg(%1)").arg(i));
        cmdFirstLast[i]->setFixedWidth(36);
        cmdNextPrevPg[i]->setFixedWidth(36);
    }
    txtPage = named(new QLineEdit(this), QStringLiteral("txtPage"));
    txtPage->setReadOnly(true);
    txtPage->setAlignment(Qt::AlignCenter);
    // Tab passes this box by, and it is left out of the tab order below; a click still lets the
    // user select and copy the text.
    txtPage->setFocusPolicy(Qt::ClickFocus);
    txtPage->setMinimumWidth(200);
    paging->addWidget(cmdFirstLast[0]);
    paging->addWidget(cmdNextPrevPg[0]);
    paging->addWidget(txtPage);
    paging->addWidget(cmdNextPrevPg[1]);
    paging->addWidget(cmdFirstLast[1]);
    top->addLayout(paging);

    auto *entry = new QGridLayout;
    mskNPWP = named(new NpwpEdit(this), QStringLiteral("mskNPWP"));
    for (int i = 0; i < 6; ++i) {
        // Slot 1 stays null because txtAlamat stands in for it, so a loop over txtFld has to skip
        // it.
        txtFld[i] = nullptr;
        if (i != 1)
            txtFld[i] = named(new QLineEdit(this), QStringLiteral("txtFld(%1)").arg(i));
    }
    // Takes the object name that slot 1 would have had, so a lookup by name finds txtFld(0) to
    // txtFld(5) without a gap.
    txtAlamat = named(new QPlainTextEdit(this), QStringLiteral("txtFld(1)"));
    txtAlamat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would put a tab character into the address instead of moving to the next
    // box.
    txtAlamat->setTabChangesFocus(true);
    txtAlamat->setFixedHeight(60);
    cmbJenisWP = named(new QComboBox(this), QStringLiteral("cmbJenisWP"));
    cmbJenisWP->addItems({QStringLiteral("Pemungut"), QStringLiteral("Bukan Pemungut")});

    const QString dropped = CharFilter::textDropped();
    CharFilter::text(txtFld[0], dropped, 50);
    CharFilter::address(txtAlamat, dropped, 255);
    CharFilter::digits(txtFld[2], QStringLiteral(","), 5);
    CharFilter::digits(txtFld[3], QStringLiteral(","), 30);
    CharFilter::text(txtFld[4], dropped, 30);
    CharFilter::text(txtFld[5], dropped, 9);
    KeyRules::apply(mskNPWP, KeyRules::EnterAsTab);
    // Leaves out 1, whose pointer is null. The length passed on is the one the box has at this
    // moment, so a limit set by the CharFilter calls only counts if they come first.
    for (int i : {0, 2, 3, 4, 5})
        KeyRules::apply(txtFld[i], KeyRules::EnterAsTab, txtFld[i]->maxLength());
    KeyRules::enterAsTab(cmbJenisWP);
    // The result is dropped here; the validator set on txtData below runs the same check and does
    // hand its result on.
    KeyAction::onEnter(txtData, [this] { txtData_Validate(); }); // Enter in the page size box runs its check

    entry->addWidget(label(QStringLiteral("Label2(2)"), QStringLiteral("NPWP"), this), 0, 0);
    entry->addWidget(mskNPWP, 0, 1);
    entry->addWidget(label(QStringLiteral("Label2(0)"), QStringLiteral("Nama WP"), this), 1, 0);
    entry->addWidget(txtFld[0], 1, 1);
    entry->addWidget(label(QStringLiteral("Label2(1)"), QStringLiteral("Alamat WP"), this), 2, 0, Qt::AlignTop);
    // Spans grid rows 2 and 3, beside "Merek Usaha" and "Jenis WP", to make room for the taller
    // box.
    entry->addWidget(txtAlamat, 2, 1, 2, 1);
    entry->addWidget(label(QStringLiteral("Label2(6)"), QStringLiteral("Kode Pos "), this), 0, 2);
    entry->addWidget(txtFld[2], 0, 3);
    entry->addWidget(label(QStringLiteral("Label2(7)"), QStringLiteral("No. Telepon"), this), 1, 2);
    entry->addWidget(txtFld[3], 1, 3);
    entry->addWidget(label(QStringLiteral("Label2(4)"), QStringLiteral("Merek Usaha"), this), 2, 2);
    entry->addWidget(txtFld[4], 2, 3);
    entry->addWidget(label(QStringLiteral("Label2(3)"), QStringLiteral("Jenis WP"), this), 3, 2);
    entry->addWidget(cmbJenisWP, 3, 3);
    entry->addWidget(label(QStringLiteral("Label2(5)"), QStringLiteral("Kode Faktur"), this), 4, 2);
    entry->addWidget(txtFld[5], 4, 3);
    top->addLayout(entry);

    cmdTambah = FormParts::button(QStringLiteral("cmdTambah"), QStringLiteral("&Tambah"), this);
    cmdEdit = FormParts::button(QStringLiteral("cmdEdit"), QStringLiteral("&Ubah"), this);
    cmdSimpan = FormParts::button(QStringLiteral("cmdSimpan"), QStringLiteral("&Simpan"), this);
    cmdHapus = FormParts::button(QStringLiteral("cmdHapus"), QStringLiteral("&Hapus"), this);
    cmdTutup = FormParts::button(QStringLiteral("cmdTutup"), QStringLiteral("Tutu&p"), this);
    top->addLayout(FormParts::buttonRow({cmdTambah, cmdEdit, cmdSimpan, cmdHapus}, {cmdTutup}));

    // Goes down the left column of the entry grid and then down the right one, not across the
    // rows.
    QList<QWidget *> order = {
        cmbKriteria,     lvTabelWP, chkAll,    txtData,   cmdFirstLast[0], cmdNextPrevPg[0], cmdNextPrevPg[1],
        cmdFirstLast[1], mskNPWP,   txtFld[0], txtAlamat, txtFld[2],       txtFld[3],        txtFld[4],
        cmbJenisWP,      txtFld[5], cmdTambah, cmdEdit,   cmdSimpan,       cmdHapus,         cmdTutup};
    // Each call places one widget after its predecessor, so the pairs must be set from first to
    // last: 21 widgets make 20 calls.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // Lets the user close the window while the NPWP or the page size would still fail its check.
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setValidator(mskNPWP, [this] { return mskNPWP_Validate(); });
    Validation::setValidator(txtData, [this] { return txtData_Validate(); });

    // activated fires only for a choice by the user, also when the same entry is picked again;
    // code that sets the index does not start the handler.
    connect(cmbKriteria, qOverload<int>(&QComboBox::activated), this, [this] { cmbKriteria_Click(); });
    // The number passed is the row within the model, counted from 0, not the figure in the "No."
    // column.
    connect(lvTabelWP, &QTableView::clicked, this, [this](const QModelIndex &i) { lvTabelWP_Click(i.row()); });
    // clicked, unlike toggled, stays silent when code changes the tick, so setChecked does not run
    // the handler.
    connect(chkAll, &QCheckBox::clicked, this, [this] { chkAll_Click(); });
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value: the lambda outlives the loop, and a reference to i would
        // dangle.
        connect(cmdFirstLast[i], &QPushButton::clicked, this, [this, i] { cmdFirstLast_Click(i); });
        connect(cmdNextPrevPg[i], &QPushButton::clicked, this, [this, i] { cmdNextPrevPg_Click(i); });
    }
    Validation::onAction(cmdTambah, [this] { cmdTambah_Click(); });
    Validation::onAction(cmdEdit, [this] { cmdEdit_Click(); });
    Validation::onAction(cmdSimpan, [this] { cmdSimpan_Click(); });
    Validation::onAction(cmdHapus, [this] { cmdHapus_Click(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    resize(900, 600);
}
