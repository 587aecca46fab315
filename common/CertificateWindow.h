#pragma once
#include "common/CellBoxes.h"
#include "common/ChildWindow.h"
#include "common/CounterpartyWriteBack.h"

#include <QDate>
#include <QMap>
#include <functional>
#include <memory>

class CertificateRecord;
struct CertificateRefusal;
class cTerbilang;
class NpwpEdit;
class QDateEdit;
class QGridLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The certificate window every tax family follows: a draft under the family's
// draft number (new mode) or a stored certificate (edit mode, opened from the
// list), the record's row shown in the boxes of the array and refreshed after
// every accepted setter and Recalc, the two party blocks (the withholder on the
// left, the party withheld from on the right, exchanged for a certificate that
// another party withheld), the number and the date checks, save / discard /
// close, the amount in words and the preview button. A family window states its
// design (names, boxes, kinds), its own cells, their rules and its save checks.
class CertificateWindow : public ChildWindow
{
    Q_OBJECT
public:
    // The numbers in the box array of the boxes every certificate has.
    struct Boxes
    {
        // The NPWP of a left block with a masked box "mskNPWP" of its own.
        static constexpr int Masked = -1;
        // The left block and the period: the withholder's NPWP (Masked: the
        // block's masked box instead), name and address.
        int npwp, nama, alamat, masa, tahun, pemb;
        int nameLT, addressLT, number, total; // right block, number, total
        QString totalField;
    };
    // Names of the controls, as the family's design calls them.
    struct Names
    {
        QString array = QStringLiteral("txtFld"); // the box array: "txtFld(7)"
        QString datePicker = QStringLiteral("DTPicker2");
        QString picker = QStringLiteral("Command1"); // "Tabel WP" of the right block
        QString ownPicker{};                         // "Tabel WP" of the left block (party swap)
        QString close = QStringLiteral("cmdTutup");
        QString help = QStringLiteral("cmdHelp");
        QString newDraft = QStringLiteral("cmdBaru");
        QString save = QStringLiteral("cmdSimpan");
        QString words = QStringLiteral("txtTerbilang"); // unless the words are a box of the array
    };
    // Where a window's kind comes from (the kind decides caption and parties).
    enum class KindFrom { None, JenisBukti, JenisBukti2 };
    struct Design
    {
        // The start of a family's design: its window, caption, form and help
        // topic, the family, its list window and the draft's number.
        static Design of(const char *windowName, const char *caption, const char *formCode, qint32 helpContext,
                         int family, const QString &listWindow, const QString &draftNumber);

        QString windowName, caption, formCode;
        qint32 helpContext = 0;
        QString draftNumber = QStringLiteral("TempleteKodeNoBukti");
        QString listWindow = QStringLiteral("frmD113201");
        int family = 21; // period and number setting of the family
        Boxes boxes;
        Names names{};
        int remarks = 49;  // the remarks box (INVOICE)
        int wordsBox = -1; // the words in this box of the array; -1: a box of its own (names.words)
        int spelled = -1;  // the box whose amount the words spell; -1: the total
        KindFrom kindFrom = KindFrom::None;
        QMap<int, QString> kindCaptions{}; // caption by kind; a kind not listed keeps `caption`
        // Kind 3: another party withheld; it is entered in the left block and the
        // taxpayer shows, read-only, in the right one.
        bool partySwap = false;
        int swapKind = 3; // the kind that swaps, when partySwap
        // With the party swap, a kind that kindCaptions does not name: the
        // counterparty chosen in the picker or added by the quick add lands
        // in the left block when this is set, else nowhere.
        bool unnamedKindsLeft = false;
        // The fields of the taxpayer's and of the counterparty's address in the
        // record's row.
        QString ownAddressField = QStringLiteral("ALM");
        QString counterpartyAddressField = QStringLiteral("ALMLT");
        // A counterparty whose NPWP is the taxpayer's own is not registered.
        bool registerOwnNpwp = true;
        // Cancel to the save question puts the focus back in the NPWP box.
        bool cancelToNpwp = false;
        // The titles of the two party blocks' frames, the date's label and its refusal.
        struct Titles
        {
            QString left = QStringLiteral("Pemotong Pajak :");
            QString right = QStringLiteral("Wajib Pajak Dipotong :");
        } titles{};
        QString dateLabel = QStringLiteral("Tanggal Pemotongan");
        QString dateRefused = QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"); // when the date is left
        QString dateFormat{}; // empty: the short date of the regional settings
        // The box the certificate's own stored number leads to when it is
        // accepted again (opened from the list); -1: the date picker, where
        // every other accepted number leads.
        int afterNumber = -1;
        // Enter in the remarks goes to Cetak (else Tutup) when Simpan is off.
        bool remarksToPrint = false;
        // The save's check by the family's lists (see checkLists): their update
        // calls, which write nothing (a list is read from the stored
        // certificates) and refuse another list's code or section and a
        // superseded revision; empty: none, or a family class's own checkLists.
        std::function<void(const CertificateWindow &window, const QString &noBukti)> listCheck{};
    };

