#pragma once
#include <QString>
#include <stdexcept>

// The one error type of the class library. Its description is what a window
// shows; the number follows the description in the start-up's connection message.
class LibraryError : public std::runtime_error
{
public:
    explicit LibraryError(const QString &description, int number = 0)
        : std::runtime_error(description.toStdString()), m_description(description), m_number(number)
    {
    }
    QString description() const { return m_description; }
    int number() const { return m_number; }

private:
    QString m_description;
    int m_number;
};

// A statement the database refused (a read-only file, a full disk, a damaged
// file, a broken constraint): the description says so in the program's words
// (see EngineFailure).
class DatabaseError : public LibraryError
{
public:
    using LibraryError::LibraryError;
};
