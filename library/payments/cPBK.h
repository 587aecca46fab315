#pragma once
#include "library/core/Recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

// One PBK (book-transfer form) of a taxpayer's article and period, and the
// period's list. A PBK is named by NPWP, article (21, 22, 23, 4, 15), number,
// month and year; it is kept in the period's current revision (PaymentPeriod),
// copied with the return into the next one. A new PBK is a draft under the
// number "-" that the list makes, held by this program run alone (DraftRows)
// until it is stored: it is never written, listed, counted or summed.
//
// The record follows the certificates' pattern: the open PBK's row is rsData,
// every Let… is a thin call into set(field, value), which refuses what the
// field cannot hold, and nothing is written before SaveRecord.
class PBKList;

class cPBK
{
public:
    static const QString Draft; // "-"

    // The period's PBKs, the draft left out, by TanggalBerlaku and number:
    // NoBuktiPBK, MsPjkPBK, ThPjkPBK, TanggalBerlaku (ISO day), JumlahPBK and
    // the addressed account code and deposit type (KodeJnsPjkTertuju,
    // KodeJnsSetoranTertuju).
    void OpenList(const QString &npwp, int pasal, int masa, int tahun);
    // The same list read on demand, its total from the running totals.
    static std::unique_ptr<PBKList> List(const QString &npwp, int pasal, int masa, int tahun);
    // The list after OpenList, or the open PBK's row after OpenRecord.
    Recordset rsData() const { return m_rs; }

    // True when the period holds a PBK under the number ("-": when this run
    // holds the period's draft).
    bool IsPBKAda(const QString &npwp, int pasal, const QString &noBukti, int masa, int tahun);
    // Starts the draft of the period afresh (this run's earlier draft is
    // replaced), under the taxpayer of the profile: basis 1, the three dates today, amount
    // 0, the Kepada block the taxpayer's name, address and NPWP, the Dari NPWP
    // "-", the rest empty or 0.
    void AddNew(int pasal, const QString &noBukti, int masa, int tahun);
    // The columns a new PBK starts with beyond its key and family, as AddNew
    // writes them, its three dates `day`. Throws while no profile is set.
    static std::vector<std::pair<QString, QVariant>> StartValues(const QDate &day);
    void OpenRecord(const QString &npwp, int pasal, const QString &noBukti, int masa, int tahun);
    // Stores the open PBK with every value set since it was opened: the draft
    // under the number given with LetNoBuktiPBK; a stored PBK in place, renamed
    // when its number changed. An empty or "-" number, or one another PBK of the
    // period holds, is refused. One transaction.
    void SaveRecord(const QString &npwp, int pasal, int masa, int tahun, const QString &noBukti);
    void DeleteRecord(const QString &npwp, int pasal, const QString &noBukti, int masa, int tahun);

    // Hands the period's payments to the return (ReturnClasses::updatePaymentCount).
    void UpdSPTInduk(const QString &npwp, const QString &kdForm, qint16 masa, qint16 tahun, qint16 pembetulan);

    // The account codes by new code: KdMAP_BARU, KdMAP_LAMA, NM_MAP; the deposit
    // types of the reference, each once: KD_JNS_BYR.
    Recordset GetRefMAP();
    Recordset GetRefJnsSetoran();

    void set(const QString &field, const QVariant &value);
    QVariant get(const QString &field) const;