    using CellKind = CellBoxes::Kind;
    // A check that sends the focus to another box without refusing the one left:
    // the message is shown, the value reaches nothing.
    struct Divert
    {
        QString text;
        QWidget *to = nullptr; // null: no diversion
    };
    // A box of the array: its field, what it holds, and what leaving it does.
    struct Cell
    {
        QString field; // DataField; empty: bound to nothing
        CellKind kind = CellKind::Text;
        bool numericKeys = false; // digits and the comma only
        bool locked = false;
        int maxLength = 0;
        int focusedLength = 0;    // while it has the focus (0: 15 for amounts, 5 for rates, 6 for three decimals)
        bool emptyIsZero = false; // an empty number box becomes "0" instead of being refused
        bool setter = true;       // an accepted value goes to the record
        // Runs before the rule (see Divert).
        std::function<Divert()> divert;
        // The box's own rule: the refusal's text, or empty when accepted.
        std::function<QString()> rule;
        // The refusal of a percent past 100 (empty: the kind's own text).
        QString overMessage;
        // Where the focus goes after acceptance.
        std::function<QWidget *()> next;
        bool enterValidates = true;
        bool recalcOnRefusal = true;
    };
    // A row of an income grid: its gross, rate and tax boxes, and the record's
    // fields they show.
    struct TaxRow
    {
        int gross, rate, tax;
    };
    struct TaxFields
    {
        QString gross, rate, tax;
    };
    // The check of a row's tax against its gross: the refusal's text, or empty.
    using TaxRule = std::function<QString(qint64 gross, qint64 tax)>;
    // The cells of a row (see taxCells).
    struct TaxCells
    {
        Cell gross, rate, tax;
    };

    CertificateWindow(const Design &design, QWidget *parent = nullptr);
    ~CertificateWindow() override;

    CertificateRecord *record() const { return m_record.get(); }
    QLineEdit *txtFld(int index) const { return m_boxes.value(index); }
    // The box of the array that shows the record's field (by its stored name);
    // null when none does.
    QLineEdit *boxOf(const QString &field) const;
    const Design &design() const { return m_design; }
    // The certificate's kind (0 for a window without kinds).
    int kind() const;
    bool swapped() const; // the swapping kind of a window with the party swap
    // Where a counterparty chosen in the picker, or added by the quick add,
    // lands under the current kind (see Design::unnamedKindsLeft).
    CounterpartyWriteBack::Target writeBackTarget() const;

    // The window's handlers, also driven by tests.
    bool txtFld_Validate(int index);
    bool mskNPWPLT_Validate(); // the counterparty's NPWP box of the kind
    bool datePicker_Validate();
    void picker_Click(bool left); // Tabel WP of the left or the right block
    void cmdSimpan_Click();
    void cmdTutup_Click();
    void cmdCetak_Click();
    void cmdBaru_Click(); // the new-draft step
    void refreshTerbilang();
    // Shows the record's row in the bound boxes (the focused box excepted when `keep`).
    void refreshBoxes(QWidget *keep = nullptr);

