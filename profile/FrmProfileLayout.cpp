// The controls of the profile window and their tab order.
#include "profile/FrmProfile.h"

#include "common/NpwpEdit.h"
#include "library/profile/ProfileColumns.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// One row of the page feeds two frames: name and title go to the signers, proxyName and proxyTitle
// to the proxies. buildPage2 makes boxes from these indexes and setTabOrder walks the same table,
// so a new row is picked up by both. Its indexes must not be in use already, because m_txt finds a
// box by its index alone.
struct SignerRow
{
    const char *label;
    int name, title, proxyName, proxyTitle; // Txt_Aktivasi indexes; 0: none
    // An annual row gets its boxes like the others, but its caption is hidden and setTabOrder
    // leaves it out.
    bool annual;
};

// Rows of the signer and proxy frames, top to bottom.
const SignerRow SignerRows[] = {
    {"Pasal 21/26", 15, 26, 48, 43, false},
    {"Pasal 22", 16, 25, 47, 44, false},
    {"Pasal 23/26", 17, 40, 46, 45, false},
    {"Pasal 4 (2)", 12, 28, 50, 41, false},
    {"Pasal 15", 14, 27, 49, 42, false},
    {"Nama Pemimpin Perusahaan", 13, 29, 0, 0, false},
    {"Tahunan Orang Pribadi", 20, 34, 51, 35, true},
    {"Tahunan Orang Pribadi Sederhana", 21, 33, 55, 36, true},
    {"Tahunan Badan Rupiah", 22, 32, 54, 37, true},
    {"Tahunan Badan Dolar", 23, 31, 53, 38, true},
    {"Tahunan 21", 24, 30, 52, 39, true},
};

// Numbering rows on screen, top to bottom, by box index.
const struct
{
    // The slot in txtAutoNo and txtFormat, which is not the screen position: Pasal 4 (2) is slot 0
    // but stands fourth.
    int index;
    const char *label;
} NumberingRows[] = {
    {2, "PPh Pasal 21/26"}, {3, "PPh Pasal 22"}, {4, "PPh Pasal 23/26"}, {0, "PPh Pasal 4 (2)"}, {1, "PPh Pasal 15"},
};

QLabel *label(const char *text, QWidget *parent)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

// The format changes only what is shown. With "MMMM-yyyy" the date still carries a day, which goes
// along when the window reads date().
QDateEdit *picker(const char *name, const QString &format, QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(format);
    d->setCalendarPopup(true);
    return d;
}

// Boxes 1 and 11 are answered before the column table is searched, so their limits hold whatever
// the table says. Any other box takes the length of the column that names its index, and 50 when
// no column does.
int boxLimit(int index)
{
    if (index == 1)
        return 3; // the tax-office code
    if (index == 11)
        return 5; // the series part of the tax-invoice code
    for (const ProfileColumn &c : profileColumns())
        if (c.txtIndex == index)
            return c.maxLen;
    return 50;
}
} // namespace

// Every numbered box must be made here. Being in m_txt is what gives a box its typing rules in
// setupFieldRules and puts its text into the input of SimpanProfile.
QLineEdit *FrmProfile::makeBox(int index, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("Txt_Aktivasi(%1)").arg(index));
    e->setMaxLength(boxLimit(index));
    m_txt.insert(index, e);
    return e;
}

