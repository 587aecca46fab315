#pragma once
#include "common/ChildWindow.h"

#include "library/documents/DocumentKey.h"

#include <memory>

class QLineEdit;
class QTableView;
class TextRowsModel;
class cJasaLain;

// The other services of the open Pasal 23/26 return: one row per service with
// its gross and tax, the totals below, rebuilt on every activation; Cetak
// previews the list.
class frmListJasa : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmListJasa(QWidget *parent = nullptr);
    ~frmListJasa() override;

    // The return whose services are listed (the opener sets it before showing).
    void setReturn(const DocumentKey &key) { m_key = key; }
    QTableView *view() const { return m_view; }
    QLineEdit *txtFld(int i) const { return i == 0 ? m_gross : m_tax; }

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void fill();
    void print();

    DocumentKey m_key;
    std::unique_ptr<cJasaLain> m_jasa;
    TextRowsModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QLineEdit *m_gross = nullptr, *m_tax = nullptr;
};
