#pragma once
#include "common/CertificateWindow.h"

#include <memory>

class cF113318;
class QGridLayout;
class QHBoxLayout;
class QPushButton;

// What the three Pasal 23/26 certificate windows share: the family's period,
// draft "-" and list, the rules of their income rows, the check of a save by
// the list's section, and (Pasal 23 and Pasal 26)
// the bond-interest attachment kept beside the certificate's record.
class Pph23Window : public CertificateWindow
{
    Q_OBJECT
public:
    // An income row of the grid: its boxes (net -1: none) and their fields.
    struct IncomeRow
    {
        const char *no, *caption;
        int gross, net, rate, tax;
        const char *g, *n, *r, *t;
    };

    // What a window of the family states beside its names: the article it comes
    // under (0 Pasal 23, 1 Pasal 26: the list's section and the parent of its
    // attachment), the boxes it numbers itself (the parties' are the family's)
    // and the field of the row its bond-interest attachment's total goes to
    // (null: a certificate without one).
    struct Form
    {
        int article;
        int total; // the tax total (of a single row: its tax), of field `field`
        const char *field;
        int remarks, words;
        int spelled = -1; // the box whose amount the words spell; -1: the total
        const char *bondInterest = nullptr;
    };
    Pph23Window(const char *windowName, const char *caption, const char *formCode, qint32 help, const Form &form,
                QWidget *parent = nullptr);
    ~Pph23Window() override;

    // The attachment record, made with the certificate's record.
    cF113318 *objF113318() const { return m_attachment.get(); }
    bool hasAttachment() const { return m_bondInterest != nullptr; }
    void cmdLampiran_Click();
    // The attachment's OK: its total into the certificate's bond-interest row.
    void takeAttachmentTotal(qint64 total);

protected:
    // Number boxes of the grid.
    // `self` is the box's own number, `next` where Enter goes once it is accepted.
    Cell gross(const char *field, int next);
    Cell rate(int self, const char *field, int next);
    // A net-income percentage: up to 100, not 0 while its row has a gross.
    Cell net(int self, const char *field, int grossBox, int next);
    // A tax withheld against its row's gross; `netBox` (-1: none): the row is
    // taxed on its net income, whose 0 sends the focus back to it.
    Cell tax(int self, const char *field, int grossBox, int netBox, int next);
    std::function<QWidget *()> to(int box);
    std::function<QWidget *()> to(QWidget *w);

    // Building the grid: the column headings over their numbers "(1)", "(2)", …
    static QGridLayout *incomeGrid(std::initializer_list<const char *> headings);
    // A row's caption `lead` + "(" + the attachment button + ")".
    QHBoxLayout *attachmentCaption(const QString &lead);
    // The gross (its Enter to the net or the rate), net, rate and `tax` boxes of
    // a row at `line`, joined to the keyboard `order` (a locked gross is not).
    void addIncomeCells(QGridLayout *grid, int line, const IncomeRow &r, const Cell &g, const Cell &tax,
                        QList<QWidget *> &order);
    Cell grossOf(const IncomeRow &r) { return gross(r.g, r.net >= 0 ? r.net : r.rate); }
    // The grid into the window and the keyboard order: the party, the number
    // and the date, `cells`, the remarks and the buttons.
    void finishGrid(QGridLayout *grid, int remarks, const QList<QWidget *> &cells);

    void checkLists(const QString &noBukti) override;
    void recordOpened(bool asNew) override;
    void saveAlongside(const QString &number) override;
    // Every grid of the family starts at box 11.
    QWidget *afterDate() const override;

    QPushButton *cmdLampiran = nullptr;

private:
    int m_article;
    const char *m_bondInterest;
    std::unique_ptr<cF113318> m_attachment;
};
