#pragma once
#include "AppState.h"
#include "ListWindow.h"

#include <QStringList>
#include <memory>

// The list window of a family whose list class opens the period by NPWP,
// month, year and revision (OpenList), delivers sections A and B (rsListA,
// rsListB) and the header, and deletes certificates by their numbers. The list
// read by the last activation is kept for Hapus and dropped when the window
// unloads. The family window states its design and what else it does.
template <class List>
class TwoSectionListWindow : public ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    ListData openList() override
    {
        m_list.reset();
        auto list = std::make_unique<List>();
        list->OpenList(App().strNPWP, qint16(month()), qint16(year()), qint16(revision()));
        ListData d;
        d.sections = {list->rsListA(), list->rsListB()};
        d.header = list->header();
        m_list = std::move(list);
        return d;
    }

    int deleteCertificates(const QStringList &numbers) override { return m_list ? m_list->Delete(numbers) : 0; }

    void onUnload() override
    {
        ListWindow::onUnload();
        m_list.reset();
    }

private:
    std::unique_ptr<List> m_list; // the list read by the last activation
};
