#pragma once
#include "common/ChildWindow.h"

#include <QMap>
#include <memory>

class QLineEdit;
class QPushButton;
class cPPh24;
class cTerbilang;

// "PERHITUNGAN PPh PASAL 24": one Pasal 24 row of the open Pasal 15 period,
// opened from the list (Baru on its Pasal 24 tab, or Ubah of a checked row),
// on the certificate windows' life cycle: a draft under the empty key, the
// save under the row's sequence number (a stored row keeps its own), discard
// of a draft on No and on closing, the list shown again afterwards; nothing
// is drafted or saved in an older revision.
class frmPPhPs24 : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr qint32 HelpContext = 10218;
    explicit frmPPhPs24(QWidget *parent = nullptr);
    ~frmPPhPs24() override;

    QLineEdit *txtfld(int index) const { return m_boxes.value(index); }
    cPPh24 *record() const { return m_record.get(); }

protected:
    void onFirstActivate() override;
    void onUnload() override;
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;

private:
    void addBox(int index, int maxLength, bool amount);
    void start();
    void newRow();
    void show();
    void refreshWords();
    bool validate(int index);
    QString rule(int index) const;
    qint64 amountOf(int index) const;
    void save();
    bool checkBeforeSave(); // the row's refusal with its message and focus
    bool store();           // in one transaction; false: nothing stored, the error shown

    QMap<int, QLineEdit *> m_boxes;
    QLineEdit *m_words = nullptr;
    QPushButton *m_save = nullptr, *m_close = nullptr;
    std::unique_ptr<cPPh24> m_record;
    std::unique_ptr<cTerbilang> m_terbilang;
    bool m_draft = false, m_stored = false, m_done = false;
};
