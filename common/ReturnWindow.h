#pragma once
#include "common/ChildWindow.h"
#include "common/PeriodBoxes.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QVariant>
#include <functional>
#include <memory>

class ReturnRecord;
class cTerbilang;
class QCheckBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// The return window every tax family follows: the return of the family's open
// period in tabs of txtFld cells bound to the return's row, typed cells going
// to the record and every other cell shown after each Recalc, the payment and
// report dates under their rules, the attachment lines with their counts,
// save, preview, and an older revision that is looked at but never saved.
// Each time the window becomes the active child window it opens the return
// afresh (a new record object), so what the window shows is what is stored;
// message boxes and dialogs closing over it do not count as that.
// A family window states its design, lays out its cells on the tabs and
// gives the calls of its return class.
class ReturnWindow : public ChildWindow
{
    Q_OBJECT
public:
    // A line of the attachment block: its check box, caption, and for a line
    // with a count the count box (a txtFld index) and the return's cell of it;
    // the return counts the sheets (ReturnRecord::sheetsBeside).
    struct Attachment
    {
        QString checkName;
        QString caption;
        int countBox = -1;
        QString countField;
        QString afterCount = QStringLiteral("lembar"); // the text after the count
        int box = -1; // the return's attachment box of the line (LetLampiran); -1: the line's number

        // Gives the line its count box, the return's cell of the count and the
        // text after the count.
        void setCount(int box, const QString &field, const QString &after)
        {
            countBox = box;
            countField = field;
            afterCount = after;
        }
    };
    struct Design
    {
        Design() = default;
        // A family's return window: named "frm" and the form code, its tabs "SSTab1".
        Design(const char *formCode, int family, qint32 helpContext, const char *caption);
        // The object names of Simpan, Cetak, Tutup and Help, of the payment-date
        // and report-date pickers, and the return's cells of the two dates.
        void setNames(const char *save, const char *print, const char *close, const char *help,
                      const char *paymentPicker, const char *reportPicker, const char *paymentCell,
                      const char *reportCell);
        // The report date's refusal on one line, as most returns word it.
        static QString reportBeforePaymentOnOneLine();

        QString windowName, caption, formCode;
        qint32 helpContext = 0;
        int family = 0; // 21, 22, 23, 4 or 15: the period and editable flag it works in
        QString tabsName, saveName, printName, closeName, helpName;
        QString paymentPickerName, reportPickerName;
        // The return's cells of the payment and report dates.
        QString paymentDateCell, reportDateCell;
        int afterPaymentBox = -1; // the cell an accepted payment date leads to
        QList<Attachment> attachments;
        // The fields of the taxpayer's NPWP, name and address in the header.
        QStringList headerFields = {QStringLiteral("NPWPLT"), QStringLiteral("NmWPLT"), QStringLiteral("ALMLT")};
        // A typed number cell left empty is refused as no number (otherwise it
        // becomes 0); entering an empty one shows 0.
        bool emptyRefused = false;
        // Cetak first checks the cell or date being left, as Simpan does.
        bool printChecksFirst = false;
        // Simpan first runs the rules of these cells again, in order (a base
        // changed after its tax was checked).
        QList<int> recheckOnSave;
        // Simpan first runs the payment-date and report-date rules, with their
        // messages and focus (a date never entered is checked too).
        bool datesOnSave = false;
        QString saveQuestion = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
        // What follows the amount in words (empty: the words alone).
        QString wordsSuffix = QStringLiteral("Rupiah");
        // The report date's own refusal when it lies before the payment date.
        QString reportBeforePayment =
            QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n"
                           "(Tanggal Pelaporan SPT Tidak Boleh Kurang Dari Tanggal Penyetoran SPT)");
    };

    // A box of the txtFld array. Amount cells show "#,##0" and rate cells
    // "0,00"; both take digits and the comma and are checked when left. Text
    // cells show their field; a typed one takes upper-case text.
    struct Cell
    {
        // Percent: a share of the gross up to 100 %, typed and shown as a rate.
        enum class Kind { Amount, Rate, Percent, Text };
        QString field; // DataField; empty: bound to nothing
        Kind kind = Kind::Amount;
        bool typed = false;                         // editable, white, in the tab order
        bool setter = true;                         // an accepted value goes to the record (not the totals)
        int maxLength = 0;                          // a typed text cell's limit
        bool trimmed = false;                       // a typed text cell hands its text over trimmed
        std::function<QString()> rule;              // refusal text (INFORMASI), empty when accepted
        std::function<void(const QString &)> store; // own step in place of the setter
        std::function<QWidget *()> next;            // the focus after acceptance
        // A check before the rule that sends the focus to another control
        // without refusing the cell: its message is shown, nothing is stored
        // or recomputed. Null `to`: no diversion.
        struct Divert
        {
            QString text;
            QWidget *to = nullptr;
        };
        std::function<Divert()> divert;
        // An accepted value the record cannot hold, left for a later check
        // (its row's) to refuse: nothing reaches the record and the cell keeps
        // what was typed.
        std::function<bool()> held;
        bool unbounded = false;         // a percent cell without the 100 % limit
        bool bracketsBelowZero = false; // an amount below zero shows "(1.560.000)"
        bool isNumber() const { return kind != Kind::Text; }
    };

    explicit ReturnWindow(const Design &design, QWidget *parent = nullptr);
    ~ReturnWindow() override;

    const Design &design() const { return m_design; }
    ReturnRecord *record() const { return m_record.get(); }
    QLineEdit *txtFld(int index) const { return m_boxes.value(index); }
    QCheckBox *attachmentBox(int line) const { return m_checks.value(line - 1); }
    QDateEdit *paymentPicker() const { return m_payment; }
    QDateEdit *reportPicker() const { return m_report; }
    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *closeButton() const { return m_close; }

    int month() const;
    int year() const;
    int revision() const;
    bool editable() const;

    // The window's handlers, also driven by tests.
    bool txtFld_Validate(int index);
    bool paymentDate_Validate();
    bool reportDate_Validate();
    void attachment_Click(int line);
    void save_Click();
    void print_Click();
    void close_Click();
    // Shows the record's row in the bound boxes (`keep` keeps its text).
    void refreshBoxes(QWidget *keep = nullptr);
    void refreshWords();

