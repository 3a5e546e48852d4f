#pragma once

class UnloadingPlatform;
class ReportDocument;

// The calculation book of the platform, after the title and project block.
void writeUnloadingPlatformBook(UnloadingPlatform& obj, ReportDocument& report);
