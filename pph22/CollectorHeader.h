#pragma once
#include <QObject>
#include <QString>

class NpwpEdit;
class QLineEdit;
class QPushButton;
class QWidget;

// The collector block ("Pemungut Pajak :") of a Pasal 22 payment list's
// header: for a taxpayer that collects, the taxpayer itself, shown only; for
// anyone else the collector it names, by its NPWP (checked, looked up, added)
// or from the counterparty picker, with name and address filled from the
// register. The list checks it when it closes and stores it in its header.
class CollectorHeader : public QObject
{
    Q_OBJECT
public:
    // `callerCode`: what the picker and the quick add write back by.
    CollectorHeader(QWidget *window, const QString &callerCode);

    NpwpEdit *npwp() const { return mskNPWP; }
    QPushButton *picker() const { return cmdWP; }
    // The read-only name and address boxes, and where the focus goes when a
    // registered collector was found.
    void attach(QLineEdit *name, QLineEdit *address, QWidget *next);
    static bool collector(); // the taxpayer collects itself

    // The NPWP box check; true: accepted.
    bool validate();
    // What keeps the block from closing: its message (empty: none); the
    // focus belongs in the NPWP box then.
    QString problem() const;
    // The block as typed, for the header: digits, trimmed name and address.
    QString digits() const;
    QString name() const;
    QString address() const;

private:
    void pick();

    QWidget *m_window;
    QString m_caller;
    NpwpEdit *mskNPWP = nullptr;
    QPushButton *cmdWP = nullptr;
    QLineEdit *m_name = nullptr, *m_address = nullptr;
    QWidget *m_next = nullptr;
};
