#pragma once
#include "common/ChildWindow.h"
#include "common/PeriodChoice.h"

#include <array>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TextRowsModel;

// "Pelaporan Data SPT RAr Ivad Ke Kantor Pelayanan Pajak (KPP)": the revisions
// of a family's return of a period; the ticked one is held against its SSP and
// PBK and, when it is not underpaid, written to the report file under the
// name the program fixes.
class frmLaporData : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmLaporData(QWidget *parent = nullptr);
    ~frmLaporData() override;

    TextRowsModel *model() const { return m_model; }
    bool bBolehLapor() const { return m_bolehLapor; }
    quint8 byStatusLapor() const { return m_statusLapor; }
    qint64 dJmlPPhTerutang() const { return m_jmlPPhTerutang; }

    void IsiDaftarSPT();
    void lvData_Click(int row);
    void HitungSPT(int row, bool ticked);
    void cmdEkspor_Click();
    // The file name without extension, from the window's period and the row.
    QString reportName(int row) const;
    // The folder of a path, one trailing "/" removed (the root gives "").
    static QString AmbilFolder(const QString &path);
    static bool CekFileAda(const QString &path);

protected:
    void onActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    bool nonCollector22() const;
    void clearAmounts();
    void report(int family, const QString &file, quint8 status, qint64 amount);

    QComboBox *cmbSPT = nullptr, *cmbMsPajak = nullptr;
    QDateEdit *DtThPajak = nullptr;
    QTableView *lvData = nullptr;
    TextRowsModel *m_model = nullptr;
    std::array<QLineEdit *, 4> m_amounts{}; // txtSPT, txtSSP, txtPBK, txtTotal
    std::array<QLabel *, 4> m_labels{};
    QFrame *Line1 = nullptr;
    QPushButton *cmdEkspor = nullptr, *cmdHelp = nullptr, *cmdTutup = nullptr;
    PeriodChoice::Keys m_keys;

    bool m_bolehLapor = false;
    quint8 m_statusLapor = 2;
    qint64 m_jmlPPhTerutang = 0;
    bool m_filling = false; // the boxes are being set up: no refresh of their own
};
