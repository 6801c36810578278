#pragma once
// A fresh folder per test with a Benutzer.txt and a parameter file, and a
// recorder for the tools that reach the dispatcher.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace dorvala::contract::testfixture {

class BefehleOrdner : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (std::filesystem::temp_directory_path() / "dorvala-befehle-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        benutzer_ = ordner_ / "Benutzer.txt";
        param_ = ordner_ / "prgparam.txt";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }

    static void schreibe(const std::filesystem::path& p, std::string_view text) {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    static std::string lies(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path ordner_;
    std::filesystem::path benutzer_;
    std::filesystem::path param_;
};

// The names that reached the dispatcher, in order.
struct Verteilte {
    std::vector<std::string> namen;
    auto haken() {
        return [this](std::string_view name) { namen.emplace_back(name); };
    }
};

}  // namespace dorvala::contract::testfixture
