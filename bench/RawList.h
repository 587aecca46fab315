#pragma once
// The raw baseline of a certificate list, doing what the program's list does,
// straight on the C API: at open each form's rowids in number order from the
// key's index, merged, the sums from the running totals; a page its rows by
// rowid; a search or a sort one column of every row, then the work in memory.
// Its results (count, sums, the numbers of a page) are set beside the list's,
// so that a benchmark knows both did the same work; the count and sums are
// also set beside those of the certificate rows themselves (fromRows: COUNT
// and SUM over the tables), so that a wrong running total cannot pass.
#include "bench/RawColumn.h"
#include "bench/RawSqlite.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace RawList {
// A listed form: its table and document kind, a further condition of the
// section, the page's amounts, and where its running totals sum them.
struct Form
{
    std::string table, jenis, condition, objek, pph;
    std::string totals, totalObjek, totalPph, totalsWhere;
    std::string remark = "''";
};
// A form whose running totals are its table's "_TOTAL" table; its sums there
// are `totalObjek` and `totalPph` (by default the page's expressions).
inline Form form(const char *table, const char *jenis, const std::string &objek, const std::string &pph,
                 const std::string &totalObjek = {}, const std::string &totalPph = {},
                 const std::string &condition = {})
{
    Form f;
    f.table = table;
    f.jenis = jenis;
    f.objek = objek;
    f.pph = pph;
    f.condition = condition;
    f.totals = std::string(table) + "_TOTAL";
    f.totalObjek = totalObjek.empty() ? objek : totalObjek;
    f.totalPph = totalPph.empty() ? pph : totalPph;
    return f;
}

struct Period
{
    std::string npwp, kdJenisPajak, draft;
    int month = 5, year = 2007, revision = 0;
};
struct Row
{
    std::string kdForm, npwp, alamat, nama, noBukti, dtp, remark;
    long long objek = 0, pph = 0;
};