    void LetNoBuktiPBK(const QString &v) { set(QStringLiteral("NoBuktiPBK"), v); }
    void LetOptDasarPBK(int basis) { set(QStringLiteral("optDasarPBK"), basis); }
    int GetOptDasarPBK() const { return get(QStringLiteral("optDasarPBK")).toInt(); }
    void LetDasarPBK(const QString &v) { set(QStringLiteral("DasarPBK"), v); }
    void LetNomorPBK(const QString &v) { set(QStringLiteral("NomorPBK"), v); }
    void LetTanggalPBK(const QDate &d) { set(QStringLiteral("TanggalPBK"), d); }
    void LetNama(const QString &v) { set(QStringLiteral("Nama"), v); }
    void LetAlamat(const QString &v) { set(QStringLiteral("Alamat"), v); }
    void LetNPWP(const QString &v) { set(QStringLiteral("NPWP"), v); }
    void LetUraianJnsPjk(const QString &v) { set(QStringLiteral("UraianJnsPjk"), v); }
    void LetKodeJnsPjk(const QString &v) { set(QStringLiteral("KodeJnsPjk"), v); }
    // Month 1..12 or year as text; the integer 0 for none.
    void LetMsPjk(const QVariant &v) { set(QStringLiteral("MsPjk"), v); }
    void LetThPjk(const QVariant &v) { set(QStringLiteral("ThPjk"), v); }
    void LetOptSKPLB(const QString &v) { set(QStringLiteral("OptSKPLB"), v); }
    void LetNomorSKPLB(const QString &v) { set(QStringLiteral("NomorSKPLB"), v); }
    void LetKodeJnsSetoran(const QString &v) { set(QStringLiteral("KodeJnsSetoran"), v); }
    void LetUraianLain(const QString &v) { set(QStringLiteral("UraianLain"), v); }
    void LetKetUraianLain(const QString &v) { set(QStringLiteral("KetUraianLain"), v); }
    void LetNamaTertuju(const QString &v) { set(QStringLiteral("NamaTertuju"), v); }
    void LetAlamatTertuju(const QString &v) { set(QStringLiteral("AlamatTertuju"), v); }
    void LetNPWPTertuju(const QString &v) { set(QStringLiteral("NPWPTertuju"), v); }
    void LetUraianJnsPjkTertuju(const QString &v) { set(QStringLiteral("UraianJnsPjkTertuju"), v); }
    void LetKodeJnsPjkTertuju(const QString &v) { set(QStringLiteral("KodeJnsPjkTertuju"), v); }
    void LetMsPjkTertuju(const QVariant &v) { set(QStringLiteral("MsPjkTertuju"), v); }
    void LetThPjkTertuju(const QVariant &v) { set(QStringLiteral("ThPjkTertuju"), v); }
    void LetOptSKPKB(const QString &v) { set(QStringLiteral("OptSKPKB"), v); }
    void LetNomorSKPKBTertuju(const QString &v) { set(QStringLiteral("NomorSKPKBTertuju"), v); }
    void LetKodeJnsSetoranTertuju(const QString &v) { set(QStringLiteral("KodeJnsSetoranTertuju"), v); }
    void LetUraianLainTertuju(const QString &v) { set(QStringLiteral("UraianLainTertuju"), v); }
    void LetKetUraianLainTertuju(const QString &v) { set(QStringLiteral("KetUraianLainTertuju"), v); }
    void LetTanggalBerlaku(const QDate &d) { set(QStringLiteral("TanggalBerlaku"), d); }
    // Digits with an optional decimal comma, rounded half up to whole rupiah.
    void LetJumlahPBK(const QString &v) { set(QStringLiteral("JumlahPBK"), v); }
    void LetTempatPembuatanPBK(const QString &v) { set(QStringLiteral("TempatPembuatanPBK"), v); }
    void LetTanggalPembuatanPBK(const QDate &d) { set(QStringLiteral("TanggalPembuatanPBK"), d); }
    void LetNamaPjbtKPP(const QString &v) { set(QStringLiteral("NamaPjbtKPP"), v); }
    void LetNIPPjbtKPP(const QString &v) { set(QStringLiteral("NIPPjbtKPP"), v); }

    bool isOpen() const { return m_open; }

private:
    void requireOpen() const;

    Recordset m_rs;
    bool m_open = false; // a PBK's row (not the list) is in m_rs
    QString m_npwp, m_noBukti;
    int m_pasal = 0, m_masa = 0, m_tahun = 0, m_revision = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // expires with the record (a save's undo)
};
