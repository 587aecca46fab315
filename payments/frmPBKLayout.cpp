// The PBK entry window's controls: head, the "Dari" and "Kepada" blocks side by
// side, and the foot.
#include "payments/frmPBK.h"

#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/KeyRules.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/WindowFit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Short names for the two key rules that the boxes below share.
const int Text = KeyRules::PaymentText;
const int Digits = KeyRules::DigitsAndComma;

// Puts two widgets in one row, with an optional label between them. The second takes all spare
// width, the first keeps its own. The caller must add the row to a layout, which then gives the
// widgets their parent.
QHBoxLayout *pair(QWidget *a, QWidget *b, const QString &between = QString())
{
    auto *row = new QHBoxLayout;
    row->addWidget(a);
    if (!between.isEmpty())
        row->addWidget(new QLabel(between));
    row->addWidget(b, 1);
    return row;
}
} // namespace

// Makes a text box and enters it in m_boxes, from which txtFld(), wire() and check() reach it.
// Each index may be used only once, since check() also looks up the index from the box.
QLineEdit *frmPBK::addBox(int index, int length, int rules)
{
    auto *box = new QLineEdit(this);
    // nextOf() finds boxes by this exact name, so its form must match the entries in that table.
    box->setObjectName(QStringLiteral("txtFld(%1)").arg(index));
    KeyRules::apply(box, rules, length);
    // Needed for eventFilter() to select the text on entry and to strip the amount to plain
    // digits.
    box->installEventFilter(this);
    m_boxes.insert(index, box);
    return box;
}

// Makes an empty list that the caller stores in its member and fills. The event filter is what
// keeps typed letters from changing the choice.
QComboBox *frmPBK::addCombo(const QString &name)
{
    auto *c = new QComboBox(this);
    c->setObjectName(name);
    c->setEditable(false);
    c->installEventFilter(this);
    return c;
}

// Pickers get no event filter: dates may be typed as well as picked. The name is needed by the
// Enter chain in nextOf().
QDateEdit *frmPBK::addPicker(const QString &name)
{
    auto *d = new QDateEdit(this);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(RegionalSettings::shortDateFormat());
    return d;
}

