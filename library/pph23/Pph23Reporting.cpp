#include "Pph23Reporting.h"

#include "library/cF113203.h"

namespace {
class Amounts23 : public ReturnAmountsBranch
{
public:
    void open(const QString &npwp, int masa, int tahun, int pembetulan) override
    {
        m_return.OpenRecord(npwp, QStringLiteral("F113203"), QStringLiteral("01"), qint16(masa), qint16(tahun),
                            qint16(pembetulan), QStringLiteral("-"), QStringLiteral("114"));
        m_return.Recalc(1); // certificates typed after the last save count
    }
    qint64 taxDue() override { return m_return.GetPPhTerutang() + m_return.GetPPhTerutang2(); }
    bool nilLines() override
    {
        for (int line = 1; line <= 22; ++line)
            if (m_return.GetNilaiBaris(line) != 0)
                return false;
        return true;
    }
    qint64 ssp(const QString &npwp, const QString &masa, const QString &tahun) override
    {
        return m_return.GetJumlahSSP(npwp, masa, tahun);
    }
    qint64 pbk(const QString &npwp, int masa, int tahun) override { return m_return.GetJumlahPBK(npwp, 23, masa, tahun); }

private:
    cF113203 m_return;
};
} // namespace

std::unique_ptr<ReturnAmountsBranch> Pph23Reporting::amounts()
{
    return std::make_unique<Amounts23>();
}

ReturnReporting Pph23Reporting::reporting()
{
    ReturnReporting r;
    r.kdForm = QStringLiteral("F113203");
    r.amounts = &Pph23Reporting::amounts;
    return r; // the report file of this family is not written yet
}
