/*
 * Holds the stores a load shares between its lines: reference names, collected counterparties and
 * a packed set of texts. The two packed stores use open-addressing tables whose size is a power of
 * two and which stay at most half full, so that a search always meets a free slot. Slots hold a
 * position plus one, which leaves zero to mean free. CatatPartnerBaru filters a line's
 * counterparty and passes it to the list, which stores each distinct spelling once but records
 * every accepted line.
 */
#include "library/exchange/ImportContext.h"

#include "library/exchange/ImportText.h"

#include <algorithm>
#include <cstring>

// The row index is read before the row is appended. If two stored names differ only in letter
// case, both rows stay but the key leads to the later one.
void NameList::addStored(const QString &id, const QString &name)
{
    Row r;
    r.id = id;
    r.name = name;
    m_byKey.insert(name.toCaseFolded(), int(m_rows.size()));
    m_rows << r;
    m_asked = {}; // a name may take another row now
}

// Overwrites the four entries in turn. A miss is kept as well, as row -1, which is why adding a
// name must empty the cache.
void NameList::remember(const QString &name, int row) const
{
    m_asked[m_nextAsked] = Asked{name, row};
    m_nextAsked = (m_nextAsked + 1) % m_asked.size();
}

int NameList::find(const QString &name) const
{
    // Unused entries have a null name, which Qt treats as equal to an empty one; the isNull test
    // keeps them from answering for an empty name. The comparison is exact, so "Abc" and "ABC"
    // fill two entries with the same row.
    for (const Asked &a : m_asked)
        if (!a.name.isNull() && a.name == name)
            return a.row;
    const int row = m_byKey.value(name.toCaseFolded(), -1);
    remember(name, row);
    return row;
}

int NameList::take(const QString &name)
{
    const int at = find(name);
    if (at >= 0)
        return at;
    Row r;
    r.name = name;
    r.added = true;
    m_byKey.insert(name.toCaseFolded(), int(m_rows.size()));
    m_rows << r;
    m_asked = {}; // the name has a row now
    return int(m_rows.size()) - 1;
}

bool ImportNpwp::isNil(const QString &n)
{
    // Fifteen characters whose first nine are zeros, and the office code
    // other than "000" unless the last six are zeros too.
    if (n.size() != 15 || !QStringView(n).first(9).startsWith(u"000000000"))
        return false;
    // "000000000123000" is nil through its office code 123; "000000000000001" is not, as its code
    // is 000 and its last six are not all zeros.
    return QStringView(n).sliced(9, 3) != u"000" || QStringView(n).sliced(9) == u"000000";
}

namespace {
// A field trimmed: the field itself when no blank stands around it.
const QString &trimmedField(const QString &field, QString &cut)
{
    // The result refers either to `field` or to `cut`, so both must outlive it.
    if (field.isEmpty() || (!field.front().isSpace() && !field.back().isSpace()))
        return field;
    cut = field.trimmed();
    return cut;
}
} // namespace

void CatatPartnerBaru(const QStringList &fields, ImportContext &ctx)
{
    if (fields.size() < 7)
        return;
    // One buffer for each field, since the references below may point into them at the same time.
    QString cutN, cutM, cutA;
    const QString &n = trimmedField(fields.at(4), cutN);
    const QString &m = trimmedField(fields.at(5), cutM);
    const QString &a = trimmedField(fields.at(6), cutA);
    if (n == ctx.npwp || n.isEmpty() || m.isEmpty() || a.isEmpty())
        return;
    if (!ImportText::digitsOnly(n) || n.size() != 15 || m.size() > 50 || a.size() > 255)
        return;
    // A nil number skips the digit check. Any other needs an office code besides "000" and a check
    // function that accepts it; with no function set, nothing is collected.
    if (!ImportNpwp::isNil(n)) {
        if (n == QLatin1String("000000000000000") || QStringView(n).sliced(9, 3) == u"000")
            return;
        if (!ctx.cekNpwp || !ctx.cekNpwp(n))
            return;
    }
    if (ctx.partners.contains(n))
        return;
    ctx.partnerBaru.add(n, m, a);
}

namespace {
// A text's place in the set's buffer counts in steps of its alignment, so
// that 32 bits reach far past any file the program takes.
constexpr size_t Step = 4;
// The top bit of the stored length marks UTF-16, leaving 31 bits for the length itself.
constexpr quint32 WideFlag = 0x80000000u;

// The same hash of a text whether its characters are bytes or UTF-16 units.
struct TextHash
{
    size_t h = 14695981039346656037ull;
    void add(char16_t u)
    {
        h ^= size_t(u);
        h *= 1099511628211ull;
    }
    // Table places come from the low bits, so the high bits are folded into them.
    size_t value() const { return h ^ (h >> 29); }
};

size_t hashOf(const char16_t *p, qsizetype n)
{
    TextHash h;
    for (qsizetype i = 0; i < n; ++i)
        h.add(p[i]);
    return h.value();
}
} // namespace

void TextSet::clear()
{
    m_text.clear();
    m_slots.clear();
    m_size = 0;
}

