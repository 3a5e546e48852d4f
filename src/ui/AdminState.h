#pragma once

// The administrator flag of the whole process: false at start-up, true only after a successful administrator
// login, false again after a failed attempt or a log-out. The reference-table commands read it.
bool isAdmin();
void setAdmin(bool admin);
