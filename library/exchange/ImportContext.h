#pragma once
#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

// A counterparty a loaded line names and the register does not hold yet.
struct PartnerBaru
{
    QString npwp;
    QString nama;
    QString alamat;
    QString kode; // always empty from a certificate line
    int jenis = 2;
};
Q_DECLARE_TYPEINFO(PartnerBaru, Q_RELOCATABLE_TYPE);

// The counterparties a load collected, one a line that names one, in line
// order. Lines that name a counterparty alike (NPWP, name and address) share
// one entry, and the entries' texts are packed side by side (a byte a
// character where they fit Latin-1) with a table of places to find them: a
// long file costs four bytes a line and, for each counterparty as the file
// spells it, little more than its own characters.
class PartnerBaruList
{
public:
    qsizetype size() const { return qsizetype(m_order.size()); }
    bool isEmpty() const { return m_order.empty(); }
    // The counterparty of the i-th line that named one.
    PartnerBaru at(qsizetype i) const { return entry(qsizetype(m_order[size_t(i)])); }
    PartnerBaru first() const { return at(0); }
    // The entries in the order first named: every line's counterparty is one
    // of them, and each of them once.
    qsizetype entryCount() const { return qsizetype(m_entryAt.size()); }
    PartnerBaru entry(qsizetype e) const;
    void add(const QString &npwp, const QString &nama, const QString &alamat);
    void clear();
    // Room for this many lines without the list of lines growing.
    void reserve(qsizetype lines) { m_order.reserve(size_t(lines)); }

private:
    struct Stored;
    Stored stored(quint32 e) const;
    qsizetype find(const QString &npwp, const QString &nama, const QString &alamat, quint32 hash) const;
    void grow(size_t room);

    // Each entry: a byte that says UTF-16 (1) or Latin-1 (0), the lengths of
    // its NPWP, name and address (32 bits each), then their characters; in
    // blocks that never move once made, so that the list grows without
    // copying what it holds.
    char *take(size_t bytes);
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char *m_next = nullptr;
    size_t m_free = 0;
    std::vector<const char *> m_entryAt; // each entry
    struct Slot
    {
        quint32 entry = 0; // the entry + 1; 0 for a free slot
        quint32 hash = 0;  // its texts' hash, so that the table grows without reading them
    };
    std::vector<Slot> m_slots;
    std::vector<quint32> m_order; // the entry of each line
};

// Texts held once each in one packed buffer (a byte a character where the
// text fits Latin-1) and found through a table of places: the numbers of a
// long file's valid lines cost little more than their own characters.
class TextSet
{
public:
    bool contains(QStringView text) const;
    void insert(QStringView text);
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // Room for this many texts without the table growing.
    void reserve(qsizetype n);
    void clear();

private:
    qsizetype find(QStringView text, size_t hash) const;
    void grow(size_t room);

    std::vector<char> m_text;     // each text: its length (the top bit set for UTF-16), then its characters
    std::vector<quint32> m_slots; // a text's place in m_text + 1; 0 for a free slot
    qsizetype m_size = 0;
};

// A reference list a load may extend (stock exchanges, commodities): the
// stored rows, then the names the file brings, each once under its first
// spelling. Names compare without letter case. Only an added name that a
// valid line uses is stored by the import.
class NameList
{
public:
    struct Row
    {
        QString id;   // ID or KODE_KOMODITI; empty for an added name until it is stored
        QString name; // as the list holds it
        bool added = false;
        bool used = false; // a valid line names it
    };

    void addStored(const QString &id, const QString &name);
    // The row of that name (any letter case), or -1.
    int find(const QString &name) const;
    // The row of that name, appended as an added one when the list lacks it.
    int take(const QString &name);
    const QList<Row> &rows() const { return m_rows; }
    Row &row(int i) { return m_rows[i]; }
    int count() const { return int(m_rows.size()); }

private:
    void remember(const QString &name, int row) const;

    QList<Row> m_rows;
    QHash<QString, int> m_byKey;
    // The spellings asked last and their rows, so that the few names a long
    // file repeats are not folded and looked up again each line.
    struct Asked
    {
        QString name;
        int row = -1;
    };
    mutable std::array<Asked, 4> m_asked;
    mutable size_t m_nextAsked = 0;
};

// What a load is for: the window's family, period and revision, the taxpayer
// and the check an NPWP's digits pass.
struct ImportRequest
{
    int pasal = 0;
    int masa = 0;
    int tahun = 0;
    int pembetulan = 0;
    QString npwp; // the taxpayer's own
    std::function<bool(const QString &)> cekNpwp;
};

// Everything a load's row checks share: its request, the lists fetched once
// at its start and what the valid lines above the current one hold. Filled by
// the load, read and extended by the checks.
struct ImportContext : ImportRequest
{
    ImportContext() = default;
    explicit ImportContext(const ImportRequest &request) : ImportRequest(request) {}

    // The family's stored numbers among those the file names: `storedAmong`
    // gives them for the numbers of the file's lines, which the load reads
    // first, so that no load reads the numbers of the whole year.
    QSet<QString> storedNoBukti;
    std::function<QSet<QString>(const QStringList &)> storedAmong;
    QSet<QString> storedNtpp; // the period's stored payments
    QSet<QString> partners;   // NPWP_PARTNER of the register
    NameList bursa;           // Pasal 4 ayat (2) loads
    NameList komoditi;        // Pasal 22 loads

    // Collected counterparties, in line order.
    PartnerBaruList partnerBaru;

    // While a load checks its lines: each comes with every field trimmed,
    // so the checks need not cut them again.
    bool fieldsTrimmed = false;

    // What the valid lines above hold.
    TextSet validNoBukti;
    QSet<QString> validNtpp;
    // The Pasal 24 rows' sequences, as the store gives them (a line's own
    // number when it names one, else the next after the highest so far): the
    // period's stored ones, those of the valid lines above, the highest.
    QSet<qint64> pph24Stored, pph24Taken;
    qint64 pph24Top = 0;
    struct Parent
    {
        QString kdForm;
        bool attached = false;
    };
    QHash<QString, Parent> parents; // a valid F113306/F113308 by its number

    // Why the record of a line that passed every rule refuses its certificate
    // (the fields as the store takes them are made from the line's); empty:
    // it does not. Unset: no record is asked.
    std::function<QString(const QStringList &fields, const ImportContext &ctx)> recordRefusal;

    // What the cell check found at each position of the line before, so that
    // a value a long file repeats is judged once: the cell, a short text and
    // whether the cell holds it.
    struct CellVerdict
    {
        const void *cell = nullptr;
        char16_t text[16] = {};
        int length = -1; // -1: nothing remembered
        bool fits = false;
    };
    std::vector<CellVerdict> cellVerdicts;
};

namespace ImportNpwp {
// Fifteen zeros, or nine zeros and an office code other than "000".
bool isNil(const QString &npwp);
} // namespace ImportNpwp

// Collects the counterparty of a line (positions 4, 5 and 6) when the
// register does not hold its NPWP; changes nothing in the fields.
void CatatPartnerBaru(const QStringList &fields, ImportContext &ctx);
