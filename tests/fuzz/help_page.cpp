// A help topic: its title and keywords as the help window lists and searches
// them.
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/FuzzTarget.h"

#include "common/HelpTopics.h"

namespace {
bool shownWhole(const QString &s)
{
    return !s.isEmpty() && s == s.simplified() && !Fuzz::hasControl(s);
}
} // namespace

ZZ_FUZZ_TARGET(help_page)
{
    const QString file = Fuzz::writeScratch(QStringLiteral("1000.html"), input);
    const HelpTopic t = HelpTopics::read(file, 1000);
    ZZ_FUZZ_CHECK(shownWhole(t.title), QStringLiteral("title \"%1\"").arg(t.title));
    for (const QString &k : t.keywords)
        ZZ_FUZZ_CHECK(shownWhole(k), QStringLiteral("keyword \"%1\"").arg(k));
}
