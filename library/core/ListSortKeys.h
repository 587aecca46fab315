#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

class ListTexts;

// One field of every row of a list as sort keys, all in one buffer: texts as
// bytes that compare (byte by byte, a shorter key first when it is the start
// of a longer one) exactly as the list orders them, dates as day numbers, so
// that a sort compares plain bytes instead of folding text at every step.
class ListSortKeys
{
public:
    // Texts in the order of QString::compare: by UTF-16 units, or, `fold`,
    // without letter case as Qt::CaseInsensitive orders them.
    static ListSortKeys texts(int count, const std::function<const QString &(int)> &text, bool fold);
    // The same keys from texts held as UTF-8, one per place.
    static ListSortKeys texts(const ListTexts &texts, bool fold);
    // Calendar days; a row without a date first.
    static ListSortKeys days(int count, const std::function<QDate(int)> &day);

    // Below zero, zero or above: row a's key before, equal to or after row b's.
    int compare(int a, int b) const;
    // The first bytes of row p's key after the start all keys share, as a
    // number: a differing head orders two keys; an equal one leaves it to the
    // rest (compareRest).
    quint64 head(int p) const { return m_head[size_t(p)]; }
    int compareRest(int a, int b) const;
    // The same for the eight bytes `depth` heads on (depth 0: head(p)), and
    // whether the key goes on past them; a day has but its head.
    quint64 headAt(int p, size_t depth) const;
    bool goesOn(int p, size_t depth) const;

private:
    // Room for the longest form of the keys first, then each key written in
    // place by put(p, at), which gives the end of what it wrote.
    template <class Put> static ListSortKeys written(int count, size_t room, const Put &put);
    void makeHeads();
    std::string m_bytes;
    std::vector<quint32> m_start; // row i's key: [m_start[i], m_start[i + 1])
    std::vector<quint64> m_head;
    size_t m_shared = 0; // bytes every key starts with
    bool m_isDays = false;
};

// The rows' places sorted by one field, ties by another always ascending,
// then by place; remembered once, so either direction follows without
// sorting again.
class ListSortOrder
{
public:
    ListSortOrder() = default;
    // `then` gives the second field's keys, asked for only when two rows tie
    // on the first; it may be empty or give null: ties stay in place order.
    ListSortOrder(int count, const ListSortKeys &by, const std::function<const ListSortKeys *()> &then);
    // The places ascending or descending by the field; either way ties by the
    // second field ascending, then in place order.
    std::vector<int> places(bool descending) const;

private:
    // Sorts the places [from, to) of m_ascending, whose keys share their
    // first `depth` heads, by the rest: by their next heads while many share
    // them, a few by the whole comparison.
    template <class Before> void sortRun(const ListSortKeys &by, size_t from, size_t to, size_t depth, Before &before);
    std::vector<int> m_ascending;
    std::vector<bool> m_startsRun; // a place of m_ascending whose field differs from the one before
};
