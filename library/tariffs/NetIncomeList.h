#pragma once
#include "library/core/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A list of the other services of Pasal 23 with their estimated net-income
// percentages under one regulation, kept as the PASAL 23 rows of its table:
// a hidden row "00" and one row per service "01" to N. Percentages are
// hundredths of a percent (26.66 % → 2666).
//
// A list is complete when every code "00" to N is stored. Repair() adds each
// missing code with its built-in name and percentage (the shipped file's) and
// keeps every stored row; rows of other codes stay and are never shown. Rows
// are matched by code, never by position. Other PASAL values of a table (the
// oil-and-gas commodities of JENIS_KOMODITI) are never read or written.
class NetIncomeList
{
public:
    enum Regulation {
        Kep170, // KEP-170/QV./2002: JENIS_KOMODITI, 37 services
        Per178, // PER-178/QV./2006: REF_JASA_PER178_2006, 18 services
        Per70,  // PER-70/QV./2007: REF_JASA_PER70_2007, 33 services
    };
    struct Service
    {
        QString code; // "01" …
        QString name;
        qint64 percent = 0; // hundredths of a percent
    };
    struct Repaired
    {
        QStringList added;    // the codes added, in code order
        bool wasEmpty = true; // the table held no PASAL 23 row before
    };

    explicit NetIncomeList(Regulation regulation);
    // The list in force in a period: before 2007 KEP-170, January to March 2007
    // PER-178, from April 2007 on PER-70.
    static Regulation forPeriod(int month, int year);
    static Regulation forDate(const QDate &date);

    Regulation regulation() const { return m_regulation; }
    QString tableName() const;
    int serviceCount() const; // N
    // The regulation as the tariff window's buttons name it ("SK. Norvadi No. KEP-170/QV./2002").
    QString regulationName() const;
    QString fileName() const;         // the shipped file in the program folder
    static QString code(int service); // "00" … two digits

    // The built-in services 1 to N from the shipped file; throws LibraryError
    // when the file is missing or does not hold them.
    const QList<Service> &builtIn() const;

    QStringList missingCodes() const;
    bool isComplete() const { return missingCodes().isEmpty(); }
    // Adds the missing codes in one transaction.
    Repaired Repair();
    // The list as certificates and returns compute with it and as it prints:
    // KODE_KOMODITI, NAMA_KOMODITI and TARIF_NETTO (stored form "26.66") in
    // code order, the row "00" first; a code the table lacks reads as the
    // shipped list has it, and nothing is written.
    Recordset inForce() const;
    // The services 1 to N of inForce() in code order; a Null (or empty) name
    // or a Null percentage shows the built-in value.
    QList<Service> services() const;
    // Writes the percentages of services 1 to N (in service order) by code,
    // repairing the list first: one transaction, all or nothing.
    void SavePercentages(const QList<qint64> &percentages);

private:
    Regulation m_regulation;
    mutable QList<Service> m_builtIn;
};
