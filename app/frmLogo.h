#pragma once
#include <QWidget>

// The logo that sits in the middle of the main window's client area, behind
// the working windows. It has nothing that acts.
class frmLogo : public QWidget
{
    Q_OBJECT
public:
    explicit frmLogo(QWidget *parent = nullptr);

    // Client area of 7950 x 5160 twips.
    static QSize logoSize();
};
