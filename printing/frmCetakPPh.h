#pragma once
#include "common/ChildWindow.h"

#include <QHash>
#include <QStringList>
#include <array>

class PrintListModel;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// "Cetak SPT RAr Ivad": the stored documents of one family, period and
// revision, narrowed by kind and by a range of certificate numbers; the
// checked ones are printed or previewed one after another.
class frmCetakPPh : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmCetakPPh(QWidget *parent = nullptr);
    ~frmCetakPPh() override;

    PrintListModel *model() const { return m_model; }
    // The JENIS_DOKUMEN of each listed D113202 or D113207 header, else "".
    const QStringList &arrJnsDokumen() const { return m_arrJnsDokumen; }

    void CekFormatTanggal();
    void InitMasaPajak();
    void RefreshList(); // command 1
    void cmdCetak_Click();

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void build();
    void setRange(bool on);
    void applyRules(const std::function<void()> &change);
    QString familyTag() const;
    QString familyCode() const;
    QString description(const QString &kdJenisPajak, const QString &kdDokSpt) const;

    std::array<QRadioButton *, 5> optPajak{};
    QDateEdit *dtMsPjk = nullptr;
    QLineEdit *txtKdPemb = nullptr;
    QCheckBox *chkMode = nullptr;
    std::array<QCheckBox *, 3> chkFilter{};
    QCheckBox *chkFtrNoBukti = nullptr;
    std::array<QLineEdit *, 2> txtNoBukti{};
    QCheckBox *chkPrint = nullptr;
    QCheckBox *chkAll = nullptr;
    QTableView *lvData = nullptr;
    QPushButton *cmdCetak = nullptr, *cmdTutup = nullptr, *cmdHelp = nullptr;
    PrintListModel *m_model = nullptr;

    // The descriptions of the document kinds, by family and kind code.
    QHash<QString, QString> m_rsRefJenisPajak;
    bool m_hasRefRows = false;
    QStringList m_arrJnsDokumen;
    int m_ruleDepth = 0; // filter rules run inside one another
    bool m_refreshDue = false;
    bool m_ready = false; // the list refreshes once the window is set up
};
