#include "RaisePlatBook.h"

#include "TRaisePlat.h"

void WriteRaisePlatBook(TRaisePlat&, ReportDocument&) { }
