/*
 * Runs an import in two stages, a load that checks the file's lines and a store that writes the
 * valid ones, with m_load holding the result between them. The derived window supplies load() and
 * store(), while this class keeps the order through the button states: choosing a file enables
 * loading, and a load with valid lines enables storing. Both list models point into m_load, so
 * they are emptied before it is replaced and set again by showLoad(). Reference lists fetched for
 * a load live until releaseLists(), which is called on a family change, before a new load, on a
 * reset and on closing.
 */
#include "common/ImportWindow.h"

#include "common/Grid.h"
#include "common/ImportRowsModel.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/ImportReader.h"
#include "library/exchange/ImportFamilies.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QTableView *list(const QString &name, ImportRowsModel *model, QWidget *parent)
{
    auto *v = new QTableView(parent);
    v->setObjectName(name);
    Grid::setUp(v, model);
    return v;
}
} // namespace

ImportWindow::ImportWindow(const QString &name, const QString &caption, qint32 helpContext, Texts texts,
                           QWidget *parent)
    : ChildWindow(name, caption, helpContext, parent), m_texts(std::move(texts))
{
    auto *top = new QVBoxLayout(this);
    // Added empty and first, so that whatever a derived window puts in later still lands above the
    // file row.
    m_choice = new QVBoxLayout;
    top->addLayout(m_choice);

    auto *fileFrame = new QGroupBox(QStringLiteral("Pilih File Yang Akan Di Impor :"), this);
    auto *fileRow = new QHBoxLayout(fileFrame);
    txtFileName = new QLineEdit(fileFrame);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setReadOnly(true);
    cmdBrowse = button(QStringLiteral("cmdBrowse"), QStringLiteral("&Cari File"), fileFrame);
    cmdLoad = button(QStringLiteral("cmdLoad"), QStringLiteral("Tampilkan &Data"), fileFrame);
    fileRow->addWidget(txtFileName, 1);
    fileRow->addWidget(cmdBrowse);
    fileRow->addWidget(cmdLoad);
    top->addWidget(fileFrame);

    m_validModel = new ImportRowsModel(false, this);
    m_errorModel = new ImportRowsModel(true, this);
    auto *validFrame = new QGroupBox(QStringLiteral("Daftar Data Hasil Load Yang Valid :"), this);
    auto *vf = new QVBoxLayout(validFrame);
    lvImport = list(QStringLiteral("lvImport"), m_validModel, validFrame);
    vf->addWidget(lvImport, 1);
    auto *insertRow = new QHBoxLayout;
    lblPBInsert = new QLabel(validFrame);
    lblPBInsert->setObjectName(QStringLiteral("lblPBInsert"));
    pbImpor = new QProgressBar(validFrame);
    pbImpor->setObjectName(QStringLiteral("pbImpor"));
    pbImpor->setRange(0, 100);
    cmdInsert = button(QStringLiteral("cmdInsert"), QStringLiteral("&Impor Data Ke Database"), validFrame);
    insertRow->addWidget(lblPBInsert);
    insertRow->addWidget(pbImpor, 1);
    insertRow->addWidget(cmdInsert);
    vf->addLayout(insertRow);
    top->addWidget(validFrame, 1);

    auto *errorFrame = new QGroupBox(QStringLiteral("Daftar Data Hasil Load Yang Invalid (Error) :"), this);
    auto *ef = new QVBoxLayout(errorFrame);
    lvError = list(QStringLiteral("lvError"), m_errorModel, errorFrame);
    ef->addWidget(lvError, 1);
    top->addWidget(errorFrame, 1);

    cmdHelp = button(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), this);
    cmdTutup = button(QStringLiteral("cmdTutup"), QStringLiteral("&Tutup"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdTutup);
    top->addLayout(buttons);

    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    connect(cmdInsert, &QPushButton::clicked, this, [this] { cmdInsert_Click(); });
    resize(960, 640);
}

ImportWindow::~ImportWindow() = default;

