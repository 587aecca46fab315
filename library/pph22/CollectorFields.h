#pragma once
#include "library/pph22/Pph22Payments.h"

#include <QString>

// A Pasal 22 payment list whose header names the collector the person types:
// its setters, each taking the field as Pph22Payments reads it. Refused while
// the list is not open.
template <class List> class CollectorFields : public List
{
public:
    void LetNPWP(const QString &v) { let("NPWP", v, Pph22Payments::collectorNpwp); }
    void LetNMWP(const QString &v) { let("NMWP", v, Pph22Payments::collectorName); }
    void LetALM(const QString &v) { let("ALM", v, Pph22Payments::collectorAddress); }

protected:
    using List::List;

private:
    template <class Read> void let(const char *field, const QString &v, Read read)
    {
        this->requireOpen();
        this->m_header.insert(QString::fromLatin1(field), QVariant(read(v)));
    }
};
