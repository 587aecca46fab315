/*
 * Exports withholding slips for the ticked articles of one period and revision into a chosen
 * folder. onLoad sets the period, the drive list and the article tree; picking a drive re-roots
 * the folder tree, and the current folder is kept in m_folder, which the export reads. Keys run
 * through eventFilter and handleKey, which lead the focus from box to box. A blank revision is
 * turned into "0" as soon as its box is left.
 */
#include "exchange/frmEksportRArIvad.h"

#include "common/AppState.h"
#include "common/ExportWindowParts.h"
#include "common/KeyRules.h"
#include "common/Services.h"
#include "library/exchange/cEksporRArIvad.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// An article of the tree: key is stored with the node, text is shown, and pasal goes to the
// writer.
struct Family
{
    const char *key, *text;
    int pasal;
};
// onLoad adds the nodes in this order and the export finds pasal by the node's position, so the
// tree must not be sorted or given other top-level nodes.
const Family Families[] = {{"Psl21", "RAr Ivad Pasal 21 dan/atau Pasal 26", 21},
                           {"Psl22", "RAr Ivad Pasal 22", 22},
                           {"Psl23", "RAr Ivad Pasal 23 dan/atau Pasal 26", 23},
                           {"Psl4", "RAr Ivad Pasal 4 Ayat (2)", 4},
                           {"Psl15", "RAr Ivad Pasal 15", 15}};

const QString NoDisk = QStringLiteral("Anda Belum Memasukkan Disket Pada Disk Drive");
} // namespace

