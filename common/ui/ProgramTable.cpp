/*
 * Gathers the file names of the table items that have one, in table order; heads without a file
 * are left out.
 */
#include "ProgramTable.h"

namespace orr {

QStringList ProgramFileNames()
{
    QStringList names;
    for (const ProgramItem& p : ProgramTable)
        if (!p.file.empty()) names << QString::fromLatin1(p.file.data(), qsizetype(p.file.size()));
    return names;
}

bool IsListedProgram(const QString& name) { return ProgramFileNames().contains(name); }

} // namespace orr