// The page is created without a parent, and the tab widget takes ownership when buildLayout adds
// it. The fields are created before the rows are added, because the book-year row needs DTPicker1
// and DTPicker2 together.
QWidget *FrmProfile::buildPage1()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    auto *frame = new QGroupBox(QStringLiteral("Informasi Profile"), page);
    outer->addWidget(frame);
    outer->addStretch();
    auto *g = new QGridLayout(frame);
    // Shared by the add helper and the hidden series row at the end, so each call lands on the
    // next free grid row.
    int row = 0;
    // A field fills the row; a picker keeps its own width, its notes beside it.
    auto add = [&](const char *text, QWidget *w, QWidget *extra = nullptr, QWidget *extra2 = nullptr) {
        g->addWidget(label(text, frame), row, 0);
        if (!extra) {
            g->addWidget(w, row, 1);
        } else {
            auto *h = new QHBoxLayout;
            h->addWidget(w);
            h->addWidget(extra);
            if (extra2)
                h->addWidget(extra2);
            // The stretch takes the spare width, which would otherwise be shared out among the
            // widgets of the row.
            h->addStretch();
            g->addLayout(h, row, 1);
        }
        ++row;
    };

    mskNPWP = new NpwpEdit(frame);
    mskNPWP->setObjectName(QStringLiteral("mskNPWP"));
    mskNPPKP = new NpwpEdit(frame);
    mskNPPKP->setObjectName(QStringLiteral("mskNPPKP"));
    DTPicker4 = picker("DTPicker4", QStringLiteral("dd/MM/yyyy"), frame);
    DTPicker3 = picker("DTPicker3", QStringLiteral("dd/MM/yyyy"), frame);
    DTPicker1 = picker("DTPicker1", QStringLiteral("MMMM-yyyy"), frame);
    DTPicker2 = picker("DTPicker2", QStringLiteral("MMMM-yyyy"), frame);
    CB_Aktivasi14 = new QComboBox(frame);
    CB_Aktivasi14->setObjectName(QStringLiteral("CB_Aktivasi14"));
    // With no free typing, an empty currentText means that nothing is chosen, which is how
    // checkAndStore tests this list.
    CB_Aktivasi14->setEditable(false);

    add("NPWP Pemotong/Pemungut Pajak", mskNPWP);
    add("Nama Pemotong/Pemungut Pajak", makeBox(2, frame));
    add("Alamat PKP", makeBox(3, frame));
    add("Nomor Pengukuhan PKP", mskNPPKP);
    add("Tgl Pengukuhan PKP", DTPicker4, label("(DD/MM/YYYY)", frame));
    add("Kota", makeBox(4, frame));
    add("Kode Pos", makeBox(5, frame));
    add("Telepon", makeBox(6, frame));
    add("Nomor Fax", makeBox(18, frame));
    add("Merek Usaha", makeBox(7, frame));
    add("Ijin Sentralisasi No", makeBox(8, frame));
    add("Tgl Ijin", DTPicker3, label("(DD/MM/YYYY)", frame));
    add("Nama Kantor Pelayan Pajak (KPP)", makeBox(19, frame));
    add("Jenis Usaha", makeBox(9, frame));
    add("KLU", makeBox(10, frame));
    add("Jenis WP", CB_Aktivasi14);
    add("Tahun Buku", DTPicker1, label("s/d", frame), DTPicker2);

    // The tax-invoice series code is kept but never shown.
    QLabel *series = label("Kode Seri Faktur Pajak", frame);
    // Boxes 11 and 1 come from makeBox like the visible ones, so their texts are saved too, and
    // acceptNpwp can write the office code into box 1.
    QLineEdit *part = makeBox(11, frame);
    QLineEdit *office = makeBox(1, frame);
    auto *codes = new QHBoxLayout;
    codes->addWidget(part);
    codes->addWidget(office);
    g->addWidget(series, row, 0);
    g->addLayout(codes, row, 1);
    ++row;
    for (QWidget *w : {static_cast<QWidget *>(series), static_cast<QWidget *>(part), static_cast<QWidget *>(office)}) {
        w->hide();
        // Focus is refused as well as the widget hidden. setTabOrder does not list these boxes
        // either.
        w->setFocusPolicy(Qt::NoFocus);
    }
    g->setColumnStretch(1, 1);
    return page;
}