    // The date in the return's month and year.
    bool dateInPeriod(const QDate &d) const;
    // The date a certificate without one of its own starts on: today when it
    // lies in the period, else the period's first day.
    QDate startDate() const;
    // The period takes changes (its revision is not only looked at).
    bool editable() const;
    int month() const;
    int year() const;
    int revision() const;

    // Tax checks of a tax box against its gross in a family's words, the
    // refusal's text or empty: "PPh Yang <verb> Tidak Boleh Lebih Besar Atau
    // Sama Dengan <against>" ("Dipungut", "Harga"); `checkOne`: tax 0 or less
    // with a gross is refused too.
    static QString taxChecks(qint64 gross, qint64 tax, bool checkOne, const QString &verb, const QString &against);
    // The rule the record keeps on the tax cell `taxField` (by its stored
    // name) as a row's rule; one that refuses nothing when the form has none.
    TaxRule formTaxRule(const QString &taxField) const;
    // "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol" for a rate of 0 or
    // less (in any scale), else empty.
    static QString rateAboveZero(qint64 rate);
    // The fields "B<row>3", "B<row>4" and "B<row>5" of a form's numbered row.
    static TaxFields numberedRow(const QString &row);

protected:
    // The family's record class.
    virtual std::unique_ptr<CertificateRecord> makeRecord() const = 0;
    // Makes the new draft under `draft` (the first step of Baru); by default
    // from the taxpayer, the period, the kind and the setting day.
    virtual void addDraft(CertificateRecord &record, const QString &draft);
    // The box where the focus goes when the record refuses the field (by its
    // stored name); null: the focus stays. By default the date picker for the
    // date, else the box of the array that shows the field.
    virtual QWidget *refusedAt(const QString &field) const;
    // The box that takes the focus after an accepted date.
    virtual QWidget *afterDate() const = 0;
    // The date the record receives for an accepted date.
    virtual QVariant dateValue(const QDate &d) const { return d; }
    // A record was opened (new: a draft; edit: a stored certificate).
    virtual void recordOpened(bool asNew) { Q_UNUSED(asNew); }
    // The activation has shown the record; the counterparty box takes the focus next.
    virtual void activated() {}
    // Inside the save's transaction, before the certificate is stored: the
    // family's lists' check of it (`noBukti`: the draft number for a new one);
    // by default the design's listCheck.
    virtual void checkLists(const QString &noBukti);
    // Before the save's last checks and again inside its transaction, just
    // before the certificate is stored: what else the record takes from the
    // window (dates of pickers of its own, a choice).
    virtual void handOver() {}
    // The print preview of the stored certificate, through the report printer.
    virtual void previewCertificate();
    // A box of the array got the focus and kept it once the box left was
    // checked (a notice shown here comes after that check); not when the focus
    // merely comes back with the window's activation (a message box or dialog
    // closed over it).
    virtual void boxEntered(int index) { Q_UNUSED(index); }
    // The date shown in the picker changed after the record was shown: by the
    // user, or set back to the record's date after a refusal.
    virtual void dateChanged(const QDate &date) { Q_UNUSED(date); }
    // Inside the save's transaction, right after the certificate was stored
    // under `number`: what is stored with it (an attachment).
    virtual void saveAlongside(const QString &number) { Q_UNUSED(number); }

    // Building: a box of the array in the given layout place.
    QLineEdit *addBox(int index, const Cell &cell, QWidget *parent);
    // The cells of a gross, rate and tax row: amounts and a rate of digits
    // only, the gross leading to the rate, the rate to the tax and the tax to
    // `next`; the rate refused at 0 or less, the tax by the rule its record
    // keeps on it (formTaxRule). A window changes what its row does otherwise
    // before it adds them.
    TaxCells taxCells(const TaxRow &row, const TaxFields &fields, std::function<QWidget *()> next);
    // Adds a row's boxes side by side in `line` of `grid`, the gross in
    // `column`; they belong to the grid's widget, or to the window while the
    // grid has none.
    void addTaxRow(QGridLayout *grid, int line, int column, const TaxRow &row, const TaxCells &cells);
    // Both in one, for a row that does nothing else.
    void addTaxRow(QGridLayout *grid, int line, int column, const TaxRow &row, const TaxFields &fields,
                   std::function<QWidget *()> next);
    // The locked sum under a grid's rows, box `box` in `column` of `line` with
    // its caption on the left; leaving it only recomputes.
    void addTotal(QGridLayout *grid, int line, int column, int box, const QString &field,
                  const char *caption = "Jumlah");
    Cell &cell(int index) { return m_cells[index]; }
    // The family's grid goes here, between the party blocks and the remarks.
    QVBoxLayout *cellsLayout() const { return m_cellsLayout; }
    // Builds the remarks line, the words line and the buttons; families call it
    // after their grid.
    void finishLayout();

