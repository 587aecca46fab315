// libFuzzer's entry: the one target this program was built for.
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cstdint>
#include <cstring>

namespace {
const Fuzz::Target &target()
{
    // Looked up once and kept as a pointer into the vector, so no target may be added after the
    // first call.
    static const Fuzz::Target *t = [] {
        for (const Fuzz::Target &each : Fuzz::targets())
            if (std::strcmp(each.name, ZZ_FUZZ_ONLY) == 0)
                return &each;
        qFatal("fuzz: no target %s", ZZ_FUZZ_ONLY);
        // Not reached, as qFatal ends the process; the cast gives both returns of the lambda the
        // same type.
        return static_cast<const Fuzz::Target *>(nullptr);
    }();
    return *t;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    Fuzz::run(target(), input);
    return 0;
}