// Room is at least twice n: 100 texts ask for 200 and get 256 slots. The table is never made
// smaller.
void TextSet::reserve(qsizetype n)
{
    size_t room = 16;
    while (room < size_t(n) * 2)
        room *= 2;
    if (room > m_slots.size())
        grow(room);
}

namespace {
struct Stored
{
    quint32 length;
    bool wide;
    const char *chars;
};

// The view points into the buffer and is stale once an insert resizes it.
Stored storedAt(const std::vector<char> &text, quint32 slot)
{
    const char *at = text.data() + size_t(slot - 1) * Step;
    quint32 head;
    std::memcpy(&head, at, sizeof head);
    return {head & ~WideFlag, (head & WideFlag) != 0, at + sizeof head};
}

size_t hashOf(const Stored &s)
{
    TextHash h;
    for (quint32 i = 0; i < s.length; ++i) {
        // The cast through uchar matters where char is signed: byte 0xE9 must become 0x00E9, not
        // 0xFFE9, or the hash would differ from that of the sought text.
        char16_t u = char16_t(uchar(s.chars[i]));
        if (s.wide)
            std::memcpy(&u, s.chars + i * sizeof u, sizeof u);
        h.add(u);
    }
    return h.value();
}

bool equal(const Stored &s, QStringView text)
{
    // Equal lengths also keep the comparisons below inside both texts.
    if (s.length != size_t(text.size()))
        return false;
    if (s.wide)
        return std::memcmp(s.chars, text.utf16(), s.length * sizeof(char16_t)) == 0;
    for (quint32 i = 0; i < s.length; ++i)
        if (char16_t(uchar(s.chars[i])) != text.utf16()[i])
            return false;
    return true;
}
} // namespace

// Gives the slot that holds the text or the free slot where it belongs. The table must have a free
// slot, or the loop would not end.
qsizetype TextSet::find(QStringView text, size_t hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask)
        if (m_slots[i] == 0 || equal(storedAt(m_text, m_slots[i]), text))
            return qsizetype(i);
}

bool TextSet::contains(QStringView text) const
{
    // The size test also keeps find() away from a table with no slots, where the mask would be
    // meaningless.
    return m_size > 0 && m_slots[size_t(find(text, hashOf(text.utf16(), text.size())))] != 0;
}

