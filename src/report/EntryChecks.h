#pragma once

#include "analysis/InputRanges.h"

#include <QString>
#include <utility>
#include <vector>

class CalculationObject;
class ReportDocument;

// An entry of a book checked against the range its page or dialog holds it to: a value can come from a file,
// update.ini or the command line without passing them. `parts` are the bits of the parts of the book it reaches.
struct EntryCheck
{
    QString name; // as the page labels it, with its key
    double value;
    InputRange range;
    unsigned parts;
    bool whole = false; // the field takes whole numbers
};

// The entries a report found wrong, with the parts they reach.
using BadEntries = std::vector<std::pair<QString, unsigned>>;

// One input-error line and conclusion for each entry out of its range (or not whole where it must be); they are
// added to `bad`.
void checkEntryRanges(CalculationObject& obj, ReportDocument& r, const std::vector<EntryCheck>& entries,
                      BadEntries& bad);
// A wrong value found by a cross-check: its line and conclusion, and the parts it reaches.
void entryError(CalculationObject& obj, ReportDocument& r, const QString& name, const QString& text, unsigned parts,
                BadEntries& bad);
// Whether a wrong entry reaches `part`: then one line names them in place of the part's numbers.
bool partNotComputed(ReportDocument& r, const BadEntries& bad, unsigned part);
