#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace testsupport {

enum class UserLocale { Classic, German };

// Puts a user's locale in place for C++ streams and C alike for one scope. German writes
// numbers with a decimal comma and grouped thousands: the stream facet always does, the C
// locale only where the machine has generated one.
class ScopedUserLocale {
public:
    explicit ScopedUserLocale(UserLocale locale) : mSavedCLocale(std::setlocale(LC_ALL, nullptr))
    {
        if (locale != UserLocale::German)
            return;
        std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            std::setlocale(LC_NUMERIC, "de_DE");
    }
    ~ScopedUserLocale()
    {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, mSavedCLocale.c_str());
    }
    ScopedUserLocale(const ScopedUserLocale&) = delete;
    ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

private:
    class GermanNumbers : public std::numpunct<char> {
    protected:
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::string mSavedCLocale;
};

}  // namespace testsupport
