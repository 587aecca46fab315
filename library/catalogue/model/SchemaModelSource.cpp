// Writes the program's schema model (SchemaModel::run) as a C++ source that
// compiles it into the program: SchemaModelSource <file>. The build runs it
// whenever the library changes (library/CMakeLists.txt).
#include "library/core/LibraryError.h"
#include "library/core/SchemaModel.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: SchemaModelSource <file.cpp>\n");
        return 2;
    }
    QByteArray model;
    try {
        model = SchemaModel::write(SchemaModel::run());
    } catch (const LibraryError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    const QByteArray mark = "zzmodel";
    if (model.isEmpty() || model.contains(")" + mark + "\"")) {
        std::fprintf(stderr, "the model is empty or holds the literal's closing mark\n");
        return 1;
    }
    // One literal of the whole text: a raw string, cut into pieces the
    // compilers take (adjacent literals are joined).
    QByteArray source = "// Made by the build from the program's schema steps (SchemaModelSource): not to be edited.\n"
                        "#include \"library/core/SchemaModel.h\"\n\nnamespace {\nconst char Model[] =\n";
    for (qsizetype at = 0; at < model.size();) {
        qsizetype end = model.indexOf('\n', std::min(model.size() - 1, at + 8000));
        end = end < 0 ? model.size() : end + 1;
        source += "    R\"" + mark + "(" + model.mid(at, end - at) + ")" + mark + "\"\n";
        at = end;
    }
    source += "    ;\nconst SchemaModel::Compiled compiled(Model);\n} // namespace\n";
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
