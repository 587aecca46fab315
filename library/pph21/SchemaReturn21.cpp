#include "library/pph21/SchemaReturn21.h"

#include "library/core/Schema.h"
#include "library/pph21/cF113201.h"

using Schema::exec;

void SchemaReturn21::migrate(QSqlDatabase db)
{
    cF113201::form().addColumns(db);

    // One row per SSP. The fifth to ninth columns are the account code, deposit
    // type, deposit date (ISO day), NTPP and amount, in this order: the SSP recap
    // reads them by position. TableKey tells apart SSPs without an NTPP.
    exec(db, QStringLiteral("CREATE TABLE DATSSP (NPWP TEXT NOT NULL, KODEPASAL INTEGER NOT NULL,"
                            " MS_PAJAK INTEGER NOT NULL, TH_PAJAK INTEGER NOT NULL, KdMAP TEXT NOT NULL,"
                            " KdJnsStr TEXT NOT NULL, TglSSP DATE NOT NULL, NTPP TEXT NOT NULL,"
                            " JmlByr INTEGER NOT NULL DEFAULT 0, TableKey INTEGER NOT NULL DEFAULT 0,"
                            " KD_PEMBETULAN_KE INTEGER NOT NULL DEFAULT 0, KD_JENIS_PAJAK TEXT NOT NULL,"
                            " PRIMARY KEY (KODEPASAL, NPWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, KdMAP, NTPP,"
                            " KdJnsStr, TglSSP, TableKey))"));
    exec(db, QStringLiteral("CREATE INDEX IX_DATSSP_REVISI ON DATSSP (NPWP, KD_JENIS_PAJAK, TH_PAJAK, MS_PAJAK,"
                            " KD_PEMBETULAN_KE)"));

    // One row per PBK (book transfer) of a taxpayer's article and period; the
    // draft of a new one is kept under the number "-". NPWP and NPWPTertuju are
    // the parties of the transfer; NPWP_WP is the taxpayer whose return it is.
    exec(db, QStringLiteral(
                 "CREATE TABLE DATPBK (NPWP_WP TEXT NOT NULL, KODEPASAL INTEGER NOT NULL,"
                 " MsPjkPBK INTEGER NOT NULL, ThPjkPBK INTEGER NOT NULL, NoBuktiPBK TEXT NOT NULL,"
                 " KD_PEMBETULAN_KE INTEGER NOT NULL DEFAULT 0, KD_JENIS_PAJAK TEXT NOT NULL,"
                 " optDasarPBK INTEGER, DasarPBK TEXT, NomorPBK TEXT, TanggalPBK DATE,"
                 " Nama TEXT, Alamat TEXT, NPWP TEXT, UraianJnsPjk TEXT, KodeJnsPjk TEXT, MsPjk INTEGER, ThPjk INTEGER,"
                 " OptSKPLB TEXT, NomorSKPLB TEXT, KodeJnsSetoran TEXT, UraianLain TEXT, KetUraianLain TEXT,"
                 " NamaTertuju TEXT, AlamatTertuju TEXT, NPWPTertuju TEXT, UraianJnsPjkTertuju TEXT,"
                 " KodeJnsPjkTertuju TEXT, MsPjkTertuju INTEGER, ThPjkTertuju INTEGER, OptSKPKB TEXT,"
                 " NomorSKPKBTertuju TEXT, KodeJnsSetoranTertuju TEXT, UraianLainTertuju TEXT,"
                 " KetUraianLainTertuju TEXT, TanggalBerlaku DATE, JumlahPBK INTEGER NOT NULL DEFAULT 0,"
                 " TempatPembuatanPBK TEXT, TanggalPembuatanPBK DATE, NamaPjbtKPP TEXT, NIPPjbtKPP TEXT,"
                 " PRIMARY KEY (NPWP_WP, KODEPASAL, MsPjkPBK, ThPjkPBK, KD_PEMBETULAN_KE, NoBuktiPBK))"));
    exec(db, QStringLiteral("CREATE INDEX IX_DATPBK_REVISI ON DATPBK (NPWP_WP, KD_JENIS_PAJAK, ThPjkPBK, MsPjkPBK,"
                            " KD_PEMBETULAN_KE)"));
}
