#pragma once
#include "common/ListWindow.h"

class CollectorHeader;
class NpwpEdit;
class QComboBox;
class QLineEdit;
class QPushButton;

// "DAFTAR SURAT SETORAN PPH ATAS PENJUALAN MIGAS": the oil-and-gas payment
// forms (SSP) of the Pasal 22 period, one commodity at a time, under a header
// naming the collector and the rate; section A the final payments, section B
// the others, each with Baru, Ubah and Hapus. The header is checked and saved
// when the list closes.
class frmD113202 : public ListWindow
{
    Q_OBJECT
public:
    explicit frmD113202(QWidget *parent = nullptr);
    ~frmD113202() override;
    static Design makeDesign();

    void Form_Activate() override;
    // Loads the list of the commodity chosen.
    void BukaDaftar();
    QString commodity() const;

    // The rate box's check.
    bool rateValidate();

protected:
    ListData openList() override;
    int deleteCertificates(const QStringList &numbers) override;
    int deleteRows(int section, const QList<CertificateListRow> &rows) override;
    bool findRow(int section, const CertificateListRow &row) override;
    void handOver(ChildWindow *editor, int section, const CertificateListRow *row) override;
    void headerShown(const QHash<QString, QVariant> &header) override;
    QString listDescription() const override { return commodity(); }
    QString readKey() const override { return commodity(); }
    void onActivate() override;
    // The header is the list's when a commodity is loaded.
    bool hasTypedHeader() const override { return !commodity().isEmpty(); }
    QString headerProblem(QWidget **focus) const override;
    void saveHeader() override { SimpanHeader(); }

private:
    void buildHeader();
    void IsiPenjualan();
    void SimpanHeader();
    bool collector() const;

    CollectorHeader *m_collector = nullptr;
    NpwpEdit *mskNPWP = nullptr;
    QLineEdit *rate = nullptr;
    QComboBox *Combo1 = nullptr;
    bool m_loading = false;
};