inline std::string quote(const std::string &text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// A section's rows: the keys (form, rowid) in number order, the count and sums.
class Section
{
public:
    Section(RawSqlite &raw, Period period, std::vector<Form> forms)
        : m_raw(raw), m_period(std::move(period)), m_forms(std::move(forms))
    {
    }

    std::string where(const Form &f) const
    {
        std::string w = " WHERE NPWP = " + quote(m_period.npwp) + " AND KD_FORM = " + quote(f.table) +
                        " AND JENIS_DOKUMEN = " + quote(f.jenis) + " AND MS_PAJAK = " + std::to_string(m_period.month) +
                        " AND TH_PAJAK = " + std::to_string(m_period.year) +
                        " AND KD_PEMBETULAN_KE = " + std::to_string(m_period.revision) +
                        " AND KD_JENIS_PAJAK = " + quote(m_period.kdJenisPajak) + " AND NOBUKTI <> " +
                        quote(m_period.draft);
        return f.condition.empty() ? w : w + " AND (" + f.condition + ")";
    }

    // The keys merged from the forms' reads in number order, ties in the forms' order.
    void open()
    {
        m_keys.clear();
        std::vector<sqlite3_stmt *> s;
        std::vector<bool> live;
        for (const Form &f : m_forms) {
            s.push_back(
                m_raw.prepare("SELECT rowid, NOBUKTI FROM \"" + f.table + "\"" + where(f) + " ORDER BY NOBUKTI"));
            live.push_back(sqlite3_step(s.back()) == SQLITE_ROW);
        }
        for (int at; (at = lowest(s, live)) >= 0;) {
            m_keys.push_back({at, sqlite3_column_int64(s[size_t(at)], 0)});
            live[size_t(at)] = sqlite3_step(s[size_t(at)]) == SQLITE_ROW;
        }
        for (sqlite3_stmt *st : s)
            sqlite3_finalize(st);
        objek = pph = 0;
        for (const Form &f : m_forms)
            addTotals(f);
    }
    // Sections whose forms share tables (a table split between them by its
    // conditions), as the list opens them: each table read once for all,
    // with a flag per section; the tables in the first section's order.
    static void openTogether(const std::vector<Section *> &sections)
    {
        struct Table
        {
            std::string name;
            std::vector<int> place; // the form's place in each section, -1: not listed there
        };
        std::vector<Table> tables;
        for (size_t s = 0; s < sections.size(); ++s)
            for (size_t f = 0; f < sections[s]->m_forms.size(); ++f) {
                const std::string &name = sections[s]->m_forms[f].table;
                auto it = std::find_if(tables.begin(), tables.end(), [&](const Table &t) { return t.name == name; });
                if (it == tables.end())
                    it = tables.insert(tables.end(), {name, std::vector<int>(sections.size(), -1)});
                it->place[s] = int(f);
            }
        std::vector<sqlite3_stmt *> st;
        std::vector<bool> live;
        RawSqlite &raw = sections.front()->m_raw;
        for (const Table &t : tables) {
            std::string flags, any, where;
            for (size_t s = 0; s < sections.size(); ++s) {
                if (t.place[s] < 0) {
                    flags += ", 0";
                    continue;
                }
                Form f = sections[s]->m_forms[size_t(t.place[s])];
                const std::string c = f.condition.empty() ? "1" : "(" + f.condition + ")";
                flags += ", " + c;
                any += (any.empty() ? "" : " OR ") + c;
                f.condition.clear();
                where = sections[s]->where(f);
            }
            st.push_back(raw.prepare("SELECT rowid, NOBUKTI" + flags + " FROM \"" + t.name + "\"" + where + " AND (" +
                                     any + ") ORDER BY NOBUKTI"));
            live.push_back(sqlite3_step(st.back()) == SQLITE_ROW);
        }
        for (Section *s : sections)
            s->m_keys.clear();
        for (int at; (at = lowest(st, live)) >= 0;) {
            for (size_t s = 0; s < sections.size(); ++s)
                if (tables[size_t(at)].place[s] >= 0 && sqlite3_column_int(st[size_t(at)], int(2 + s)) != 0)
                    sections[s]->m_keys.push_back(
                        {tables[size_t(at)].place[s], sqlite3_column_int64(st[size_t(at)], 0)});
            live[size_t(at)] = sqlite3_step(st[size_t(at)]) == SQLITE_ROW;
        }
        for (sqlite3_stmt *x : st)
            sqlite3_finalize(x);
        for (Section *s : sections) {
            s->objek = s->pph = 0;
            for (const Form &f : s->m_forms)
                s->addTotals(f);
        }
    }

    size_t count() const { return m_keys.size(); }
    long long objek = 0, pph = 0;

    // The section's count and sums from its rows (COUNT and SUM of the page's
    // amounts over each form's table), not from its running totals.
    struct Sums
    {
        long long count = 0, objek = 0, pph = 0;
    };
    Sums fromRows() const
    {
        Sums out;
        for (const Form &f : m_forms) {
            sqlite3_stmt *s = m_raw.prepare("SELECT COUNT(*), IFNULL(SUM(" + f.objek + "), 0), IFNULL(SUM(" + f.pph +
                                            "), 0) FROM \"" + f.table + "\"" + where(f));
            if (sqlite3_step(s) == SQLITE_ROW) {
                out.count += sqlite3_column_int64(s, 0);
                out.objek += sqlite3_column_int64(s, 1);
                out.pph += sqlite3_column_int64(s, 2);
            }
            sqlite3_finalize(s);
        }
        return out;
    }

    // The rows at these places, each form's by rowid, put back in place order.
    std::vector<Row> rows(const std::vector<size_t> &places) const
    {
        std::vector<Row> out(places.size());
        for (size_t f = 0; f < m_forms.size(); ++f) {
            std::string ids;
            std::vector<std::pair<long long, size_t>> at;
            for (size_t i = 0; i < places.size(); ++i)
                if (m_keys[places[i]].form == int(f)) {
                    ids += (ids.empty() ? "" : ",") + std::to_string(m_keys[places[i]].rowid);
                    at.push_back({m_keys[places[i]].rowid, i});
                }
            if (ids.empty())
                continue;
            std::sort(at.begin(), at.end());
            const Form &form = m_forms[f];
            sqlite3_stmt *s =
                m_raw.prepare("SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, " + form.objek + ", " + form.pph +
                              ", " + std::to_string(f) + ", " + form.remark + ", rowid FROM \"" + form.table +
                              "\" NOT INDEXED" + where(form) + " AND rowid IN (" + ids + ")");
            while (sqlite3_step(s) == SQLITE_ROW) {
                const auto it = std::lower_bound(at.begin(), at.end(),
                                                 std::pair<long long, size_t>{sqlite3_column_int64(s, 10), 0});
                if (it == at.end() || it->first != sqlite3_column_int64(s, 10))
                    continue;
                Row &r = out[it->second];
                r.kdForm = text(s, 0);
                r.npwp = text(s, 1);
                r.alamat = text(s, 2);
                r.nama = text(s, 3);
                r.noBukti = text(s, 4);
                r.dtp = text(s, 5);
                r.objek = sqlite3_column_int64(s, 6);
                r.pph = sqlite3_column_int64(s, 7);
                r.remark = text(s, 9);
            }
            sqlite3_finalize(s);
        }
        return out;
    }
    // `count` places of `order` (the starting order when empty) from `offset` on.
    std::vector<Row> page(size_t offset, size_t count, const std::vector<size_t> &order = {}) const
    {
        std::vector<size_t> places;
        const size_t n = order.empty() ? m_keys.size() : order.size();
        for (size_t i = offset; i < n && places.size() < count; ++i)
            places.push_back(order.empty() ? i : order[i]);
        return rows(places);
    }

    // One column of every row, by place: each form's values read in number
    // order as the keys were (the k-th of a form's values is its k-th key's)
    // into texts of their own, viewed by place (`folded`: in lower case);
    // read once, as the list keeps a field it read.
    const std::vector<std::string_view> &column(const std::string &name, bool folded = false) const
    {
        std::vector<Texts> &texts = m_columns[name];
        if (texts.empty()) {
            texts.resize(m_forms.size());
            for (size_t f = 0; f < m_forms.size(); ++f) {
                sqlite3_stmt *s = m_raw.prepare("SELECT " + name + " FROM \"" + m_forms[f].table + "\"" +
                                                where(m_forms[f]) + " ORDER BY NOBUKTI");
                while (sqlite3_step(s) == SQLITE_ROW)
                    texts[f].add(s, 0);
                sqlite3_finalize(s);
            }
        }
        std::vector<std::string_view> &views = m_views[name + (folded ? " FOLDED" : "")];
        if (views.empty()) {
            views.resize(m_keys.size());
            std::vector<size_t> next(m_forms.size(), 0);
            for (Texts &t : texts)
                if (folded)
                    t.fold();
            for (size_t p = 0; p < m_keys.size(); ++p) {
                const size_t f = size_t(m_keys[p].form), k = next[f]++;
                if (k < texts[f].size()) // else a row gone since the open
                    views[p] = texts[f].at(k, folded);
            }
        }
        return views;
    }
    // The places whose column holds the keyword, letter case aside.
    std::vector<size_t> search(const std::string &columnName, const std::string &keyword) const
    {
        return containing(column(columnName, true), keyword);
    }
    // Every place sorted by the column (letter case aside when `fold`), ties in
    // place order; an order once made is kept, as the list keeps it.
    const std::vector<size_t> &sorted(const std::string &columnName, bool descending, bool fold) const
    {
        const std::string id = columnName + (descending ? " DESC" : " ASC") + (fold ? " FOLD" : "");
        auto kept = m_sorted.find(id);
        if (kept == m_sorted.end())
            kept = m_sorted.emplace(id, sortedPlaces(column(columnName, fold), descending)).first;
        return kept->second;
    }

private:
    struct Key
    {
        int form;
        long long rowid;
    };
    // The read whose row at hand has the lowest number (column 1), the first
    // of those that share it; -1 when every read is done.
    static int lowest(const std::vector<sqlite3_stmt *> &reads, const std::vector<bool> &live)
    {
        int at = -1;
        for (size_t i = 0; i < reads.size(); ++i)
            if (live[i] && (at < 0 || std::strcmp(text(reads[i], 1), text(reads[size_t(at)], 1)) < 0))
                at = int(i);
        return at;
    }
    static const char *text(sqlite3_stmt *s, int c)
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
        return p ? p : "";
    }
    void addTotals(const Form &f)
    {
        std::string sql = "SELECT IFNULL(SUM(" + f.totalObjek + "), 0), IFNULL(SUM(" + f.totalPph + "), 0) FROM " +
                          f.totals + " WHERE NPWP = " + quote(m_period.npwp) + " AND KD_FORM = " + quote(f.table) +
                          " AND JENIS_DOKUMEN = " + quote(f.jenis) +
                          " AND MS_PAJAK = " + std::to_string(m_period.month) +
                          " AND TH_PAJAK = " + std::to_string(m_period.year) +
                          " AND KD_PEMBETULAN_KE = " + std::to_string(m_period.revision) +
                          " AND KD_JENIS_PAJAK = " + quote(m_period.kdJenisPajak);
        if (!f.totalsWhere.empty())
            sql += " AND (" + f.totalsWhere + ")";
        sqlite3_stmt *s = m_raw.prepare(sql);
        if (sqlite3_step(s) == SQLITE_ROW) {
            objek += sqlite3_column_int64(s, 0);
            pph += sqlite3_column_int64(s, 1);
        }
        sqlite3_finalize(s);
    }

    RawSqlite &m_raw;
    Period m_period;
    std::vector<Form> m_forms;
    std::vector<Key> m_keys;
    mutable std::map<std::string, std::vector<Texts>> m_columns;          // by form
    mutable std::map<std::string, std::vector<std::string_view>> m_views; // by place
    mutable std::map<std::string, std::vector<size_t>> m_sorted;
};

