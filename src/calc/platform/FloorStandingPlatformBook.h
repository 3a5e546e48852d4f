#pragma once

class FloorStandingPlatform;
class ReportDocument;

// The calculation book of the platform, after the title and project block.
void writeFloorStandingPlatformBook(FloorStandingPlatform& obj, ReportDocument& report);
