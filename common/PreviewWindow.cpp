/*
 * Lays a print job's pages out on the given printer and shows them in a view under a row of
 * buttons. The buttons, the page box and the zoom shortcuts only ask the view to move or scale;
 * the view's changed signal then brings showState() to write the current page and the count back
 * into the row. The view draws from the page sequence this window owns, so the sequence has to
 * outlive it.
 */
#include "common/PreviewWindow.h"

#include "common/PageView.h"
#include "library/printing/PrintJob.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QPushButton *button(const char *name, const QString &text, QHBoxLayout *row)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default, so without this Enter in the page box could also
    // click one of them.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}
} // namespace

PreviewWindow::PreviewWindow(const PrintJob &job, QPrinter &printer, const QString &title, std::function<void()> print,
                             QWidget *parent)
    : QDialog(parent), m_pages(job.pages(printer))
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    const QPageLayout layout = printer.pageLayout();
    const int dpi = printer.resolution();
    // Both rectangles are in pixels at the printer's resolution: at 600 dpi a page 8.5 inches wide
    // is 5100 pixels across.
    m_view = new PageView(*m_pages, layout.fullRectPixels(dpi), layout.paintRectPixels(dpi), dpi);
    m_view->setObjectName(QStringLiteral("pgPages"));

    auto *row = new QHBoxLayout;
    QPushButton *first = button("cmdPertama", QStringLiteral("|<"), row);
    QPushButton *previous = button("cmdSebelumnya", QStringLiteral("<"), row);
    m_page = new QSpinBox;
    m_page->setObjectName(QStringLiteral("txtHalaman"));
    m_page->setKeyboardTracking(false); // a page typed in is shown at Enter
    m_page->setMinimum(1);
    // The number of pages may not be known yet, so the box sets no real upper limit; showState()
    // puts back the page the view is on.
    m_page->setMaximum(std::numeric_limits<int>::max());
    m_page->setMinimumWidth(m_page->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 30);
    auto *label = new QLabel(QStringLiteral("&Halaman"));
    label->setBuddy(m_page);
    row->addWidget(label);
    row->addWidget(m_page);
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("lblHalaman"));
    row->addWidget(m_count);
    QPushButton *next = button("cmdBerikutnya", QStringLiteral(">"), row);
    QPushButton *last = button("cmdTerakhir", QStringLiteral(">|"), row);
    first->setToolTip(QStringLiteral("Halaman pertama"));
    previous->setToolTip(QStringLiteral("Halaman sebelumnya"));
    next->setToolTip(QStringLiteral("Halaman berikutnya"));
    last->setToolTip(QStringLiteral("Halaman terakhir"));
    row->addSpacing(16);
    QPushButton *width = button("cmdLebar", QStringLiteral("Sesuai &Lebar"), row);
    QPushButton *whole = button("cmdPenuh", QStringLiteral("Satu Halaman &Penuh"), row);
    QPushButton *bigger = button("cmdPerbesar", QStringLiteral("Perbesar (+)"), row);
    QPushButton *smaller = button("cmdPerkecil", QStringLiteral("Perkecil (-)"), row);
    row->addStretch();
    QPushButton *printIt = button("cmdCetak", QStringLiteral("&Cetak..."), row);
    QPushButton *close = button("cmdTutup", QStringLiteral("&Tutup"), row);

    auto *box = new QVBoxLayout(this);
    box->addLayout(row);
    box->addWidget(m_view, 1);
    resize(900, 700);

    connect(first, &QPushButton::clicked, this, [this] { m_view->showPage(1); });
    connect(previous, &QPushButton::clicked, this, [this] { m_view->showPage(m_view->currentPage() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { m_view->showPage(m_view->currentPage() + 1); });
    connect(last, &QPushButton::clicked, this, [this] { m_view->showPage(std::numeric_limits<int>::max()); });
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) {
        // Nothing is asked of the view when the box already holds its page.
        if (page != m_view->currentPage())
            m_view->showPage(page);
    });
    connect(width, &QPushButton::clicked, m_view, &PageView::fitToWidth);
    connect(whole, &QPushButton::clicked, m_view, &PageView::fitToPage);
    connect(bigger, &QPushButton::clicked, this, [this] { m_view->zoomBy(1.25); });
    // The factor is 0.8, the inverse of the step up, so one step each way returns to the same
    // scale.
    connect(smaller, &QPushButton::clicked, this, [this] { m_view->zoomBy(1 / 1.25); });
    for (const auto &[keys, factor] :
         {std::pair{QKeySequence::ZoomIn, 1.25}, std::pair{QKeySequence::ZoomOut, 1 / 1.25}})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, f = factor] { m_view->zoomBy(f); });
    connect(printIt, &QPushButton::clicked, this, [print = std::move(print)] {
        // Calling an empty std::function throws, so without a print function the button does
        // nothing.
        if (print)
            print();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_view, &PageView::changed, this, &PreviewWindow::showState);
    // Fills the page box and the count once at the start, before the view has reported any change.
    showState();
    m_view->setFocus();
}

// Members are destroyed before the QWidget base deletes its children, so a view left to its parent
// would outlive m_pages.
PreviewWindow::~PreviewWindow()
{
    delete m_view; // it draws from the pages, which go with this window
}

void PreviewWindow::showState()
{
    const int known = m_pages->count();
    m_count->setText(m_pages->complete() ? QStringLiteral("dari %1").arg(known)
                                         : QStringLiteral("dari %1+").arg(known));
    // The blocker lasts to the end of the function, so writing the page here does not run the
    // valueChanged handler as if the user had typed it.
    const QSignalBlocker quiet(m_page);
    m_page->setValue(m_view->currentPage());
}