// Creates every control, so it must run before wire() and before anything that uses a box.
// Controls made with the window as parent move into their group box when its layout takes them;
// findChild() searches all levels and still finds them.
void frmPBK::build()
{
    // The fields scroll when the window is lower than they need; the buttons
    // stay below them, always in sight.
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrFields"));
    // Lets the body grow with the window; scrolling starts only when the window is smaller than
    // the body's minimum size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(scroll);
    auto *top = new QVBoxLayout(body);

    // Head: number, basis, the basis document.
    auto *head = new QGroupBox(this);
    head->setObjectName(QStringLiteral("fraHead"));
    auto *h = new QGridLayout(head);
    h->addWidget(new QLabel(QStringLiteral("Nomor Bukti Pemindahbukuan :")), 0, 0);
    h->addWidget(addBox(0, 100, Text), 0, 1, 1, 3);
    h->addWidget(new QLabel(QStringLiteral("Pemindahbukuan Dilakukan Berdasarkan :")), 1, 0);
    auto *group = new QButtonGroup(this);
    // Entry 0 is a filler, so that captions and buttons share the numbers 1 to 4. The fourth has
    // no caption because box 1, placed beside it, takes the wording.
    const char *captions[] = {"", "Permohonan WP", "SKKPP/SKPLB",
                              "Perhitungan Lebih Bayar Karena Keputusan Keberatan / Banding", ""};
    for (int i = 1; i <= 4; ++i) {
        optDasarPBK[i] = new QRadioButton(QString::fromUtf8(captions[i]), head);
        optDasarPBK[i]->setObjectName(QStringLiteral("optDasarPBK(%1)").arg(i));
        // The group lets only one basis be checked at a time, and the id equals the basis number.
        group->addButton(optDasarPBK[i], i);
    }
    h->addWidget(optDasarPBK[1], 1, 1);
    h->addWidget(optDasarPBK[2], 1, 2);
    h->addWidget(optDasarPBK[3], 2, 1, 1, 3);
    auto *fourth = new QHBoxLayout;
    fourth->addWidget(optDasarPBK[4]);
    fourth->addWidget(addBox(1, 255, Text), 1);
    h->addLayout(fourth, 3, 1, 1, 3);
    h->addWidget(new QLabel(QStringLiteral("Nomor :")), 4, 0);
    h->addWidget(addBox(2, 100, Text), 4, 1);
    h->addWidget(new QLabel(QStringLiteral("Tanggal :")), 4, 2);
    dtpTanggalPBK = addPicker(QStringLiteral("dtpTanggalPBK"));
    h->addWidget(dtpTanggalPBK, 4, 3);
    top->addWidget(head);

    // The two blocks of the same build.
    auto block = [this](int side, const QString &caption, const int(&idx)[10], QComboBox *&skp, const char *skpName) {
        // Builds one side, 0 for Dari and 1 for Kepada. idx lists the box numbers in the order
        // name, address, kind of tax, month, year, document number, then the two boxes of the last
        // row; entries 8 and 9 aren't read. The layout is shared, but the numbers aren't evenly
        // spaced: the years are 22 and 23.
        auto *box = new QGroupBox(caption, this);
        box->setObjectName(side == 0 ? QStringLiteral("fraDari") : QStringLiteral("fraKepada"));
        auto *f = new QFormLayout(box);
        f->addRow(QStringLiteral("Nama :"), addBox(idx[0], 100, Text));
        f->addRow(QStringLiteral("Alamat :"), addBox(idx[1], 255, Text));
        mskNPWP[side] = new NpwpEdit(box);
        mskNPWP[side]->setObjectName(QStringLiteral("mskNPWP(%1)").arg(side));
        mskNPWP[side]->installEventFilter(this);
        f->addRow(QStringLiteral("NPWP :"), mskNPWP[side]);
        f->addRow(QStringLiteral("Jenis Pajak :"), addBox(idx[2], 100, Text));
        cmbKodeJnsPjk[side] = addCombo(QStringLiteral("cmbKodeJnsPjk(%1)").arg(side));
        f->addRow(QStringLiteral("Kode MAP :"), cmbKodeJnsPjk[side]);
        // Here idx[3] and idx[4] are 6 and 22 for Dari, 13 and 23 for Kepada. checkMonth() and
        // checkYear() test for these same numbers, so they must be changed together.
        QLineEdit *month = addBox(idx[3], 2, Digits);
        QLineEdit *year = addBox(idx[4], 4, Digits);
        month->setAlignment(Qt::AlignCenter);
        year->setAlignment(Qt::AlignCenter);
        month->setMaximumWidth(50);
        year->setMaximumWidth(70);
        auto *period = new QHBoxLayout;
        period->addWidget(month);
        period->addWidget(new QLabel(QStringLiteral("/")));
        period->addWidget(year);
        period->addStretch();
        f->addRow(QStringLiteral("Zuzo / Tahun :"), period);
        // skp is a reference to the member, so this line sets cmbSKPLB or cmbSKPKB itself.
        skp = addCombo(QLatin1String(skpName));
        // The list stands where the label would be: the user picks the kind of document and types
        // its number beside it.
        f->addRow(skp, pair(new QLabel(QStringLiteral("Nomor :")), addBox(idx[5], 15, Text)));
        cmbKodeJnsSetoran[side] = addCombo(QStringLiteral("cmbKodeJnsSetoran(%1)").arg(side));
        f->addRow(QStringLiteral("Kode Jenis Setoran :"), cmbKodeJnsSetoran[side]);
        // Both cells are boxes, so the user writes the caption of this row as well as its content.
        f->addRow(addBox(idx[6], 100, Text), addBox(idx[7], 100, Text));
        return box;
    };
    auto *blocks = new QHBoxLayout;
    // The numbers must follow the order in which the block reads idx; a swap would bind a box to
    // the wrong record field without any error.
    blocks->addWidget(block(0, QStringLiteral("Dari :"), {3, 4, 5, 6, 22, 7, 8, 9, 0, 0}, cmbSKPLB, "cmbSKPLB"));
    blocks->addWidget(
        block(1, QStringLiteral("Kepada :"), {10, 11, 12, 13, 23, 14, 15, 16, 0, 0}, cmbSKPKB, "cmbSKPKB"));
    top->addLayout(blocks);
    // Possible only after both blocks are built, as the two members are null before. The lists
    // differ in their last entry, and checkCombo() passes the chosen text itself to the record, so
    // these words are also the stored values.
    cmbSKPLB->addItems({QStringLiteral("STP"), QStringLiteral("SKP"), QStringLiteral("SKPT"), QStringLiteral("SKPLB")});
    cmbSKPKB->addItems({QStringLiteral("STP"), QStringLiteral("SKP"), QStringLiteral("SKPT"), QStringLiteral("SKPKB")});
    // The Kepada block names the taxpayer itself: shown, never typed.
    for (QLineEdit *b : {txtFld(10), txtFld(11)})
        Look::setReadOnly(b, true);
    // Kept out of the focus order too, which is why nextOf() leads from box 11 straight to box 12
    // and the Tab chain below leaves this control out.
    Look::setReadOnly(mskNPWP[1], true);
    mskNPWP[1]->setFocusPolicy(Qt::NoFocus);

    // Foot: effective date, amount in figures and words, where and when made, the official.
    auto *foot = new QGroupBox(this);
    foot->setObjectName(QStringLiteral("fraFoot"));
    auto *g = new QGridLayout(foot);
    dtpTglBerlaku = addPicker(QStringLiteral("dtpTglBerlaku"));
    g->addWidget(new QLabel(QStringLiteral("Tanggal Berlaku :")), 0, 0);
    g->addWidget(dtpTglBerlaku, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Jumlah Pemindahbukuan :")), 0, 2);
    // 19 characters hold 15 digits with four separators, as in 999.999.999.999.999. While the box
    // has the focus, eventFilter() lowers the limit to 15, for digits alone.
    QLineEdit *amount = addBox(17, 19, Digits);
    BoxWidth::amountBox(amount);
    g->addWidget(amount, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Terbilang :")), 1, 0);
    // Filled by showWords() from the record's amount. It takes no keys and no focus, and so
    // appears neither in the Enter chain nor in the Tab chain.
    QLineEdit *words = addBox(18, 0, KeyRules::BlockAll);
    Look::setReadOnly(words, true);
    words->setFocusPolicy(Qt::NoFocus);
    g->addWidget(words, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tempat/Tgl Pembuatan PBK :")), 2, 0);
    dtpTglBuatPBK = addPicker(QStringLiteral("dtpTglBuatPBK"));
    g->addLayout(pair(addBox(19, 50, Text), dtpTglBuatPBK, QStringLiteral("/")), 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Nama Pejabat Kepala KPP :")), 3, 0);
    g->addWidget(addBox(20, 100, Text), 3, 1);
    g->addWidget(new QLabel(QStringLiteral("NIP Pejabat Kepala KPP :")), 3, 2);
    g->addWidget(addBox(21, 50, Text), 3, 3);
    top->addWidget(foot);
    // Takes up spare height, so the groups stay together at the top of a tall window.
    top->addStretch();
    // Done once the body has its layout; from here on the scroll area owns the body.
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    // Enter and Tab can lead to a field that is scrolled out of sight, so the view has to follow
    // the focus.
    WindowFit::followFocus(scroll);

    // The buttons are children of the window and not of the scrolled body, which keeps them in
    // place while the fields move.
    cmdSimpan = new QPushButton(QStringLiteral("&Simpan"), this);
    cmdSimpan->setObjectName(QStringLiteral("cmdSimpan"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSimpan, cmdTutup, cmdHelp})
        buttons->addWidget(b);
    outer->addLayout(buttons);

    // Tab follows the chain of Enter keys.
    const QList<QWidget *> chain = {txtFld(0),
                                    optDasarPBK[1],
                                    optDasarPBK[2],
                                    optDasarPBK[3],
                                    optDasarPBK[4],
                                    txtFld(1),
                                    txtFld(2),
                                    dtpTanggalPBK,
                                    txtFld(3),
                                    txtFld(4),
                                    mskNPWP[0],
                                    txtFld(5),
                                    cmbKodeJnsPjk[0],
                                    txtFld(6),
                                    txtFld(22),
                                    cmbSKPLB,
                                    txtFld(7),
                                    cmbKodeJnsSetoran[0],
                                    txtFld(8),
                                    txtFld(9),
                                    txtFld(10),
                                    txtFld(11),
                                    txtFld(12),
                                    cmbKodeJnsPjk[1],
                                    txtFld(13),
                                    txtFld(23),
                                    cmbSKPKB,
                                    txtFld(14),
                                    cmbKodeJnsSetoran[1],
                                    txtFld(15),
                                    txtFld(16),
                                    dtpTglBerlaku,
                                    txtFld(17),
                                    txtFld(19),
                                    dtpTglBuatPBK,
                                    txtFld(20),
                                    txtFld(21),
                                    cmdSimpan,
                                    cmdTutup,
                                    cmdHelp};
    // Each call puts the second widget right after the first, so the pairs must be set from front
    // to back. The order repeats the table in nextOf(), and a field added to one belongs in the
    // other. Box 1 is listed although it takes focus only under basis 4; Tab passes over it
    // otherwise.
    for (int i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain.at(i), chain.at(i + 1));
}