// Builds three frames. One pass over SignerRows fills the signers and the proxies together, then
// NumberingRows fills the numbering frame. As with the first page, the tab widget becomes the
// owner.
QWidget *FrmProfile::buildPage2()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);

    auto *signers = new QGroupBox(QStringLiteral("Nama Pejabat Penandatangan"), page);
    auto *proxies = new QGroupBox(QStringLiteral("Nama Kuasa Penandatangan"), page);
    auto *gs = new QGridLayout(signers);
    auto *gp = new QGridLayout(proxies);
    for (QGridLayout *g : {gs, gp}) {
        g->addWidget(label("Nama", g->parentWidget()), 0, 1);
        g->addWidget(label("Jabatan", g->parentWidget()), 0, 2);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(2, 1);
        // Both frames reserve the width of the longest visible caption plus 12 pixels. That
        // caption appears in the signers frame alone, so without this the columns of the two
        // frames would not line up.
        g->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("Nama Pemimpin Perusahaan")) + 12);
    }
    // A row of a frame: the row's caption (hidden for the annual returns) and
    // the boxes of the name and the title.
    auto addRow = [this](QGridLayout *g, int &row, const SignerRow &r, int name, int title) {
        // The grid was constructed on its group box, so the layout's parent widget is the frame
        // that must own the new boxes.
        QWidget *frame = g->parentWidget();
        QLabel *caption = label(r.label, frame);
        g->addWidget(caption, row, 0);
        g->addWidget(makeBox(name, frame), row, 1);
        g->addWidget(makeBox(title, frame), row, 2);
        caption->setVisible(!r.annual);
        ++row;
    };
    // Both counters start at 1 because row 0 holds the headings. They are separate because "Nama
    // Pemimpin Perusahaan" has no proxy: the row after it, "Tahunan Orang Pribadi", is row 7 among
    // the signers but row 6 among the proxies.
    int rs = 1, rp = 1;
    for (const SignerRow &r : SignerRows) {
        addRow(gs, rs, r, r.name, r.title);
        // Index 0 marks a missing proxy. Without this test a box 0 would be created and saved.
        if (r.proxyName)
            addRow(gp, rp, r, r.proxyName, r.proxyTitle);
    }

    auto *numbering = new QGroupBox(QStringLiteral("Format Nomor/Kode Bukti Potong RAr Ivad"), page);
    auto *gn = new QGridLayout(numbering);
    int rn = 0;
    for (const auto &r : NumberingRows) {
        auto *no = new QLineEdit(numbering);
        no->setObjectName(QStringLiteral("txtAutoNo(%1)").arg(r.index));
        no->setMaxLength(6);
        no->setAlignment(Qt::AlignRight);
        no->setMaximumWidth(80);
        auto *fmt = new QLineEdit(numbering);
        fmt->setObjectName(QStringLiteral("txtFormat(%1)").arg(r.index));
        fmt->setMaxLength(24);
        // Stored by slot, not by screen row: the first row on screen fills slot 2. The five rows
        // cover slots 0 to 4 once each, which matters because setupFieldRules and SimpanProfile
        // use all five pointers without a null check.
        txtAutoNo[r.index] = no;
        txtFormat[r.index] = fmt;
        gn->addWidget(label(r.label, numbering), rn, 0);
        gn->addWidget(no, rn, 1);
        gn->addWidget(fmt, rn, 2);
        ++rn;
    }
    gn->setColumnStretch(2, 1);

    outer->addWidget(signers);
    outer->addWidget(proxies);
    outer->addWidget(numbering);
    outer->addStretch();
    return page;
}

// Puts the two pages and the button bar together. The tab order comes last, since it names widgets
// from both pages as well as the buttons, and Qt links only widgets that are already in the same
// window.
void FrmProfile::buildLayout()
{
    auto *v = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildPage1(), QStringLiteral("Bagian 1"));
    SSTab1->addTab(buildPage2(), QStringLiteral("Bagian 2"));
    v->addWidget(SSTab1);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog an auto-default button answers Enter, and the fields of this window use
        // Enter to move on like Tab.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    cmdModify = button("cmdModify", "&Ubah");
    cmdSave = button("cmdSave", "&Simpan");
    cmdPindahKPP = button("cmdPindahKPP", "&Pindah KPP");
    cmdCloseForm = button("cmdCloseForm", "&Tutup");
    buttons->addStretch();
    v->addLayout(buttons);
    setTabOrder();
}

// Lists the focus chain by hand: the first page, the signers, the proxies, the numbering, then the
// buttons. Boxes 1 and 11 and the annual rows are missing on purpose, so a new visible field has
// to be added here as well.
void FrmProfile::setTabOrder()
{
    QList<QWidget *> order = {mskNPWP,   m_txt[2], m_txt[3],  mskNPPKP,      DTPicker4, m_txt[4],
                              m_txt[5],  m_txt[6], m_txt[18], m_txt[7],      m_txt[8],  DTPicker3,
                              m_txt[19], m_txt[9], m_txt[10], CB_Aktivasi14, DTPicker1, DTPicker2};
    for (const SignerRow &r : SignerRows)
        if (!r.annual)
            order << m_txt[r.name] << m_txt[r.title];
    // A second pass, so that the whole signers frame comes before the first proxy box. The
    // proxyName test keeps index 0, which is no box, out of the list.
    for (const SignerRow &r : SignerRows)
        if (!r.annual && r.proxyName)
            order << m_txt[r.proxyName] << m_txt[r.proxyTitle];
    for (const auto &r : NumberingRows)
        order << txtAutoNo[r.index] << txtFormat[r.index];
    order << cmdModify << cmdSave << cmdPindahKPP << cmdCloseForm;
    // Qt takes the order as pairs, so each widget is linked to the one before it, starting with
    // mskNPWP to box 2.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
