#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <utility>
#include <vector>

// Texts met again and again in a long read (account and deposit codes, a
// post code), made once and shared by every row that holds them; past a few
// dozen each new one is made on its own.
class SharedTexts
{
public:
    QString of(QByteArrayView utf8)
    {
        for (const auto &[bytes, text] : m_known)
            if (bytes == utf8)
                return text;
        QString text = QString::fromUtf8(utf8);
        if (m_known.size() < 64)
            m_known.emplace_back(utf8.toByteArray(), text);
        return text;
    }

private:
    std::vector<std::pair<QByteArray, QString>> m_known;
};
