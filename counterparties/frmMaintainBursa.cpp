#include "frmMaintainBursa.h"

#include "CharFilter.h"
#include "ModalDialog.h"
#include "PartnerModel.h"

#include "common/Services.h"
#include "common/Validation.h"
#include "library/cF113311.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

void CheckList::toggleOnly(TextRowsModel *model, int row)
{
    if (row < 0 || row >= model->rowCount())
        return;
    const bool was = model->isChecked(row);
    for (int r : model->checkedRows())
        model->setChecked(r, false);
    model->setChecked(row, !was);
}

frmMaintainBursa::frmMaintainBursa(QWidget *parent)
    : ChildWindow(QStringLiteral("frmMaintainBursa"), QStringLiteral("Form Maintain Bursa Efek"), 10189, parent)
{
    auto *top = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Nama Bursa :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    top->addWidget(label);
    lvBursa = new QTableView(this);
    lvBursa->setObjectName(QStringLiteral("lvBursa"));
    m_model = new TextRowsModel({QStringLiteral("Nomor Urut"), QStringLiteral("Nama Bursa")}, true, this);
    Grid::setUp(lvBursa, m_model, {1500, 4000});
    top->addWidget(lvBursa, 1);
    auto *buttons = new QHBoxLayout;
    auto *cmdTambah = new QPushButton(QStringLiteral("&Tambah"), this);
    cmdTambah->setObjectName(QStringLiteral("cmdTambah"));
    auto *cmdTutup = new QPushButton(QStringLiteral("T&utup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    auto *cmdHelp = new QPushButton(QStringLiteral("Hel&p"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addWidget(cmdTambah);
    buttons->addStretch();
    buttons->addWidget(cmdTutup);
    buttons->addWidget(cmdHelp);
    top->addLayout(buttons);
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(lvBursa, &QTableView::clicked, this, [this](const QModelIndex &i) { lvBursa_Click(i.row()); });
    connect(cmdTambah, &QPushButton::clicked, this, [this] { cmdTambah_Click(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    resize(480, 400);
}

void frmMaintainBursa::onActivate()
{
    fillList();
}

void frmMaintainBursa::fillList()
{
    Trap([this] {
        Recordset rs = cF113311().GetDaftarBursa();
        std::vector<QStringList> rows;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            rows.push_back({QString::number(rows.size() + 1), rs.text(QStringLiteral("BURSA")).trimmed()});
        m_model->setRows(std::move(rows));
    });
}

void frmMaintainBursa::lvBursa_Click(int row)
{
    CheckList::toggleOnly(m_model, row);
}

void frmMaintainBursa::cmdTambah_Click()
{
    bool ok = false;
    ModalDialog::run<frmTambahBursa>(
        this, [&](frmTambahBursa *d) { connect(d, &frmTambahBursa::finished, this, [&ok](bool b) { ok = b; }); });
    if (ok)
        fillList();
}

namespace {
class EnterChecks : public QObject
{
public:
    EnterChecks(QObject *parent, std::function<void()> run) : QObject(parent), m_run(std::move(run)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_run();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_run;
};
} // namespace

frmTambahBursa::frmTambahBursa(QWidget *parent)
    : ChildWindow(QStringLiteral("frmTambahBursa"), QStringLiteral("Input Nama Bursa Efek"), 10189, parent)
{
    setLocksMenus(false);
    auto *top = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Nama Bursa :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1(0)"));
    CharFilter::text(Text1, CharFilter::nameDropped(), 50);
    row->addWidget(label);
    row->addWidget(Text1, 1);
    top->addLayout(row);
    auto *buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Batal"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    top->addLayout(buttons);
    Text1->installEventFilter(new EnterChecks(Text1, [this] {
        if (Text1_Validate())
            cmdOK->setFocus();
    }));
    Validation::setValidator(Text1, [this] { return Text1_Validate(); });
    Validation::setCausesValidation(cmdCancel, false);
    Validation::onAction(cmdOK, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { cmdCancel_Click(); });
}

bool frmTambahBursa::Text1_Validate()
{
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Nama Bursa Harus Diisi"), MsgButtons::Ok, MsgIcon::Information,
               QStringLiteral("INFORMASI"));
        return false;
    }
    bool fresh = false;
    if (!Trap([&] { fresh = cF113311().IsBursaBaru(name); }))
        return false;
    if (!fresh) {
        MsgBox(QStringLiteral("Nama Bursa Tersebut Telah Terdaftar"), MsgButtons::Ok, MsgIcon::Information,
               QStringLiteral("INFORMASI"));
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
    if (!Trap([this] { cF113311().SimpanBursa(Text1->text().trimmed()); }))
        return;
    bOK = true;
    emit finished(true);
    closeWindow();
}

void frmTambahBursa::cmdCancel_Click()
{
    bOK = false;
    emit finished(false);
    closeWindow();
}
