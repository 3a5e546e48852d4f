#pragma once

#include <clocale>
#include <string>

// Puts the C library under a comma-decimal locale for the life of the object, as a user's LC_ALL=de_DE.UTF-8
// does for the whole process (the application object takes LC_NUMERIC from the environment), so a test can
// prove that no number depends on it. active() is false when the machine has no such locale; the test then
// skips with skipReason. Under useC the object puts the "C" locale in place instead, the baseline to compare with.
class CommaLocale
{
public:
    enum Choice { useComma, useC };

    explicit CommaLocale(Choice choice = useComma)
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previous = previous ? previous : "C";
        if (choice == useC) {
            m_active = std::setlocale(LC_ALL, "C") != nullptr;
            return;
        }
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
                m_active = true;
                return;
            }
        }
        std::setlocale(LC_ALL, m_previous.c_str());
    }
    ~CommaLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return m_active; }

    static constexpr const char* skipReason
        = "no comma-decimal locale on this machine (scripts/install-deps makes de_DE.UTF-8 with localedef)";

private:
    std::string m_previous;
    bool m_active = false;
};
