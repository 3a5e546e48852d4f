#pragma once

class DoorFrameScaffold;
class ReportDocument;

// The calculation book of a door-frame scaffold, after the title and project block.
void writeDoorBook(DoorFrameScaffold& obj, ReportDocument& report);
