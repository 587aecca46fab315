#pragma once
// The raw baseline of the Pasal 21/26 certificate list of 05/2007 (NPWP
// 092542943407000, revision 0): both sections' columns read with the C API.
#include "bench/RawList.h"
#include "bench/RawSqlite.h"

inline const char *Where =
    " WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0"
    " AND KD_JENIS_PAJAK = '111' AND NOBUKTI <> 'TempleteKodeNoBukti'";
// The period's rows of one of the three forms, through the whole of its key
// (the program's lists name the form and its document kind too).
inline std::string formWhere(const char *table)
{
    const std::string t = table;
    const char *jenis = t == "F113301" ? "02" : t == "F113302" ? "03" : "04";
    return std::string(Where) + " AND KD_FORM = '" + t + "' AND JENIS_DOKUMEN = '" + jenis + "'";
}
inline std::string listSql(const char *extra = "", const char *order = " ORDER BY 5")
{
    std::string a = std::string("SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, B13 + B33 + B43 + B53 + B63 + B73"
                                " + B83 + B93, JmlB6 FROM F113301") +
                    formWhere("F113301") + extra;
    std::string b =
        std::string("SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, B13 + B23, JmlB5 FROM F113302") +
        formWhere("F113302") + extra +
        " UNION ALL SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, A52 + A62 + A72, JmlA5 FROM F113308_A" +
        formWhere("F113308_A") + extra;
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

// The list as the program reads it (RawList): section A the not-final
// certificates, section B the final and the Pasal 26 ones.
inline RawList::ListShape pph21Shape()
{
    using RawList::form;
    const char *wages = "B13 + B33 + B43 + B53 + B63 + B73 + B83 + B93";
    RawList::ListShape s;
    s.period = {"092542943407000", "111", "TempleteKodeNoBukti"};
    s.sections = {
        {{form("F113301", "02", wages, "JmlB6")}, {}},
        {{form("F113302", "03", "B13 + B23", "JmlB5"), form("F113308_A", "04", "A52 + A62 + A72", "JmlA5", "A5")}, {}}};
    return s;
}