void TextSet::grow(size_t room)
{
    std::vector<quint32> old(room, 0);
    old.swap(m_slots);
    const size_t mask = room - 1;
    // Slots keep no hash, so each text is hashed again from the buffer. The texts are distinct
    // already, so the first free slot will do.
    for (const quint32 slot : old) {
        if (slot == 0)
            continue;
        size_t i = hashOf(storedAt(m_text, slot)) & mask;
        while (m_slots[i] != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

void TextSet::insert(QStringView text)
{
    // Grows before the search, because growing moves the slots and would make a found index wrong.
    // With 16 slots the ninth text triggers it: 18 > 16 gives 32.
    if ((size_t(m_size) + 1) * 2 > m_slots.size())
        grow(std::max<size_t>(16, m_slots.size() * 2));
    const qsizetype at = find(text, hashOf(text.utf16(), text.size()));
    if (m_slots[size_t(at)] != 0)
        return;
    const bool wide = std::any_of(text.utf16(), text.utf16() + text.size(), [](char16_t c) { return c > 0xFF; });
    const size_t length = size_t(text.size()); // below WideFlag: no line is that long
    const size_t place = m_text.size();
    const size_t bytes = sizeof(quint32) + length * (wide ? sizeof(char16_t) : 1);
    // Rounds up to the next step so that every text starts at a multiple of four: five Latin-1
    // characters need 4 + 5 = 9 bytes and take 12.
    m_text.resize(place + (bytes + Step - 1) / Step * Step);
    const quint32 head = quint32(length) | (wide ? WideFlag : 0);
    std::memcpy(m_text.data() + place, &head, sizeof head);
    char *chars = m_text.data() + place + sizeof head;
    if (wide)
        std::memcpy(chars, text.utf16(), length * sizeof(char16_t));
    else
        for (size_t i = 0; i < length; ++i)
            chars[i] = char(text.utf16()[i]);
    m_slots[size_t(at)] = quint32(place / Step + 1);
    ++m_size;
}

namespace {
bool fitsLatin1(const QString &t)
{
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}
} // namespace

struct PartnerBaruList::Stored
{
    bool wide;
    quint32 length[3];
    const char *chars; // the three texts, one after the other

    QString text(int i) const
    {
        // The texts have no separators, so the start of text i is found by adding the lengths
        // before it.
        const char *at = chars;
        for (int k = 0; k < i; ++k)
            at += length[k] * (wide ? sizeof(char16_t) : 1);
        if (!wide)
            return QString::fromLatin1(at, qsizetype(length[i]));
        QString out(qsizetype(length[i]), Qt::Uninitialized);
        std::memcpy(out.data(), at, length[i] * sizeof(char16_t));
        return out;
    }
    // Text i against `t`; `at` steps past it.
    bool equals(int i, const QString &t, const char *&at) const
    {
        const size_t n = length[i];
        bool same = size_t(t.size()) == n;
        if (same && wide)
            same = std::memcmp(at, t.utf16(), n * sizeof(char16_t)) == 0;
        else if (same)
            for (size_t k = 0; same && k < n; ++k)
                same = char16_t(uchar(at[k])) == t.utf16()[k];
        // Moves on even after a mismatch, by the stored length and not by that of `t`.
        at += n * (wide ? sizeof(char16_t) : 1);
        return same;
    }
};

PartnerBaruList::Stored PartnerBaruList::stored(quint32 e) const
{
    const char *at = m_entryAt[e];
    Stored s;
    s.wide = *at != 0;
    // The lengths begin one byte into the entry and may be unaligned, so they are copied out
    // instead of read through a pointer.
    std::memcpy(s.length, at + 1, sizeof s.length);
    s.chars = at + 1 + sizeof s.length;
    return s;
}

PartnerBaru PartnerBaruList::entry(qsizetype e) const
{
    const Stored s = stored(quint32(e));
    return PartnerBaru{s.text(0), s.text(1), s.text(2), QString(), 2};
}

qsizetype PartnerBaruList::find(const QString &npwp, const QString &nama, const QString &alamat, quint32 hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = m_slots[i];
        if (slot.entry == 0)
            return qsizetype(i);
        // A different hash rules the entry out without reading its texts; an equal one still needs
        // the full comparison.
        if (slot.hash != hash)
            continue;
        const Stored s = stored(slot.entry - 1);
        const char *at = s.chars;
        // The order is fixed: each equals() leaves `at` at the start of the next text.
        if (s.equals(0, npwp, at) && s.equals(1, nama, at) && s.equals(2, alamat, at))
            return qsizetype(i);
    }
}

void PartnerBaruList::grow(size_t room)
{
    std::vector<Slot> old(room);
    old.swap(m_slots);
    const size_t mask = room - 1;
    for (const Slot &slot : old) {
        if (slot.entry == 0)
            continue;
        // The hash kept in the slot is enough here, so no entry is read while the table grows.
        size_t i = slot.hash & mask;
        while (m_slots[i].entry != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

void PartnerBaruList::add(const QString &npwp, const QString &nama, const QString &alamat)
{
    if ((m_entryAt.size() + 1) * 2 > m_slots.size())
        grow(std::max<size_t>(16, m_slots.size() * 2));
    const size_t full = qHashMulti(qGlobalQHashSeed(), npwp, nama, alamat);
    const quint32 hash = quint32(full ^ (full >> 32));
    const size_t at = size_t(find(npwp, nama, alamat, hash));
    if (m_slots[at].entry == 0) {
        // One flag covers all three texts: a single character above 0xFF makes the whole entry
        // UTF-16.
        const bool wide = !fitsLatin1(npwp) || !fitsLatin1(nama) || !fitsLatin1(alamat);
        const quint32 length[3] = {quint32(npwp.size()), quint32(nama.size()), quint32(alamat.size())};
        // For texts of 15, 10 and 20 characters this asks for 1 + 12 + 45 = 58 bytes, or 103 in
        // UTF-16.
        char *const place =
            take(1 + sizeof length + (size_t(length[0]) + length[1] + length[2]) * (wide ? sizeof(char16_t) : 1));
        char *out = place;
        *out++ = wide ? 1 : 0;
        std::memcpy(out, length, sizeof length);
        out += sizeof length;
        for (const QString *t : {&npwp, &nama, &alamat}) {
            if (wide) {
                std::memcpy(out, t->utf16(), size_t(t->size()) * sizeof(char16_t));
                out += size_t(t->size()) * sizeof(char16_t);
            } else {
                for (const QChar c : *t)
                    *out++ = char(c.unicode());
            }
        }
        m_entryAt.push_back(place);
        // The size after the push is the new entry's index plus one, as the slot expects.
        m_slots[at] = Slot{quint32(m_entryAt.size()), hash};
    }
    // Runs for known and new entries alike, so the list of lines grows by one at each call.
    m_order.push_back(m_slots[at].entry - 1);
}

char *PartnerBaruList::take(size_t bytes)
{
    constexpr size_t BlockBytes = 1 << 20;
    if (bytes > m_free) {
        // An entry longer than a block gets one of its own; the current
        // block stays open for the entries after it.
        const size_t size = std::max(bytes, BlockBytes);
        m_blocks.emplace_back(new char[size]);
        if (size > BlockBytes)
            return m_blocks.back().get();
        // What was left of the previous block is not used again; its entries stay where they are,
        // so the pointers in m_entryAt remain good.
        m_next = m_blocks.back().get();
        m_free = size;
    }
    char *at = m_next;
    m_next += bytes;
    m_free -= bytes;
    return at;
}

void PartnerBaruList::clear()
{
    *this = PartnerBaruList(); // the room of a long load given back
}
