#pragma once
// The raw baseline of the Pasal 21/26 certificate list of 05/2007 (NPWP
// 092542943407000, revision 0): both sections' columns read with the C API.
#include "RawSqlite.h"

inline const char *Where = " WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0"
                    " AND KD_JENIS_PAJAK = '111' AND NOBUKTI <> 'TempleteKodeNoBukti'";
inline std::string listSql(const char *extra = "", const char *order = " ORDER BY 5")
{
    std::string a = std::string("SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, B13 + B33 + B43 + B53 + B63 + B73"
                                " + B83 + B93, JmlB6 FROM F113301") + Where + extra;
    std::string b = std::string("SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, B13 + B23, JmlB5 FROM F113302") + Where
        + extra + " UNION ALL SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, A52 + A62 + A72, JmlA5 FROM F113308_A"
        + Where + extra;
    return a + order + "\n" + b + order;
}
// Both sections' rows into structs: the SQL holds the two statements apart by a line.
inline double rawList(RawSqlite &raw, const std::string &sql, size_t *rows = nullptr)
{
    CpuTimer t;
    t.start();
    const size_t cut = sql.find('\n');
    const auto a = raw.read(sql.substr(0, cut), 6, 2);
    const auto b = raw.read(sql.substr(cut + 1), 6, 2);
    if (rows)
        *rows = a.size() + b.size();
    return elapsedMs(t);
}
