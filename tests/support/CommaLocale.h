// The C library in a locale that writes decimals with a comma (de_DE.UTF-8),
// for the test's lifetime, so that any conversion still asking the C library
// shows up as a wrong number. Where the locale is not installed the test is
// skipped with a note; with ORR_REQUIRE_LOCALE set (as in CI) it fails.
//
//     CommaLocale comma;
//     if (!comma.ready()) return; // skipped or failed already
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

inline constexpr const char* CommaLocaleName = "de_DE.UTF-8";

class CommaLocale {
public:
    CommaLocale()
    {
        const char* was = std::setlocale(LC_ALL, nullptr);
        saved_ = was ? was : "C";
        ready_ = std::setlocale(LC_ALL, CommaLocaleName) != nullptr;
        if (ready_) {
            // The locale exists under that name but must write a comma, or
            // the test would prove nothing.
            const std::lconv* lc = std::localeconv();
            ready_ = lc && lc->decimal_point && std::string(lc->decimal_point) == ",";
        }
        if (!ready_) {
            std::setlocale(LC_ALL, saved_.c_str());
            Missing();
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool ready() const { return ready_; }

    // Skips the test, or fails it where the locale is required.
    static void Missing()
    {
        const char* need = std::getenv("ORR_REQUIRE_LOCALE");
        if (need && *need && std::string(need) != "0")
            ADD_FAILURE() << "the locale " << CommaLocaleName << " is not installed (Debian: locales-all)";
        else
            GTEST_SKIP() << "the locale " << CommaLocaleName << " is not installed (Debian: locales-all)";
    }

private:
    std::string saved_;
    bool ready_ = false;
};
