/*
 * Defines WriteGroundPlatBook for a TGroundPlatRoof; its body adds nothing to the report.
 */
#include "GroundPlatBook.h"

#include "TGroundPlatRoof.h"

void WriteGroundPlatBook(TGroundPlatRoof&, ReportDocument&) { }