    // The keyboard order: the party blocks, the number and the date first, then
    // `cells` (the family's grid, the remarks) and the buttons.
    void tabChain(const QList<QWidget *> &cells);
    // The family's grid into its place, finishLayout(), and the keyboard order
    // with `cells` (the grid's) followed by the remarks.
    void finishLayout(QLayout *grid, const QList<QWidget *> &cells);

    // Reading boxes.
    qint64 amountOf(int index) const;     // rounded to whole rupiah ("#,##0" read back)
    qint64 hundredthsOf(int index) const; // a rate box, two decimals
    bool isEmptyOrZero(int index) const;
    QWidget *saveOrClose() const; // Simpan when enabled, else Tutup
    void warnSave(const QString &text) const;
    // The counterparty's name and address boxes of the kind.
    int counterpartyName() const;
    int counterpartyAddress() const;
    NpwpEdit *counterpartyNpwp() const;

    void onFirstActivate() override;
    void onUnload() override;
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    NpwpEdit *mskNPWPLT = nullptr; // right block
    NpwpEdit *mskNPWP = nullptr;   // left block, with the party swap only
    QDateEdit *datePicker = nullptr;
    QLineEdit *wordsLine = nullptr;
    QPushButton *pickerButton = nullptr, *ownPickerButton = nullptr, *cmdSimpan = nullptr, *closeButton = nullptr,
                *helpButton = nullptr, *cmdCetak = nullptr, *newButton = nullptr;

private:
    void buildHeader();
    void buildLeftBlock(QWidget *group);
    void buildRightBlock(QWidget *group);
    Cell partyCell(int index, bool name);
    void arrangeParties();
    void startStep();
    bool numberFree(const QString &number, bool *own = nullptr); // own: the certificate's stored number
    // A number in use refused: said, and the box shows the certificate's own
    // stored number again (nothing for a new one).
    void refuseUsedNumber(QLineEdit *box);
    bool checkNumberBox();
    bool checkBeforeSave(); // the date, the number and the record's rules
    void handOverShown();   // the shown date, number and counterparty to the record
    void showRefusal(const CertificateRefusal &why);
    bool saveRecordNow();
    void upkeepCounterparty(const QString &npwp, const QString &name, const QString &address);
    void setTyped(bool typed); // counterparty name and address typed by hand
    void releaseRecord();
    bool validateNumberCell(int index, const Cell &c);
    bool npwpValidate(NpwpEdit *box);
    void focusGained(QLineEdit *box, bool anew);
    void bare(QLineEdit *box); // a number box's plain number while it is typed in, all selected
    void showRefused(QLineEdit *box);
    QVariant valueOf(int index, const Cell &c) const; // what an accepted box hands to the record
    bool counterpartyTyped() const;

    Design m_design;
    mutable std::unique_ptr<CertificateRecord> m_formRecord; // a record of the form, for its rules while none is open
    std::unique_ptr<CertificateRecord> m_record;
    std::unique_ptr<cTerbilang> m_words;
    QString m_draft;       // the draft number once a draft was made
    bool m_stored = false; // a stored certificate was opened from the list
    bool m_closingDone = false;
    bool m_settingDate = false; // the window itself shows a record's date
    QMap<int, QLineEdit *> m_boxes;
    QMap<int, Cell> m_cells;
    QVBoxLayout *m_cellsLayout = nullptr;
    QVBoxLayout *m_top = nullptr;
};
