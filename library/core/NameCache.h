#pragma once
#include <QString>

#include <array>
#include <cstdint>

// What a name stands for, found again by where the name's characters lie:
// the computations and rules of a form ask by the same few names (each one
// text the program holds once) line after line, and a place in memory is
// found faster than a text is hashed. A name is found only where the same
// characters lie at the same place, so a text that only looks alike, or
// another text that came to lie at a place an older one left, is simply
// not found (the caller then looks it up the long way and keeps it here).
template <typename T, int Bits = 6> class NameCache
{
public:
    const T *find(const QString &name) const
    {
        const Entry &e = m_entries[place(name)];
        // The entry holds its name, so characters at its place are its own:
        // a text that starts there and is as long is that name.
        return e.data == name.constData() && e.name.size() == name.size() ? &e.value : nullptr;
    }
    void insert(const QString &name, const T &value)
    {
        Entry &e = m_entries[place(name)];
        e.name = name; // held, so its characters stay where they are
        e.data = e.name.constData() == name.constData() ? name.constData() : nullptr;
        e.value = value;
    }
    void clear() { m_entries.fill(Entry()); }

private:
    struct Entry
    {
        const QChar *data = nullptr;
        QString name;
        T value{};
    };
    static size_t place(const QString &name)
    {
        return size_t((quint64(quintptr(name.constData())) * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
    }
    std::array<Entry, size_t(1) << Bits> m_entries;
};