// Fills the option, month and year members, which are null until then. Without this call
// GetPasal(), masa() and tahun() return 0.
QGridLayout *ImportWindow::addPeriodChoice(const QString &caption, const QStringList &captions)
{
    auto *row = new QHBoxLayout;
    auto *families = new QGroupBox(caption, this);
    auto *fl = new QVBoxLayout(families);
    for (int i = 0; i < 5; ++i) {
        // value() gives an empty caption where the list holds fewer than five, instead of reading
        // past its end.
        QRadioButton *o = new QRadioButton(captions.value(i), families);
        optPasal[size_t(i)] = o;
        o->setObjectName(QStringLiteral("optPasal(%1)").arg(i));
        fl->addWidget(o);
        o->installEventFilter(this);
        // Tied to clicked, which setChecked() does not raise, so choosePeriodDefaults() sets the
        // option without a reset. familyChanged() comes first because SetKolom() asks
        // fieldHeaders(), whose answer may depend on what the window changes there.
        connect(o, &QRadioButton::clicked, this, [this] {
            familyChanged();
            releaseLists();
            SetKolom();
        });
    }
    row->addWidget(families, 1);

    auto *period = new QGridLayout;
    const PeriodChoice::Boxes boxes = PeriodChoice::boxes(this);
    cmbMsPajak = boxes.month;
    DtThPajak = boxes.year;
    period->addWidget(new QLabel(QStringLiteral("Zuzo Pajak"), this), 0, 0);
    period->addWidget(cmbMsPajak, 0, 1);
    period->addWidget(new QLabel(QStringLiteral("Tahun Pajak"), this), 1, 0);
    period->addWidget(DtThPajak, 1, 1);
    row->addLayout(period);
    m_choice->addLayout(row);
    cmbMsPajak->installEventFilter(this);
    DtThPajak->installEventFilter(this);
    // Each option leads to the month, whichever of them has the focus.
    for (QRadioButton *o : optPasal)
        m_keys.lead(o, cmbMsPajak);
    m_keys.lead(cmbMsPajak, DtThPajak);
    m_keys.chosenOnly(cmbMsPajak);
    // Lines checked for one period are not stored into another.
    connect(cmbMsPajak, &QComboBox::currentIndexChanged, this, [this] { cmdInsert->setEnabled(false); });
    connect(DtThPajak, &QDateEdit::dateChanged, this, [this] { cmdInsert->setEnabled(false); });
    setTabOrder(optPasal[4], cmbMsPajak);
    setTabOrder(cmbMsPajak, DtThPajak);
    setAfterYear(cmdBrowse);
    return period;
}

// The target is named twice: for m_keys, which eventFilter() asks, and for Qt's own tab order.
// Both have to agree.
void ImportWindow::setAfterYear(QWidget *box)
{
    m_keys.lead(DtThPajak, box);
    setTabOrder(DtThPajak, box);
}

// Needs addPeriodChoice() to have run, since it uses the option and the boxes without a null test.
// A window without that choice must override onLoad().
void ImportWindow::choosePeriodDefaults()
{
    optPasal[0]->setChecked(true);
    PeriodChoice::showToday({cmbMsPajak, DtThPajak}, false);
}

// The default option is set before the columns are built, because fieldHeaders() may depend on the
// chosen family.
void ImportWindow::onLoad()
{
    choosePeriodDefaults();
    SetKolom();
    SetProgressImpor(false);
}

// The null test covers a window that never called addPeriodChoice(). It gets 0, which the default
// mayLoad() refuses, so such a window needs its own mayLoad().
int ImportWindow::GetPasal() const
{
    for (int i = 0; i < 5; ++i)
        if (optPasal[size_t(i)] && optPasal[size_t(i)]->isChecked())
            return ImportFamilies::pasalOfOption(i);
    return 0;
}

int ImportWindow::masa() const
{
    // The text is read as a decimal number, so "08" gives 8.
    return cmbMsPajak ? cmbMsPajak->currentText().trimmed().toInt() : 0;
}
int ImportWindow::tahun() const
{
    return DtThPajak ? DtThPajak->date().year() : 0;
}

