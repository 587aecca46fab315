#pragma once
#include "counterparties/ModalDialog.h"

#include "common/ChildWindow.h"

#include <QList>
#include <QStringList>
#include <functional>

class QPushButton;
class QTableView;
class QVBoxLayout;
class TextRowsModel;

// A small reference table the user keeps (the stock exchanges, the oil-and-gas
// commodities): a caption over a numbered list with one check mark at most, the
// window's own buttons at the left and Close and Help at the right. The list is
// read again on each activation and after an entry dialog has stored a row.
class ReferenceListWindow : public ChildWindow
{
    Q_OBJECT
public:
    TextRowsModel *listModel() const { return m_model; }
    virtual void fillList() = 0;

protected:
    struct Button
    {
        QString name, text;
        std::function<void()> click;
    };
    struct Layout
    {
        QString label;    // the caption above the list
        QString listName; // the list's objectName
        QStringList headers;
        QList<int> widthsTwips;
        QList<Button> buttons; // at the left, in this order
        QString closeText, helpText;
    };
    using ChildWindow::ChildWindow;
    // Lays the window out; returns the list.
    QTableView *build(const Layout &layout);
    void toggleRow(int row);
    void onActivate() override;

    // Shows a fresh entry dialog D modally, after prepare(d); the list is read
    // again when the dialog stored its row.
    template <class D, class Prepare> void runEntry(Prepare prepare)
    {
        bool stored = false;
        ModalDialog::run<D>(this, [&](D *d) {
            prepare(d);
            connect(d, &D::finished, this, [&stored](bool ok) { stored = ok; });
        });
        if (stored)
            fillList();
    }
    template <class D> void runEntry()
    {
        runEntry<D>([](D *) {});
    }

private:
    TextRowsModel *m_model = nullptr;
};

// The modal dialog that adds (or changes) one row of a reference table: the
// boxes of the table above "Ok" and "Batal". Batal and Escape close it storing
// nothing; finished tells the opener whether a row was stored.
class ReferenceEntryDialog : public ChildWindow
{
    Q_OBJECT
public:
    bool bOK = false;
    virtual void cmdOK_Click() = 0;
    void cmdCancel_Click();

signals:
    void finished(bool ok);

protected:
    ReferenceEntryDialog(const QString &name, const QString &caption, qint32 helpContext, QWidget *parent);
    QVBoxLayout *body() const { return m_top; }
    // Adds Ok and Batal below the boxes already laid out.
    void addButtons();
    // The row was stored: report it and close.
    void accept();

    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;

private:
    QVBoxLayout *m_top;
};