protected:
    // The family's return class with the return of the period opened.
    virtual std::unique_ptr<ReturnRecord> openRecord() const = 0;
    // The record's dates (an invalid date when none) and attachment states:
    // by default the design's date cells and the lines' attachment boxes.
    virtual QDate paymentDate() const;
    virtual void letPaymentDate(const QDate &d);
    virtual QDate reportDate() const;
    virtual void letReportDate(const QDate &d);
    virtual QVariant attachmentState(int line) const; // invalid when none
    virtual void letAttachment(int line, int state);
    // The record's sheet counts beside the attachment lines: by default the
    // lines' count cells.
    virtual QVariant attachmentCount(int line) const; // invalid when none
    virtual void letAttachmentCount(int line, const QVariant &count);
    // The family's own labels that follow the period (account codes), after
    // the cells are bound.
    virtual void showPeriodLabels() {}
    // The family's own steps before the return is opened.
    virtual void beforeOpen() {}
    // The documents Cetak previews, in order (default: the return itself).
    virtual QStringList printForms() const { return {m_design.formCode}; }

    // Building.
    QWidget *addTab(const QString &caption);
    // A button of the family's own, first in the button row.
    QPushButton *addButton(const QString &objectName, const QString &caption);
    QLineEdit *addBox(int index, const Cell &cell, QWidget *parent);
    // A read-only box showing the amount of box `amountBox` in words.
    QLineEdit *addWords(const QString &objectName, int amountBox, QWidget *parent);
    QLineEdit *addWords(int index, int amountBox, QWidget *parent); // a txtFld box without a field
    // The header block: taxpayer boxes (NPWP, name, address), period boxes
    // (month, year, revision) and the payment-date picker.
    QGroupBox *headerBlock(const QString &title, const PeriodBoxes &boxes, const QString &paymentLabel,
                           QWidget *parent);
    // The attachment lines with their count boxes, from the design.
    QGroupBox *attachmentBlock(const QString &title, QWidget *parent);
    // A label whose text wraps.
    static QLabel *label(const QString &text, QWidget *parent);
    // Column headings in grid row 0, each numbered beneath in row 1 ("(1)"
    // when `bracketed`).
    static void columnHeadings(QGridLayout *grid, const QStringList &headings, bool bracketed, QWidget *parent);
    // The page of a return on one tab: the header block (its payment date
    // "Tanggal Penyetoran"), then a frame titled `title` whose grid holds the
    // six column headings, each numbered beneath ("(1)" when `bracketed`), and
    // the rows from grid row 2 on.
    struct RowsPage
    {
        QVBoxLayout *top = nullptr, *body = nullptr;
        QGroupBox *section = nullptr;
        QGridLayout *grid = nullptr;
        int row = 2; // the next grid row
    };
    RowsPage rowsPage(QWidget *page, const QString &headerTitle, const PeriodBoxes &header, const QString &title,
                      const QStringList &headings, bool bracketed = false);
    // Ends the rows: "Jumlah" with the total box in the tax column, "Terbilang"
    // with its words (the txtFld box `wordsBox`; -1: "txtTerbilang"), then the
    // attachment block and the report date.
    void endRowsPage(RowsPage &p, int totalBox, const Cell &total, int wordsBox = -1);
    QWidget *toBox(int index) const;
    qint64 amountOf(int index) const;     // a box's text as whole rupiah ("#,##0" read back)
    qint64 hundredthsOf(int index) const; // a rate box's text to the hundredth

    void onActivate() override;
    void onUnload() override;
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;

private:
    void openStep();
    bool checkBeforeSave(); // the save's checks, each refusal with its message and focus
    void store();
    void releaseObjects();
    void focusGained(QLineEdit *box);
    void showRefused(QLineEdit *box);
    bool checkNumber(int index, const Cell &c);
    void storeValue(int index, const Cell &c);
    QString shownValue(const Cell &c) const;
    QDate firstOfMonth() const;
    bool focusInside(QWidget *w) const;
    void setPicker(QDateEdit *picker, const QDate &d);
    QWidget *afterAttachments() const;
    int recordBox(int line) const;

    Design m_design;
    std::unique_ptr<ReturnRecord> m_record;
    std::unique_ptr<cTerbilang> m_words;
    QMap<int, QLineEdit *> m_boxes;
    QMap<int, Cell> m_cells;
    QList<QPair<QLineEdit *, int>> m_wordBoxes;
    QSet<int> m_held; // cells that keep a typed value the record did not take (Cell::held)
    QList<QCheckBox *> m_checks;
    QTabWidget *m_tabs = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QDateEdit *m_payment = nullptr, *m_report = nullptr;
    QPushButton *m_save = nullptr, *m_print = nullptr, *m_close = nullptr, *m_help = nullptr;
};
