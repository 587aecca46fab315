/*
 * Confirms that a list row still names a stored certificate and leaves the certificate's kind in
 * the application state.
 */
#include "pph4/Pph4Lists.h"

#include "common/AppState.h"
#include "library/core/cDataGateway.h"
#include "library/pph4/cD113206.h"

bool Pph4ListSteps::findRow(const ListWindow &list, int, const CertificateListRow &row)
{
    AppState &a = App();
    QString form;
    {
        cDataGateway gw;
        form = gw.GetKdFormBukti(a.strNPWP, row.noBukti, list.month(), list.year(), list.revision(), 4);
    }
    // Returns before either kind in the application state is touched, so a failed look-up leaves
    // the earlier values standing.
    if (form.isEmpty() || form != row.kdForm)
        return false;
    // Other forms pass the look-up without setting a kind.
    if (form == QLatin1String("F113310") || form == QLatin1String("F113312") || form == QLatin1String("F113316")) {
        cD113206 d;
        const int kind = d.GetJenisBukti(a.strNPWP, row.noBukti, list.month(), form, list.year(), list.revision());
        if (form == QLatin1String("F113316"))
            a.intJenisBukti2 = kind;
        else
            a.intJenisBukti = kind;
    }
    return true;
}
