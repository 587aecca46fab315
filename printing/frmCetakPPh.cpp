/*
 * Lists the printable documents of a tax family, period and revision, and prints or previews the
 * checked ones. A change of a filter goes through applyRules, which folds nested changes into one
 * RefreshList; that queries cCetakPPh and hands the rows to PrintListModel. cmdCetak_Click then
 * sends the checked rows to cReportPrinter as one batch. m_ready holds refreshes back until onLoad
 * has read the descriptions and InitMasaPajak has set the period. m_arrJnsDokumen runs parallel to
 * the model's rows and must be replaced together with them.
 */
#include "printing/frmCetakPPh.h"

#include "printing/PrintListModel.h"

#include "common/AppState.h"
#include "common/Grid.h"
#include "common/KeyRules.h"
#include "common/MainWindowHost.h"
#include "common/Services.h"
#include "common/ShortDateCheck.h"
#include "common/Validation.h"
#include "library/core/Clock.h"
#include "library/core/LongRun.h"
#include "library/printing/cCetakPPh.h"
#include "library/printing/cReportPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The tag selects the family in the list query; kdJenisPajak is the code used for descriptions,
// print sources and the batch's file name.
struct FamilyOption
{
    const char *caption;
    const char *tag;
    const char *kdJenisPajak;
};
// The position here is also the index of the radio button in optPajak, so the order and the count
// of five must match the loops below.
const FamilyOption Families[] = {
    {"Pasal 2&1 dan/atau Pasal 26", "F113201", "111"},
    {"Pasal 2&2", "F113202", "112"},
    {"Pasal 2&3 dan/atau Pasal 26", "F113203", "114"},
    {"Pasal &4 ayat (2)", "F113204", "113"},
    {"Pasal 1&5", "F113205", "118"},
};

// The single payment entries of Pasal 22, the self-paid rent, construction and
// foreign-shipping payment entries, the Pasal 24 rows and the trade-office
// return's payment rows print from their own windows, never from this list.
const QSet<QString> &skipped()
{
    // Built on the first call and kept, since RefreshList tests every found row against it.
    static const QSet<QString> s = {QStringLiteral("PPh24"),
                                    QStringLiteral("FSewaTnhBgn"),
                                    QStringLiteral("FJasaKonstruksi"),
                                    QStringLiteral("PPh22Impor"),
                                    QStringLiteral("PPh22MigasFinal"),
                                    QStringLiteral("PPh22MigasTdkFinal"),
                                    QStringLiteral("PPh22ImporDbyrSdr"),
                                    QStringLiteral("FImblnPelPenLN"),
                                    QStringLiteral("FWklDagang")};
    return s;
}

// List headers whose description is that of their own kind code, not of the row's.
QString headerKind(const QString &kdForm)
{
    // An empty result also has a meaning: RefreshList and cmdCetak_Click take it as the sign of an
    // ordinary row without a header text of its own.
    if (kdForm == QLatin1String("D113202"))
        return QStringLiteral("07");
    if (kdForm == QLatin1String("D113207"))
        return QStringLiteral("09");
    return QString();
}

QCheckBox *check(QWidget *parent, const QString &name, const QString &caption)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}
} // namespace

frmCetakPPh::frmCetakPPh(QWidget *parent)
    : ChildWindow(QStringLiteral("frmCetakPPh"), QStringLiteral("Cetak SPT RAr Ivad"), 10032, parent)
{
    build();
}

frmCetakPPh::~frmCetakPPh() = default;

