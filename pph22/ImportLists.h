#pragma once
#include "common/PaymentListWindow.h"

#include <memory>

class CollectorHeader;
class ImportPaymentList;
struct PaymentForm;

// What the two lists share: the window's list class opened on the Pasal 22
// period, its payment form, and the deletion of the checked payments by their
// NTPP and sequence number.
class ImportListWindow : public PaymentListWindow
{
    Q_OBJECT
protected:
    ImportListWindow(const Design &design, const PaymentForm &form, QWidget *parent);
    virtual std::unique_ptr<ImportPaymentList> makeList() const = 0;
    ListData openList() override;
    int deleteRows(int section, const QList<CertificateListRow> &rows) override;
    bool findRow(int section, const CertificateListRow &row) override;

private:
    const PaymentForm &m_form;
};

// The Pasal 22 import payment lists of the period, one section each with its
// own Baru, Ubah and Hapus.
//  - frmD113203: payments collected by foreign-exchange banks and appointed
//    treasurers, under the collector ("Pemungut Pajak :"): the taxpayer
//    itself when it collects (then the list prints), else the collector it
//    names, checked when the list closes and stored in its header.
//  - frmDPPh22DbyrSdr: the importer's own payments, under the taxpayer, shown
//    only; Cetak always.
class frmD113203 : public ImportListWindow
{
    Q_OBJECT
public:
    explicit frmD113203(QWidget *parent = nullptr);
    static Design makeDesign();
    void Form_Activate() override;

protected:
    std::unique_ptr<ImportPaymentList> makeList() const override;
    void headerShown(const QHash<QString, QVariant> &header) override;
    bool hasTypedHeader() const override { return true; }
    QString headerProblem(QWidget **focus) const override;
    void saveHeader() override { SimpanPemungut(); }

private:
    void SimpanPemungut();
    CollectorHeader *m_collector = nullptr;
};

class frmDPPh22DbyrSdr : public ImportListWindow
{
    Q_OBJECT
public:
    explicit frmDPPh22DbyrSdr(QWidget *parent = nullptr);
    static Design makeDesign();
    void Form_Activate() override;

protected:
    std::unique_ptr<ImportPaymentList> makeList() const override;
};
