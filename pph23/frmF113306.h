#pragma once
#include "pph23/Pph23Window.h"

#include "library/core/Recordset.h"

class QComboBox;
class QLabel;

// "BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23": seven income rows, the bond
// interest of row 3 from its attachment, and three other services chosen from
// the list valid at the certificate's date.
class frmF113306 : public Pph23Window
{
    Q_OBJECT
public:
    explicit frmF113306(QWidget *parent = nullptr);

    // Fills the service combo of sub-row 8a, 8b or 8c (0, 1, 2) from the list.
    void Isi_Combo(int index);
    // A service chosen in a combo: its code and net-income percentage go to the
    // record (the code "00" also empties the row's gross).
    void cmbJasa_Click(int index);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    void activated() override;
    void dateChanged(const QDate &date) override;
    QWidget *refusedAt(const QString &field) const override; // a service's code: its choice
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadServices(const QDate &date);
    void setCaption(const QDate &date);
    // Sub-row i back to no service: code "00", gross and net 0.
    void resetService(int i);

    QComboBox *cmbJasa[3] = {};
    QLabel *Label3_34;
    Recordset rsTarifJasa;
    QString m_regulation; // of the list in the combos
};