void frmCetakPPh::build()
{
    auto *top = new QVBoxLayout(this);
    auto *upper = new QHBoxLayout;
    top->addLayout(upper);

    auto *fam = new QGroupBox(QStringLiteral("Jenis SPT :"), this);
    fam->setObjectName(QStringLiteral("Frame1"));
    auto *famLayout = new QVBoxLayout(fam);
    for (int i = 0; i < 5; ++i) {
        optPajak[size_t(i)] = new QRadioButton(QString::fromUtf8(Families[i].caption), fam);
        optPajak[size_t(i)]->setObjectName(QStringLiteral("optPajak(%1)").arg(i));
        famLayout->addWidget(optPajak[size_t(i)]);
    }
    // Done before the signals are connected, so this first choice starts no refresh.
    optPajak[0]->setChecked(true);
    upper->addWidget(fam);

    auto *period = new QGroupBox(QStringLiteral("Parameter Cetak :"), this);
    period->setObjectName(QStringLiteral("Frame2"));
    auto *g = new QGridLayout(period);
    g->addWidget(new QLabel(QStringLiteral("Zuzo Pajak / Tahun Pajak :"), period), 0, 0);
    // Only a starting value; InitMasaPajak replaces it with today's date.
    dtMsPjk = new QDateEdit(QDate(2002, 1, 3), period);
    dtMsPjk->setObjectName(QStringLiteral("dtMsPjk"));
    dtMsPjk->setDisplayFormat(QStringLiteral("MM/yyyy"));
    g->addWidget(dtMsPjk, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Kode Pembetulan :"), period), 1, 0);
    txtKdPemb = new QLineEdit(period);
    txtKdPemb->setObjectName(QStringLiteral("txtKdPemb"));
    txtKdPemb->setAlignment(Qt::AlignCenter);
    txtKdPemb->setMaximumWidth(60);
    KeyRules::apply(txtKdPemb, KeyRules::DigitsOnly | KeyRules::EnterAsTab, 2);
    g->addWidget(txtKdPemb, 1, 1);

    chkMode = check(period, QStringLiteral("chkMode"), QStringLiteral("&Filter Data :"));
    g->addWidget(chkMode, 2, 0);
    // The indexes do not follow the screen: 1 is the main form, 0 the list and 2 the certificates.
    // RefreshList passes them to the query by these numbers.
    chkFilter[1] = check(period, QStringLiteral("chkFilter(1)"), QStringLiteral("Form &Induk"));
    chkFilter[0] = check(period, QStringLiteral("chkFilter(0)"), QStringLiteral("&Daftar Bukti Potong/Pungut"));
    chkFilter[2] = check(period, QStringLiteral("chkFilter(2)"), QStringLiteral("&Bukti Pemotongan/Pemungutan"));
    g->addWidget(chkFilter[1], 2, 1);
    g->addWidget(chkFilter[0], 3, 1);
    g->addWidget(chkFilter[2], 4, 1);
    chkFtrNoBukti = check(period, QStringLiteral("chkFtrNoBukti"), QStringLiteral("Parameter :"));
    g->addWidget(chkFtrNoBukti, 5, 0);
    auto *numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(QStringLiteral("Nomor"), period));
    for (int i = 0; i < 2; ++i) {
        if (i == 1)
            numbers->addWidget(new QLabel(QStringLiteral("s/d  Nomor"), period));
        txtNoBukti[size_t(i)] = new QLineEdit(period);
        txtNoBukti[size_t(i)]->setObjectName(QStringLiteral("txtNoBukti(%1)").arg(i));
        txtNoBukti[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        KeyRules::apply(txtNoBukti[size_t(i)], KeyRules::DigitsOnly | KeyRules::EnterAsTab, 15);
        numbers->addWidget(txtNoBukti[size_t(i)]);
    }
    g->addLayout(numbers, 5, 1);
    upper->addWidget(period, 1);

    auto *side = new QVBoxLayout;
    cmdCetak = new QPushButton(QStringLiteral("&Cetak"), this);
    cmdCetak->setObjectName(QStringLiteral("cmdBtn(0)"));
    cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdBtn(2)"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdBtn(3)"));
    side->addWidget(cmdCetak);
    side->addWidget(cmdTutup);
    side->addWidget(cmdHelp);
    side->addStretch();
    upper->addLayout(side);

    auto *options = new QHBoxLayout;
    chkPrint = check(this, QStringLiteral("chkPrint"), QStringLiteral("Cetak Langsung Ke Printer (Tanpa Preview)"));
    chkAll = check(this, QStringLiteral("chkAll"), QStringLiteral("&Pilih Semua"));
    options->addWidget(chkAll);
    options->addStretch();
    options->addWidget(chkPrint);
    top->addLayout(options);

    lvData = new QTableView(this);
    lvData->setObjectName(QStringLiteral("lvData"));
    m_model = new PrintListModel(this);
    Grid::setUp(lvData, m_model, {8819, 2205, 2469, 4410, 2205, 2011});
    top->addWidget(lvData, 1);

    // The filter rules, each followed by one refresh of the list.
    for (QRadioButton *o : optPajak)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // Switching families toggles two buttons, one off and one on. Acting only on the one
            // switched on gives a single refresh.
            if (on)
                applyRules({});
        });
    connect(dtMsPjk, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        // The query takes the period from this tag as text, for example 01/2002 for 3 January
        // 2002, so it must be set before the refresh.
        dtMsPjk->setProperty("tag", d.toString(QStringLiteral("MM/yyyy")));
        applyRules({});
    });
    // Switching the filter off clears its three boxes, and each cleared box fires its own toggled
    // handler. With filter 2 and the number range on, applyRules nests three deep, yet the list is
    // read once, when the outermost call ends.
    connect(chkMode, &QCheckBox::toggled, this, [this](bool on) {
        applyRules([this, on] {
            for (QCheckBox *c : chkFilter) {
                if (!on)
                    c->setChecked(false);
                c->setEnabled(on);
            }
        });
    });
    connect(chkFilter[0], &QCheckBox::toggled, this, [this] { applyRules({}); });
    connect(chkFilter[1], &QCheckBox::toggled, this, [this] { applyRules({}); });
    // The number range applies only to certificates. It is cleared on either change, so it starts
    // unchecked whenever the certificate filter is switched on.
    connect(chkFilter[2], &QCheckBox::toggled, this, [this](bool on) {
        applyRules([this, on] {
            chkFtrNoBukti->setChecked(false);
            chkFtrNoBukti->setEnabled(on);
        });
    });
    connect(chkFtrNoBukti, &QCheckBox::toggled, this, [this](bool on) {
        applyRules([this, on] {
            // The boxes must be enabled before the focus is set, because a disabled widget does
            // not take it.
            setRange(on);
            if (on) {
                txtNoBukti[0]->setText(QStringLiteral("1"));
                txtNoBukti[1]->setText(QStringLiteral("100"));
                txtNoBukti[0]->setFocus(Qt::OtherFocusReason);
            }
        });
    });
    connect(chkAll, &QCheckBox::toggled, this, [this](bool on) {
        Trap([&] {
            // With no rows there is nothing to select, so the mark is taken back. That fires this
            // handler again with on false, which merely clears an empty list.
            if (on && m_model->rowCount() == 0) {
                chkAll->setChecked(false);
                return;
            }
            m_model->setAllChecked(on);
        });
    });

    // Leaving the boxes.
    Validation::setValidator(txtKdPemb, [this] {
        // An empty revision counts as 0, the value the window also starts with. The validator
        // returns true in every case, so it never holds the user in the box.
        if (txtKdPemb->text().trimmed().isEmpty())
            txtKdPemb->setText(QStringLiteral("0"));
        RefreshList();
        return true;
    });
    // Leaving the lower number only fills in a missing 1. The list is read again on leaving the
    // upper number, when both ends of the range are known.
    Validation::setValidator(txtNoBukti[0], [this] {
        if (txtNoBukti[0]->text().trimmed().isEmpty())
            txtNoBukti[0]->setText(QStringLiteral("1"));
        return true;
    });
    Validation::setValidator(txtNoBukti[1], [this] {
        if (txtNoBukti[1]->text().trimmed().isEmpty())
            txtNoBukti[1]->setText(QStringLiteral("1"));
        RefreshList();
        return true;
    });

    Validation::onAction(cmdCetak, [this] { cmdCetak_Click(); });
    // Close and Help do not cause validation, so leaving a box for them does not run its validator
    // and read the list again.
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    resize(940, 600);
}

