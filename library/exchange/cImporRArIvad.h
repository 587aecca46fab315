#pragma once
#include "library/core/Recordset.h"
#include "library/exchange/ImportContext.h"
#include "library/exchange/ImportLoad.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ImportStore;

// The certificate import's part of the class library: the lists a load looks
// values up in, the return check before storing, storing the valid lines of a
// load (stage 1 prepares, stage 2 one row each, stage 3 the lists and the
// return) and the counterparties a load collected.
class cImporRArIvad
{
public:
    cImporRArIvad();
    ~cImporRArIvad();

    Recordset GetDaftarBursa();         // ID, BURSA
    Recordset GetDaftarKomoditiMigas(); // KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, PASAL (22)
    Recordset GetDaftarPartner();       // NPWP_PARTNER
    // The numbers of the family's stored certificates of the NPWP, tax year and
    // revision (drafts left out), as the certificate windows check them; for
    // Pasal 15 also the sequences of the period's Pasal 24 rows. With `among`
    // only those of its numbers that are stored: each looked up in the number
    // index, so that the cost follows the list and not the years stored.
    Recordset GetDaftarNoBukti(const QString &npwp, int pasal, int masa, int tahun, int pembetulan,
                               const std::optional<QStringList> &among = std::nullopt);
    // The NTPPs of the period's and revision's stored payments of the family
    // (Pasal 22's four payment forms, the self-paid ones of Pasal 4 ayat (2)
    // and 15), the nil NTPP left out.
    Recordset GetDaftarNTPP(const QString &npwp, int pasal, int masa, int tahun, int pembetulan);

    // A load's context: the lists above made into sets once; the stored
    // numbers only among those the file names (ImportContext::storedAmong).
    ImportContext context(const QString &npwp, int pasal, int masa, int tahun, int pembetulan,
                          const std::function<bool(const QString &)> &cekNpwp);

    // Empty when the family's return of the period exists and the revision is
    // its latest; otherwise why the certificates cannot be imported.
    QString CekSPT(const QString &npwp, int pasal, int masa, int tahun, int pembetulan);

    // The row as the store takes it: positions 0 to 9 as they stand, every
    // later position as text when it is a text position, else its number or
    // "0" (Pasal 23/26 service codes "00", on a certificate two digits).
    static QStringList GetBarisImpor(int pasal, const ImportRows &valid, int dNo);
    // The rows of a list one after the other as GetBarisImpor gives them, a
    // field that reads as the one of the row before of the same form code
    // sharing its text (a file may hold its forms in turn).
    class RowReader
    {
    public:
        const QStringList &row(int pasal, const ImportRows &valid, int dNo);

    private:
        struct Form
        {
            int at = -1;        // the row of this form code read last
            QStringList source; // its fields as loaded
            QStringList row;    // as the store takes them
        };
        int m_pasal = 0;
        std::vector<Form> m_forms;
        ImportRows::Reader m_fields;
    };

    // Storing, in one transaction from stage 1 to stage 3: nothing is stored
    // unless Selesai runs; a failure anywhere throws and leaves the database
    // as it was.
    void MulaiImpor(int pasal, const QString &npwp, int masa, int tahun, int pembetulan, ImportContext &ctx);
    void ImporBaris(const QStringList &fields);
    void UpdDaftarSPT();
    void Selesai();
    // The three stages over every valid row in list order; `progress` hears
    // each row's number before it is stored, and 0 before stage 3.
    void store(const QString &npwp, int masa, int tahun, int pembetulan, ImportContext &ctx, const ImportRows &valid,
               const std::function<void(int)> &progress = {});

    // The collected counterparties into the register, in one transaction; an
    // identity already registered (by another user meanwhile, too) is passed
    // over. Returns how many were added.
    int UpdTabelWP(const PartnerBaruList &partners);

private:
    std::unique_ptr<ImportStore> m_store;
};
