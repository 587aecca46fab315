#pragma once
#include <QDialog>
#include <functional>
#include <memory>

class PageSequence;
class PageView;
class PrintJob;
class QLabel;
class QPrinter;
class QSpinBox;

// The print preview: the document's pages laid out on the printer's page as
// they are viewed, the first page at once. Controls: cmdPertama,
// cmdSebelumnya, txtHalaman (the page shown), lblHalaman ("dari 12", "dari
// 12+" while the document's end is not laid out yet), cmdBerikutnya,
// cmdTerakhir, cmdLebar (fit the width), cmdPenuh (the whole page),
// cmdPerbesar, cmdPerkecil, cmdCetak (the print dialog), cmdTutup; the pages
// in pgPages.
class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    // `print` prints the document (the printer is chosen in its dialog).
    PreviewWindow(const PrintJob &job, QPrinter &printer, const QString &title, std::function<void()> print,
                  QWidget *parent = nullptr);
    ~PreviewWindow() override;

    PageSequence &pages() { return *m_pages; }
    PageView *view() const { return m_view; }

private:
    void showState();

    std::unique_ptr<PageSequence> m_pages;
    PageView *m_view;
    QSpinBox *m_page;
    QLabel *m_count;
};
