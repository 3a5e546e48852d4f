#pragma once

#include <QString>

class ReportDocument;

// The wire rope's allowable force: the sentence, the formula picture (a file under the pictures' folder) and the
// meaning of its symbols, as the cantilever scaffold's and the unloading platform's books explain it.
void writeRopeAllowance(ReportDocument& r, const QString& picture);
