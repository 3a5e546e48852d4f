#pragma once

class TRaisePlat;
class ReportDocument;

// The calculation book of the platform, after the title and project block.
void WriteRaisePlatBook(TRaisePlat& obj, ReportDocument& report);
