#pragma once
#include <QLineEdit>

// An NPWP box: mask "##.###.###.#-###.###", digits only; digits() gives the
// typed digits without punctuation.
class NpwpEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit NpwpEdit(QWidget *parent = nullptr);
    QString digits() const;
    void setDigits(const QString &digits);
};
