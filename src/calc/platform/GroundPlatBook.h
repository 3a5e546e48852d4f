#pragma once

class FloorStandingPlatform;
class ReportDocument;

// The calculation book of the platform, after the title and project block.
void writeGroundPlatBook(FloorStandingPlatform& obj, ReportDocument& report);
