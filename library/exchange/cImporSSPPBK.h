#pragma once
#include "library/core/Recordset.h"
#include "library/exchange/CekBarisSSPPBK.h"
#include "library/exchange/ImportLoad.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

// The SSP and PBK import's part of the class library. The payments of a period
// are those of its current revision (the latest revision of the family's
// return, 0 while none is stored).
//
// Storing: the first ImporBaris of an object opens one transaction; every
// further ImporBaris and the family's UpdDaftarSPTnn run in it, and the update
// commits it. An object dropped before its update rolls back all it stored.
class cImporSSPPBK
{
public:
    cImporSSPPBK();
    ~cImporSSPPBK();

    // NoBuktiPBK of the period's stored PBKs, the draft left out.
    Recordset GetDaftarPBK(const QString &npwp, int pasal, int masa, int tahun);
    // NTPP, TglSSP (ISO day) of the period's stored SSPs; `masaTahun` "MMYYYY".
    Recordset GetDaftarSSP(const QString &npwp, int pasal, const QString &masaTahun);
    // The two lists above, made into the row check's sets once.
    SSPPBKContext context(const QString &npwp, int pasal, int masa, int tahun);

    // The latest revision of the return `kdForm` of the period; -1 when none.
    int CekSPT(const QString &npwp, const QString &kdForm, int masa, int tahun);
    // The message that refuses storing while the family's return is missing.
    static QString noReturnText(int pasal);

    // Stores a checked line ("SSP…" an SSP, "PBK…" a PBK) of the article its
    // import code names, for the taxpayer and period.
    void ImporBaris(const QStringList &fields, const QString &npwp, int masa, int tahun);
    void UpdDaftarSPT21(const QString &npwp, int masa, int tahun) { update(21, npwp, masa, tahun); }
    void UpdDaftarSPT22(const QString &npwp, int masa, int tahun) { update(22, npwp, masa, tahun); }
    void UpdDaftarSPT23(const QString &npwp, int masa, int tahun) { update(23, npwp, masa, tahun); }
    void UpdDaftarSPT4(const QString &npwp, int masa, int tahun) { update(4, npwp, masa, tahun); }
    void UpdDaftarSPT15(const QString &npwp, int masa, int tahun) { update(15, npwp, masa, tahun); }

    // Every valid row in list order, then the family's update, in one
    // transaction; `progress` hears each row's number before it is stored,
    // and 0 before the update.
    void store(const QString &npwp, int pasal, int masa, int tahun, const ImportRows &valid,
               const std::function<void(int)> &progress = {});

private:
    void update(int pasal, const QString &npwp, int masa, int tahun);
    // One row into the batch's table.
    void add(int table, const QVariantList &values);
    // Refuses, naming it, an SSP or PBK sum of a period the lines reached
    // that passes fifteen digits (within the batch's transaction).
    void requireSumsFit() const;
    struct Batch;
    std::unique_ptr<Batch> m_batch;
};
