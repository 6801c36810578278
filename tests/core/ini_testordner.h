#pragma once

// A fresh folder below /tmp for one test, removed afterwards, with small
// helpers to put bytes into files and get them back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace dorvala::testhilfe {

class TestOrdner : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (std::filesystem::temp_directory_path() / "dorvala-ini-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
    }
    void TearDown() override {
        std::error_code ec;
        // Give write permission back, or removal fails for non-root users.
        for (auto& e : std::filesystem::recursive_directory_iterator(ordner_, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(ordner_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
        std::filesystem::remove_all(ordner_, ec);
    }

    std::filesystem::path pfad(std::string_view name) const { return ordner_ / name; }

    static void schreibeRoh(const std::filesystem::path& p, std::string_view bytes) {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    static std::string liesRoh(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // Names of everything in the folder (to find stray temporary files).
    std::vector<std::string> inhalt() const {
        std::vector<std::string> namen;
        for (auto& e : std::filesystem::directory_iterator(ordner_)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    std::filesystem::path ordner_;
};

}  // namespace dorvala::testhilfe
