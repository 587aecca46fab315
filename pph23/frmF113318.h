#pragma once
#include "common/CellBoxes.h"
#include "common/ChildWindow.h"

#include <QMap>
#include <functional>

class Pph23Window;
class cF113318;
class cTerbilang;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "LAMPIRAN BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23/26 ATAS BUNGA & DISKONTO
// OBLIGASI YANG TIDAK DIPERDAGANGKAN": the bond of a Pasal 23 or Pasal 26
// certificate, shown modal over it and working on the certificate window's
// attachment record. OK with Yes confirms the attachment and puts its total
// into the certificate's bond-interest row.
class frmF113318 : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmF113318(Pph23Window *certificate);
    ~frmF113318() override;

    QLineEdit *txtFld(int index) const { return m_boxes.value(index); }
    bool txtFld_Validate(int index);
    void cmdSimpan_Click();
    void cmdCetak_Click();

protected:
    void onActivate() override;
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Box
    {
        QString field;
        CellBoxes::Kind kind = CellBoxes::Kind::Text;
        QString emptyRefusal; // a text box that must not be empty
        std::function<QWidget *()> next;
    };
    bool pasal23() const;
    cF113318 *record() const;
    QLineEdit *addBox(int index, const Box &box);
    QDateEdit *addPicker(const QString &name, std::function<bool(QDateEdit *)> accept);
    void load();
    void refresh(QWidget *keep = nullptr);
    void refreshWords();
    bool withholdingDate(QDateEdit *picker);
    void moveOn(QWidget *from, QWidget *to);
    bool checkBeforeSave(); // each refusal with its message and focus
    void confirm();         // the attachment confirmed, its total in the certificate

    Pph23Window *m_certificate;
    std::unique_ptr<cTerbilang> m_words;
    QMap<int, QLineEdit *> m_boxes;
    QMap<int, Box> m_cells;
    QDateEdit *DTPicker6, *DTPicker3, *DTPicker1, *DTPicker2;
    QCheckBox *Check1;
    QRadioButton *optPPh[2];
    QPushButton *cmdSimpan, *cmdTutup, *cmdCetak, *cmdBaru, *cmdHelp;
};