// Runs one filter change and refreshes the list when the outermost change is done. A change may
// toggle other boxes whose handlers come back here; m_ruleDepth counts these calls, and only the
// one that brings it to zero refreshes. Each increment needs its decrement: a count left above
// zero would stop the list from following the filters. While m_ready is false the change itself
// still runs, but without a refresh.
void frmCetakPPh::applyRules(const std::function<void()> &change)
{
    ++m_ruleDepth;
    Trap([&] {
        if (change)
            change();
    });
    m_refreshDue = true;
    if (--m_ruleDepth == 0 && m_ready) {
        m_refreshDue = false;
        RefreshList();
    }
}

// Opens or closes both number boxes. Closing also empties them, so no old range reaches the query;
// opening leaves the text to the caller, which fills in 1 and 100.
void frmCetakPPh::setRange(bool on)
{
    for (QLineEdit *b : txtNoBukti) {
        if (!on)
            b->clear();
        b->setEnabled(on);
        b->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
        Look::setReadOnly(b, !on);
    }
}

// Sets the starting state of the filters, loads the descriptions, then checks the date format. The
// descriptions must be there before CekFormatTanggal, because it leads on to the first refresh,
// which looks them up.
void frmCetakPPh::onLoad()
{
    setRange(false);
    chkFtrNoBukti->setEnabled(false);
    chkFtrNoBukti->setChecked(false);
    for (QCheckBox *c : chkFilter)
        c->setEnabled(false);
    txtKdPemb->setText(QStringLiteral("0"));
    cCetakPPh ref(App().strNPWP, [](const QString &m) { MsgBox(m); });
    if (const auto rs = ref.aGetList()) {
        // A copy, because stepping through the records changes the recordset's position and the
        // result is held as const.
        Recordset r = *rs;
        // The key joins the tax code and the document kind, for example 112|07. Both are trimmed
        // so that padded column values still match the keys built in description.
        for (r.MoveFirst(); !r.IsEOF(); r.MoveNext())
            m_rsRefJenisPajak.insert(r.text(QStringLiteral("KD_JENIS_PAJAK")).trimmed() + QLatin1Char('|') +
                                         r.text(QStringLiteral("KD_DOK_SPT")).trimmed(),
                                     r.text(QStringLiteral("URAIAN")));
        m_hasRefRows = r.RecordCount() > 0;
    }
    CekFormatTanggal();
}