bool ImportWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A key that moves the focus is handled before one that is refused. Both are swallowed, and
    // everything else goes on to the base class.
    if (QWidget *next = m_keys.next(watched, event)) {
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (m_keys.refused(watched, event))
        return true;
    return ChildWindow::eventFilter(watched, event);
}

void ImportWindow::SetTombol(bool bCari, bool bTampilkan, bool bImpor)
{
    cmdBrowse->setEnabled(bCari);
    cmdLoad->setEnabled(bTampilkan);
    cmdInsert->setEnabled(bImpor);
}

void ImportWindow::SetProgressImpor(bool bVisible)
{
    // Sets the text again each time, because progress(0) overwrites it for the closing stage.
    lblPBInsert->setText(m_texts.progress);
    pbImpor->setVisible(bVisible);
    lblPBInsert->setVisible(bVisible);
    // Painted at once, since the store that follows runs on this thread without returning to the
    // event loop.
    repaint();
}

void ImportWindow::SetKolom()
{
    m_validModel->setHeaders(fieldHeaders());
    m_errorModel->setHeaders(fieldHeaders());
    // Emptied after setHeaders() has made both models drop their pointers into it. m_file keeps
    // its old path, but the load button stays off until a file is chosen.
    m_load = ImportLoad();
    // Comes after the headers, because only then is the last column the one with the reasons.
    lvError->setColumnWidth(m_errorModel->columnCount() - 1, Grid::twips(5000));
    txtFileName->clear();
    SetTombol(true, false, false);
}

// The models let go of the rows before m_load is replaced; the other way round they would show
// rows that are gone.
void ImportWindow::clearLists()
{
    m_validModel->setRows(nullptr);
    m_errorModel->setRows(nullptr);
    m_load = ImportLoad();
}

void ImportWindow::showLoad()
{
    m_validModel->setRows(&m_load.valid);
    // The refused set may hold fewer rows than lines were refused, so the full count goes along
    // for the closing row.
    m_errorModel->setRows(&m_load.refused, m_load.refusedLines);
}

void ImportWindow::cmdBrowse_Click()
{
    Trap([&] {
        const QString chosen =
            FileDialogs::openFile(this, QStringLiteral("Pilih File Yang Akan Di Impor"), QDir::homePath(),
                                  QStringLiteral("Ms. Excel CSV File (*.csv);;Text File (*.txt)"));
        // A cancelled dialog leaves an earlier choice and the buttons as they were. The message
        // appears only when no file was chosen before.
        if (chosen.isEmpty()) {
            if (txtFileName->text().isEmpty())
                ShowInfo(QStringLiteral("Nama File Masih Kosong"));
            return;
        }
        m_file = chosen;
        txtFileName->setText(chosen);
        // Storing goes off although the lists still show the previous load, so that its lines are
        // not stored under the new file's name.
        SetTombol(true, true, false);
        cmdLoad->setFocus();
    });
}

void ImportWindow::resetForNewFile()
{
    clearLists();
    txtFileName->clear();
    // Comes before setFocus(), because a disabled button cannot take the focus.
    SetTombol(true, false, false);
    releaseLists();
    cmdBrowse->setFocus();
}

bool ImportWindow::mayLoad()
{
    if (GetPasal() == 0) {
        ShowInfo(m_texts.noFamily);
        return false;
    }
    return true;
}

