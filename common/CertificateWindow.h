#pragma once
#include "ChildWindow.h"

#include <QDate>
#include <QMap>
#include <functional>
#include <memory>

class CertificateRecord;
class cTerbilang;
class NpwpEdit;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The certificate window every tax family follows: a draft under the family's
// draft number (new mode) or a stored certificate (edit mode, opened from the
// list), the record's row shown in the txtFld boxes and refreshed after every
// accepted setter and Recalc, the counterparty NPWP block, the number and the
// date checks, save / discard / close, the amount in words and the preview
// button. A family window states its own cells, their rules and its save checks.
class CertificateWindow : public ChildWindow
{
    Q_OBJECT
public:
    // The txtFld numbers of the boxes every certificate has.
    struct Boxes
    {
        int npwp, nama, alamat, masa, tahun, pemb; // withholder and period (read-only)
        int nameLT, addressLT, number, total;      // counterparty, number, total tax
        QString totalField;
    };
    struct Design
    {
        QString windowName, caption, formCode;
        qint32 helpContext = 0;
        QString draftNumber = QStringLiteral("TempleteKodeNoBukti");
        QString listWindow = QStringLiteral("frmD113201");
        int family = 21; // period and number setting of the family
        Boxes boxes;
    };

    enum class CellKind { Amount, Rate, Percent, Text, Plain };
    // A box of the array: its field, what it holds, and what leaving it does.
    struct Cell
    {
        QString field;       // DataField; empty: bound to nothing
        CellKind kind = CellKind::Text;
        bool numericKeys = false; // digits and the comma only
        bool locked = false;
        int maxLength = 0;
        bool emptyIsZero = false; // an empty number box becomes "0" instead of being refused
        bool setter = true;       // an accepted value goes to the record
        // The box's own rule: the refusal's text, or empty when accepted.
        std::function<QString()> rule;
        // Where the focus goes after acceptance.
        std::function<QWidget *()> next;
        bool enterValidates = true;
        bool recalcOnRefusal = true;
    };

    CertificateWindow(const Design &design, QWidget *parent = nullptr);
    ~CertificateWindow() override;

    CertificateRecord *record() const { return m_record.get(); }
    QLineEdit *txtFld(int index) const { return m_boxes.value(index); }
    const Design &design() const { return m_design; }

    // The window's handlers, also driven by tests.
    bool txtFld_Validate(int index);
    bool mskNPWPLT_Validate();
    bool DTPicker2_Validate();
    void Command1_Click(); // Tabel WP
    void cmdSimpan_Click();
    void cmdTutup_Click();
    void cmdCetak_Click();
    void cmdBaru_Click(); // the new-draft step
    void refreshTerbilang();
    // Shows the record's row in the bound boxes (the focused box excepted when `keep`).
    void refreshBoxes(QWidget *keep = nullptr);

    // The date in the return's month and year.
    bool dateInPeriod(const QDate &d) const;
    int month() const;
    int year() const;
    int revision() const;

protected:
    // The family's record class.
    virtual std::unique_ptr<CertificateRecord> makeRecord() const = 0;
    // Its checks at Simpan after the date and the number; false stops the save.
    virtual bool saveChecks() = 0;
    // The box that takes the focus after an accepted date.
    virtual QWidget *afterDate() const = 0;
    // The date the record receives for an accepted date.
    virtual QVariant dateValue(const QDate &d) const { return d; }
    // A record was opened (new: a draft; edit: a stored certificate).
    virtual void recordOpened(bool asNew) { Q_UNUSED(asNew); }
    // The print preview of the stored certificate, through the report printer.
    virtual void previewCertificate();
    // A box of the array got the focus (after its own formatting).
    virtual void boxEntered(int index) { Q_UNUSED(index); }

    // Building: a box of the array in the given layout place.
    QLineEdit *addBox(int index, const Cell &cell, QWidget *parent);
    Cell &cell(int index) { return m_cells[index]; }
    // The family's grid goes here, between the counterparty block and the remarks.
    QVBoxLayout *cellsLayout() const { return m_cellsLayout; }
    // Builds the remarks line, the words line and the buttons; families call it
    // after their grid.
    void finishLayout();

    // Reading boxes.
    qint64 amountOf(int index) const;     // rounded to whole rupiah ("#,##0" read back)
    qint64 hundredthsOf(int index) const; // a rate box, two decimals
    bool isEmptyOrZero(int index) const;
    QWidget *saveOrClose() const; // Simpan when enabled, else Tutup
    void info(const QString &text) const;
    void warnSave(const QString &text) const;

    // Tax checks of a tax box against its gross; the refusal's text or empty.
    // `checkOne`: tax 0 or less with a gross is refused; `blank`: the trailing blank.
    static QString taxChecks(qint64 gross, qint64 tax, bool checkOne, bool blank);

    void onActivate() override;
    bool onQueryUnload() override;
    void onUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    NpwpEdit *mskNPWPLT = nullptr;
    QDateEdit *DTPicker2 = nullptr;
    QLineEdit *txtTerbilang = nullptr;
    QPushButton *Command1 = nullptr, *cmdSimpan = nullptr, *cmdTutup = nullptr, *cmdHelp = nullptr,
                *cmdCetak = nullptr, *cmdBaru = nullptr;

private:
    void buildHeader();
    void startStep();
    bool numberFree(const QString &number);
    bool checkNumberBox();
    bool saveRecordNow();
    void upkeepCounterparty(const QString &npwp, const QString &name, const QString &address);
    void setTyped(bool typed); // counterparty name and address typed by hand
    void releaseRecord();
    bool validateNumberCell(int index, const Cell &c);
    void focusGained(QLineEdit *box);

    Design m_design;
    std::unique_ptr<CertificateRecord> m_record;
    std::unique_ptr<cTerbilang> m_words;
    QString m_draft;          // the draft number once a draft was made
    bool m_stored = false;    // a stored certificate was opened from the list
    bool m_started = false;   // the start step ran for this showing
    bool m_closingDone = false;
    QMap<int, QLineEdit *> m_boxes;
    QMap<int, Cell> m_cells;
    QVBoxLayout *m_cellsLayout = nullptr;
    QVBoxLayout *m_top = nullptr;
};