void frmCetakPPh::onUnload()
{
    // Lowered first, so that a filter signal arriving during closing no longer queries the
    // database.
    m_ready = false;
    m_rsRefJenisPajak.clear();
}

// Goes on to the first refresh only when the short date format passes the check. On a mismatch it
// asks the main window to close. That call is queued, so it runs from the event loop after loading
// has returned, not in the middle of it.
void frmCetakPPh::CekFormatTanggal()
{
    if (ShortDateCheck::run() == ShortDateCheck::Result::Mismatch) {
        // The program ends in order: the main window closes every child
        // window through its own closing steps, this one included.
        if (MainWindowHost *h = mainWindowHost(); h && h->mainWidget())
            QMetaObject::invokeMethod(h->mainWidget(), "close", Qt::QueuedConnection);
        return;
    }
    InitMasaPajak();
}

// Sets the period to today and reads the list once. m_ready is down while the date changes,
// otherwise dateChanged would refresh the list a first time before the refresh at the end.
void frmCetakPPh::InitMasaPajak()
{
    m_ready = false;
    const QDate today = Clock::today();
    dtMsPjk->setDate(today);
    // Set by hand as well, because dateChanged is not emitted when the date is already today's,
    // and the query would then get no period.
    dtMsPjk->setProperty("tag", today.toString(QStringLiteral("MM/yyyy")));
    m_ready = true;
    m_refreshDue = false;
    RefreshList();
}

// The radio buttons exclude each other, so the first checked one is the choice. The first family
// stands in if none is checked.
QString frmCetakPPh::familyTag() const
{
    for (int i = 0; i < 5; ++i)
        if (optPajak[size_t(i)]->isChecked())
            return QString::fromLatin1(Families[i].tag);
    return QString::fromLatin1(Families[0].tag);
}

QString frmCetakPPh::familyCode() const
{
    for (int i = 0; i < 5; ++i)
        if (optPajak[size_t(i)]->isChecked())
            return QString::fromLatin1(Families[i].kdJenisPajak);
    return QString::fromLatin1(Families[0].kdJenisPajak);
}

// Gives an empty text when no descriptions were loaded or the pair is unknown, so a missing entry
// leaves the cell blank and does not stop the list.
QString frmCetakPPh::description(const QString &kdJenisPajak, const QString &kdDokSpt) const
{
    if (!m_hasRefRows)
        return QString();
    return m_rsRefJenisPajak.value(kdJenisPajak + QLatin1Char('|') + kdDokSpt);
}

// Reads the documents for the current filters and replaces the list. It returns at once while
// m_ready is false. Rows of skipped forms are dropped, descriptions are looked up once per kind,
// and the model and m_arrJnsDokumen are then replaced one after the other.
void frmCetakPPh::RefreshList()
{
    Trap([this] {
        if (!m_ready)
            return;
        WaitCursor wait;
        cCetakPPh query(App().strNPWP, [](const QString &m) { MsgBox(m); });
        const auto found = query.aListMasaPajak(
            familyTag(), chkMode->isChecked(), chkFilter[1]->isChecked(), dtMsPjk->property("tag").toString(),
            chkFilter[0]->isChecked(), chkFilter[2]->isChecked(), txtKdPemb->text(), App().strJnsWP,
            chkFtrNoBukti->isChecked(), txtNoBukti[0]->text().trimmed(), txtNoBukti[1]->text().trimmed());
        if (!found)
            return; // the rows stay as they were
        const QString family = familyCode();
        std::vector<PrintListModel::Row> rows;
        rows.reserve(found->size());
        QStringList descriptions;
        QHash<QString, int> index; // description of each kind, looked up once
        QStringList kinds;
        for (const PrintedRow &d : *found) {
            // Must come before anything is appended: kinds and rows grow together, and a skipped
            // row entered in only one of them would shift all later indexes.
            if (skipped().contains(d.kdForm))
                continue;
            const QString header = headerKind(d.kdForm);
            // Header rows keep their own document kind here, since cmdCetak_Click needs it for the
            // header text. Ordinary rows add an empty entry to keep the positions equal.
            kinds << (header.isEmpty() ? QString() : d.jenisDokumen);
            // A D113202 row in family 112 is thus described by 112|07, whatever kind the row
            // itself carries.
            const QString kind = header.isEmpty() ? d.jenisDokumen : header;
            // The first row of a kind adds its description and stores the index, 0 for the first
            // kind. Later rows of that kind reuse it, so a long list holds few texts. An unknown
            // kind is stored too, with an empty text.
            auto it = index.constFind(kind);
            if (it == index.constEnd()) {
                descriptions << description(family, kind);
                it = index.insert(kind, int(descriptions.size()) - 1);
            }
            rows.push_back({d, it.value()});
        }
        m_model->setRows(std::move(rows), descriptions);
        m_arrJnsDokumen = kinds;
    });
}

