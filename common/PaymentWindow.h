#pragma once
#include "common/ChildWindow.h"

#include "library/core/Recordset.h"

#include <QMap>
#include <memory>

class NpwpEdit;
class PaymentRecord;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class cTerbilang;

// The payment-entry window every payment form (SSP) follows: a draft under "-"
// (new mode) or a stored payment (edit mode, opened from the list), its two
// parties, the collector ("Pemungut Pajak :") and the party collected from
// ("Wajib Pajak Dipungut :"), of which the taxpayer is the collector when its
// kind is "Pemungut" and the party collected from otherwise; the NTPP, the
// payment date, an optional grouping (a commodity), the gross and the tax with
// the tax in words, the remark; the field checks on leaving each box; save
// (Yes / No / Cancel), discard and close back to the list. A payment of the
// taxpayer's own (self-paid) has no parties: one read-only block shows the
// taxpayer and the NTPP comes first. A family window states its design and
// how its record is made, opened, dropped and checked by its list.
class PaymentWindow : public ChildWindow
{
    Q_OBJECT
public:
    // Numbers of the boxes of the txtFld array.
    struct Boxes
    {
        int nameLT = 2, addressLT = 3;         // the party collected from
        int npwp = 33, nama = 32, alamat = 35; // the collector
        int masa = 26, tahun = 27, pemb = 28;  // the period
        int ntpp = 0, gross = 4, tax = 6, words = 9, remarks = 13;
    };
    struct Design
    {
        QString windowName, caption;
        qint32 helpContext = 0;
        QString callerCode; // strCallerForm for the picker and the quick add
        QString listWindow; // shown again when the window is done
        int family = 22;    // whose period the payment belongs to
        int section = 0;    // the payment's section of its list
        Boxes boxes;
        QString grossLabel = QStringLiteral("Jumlah Bruto (Rp.)");
        QString taxLabel = QStringLiteral("PPh Yang Dipungut (Rp.)");
        QString taxAgainst = QStringLiteral("Jumlah Bruto"); // "… Lebih Besar Atau Sama Dengan <taxAgainst>"
        // The remark's caption and the message that refuses it empty (none:
        // it may stay empty); its record field is `remarkField` below.
        QString remarkLabel = QStringLiteral("Keterangan");
        QString remarkRequired;
        // The grouping the payment is listed under; no label: the window has none.
        QString groupLabel, groupField, groupRefused, groupAddCaption, groupAddWindow;
        // The party blocks: the taxpayer's role by its kind (collector or party
        // collected from), the taxpayer alone (a payment it makes itself), or
        // the taxpayer and a counterparty it names, as a collector does.
        enum class Parties { ByKind, Own, OwnAndParty };
        Parties parties = Parties::ByKind;
        QString taxpayerTitle = QStringLiteral("Pemungut Pajak :");
        QString partyTitle = QStringLiteral("Wajib Pajak Dipungut :");
        // The record's names of the amounts and the remark.
        QString grossField = QStringLiteral("JMLBRUTO"), taxField = QStringLiteral("PPH"),
                remarkField = QStringLiteral("INVOICE");
        // A text box of its own after the payment date (a rented unit's
        // location): its label, field, box number, the refusal of an empty box
        // on leaving it and of a blank one at the save; no label: none.
        QString extraLabel, extraField, extraRefused, extraSaveRefused;
        int extraBox = 1;
        // "<taxSubject> Tidak Boleh Lebih Kecil …" / "… Lebih Besar …".
        QString taxSubject = QStringLiteral("PPh Yang Dipungut");
        // The NTPP another stored payment carries is refused (in the box and at the save).
        bool ntppUnique = true;
        // The payment date lies within the period's month; otherwise any day
        // from the period's first on.
        bool dateInMonth = false;
        // The save's completeness message; empty: by the taxpayer's role.
        QString incomplete;
    };

    PaymentWindow(const Design &design, QWidget *parent = nullptr);
    ~PaymentWindow() override;

    // Set by the list before the window is shown: the grouping (a commodity)
    // and the payment's sequence number (0 for a new payment).
    QString strPenjualan;
    double dSeqNumber = 0;

    const Design &design() const { return m_design; }
    PaymentRecord *record() const { return m_record.get(); }
    QLineEdit *txtFld(int index) const { return m_boxes.value(index); }
    // The taxpayer is the collector (always when it names its counterparty).
    bool collector() const;
    bool hasParty() const { return m_design.parties != Design::Parties::Own; }
    int month() const;
    int year() const;
    int revision() const;
    bool editable() const;

protected:
    // A new draft "-" of the grouping, opened (AddNew, OpenRecord, SetMode).
    virtual std::unique_ptr<PaymentRecord> startDraft(const QString &group) = 0;
    // The stored payment strNoBukti / dSeqNumber / strPenjualan, opened.
    virtual std::unique_ptr<PaymentRecord> openStored() = 0;
    // Drops the open draft.
    virtual void dropDraft(PaymentRecord &record) = 0;
    // The stored payments carrying this NTPP (field Nobukti).
    virtual Recordset ntppUsers(const QString &ntpp) = 0;
    // Inside the save's transaction, before the payment is stored: the list's
    // check of it (its update call, which writes nothing).
    virtual void checkList(PaymentRecord &record) = 0;
    // The groupings to choose from, in order.
    virtual QStringList groups() { return {}; }

    void onFirstActivate() override;
    void onUnload() override;
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;

private:
    void build();
    QLineEdit *addBox(int index, QWidget *parent, bool locked, int maxLength);
    void startStep();
    void newPayment();
    void fillGroups(const QString &select);
    void showRecord();
    void arrangeParties();
    void setPartyState(bool editable, bool tabStops);
    void refreshWords();

    // Field checks; true: accepted.
    bool validateBox(int index);
    bool npwpValidate();
    bool nameValidate();
    bool addressValidate();
    bool ntppValidate();
    bool ntppFree(const QString &ntpp);
    bool dateValidate();
    bool groupValidate();
    bool extraValidate();
    bool amountValidate(int index);
    bool remarkValidate();
    QString taxRule() const;
    QString completenessProblem() const;
    void moveOn(QWidget *from, QWidget *to);

    void pickerClick();
    void groupAddClick();
    void saveClick();
    bool checkBeforeSave(); // the save's checks, each refusal with its message and focus
    bool saveNow();
    void finishPayment();
    void closeClick();
    bool dateInRange(const QDate &d) const;
    qint64 amountOf(int index) const;
    QWidget *saveOrClose() const;

    Design m_design;
    std::unique_ptr<PaymentRecord> m_record;
    std::unique_ptr<cTerbilang> m_words;
    bool m_closingDone = false;
    bool m_settingDate = false;
    QMap<int, QLineEdit *> m_boxes;
    NpwpEdit *mskNPWPLT = nullptr;
    QDateEdit *DTPicker3 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *cmdNext = nullptr, *Command1 = nullptr, *CmdBaru = nullptr, *cmdSimpan = nullptr, *cmdTutup = nullptr,
                *cmdHelp = nullptr;
    QHBoxLayout *m_partyNpwpRow = nullptr, *m_collectorNpwpRow = nullptr;
    QWidget *m_partyBox = nullptr;
};
