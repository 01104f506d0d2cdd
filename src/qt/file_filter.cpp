/*
 * Splits the legacy text at its bars and reads the parts in pairs, description then patterns,
 * making one Qt name filter of each pair.
 */
#include "qt/file_filter.h"

#include "qt/encoding.h"

namespace qtfront {

QStringList name_filters(std::string_view legacy) {
    QStringList parts = to_unicode(legacy).split('|');
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        if (i + 1 < parts.size()) {
            QString patterns = parts[i + 1].trimmed().replace(';', ' ');
            // A description that shows its patterns already keeps them once.
            QString shown = " (" + patterns + ")";
            // Compared without the leading blank, so "Text(*.txt)" followed by "*.txt" also stays
            // as it is.
            if (description.endsWith(shown.trimmed()) && !patterns.isEmpty())
                filters << description;
            else
                filters << (description + shown).trimmed();
        } else if (!description.isEmpty()) {
            // Only an unpaired last part gets here; the empty one after a closing bar adds no
            // filter.
            filters << (description.contains('(') ? description : description + " (*)");
        }
    }
    if (filters.isEmpty()) filters << "All files (*)";
    return filters;
}

}  // namespace qtfront