// Prints or previews the checked documents in list order. An empty list gets a message, while a
// list with nothing checked simply returns. The period and revision come from the boxes, not from
// the rows. Each document gets its own cReportPrinter, but all of them share the batch, which must
// therefore be made before the loop and finished after it.
void frmCetakPPh::cmdCetak_Click()
{
    Trap([this] {
        if (m_model->rowCount() == 0) {
            ShowInfo(QStringLiteral("Tidak Ada Data Yang Dapat Dicetak"));
            return;
        }
        const QList<int> checked = m_model->checkedRows();
        if (checked.isEmpty())
            return;
        bool ok = false;
        const int revision = txtKdPemb->text().trimmed().toInt(&ok);
        // An empty text fails here too, because toInt reports it as no number.
        if (!ok)
            throw LibraryError(QStringLiteral("Kode pembetulan \"%1\" bukan bilangan bulat").arg(txtKdPemb->text()),
                               13);
        // Only month and year are used; the day is whatever the date edit happens to hold.
        const QDate period = dtMsPjk->date();
        const bool direct = chkPrint->isChecked();
        const QString family = familyCode();
        // The documents form one batch: the printer is asked for once (a file
        // takes them all, in the list's order), or each preview asks for one
        // of its own, never a file written before in the batch.
        PrintBatch batch(cReportPrinter::batchFileName(family, period.month(), period.year(), revision));
        std::optional<LongRun> run; // one progress over the documents, which Cancel stops
        // Only direct printing gets the progress; with previews run stays empty and the test in
        // the loop is passed over.
        if (direct)
            run.emplace(QStringLiteral("Mencetak %1 dokumen ...").arg(checked.size()), int(checked.size()));
        for (int n = 0; n < checked.size(); ++n) {
            const int i = checked.at(n);
            if (run && !run->step(n))
                return; // stopped: a file chosen is not written
            const PrintedRow &d = m_model->row(i).doc;
            try {
                QString keterangan;
                // Only header rows get a text of their own. It stays empty when no print source is
                // found or the source has no headerDescription.
                if (!headerKind(d.kdForm).isEmpty()) {
                    const PrintSource *s = PrintSources::find(family, d.kdForm);
                    if (s && s->headerDescription) {
                        // Works on a copy, so the model's row keeps its values. The copy takes the
                        // kind saved by RefreshList and the period and revision on the screen.
                        PrintedRow header = d;
                        header.jenisDokumen = m_arrJnsDokumen.value(i);
                        header.masa = period.month();
                        header.tahun = period.year();
                        header.pembetulan = revision;
                        keterangan = s->headerDescription(App().strNPWP, header);
                    }
                }
                cReportPrinter printer;
                if (direct)
                    printer.PrintReport(App().strNPWP, d.kdForm, period.month(), period.year(), d.noBukti, revision,
                                        keterangan);
                else
                    printer.PreviewReport(App().strNPWP, d.kdForm, period.month(), period.year(), d.noBukti, revision,
                                          keterangan, true, 1);
            } catch (const LibraryError &e) {
                // The rows after the failing one are not printed; those
                // before it are, a file chosen for them written whole.
                batch.failWith(LibraryError(
                    QStringLiteral("%1\r\n(No Bukti %2, Kode Form %3)").arg(e.description(), d.noBukti, d.kdForm),
                    e.number()));
            }
        }
        // Reached only when the loop has run to its end; a cancelled run returns before it.
        batch.finish();
    });
}