void ImportWindow::cmdLoad_Click()
{
    if (!mayLoad())
        return;
    // Drops what an earlier load fetched, so that load() does not start from old reference lists.
    releaseLists();
    bool ok = false;
    {
        // The inner block ends the wait cursor before any of the messages below is shown.
        WaitCursor wait;
        clearLists();
        ok = Trap([&] {
            ImportLines::Reader file(m_file);
            m_load = load(file);
        });
    }
    if (!ok) {
        resetForNewFile();
        return;
    }
    if (m_load.emptyFile) {
        ShowInfo(QStringLiteral("File Yang Akan DiImpor Masih Kosong (Tidak Ada Isinya)"));
        resetForNewFile();
        return;
    }
    if (m_load.formatErrorLine > 0) {
        // Taken before the reset, which replaces m_load and with it the line number.
        const QString mark = lineMark(m_load.formatErrorLine);
        resetForNewFile();
        MsgBox(QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas File Yang Akan DiImpor !! ") + mark +
                   QStringLiteral("\r\n\r\n") + m_texts.cancelled,
               MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("PERINGATAN"));
        cmdBrowse->setFocus();
        return;
    }
    // No return here: showLoad() still runs, and with no valid line the last branch leaves the
    // file loadable again.
    if (m_load.noData())
        ShowInfo(QStringLiteral("File Tidak Berisi Data"));
    showLoad();
    // How the file was read is said before anything is stored, so that a
    // file read in the wrong code page can be left unstored.
    if (!m_load.noData() && !m_load.encodingNote.isEmpty())
        ShowInfo(m_load.encodingNote);
    // With valid lines the reference lists are kept for the store. Otherwise no store can follow
    // and they are released.
    if (!m_load.valid.isEmpty()) {
        SetTombol(true, true, true);
        cmdInsert->setFocus();
    } else {
        releaseLists();
        SetTombol(true, true, false);
    }
}

void ImportWindow::progress(int row)
{
    if (row == 0) {
        lblPBInsert->setText(QStringLiteral("Proses Update Daftar dan SPT ......."));
        repaint();
        return;
    }
    // Repainted at most once a percent.
    const int n = pbImpor->maximum();
    // With 250 rows, rows 1 and 2 give 0 percent and row 3 gives 1, so row 2 is skipped and row 3
    // painted. The product is 64 bits wide because row * 100 passes the int range above some 21
    // million rows.
    const int percent = n > 0 ? int(qint64(row) * 100 / n) : 100;
    if (percent == m_shownPercent && row != n)
        return;
    m_shownPercent = percent;
    pbImpor->setValue(row);
    pbImpor->repaint();
}

void ImportWindow::cmdInsert_Click()
{
    if (MsgBox(QStringLiteral("Apakah Data Tersebut Akan DiImpor Ke Dalam Basis Data ?"), MsgButtons::YesNo,
               MsgIcon::Question, QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    QString refusal;
    // The check runs inside Trap too. If it fails, nothing has been stored and the loaded lines
    // stay.
    if (!Trap([&] { refusal = refuseStore(); }))
        return;
    if (!refusal.isEmpty()) {
        ShowInfo(refusal);
        return;
    }
    const int n = m_load.valid.size();
    bool stored = false;
    {
        WaitCursor wait;
        SetProgressImpor(true);
        // cmdLoad_Click() enables storing only with valid lines, so n is then at least 1. A range
        // of 0 to 0 would turn the bar into a busy indicator.
        pbImpor->setRange(0, n);
        pbImpor->setValue(0);
        // No percentage equals -1, so the first row is painted even when it works out at 0
        // percent.
        m_shownPercent = -1;
        stored = Trap([&] { store([this](int row) { progress(row); }); });
    }
    if (!stored) {
        // The store was rolled back whole: the loaded lines stay, to be
        // stored again once what stopped it is past.
        SetProgressImpor(false);
        cmdInsert->setFocus();
        return;
    }
    QString summary = QStringLiteral("Data Berhasil DiImpor Sebanyak %1 Baris (Record)").arg(n);
    if (!m_load.encodingNote.isEmpty())
        summary += QStringLiteral("\r\n") + m_load.encodingNote;
    ShowInfo(summary);
    // Runs before the reset, so that it can still read the loaded lines. Its outcome is ignored
    // because the data is already stored, and the window is made ready for a new file either way.
    Trap([&] { afterStore(); });
    resetForNewFile();
    SetProgressImpor(false);
}

void ImportWindow::onUnload()
{
    // Covers a load that was never stored, whose reference lists would otherwise still be held.
    releaseLists();
}
