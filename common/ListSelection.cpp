// Which rows of a list window are checked: one clicked row, every row of a
// section's page, or a range of it; never rows of two sections at once.
#include "common/ListWindow.h"

#include <QCheckBox>
#include <QSignalBlocker>

void ListWindow::pageShown(int)
{
    uncheckSelectionBoxes();
}

// Each box that changes runs its own behaviour.
void ListWindow::uncheckSelectionBoxes()
{
    for (ListSection *s : m_sections) {
        s->selectAll()->setChecked(false);
        s->range()->setChecked(false);
    }
}

void ListWindow::uncheckRowsExcept(int section)
{
    for (ListSection *s : m_sections)
        if (s->index() != section)
            s->model()->setAllChecked(false);
}

void ListWindow::disableAllRanges()
{
    for (ListSection *s : m_sections)
        s->setRangeEnabled(false);
}

void ListWindow::rowClick(int section, int row)
{
    uncheckSelectionBoxes();
    uncheckRowsExcept(section);
    ListPageModel *m = m_sections.at(size_t(section))->model();
    if (m->rowCount() == 0 || row < 0 || row >= m->rowCount())
        return;
    const bool was = m->isChecked(row);
    m->setAllChecked(false);
    m->setChecked(row, !was);
}

void ListWindow::selectAllChanged(int section, bool checked)
{
    ListSection *s = m_sections.at(size_t(section));
    disableAllRanges();
    if (s->model()->rowCount() == 0) {
        if (checked)
            s->selectAll()->setChecked(false); // nothing to select: it does not stay checked
        return;
    }
    uncheckRowsExcept(section);
    if (checked) {
        s->range()->setChecked(false);
        for (ListSection *o : m_sections) {
            if (o == s)
                continue;
            o->selectAll()->setChecked(false);
            o->range()->setChecked(false);
        }
        s->model()->setAllChecked(true);
    } else {
        s->model()->setAllChecked(false);
    }
}

void ListWindow::rangeChanged(int section, bool checked)
{
    ListSection *s = m_sections.at(size_t(section));
    if (s->model()->rowCount() == 0) {
        // Nothing to mark: the box does not stay on, and its range boxes
        // close with it, also when a search has just emptied the page.
        if (checked)
            s->range()->setChecked(false);
        else
            s->setRangeEnabled(false);
        return;
    }
    uncheckRowsExcept(section);
    if (checked) {
        s->selectAll()->setChecked(false);
        for (ListSection *o : m_sections) {
            if (o == s)
                continue;
            o->selectAll()->setChecked(false);
            o->range()->setChecked(false);
        }
        s->setRangeEnabled(true);
    } else {
        s->model()->setAllChecked(false);
        s->setRangeEnabled(false);
    }
}

void ListWindow::resetTab(int tab)
{
    if (!m_tabs)
        return;
    for (ListSection *s : m_sections) {
        if (m_tabOf.value(s->index()) != tab)
            continue;
        {
            // What the boxes' own rules would do on this tab is done below;
            // run here they would also reach the sections of the tab shown.
            const QSignalBlocker quietAll(s->selectAll()), quietRange(s->range());
            s->selectAll()->setChecked(false);
            s->range()->setChecked(false);
        }
        s->model()->setAllChecked(false);
        s->setRangeEnabled(false);
        s->clearSearchBoxes();
    }
}
