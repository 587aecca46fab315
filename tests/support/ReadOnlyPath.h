#pragma once
#include <QString>

// Makes a file or a folder unwritable for this process while it lives: the
// permission bits, and where the process is root (which ignores them) the
// file system's immutable attribute. ok() is false when neither holds here.
class ReadOnlyPath
{
public:
    explicit ReadOnlyPath(const QString &path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;
    bool ok() const { return m_ok; }

private:
    bool setImmutable(bool on) const;
    QString m_path;
    bool m_ok = false;
    bool m_immutable = false;
    unsigned m_mode = 0;
};
