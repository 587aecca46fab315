#pragma once
#include "common/ChildWindow.h"

class LazyRowsModel;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableView;

// The recap of the SSPs the taxpayer paid within a range of deposit dates for
// one article, optionally one account code and one deposit type, with their
// total. It changes nothing.
class frmRekafSSP : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmRekafSSP(QWidget *parent = nullptr);

    // Refills the code lists for the chosen article, both on "<Semua>", and
    // rebuilds the recap.
    void chooseArticle();
    void rebuild();

protected:
    void onLoad() override;
    void onActivate() override;

private:
    int m_pasal = 21;
    QComboBox *cmbPasal = nullptr, *cmbMAP = nullptr, *cmbKJS = nullptr;
    QDateEdit *dtMasaPajak1 = nullptr, *dtMasaPajak2 = nullptr;
    QTableView *lvSSP = nullptr;
    LazyRowsModel *m_model = nullptr;
    QLineEdit *txtJumlah = nullptr;
};