frmEksportRArIvad::frmEksportRArIvad(QWidget *parent)
    : ChildWindow(QStringLiteral("frmEksportRArIvad"), QStringLiteral("Ekspor Bukti Potong RAr Ivad"), HelpContext,
                  parent)
{
    TvJnsPasal = new QTreeWidget(this);
    TvJnsPasal->setObjectName(QStringLiteral("TvJnsPasal"));
    TvJnsPasal->setHeaderHidden(true);
    TvJnsPasal->setRootIsDecorated(false);
    const PeriodChoice::Boxes period = PeriodChoice::boxes(this);
    cmbMsPajak = period.month;
    DtThPajak = period.year;
    // Qt's own lower limit for a date box is in 1752; this one accepts years from 100 to 9999.
    DtThPajak->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    TxtPembetulan = new QLineEdit(this);
    TxtPembetulan->setObjectName(QStringLiteral("TxtPembetulan"));
    KeyRules::apply(TxtPembetulan, KeyRules::DigitsOnly);
    DrvLokasi = new QComboBox(this);
    DrvLokasi->setObjectName(QStringLiteral("DrvLokasi"));
    m_folders = new QFileSystemModel(this);
    // Folders and drives only, so the tree lists no files.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QString());
    DrctyLokasi = new QTreeView(this);
    DrctyLokasi->setObjectName(QStringLiteral("DrctyLokasi"));
    DrctyLokasi->setModel(m_folders);
    // Hides size, type and date; column 0, the name, stays.
    for (int c = 1; c < m_folders->columnCount(); ++c)
        DrctyLokasi->hideColumn(c);
    DrctyLokasi->setHeaderHidden(true);
    const ExportWindowParts::Buttons buttons =
        ExportWindowParts::buttons(this, QStringLiteral("&Export"), [this] { cmdEkspor_Click(); });
    cmdEkspor = buttons.ekspor;
    cmdHelp = buttons.help;
    cmdTutup = buttons.tutup;

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Zuzo Pajak :"), this), 0, 0);
    grid->addWidget(cmbMsPajak, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tahun Pajak :"), this), 1, 0);
    grid->addWidget(DtThPajak, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pembetulan :"), this), 2, 0);
    grid->addWidget(TxtPembetulan, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Lokasi Penyimpanan :"), this), 3, 0);
    grid->addWidget(DrvLokasi, 3, 1);
    grid->addWidget(DrctyLokasi, 4, 0, 1, 2);
    auto *top = new QHBoxLayout;
    top->addWidget(TvJnsPasal, 1);
    top->addLayout(grid, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons.row);
    resize(640, 400);

    setTabOrder(TvJnsPasal, cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setTabOrder(DtThPajak, TxtPembetulan);
    setTabOrder(TxtPembetulan, DrvLokasi);
    setTabOrder(DrvLokasi, DrctyLokasi);
    setTabOrder(DrctyLokasi, cmdEkspor);
    setTabOrder(cmdEkspor, cmdHelp);
    setTabOrder(cmdHelp, cmdTutup);

    // Six widgets are watched but only four have a lead below; handleKey itself deals with
    // TxtPembetulan and DrvLokasi.
    for (QWidget *w :
         std::initializer_list<QWidget *>{TvJnsPasal, cmbMsPajak, DtThPajak, TxtPembetulan, DrvLokasi, DrctyLokasi})
        w->installEventFilter(this);
    m_keys.lead(TvJnsPasal, cmbMsPajak);
    m_keys.lead(cmbMsPajak, DtThPajak);
    m_keys.lead(DtThPajak, TxtPembetulan);
    m_keys.lead(DrctyLokasi, cmdEkspor);
    // Entries of the month are only chosen, never typed.
    m_keys.chosenOnly(cmbMsPajak);
    // activated answers to the user alone, so the setCurrentIndex calls in onLoad and driveChanged
    // do not start driveChanged again.
    connect(DrvLokasi, &QComboBox::activated, this, [this] { Trap([this] { driveChanged(); }); });
    // setModel creates the selection model, so this must follow it; a later setModel would bring a
    // new one without this connection. An invalid index leaves the last folder in place.
    connect(DrctyLokasi->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_folder = m_folders->filePath(current);
            });
}

void frmEksportRArIvad::onLoad()
{
    PeriodChoice::showToday({cmbMsPajak, DtThPajak}, false);
    TxtPembetulan->setText(QStringLiteral("0"));
    // The drive and folder of the home folder, which is the export folder.
    const QString home = QDir::homePath();
    m_homeVolume = QStorageInfo(home).rootPath();
    DrvLokasi->clear();
    // Volumes are listed even if they are not ready; that is checked when one is picked.
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid())
            DrvLokasi->addItem(QDir::toNativeSeparators(v.rootPath()), v.rootPath());
    // If the home volume is not among those listed, it is put first; otherwise findData would give
    // -1 and no drive would be shown.
    if (DrvLokasi->findData(m_homeVolume) < 0)
        DrvLokasi->insertItem(0, QDir::toNativeSeparators(m_homeVolume), m_homeVolume);
    DrvLokasi->setCurrentIndex(DrvLokasi->findData(m_homeVolume));
    showFolder(home);
    TvJnsPasal->clear();
    for (const Family &f : Families) {
        auto *node = new QTreeWidgetItem(TvJnsPasal, {QString::fromUtf8(f.text)});
        node->setData(0, Qt::UserRole, QString::fromLatin1(f.key));
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so the flag above is not
        // enough.
        node->setCheckState(0, Qt::Unchecked);
    }
    TvJnsPasal->setCurrentItem(TvJnsPasal->topLevelItem(0));
}

// Roots the tree at the volume of the path, not at the path itself, so the user can still reach
// the folders above and beside it.
void frmEksportRArIvad::showFolder(const QString &path)
{
    const QString volume = QStorageInfo(path).rootPath();
    DrctyLokasi->setRootIndex(m_folders->index(volume));
    const QModelIndex at = m_folders->index(path);
    DrctyLokasi->setCurrentIndex(at);
    DrctyLokasi->scrollTo(at);
    // Set directly as well, since currentChanged is silent when the index is already current or
    // does not resolve.
    m_folder = path;
}

void frmEksportRArIvad::driveChanged()
{
    const QString root = DrvLokasi->currentData().toString();
    const QStorageInfo volume(root);
    // A drive can be known and still have no medium in it, hence both tests. On failure the choice
    // returns to the home volume, so m_folder does not point at the absent one.
    if (!volume.isValid() || !volume.isReady()) {
        ShowInfo(NoDisk);
        DrvLokasi->setCurrentIndex(DrvLokasi->findData(m_homeVolume));
        // The volume of the home folder is looked up again; if it no longer matches the one found
        // in onLoad, the root of that earlier volume is shown instead.
        showFolder(m_homeVolume == QStorageInfo(QDir::homePath()).rootPath() ? QDir::homePath() : m_homeVolume);
        DrvLokasi->setFocus();
        return;
    }
    // The home volume opens on the home folder, any other on its root.
    showFolder(root == m_homeVolume ? QDir::homePath() : root);
}

// The export turns this text into a number, and an empty text would fail there, so blank becomes
// "0".
void frmEksportRArIvad::cekPembetulan()
{
    if (TxtPembetulan->text().trimmed().isEmpty())
        TxtPembetulan->setText(QStringLiteral("0"));
}

void frmEksportRArIvad::cmdEkspor_Click()
{
    QList<QTreeWidgetItem *> ticked;
    for (int i = 0; i < TvJnsPasal->topLevelItemCount(); ++i)
        if (TvJnsPasal->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << TvJnsPasal->topLevelItem(i);
    if (ticked.isEmpty()) {
        ShowInfo(QStringLiteral("Pilih Pasal Yang Akan Di Ekspor"));
        return;
    }
    if (MsgBox(QStringLiteral("Apakah Data Tersebut Akan Di Ekspor ?"), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    // One writer call per ticked article, in tree order. The tick goes only after its call
    // returns, so if one throws, that article and those after it stay ticked for the next try.
    for (QTreeWidgetItem *node : ticked) {
        WaitCursor wait;
        bool ok = false;
        const int revision = TxtPembetulan->text().trimmed().toInt(&ok);
        // The writer takes a qint16, so the range is checked before the cast: 40000 would
        // otherwise turn into -25536.
        if (!ok || revision < 0 || revision > 32767)
            throw LibraryError(QStringLiteral("Kode Pembetulan Tidak Valid"));
        cEksporRArIvad writer;
        // The month goes over as the text of its box and the year as four characters, so 100
        // becomes "0100".
        writer.EksporData(App().strNPWP, Families[TvJnsPasal->indexOfTopLevelItem(node)].pasal,
                          cmbMsPajak->currentText(), QString::number(DtThPajak->date().year()).rightJustified(4, '0'),
                          qint16(revision), m_folder.trimmed(), App().strJnsWP);
        node->setCheckState(0, Qt::Unchecked);
    }
}

// Returns true when the key is used up and must not reach the widget. The general leads come
// first, then the refused keys, then the rules of the two remaining boxes.
bool frmEksportRArIvad::handleKey(QObject *watched, const QKeyEvent &k)
{
    if (QWidget *next = m_keys.next(watched, &k)) {
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (m_keys.refused(watched, &k))
        return true;
    const int key = k.key();
    // Qt reports the main key as Return and the one on the number pad as Enter.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == TxtPembetulan && enter) {
        cekPembetulan();
        DrvLokasi->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Any key but the one that opens the list moves on from the drive list.
    if (watched == DrvLokasi && key != Qt::Key_F4 && key != Qt::Key_Shift) {
        // This takes in the arrow keys too: Down goes to the folder tree and does not change the
        // drive. Shift is left out because pressing it alone arrives as a key of its own.
        DrctyLokasi->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

bool frmEksportRArIvad::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Combinations with Ctrl or Alt skip the key rules, so shortcuts such as the button
        // mnemonics still work.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return ChildWindow::eventFilter(watched, event);
        // Stays false unless handleKey returns true, so a key whose handling broke off is passed
        // on as usual.
        bool handled = false;
        Trap([&] { handled = handleKey(watched, *k); });
        if (handled)
            return true;
    } else if (event->type() == QEvent::FocusOut && watched == TxtPembetulan) {
        // Covers leaving by mouse or Tab, where the Enter branch of handleKey does not run; the
        // event still goes on to the box.
        cekPembetulan();
    }
    return ChildWindow::eventFilter(watched, event);
}
