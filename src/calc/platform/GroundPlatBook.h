#pragma once

class TGroundPlatRoof;
class ReportDocument;

// The calculation book of the platform, after the title and project block.
void WriteGroundPlatBook(TGroundPlatRoof& obj, ReportDocument& report);
