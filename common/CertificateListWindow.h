#pragma once
#include "common/AppState.h"
#include "common/ListWindow.h"

#include <QStringList>
#include <memory>

// The list window of a family whose list class reads the stored certificates
// (a CertificateList): every activation opens the period (by NPWP, month,
// year and revision), shows the list's sections and header, and keeps the
// list for Hapus, which deletes by the certificates' numbers, until the window
// unloads. The family window states its design and what else it does.
template <class List> class CertificateListWindow : public ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    // The list read by the last activation; null before one and after the unload.
    List *list() const { return m_list.get(); }

    ListData openList() override
    {
        m_list.reset();
        auto list = std::make_unique<List>();
        openPeriod(*list);
        ListData d;
        d.sections = list->sections();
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
    // The year and revision go as the period's texts to a list class that
    // takes them so (and checks them itself), as numbers otherwise.
    void openPeriod(List &list) const
    {
        const AppState::Period p = App().period(design().family);
        if constexpr (requires { list.OpenList(QString(), qint16(), QString(), QString()); })
            list.OpenList(App().strNPWP, qint16(month()), *p.tahun, *p.pemb);
        else
            list.OpenList(App().strNPWP, qint16(month()), qint16(year()), qint16(revision()));
    }

    std::unique_ptr<List> m_list;
};
