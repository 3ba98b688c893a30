// Every shipped example set in a comma locale: it loads whole, every record
// is one the program applies, and saved again it is the shipped file byte for
// byte (points, not commas), which loads again. Plain C++.
#pragma once

#include "CommaLocale.h"
#include "ExampleFile.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void ExpectShippedSetsInACommaLocale(const orr::ExampleHost& host, const std::string& folder,
                                            std::initializer_list<const char*> files)
{
    CommaLocale comma;
    if (!comma.ready()) return;
    orr::DecimalComma = true; // as the program's start-up test finds it
    for (const char* file : files) {
        SCOPED_TRACE(file);
        const std::string path = folder + "/" + file;
        const auto loaded = orr::ReadExampleFile(path, host);
        ASSERT_EQ(loaded.status, orr::ExampleFileResult::Loaded) << loaded.error.text << " in record " << loaded.record;
        ASSERT_FALSE(loaded.set.Records.empty());
        for (const auto& r : loaded.set.Records) EXPECT_EQ(host.CheckExample(r), "") << r.Name;
        const std::string saved = testing::TempDir() + "comma_" + file;
        ASSERT_FALSE(orr::WriteExampleFile(saved, host, loaded.set.SetTitle, loaded.set.Records));
        EXPECT_EQ(FileBytes(saved), FileBytes(path));
        const auto again = orr::ReadExampleFile(saved, host);
        EXPECT_EQ(again.status, orr::ExampleFileResult::Loaded);
        EXPECT_EQ(again.set.Records.size(), loaded.set.Records.size());
        std::remove(saved.c_str());
    }
    orr::DecimalComma = false;
}