// A list's sections as the raw baseline reads them: each section's forms, or
// for a section of other rows (held whole by the list) the statement of them.
struct ListShape
{
    Period period;
    struct SectionShape
    {
        std::vector<Form> forms;
        std::string whole;
    };
    std::vector<SectionShape> sections;
    bool together = false; // the tables the sections share are read once for all (Section::openTogether)
};

// A list opened as the program opens it: every section's order, count and
// sums, its first page read; a section of other rows read whole.
struct Opened
{
    Opened(RawSqlite &raw, const ListShape &shape)
    {
        std::vector<Section *> together;
        for (const ListShape::SectionShape &p : shape.sections) {
            sections.push_back(p.whole.empty() ? std::make_unique<Section>(raw, shape.period, p.forms) : nullptr);
            wholeRows.push_back(0);
            if (sections.back() && shape.together)
                together.push_back(sections.back().get());
            else if (sections.back())
                sections.back()->open();
        }
        if (!together.empty())
            Section::openTogether(together);
        for (size_t i = 0; i < shape.sections.size(); ++i) {
            if (sections[i]) {
                firstPages.push_back(sections[i]->page(0, 100));
                continue;
            }
            firstPages.emplace_back();
            sqlite3_stmt *s = raw.prepare(shape.sections[i].whole);
            while (sqlite3_step(s) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(s); ++c)
                    (void)sqlite3_column_text(s, c);
                ++wholeRows[i];
            }
            sqlite3_finalize(s);
        }
    }
    std::vector<std::unique_ptr<Section>> sections; // null: a section read whole
    std::vector<size_t> wholeRows;
    std::vector<std::vector<Row>> firstPages;
};
} // namespace RawList
