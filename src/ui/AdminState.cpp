#include "AdminState.h"

namespace {

bool g_isAdmin = false; // one user-interface thread reads and writes it

} // namespace

bool isAdmin()
{
    return g_isAdmin;
}

void setAdmin(bool admin)
{
    g_isAdmin = admin;
}
