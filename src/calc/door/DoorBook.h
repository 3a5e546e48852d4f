#pragma once

class TDoorScaffold;
class ReportDocument;

// The calculation book of a door-frame scaffold, after the title and project block.
void WriteDoorBook(TDoorScaffold& obj, ReportDocument& report);
