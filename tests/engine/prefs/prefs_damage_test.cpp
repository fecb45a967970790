// Files that are not a profile: each is moved aside with one warning and the store starts as
// on a first launch, on a fresh file that works from then on.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "engine/prefs/prefs.hpp"
#include "tests/engine/prefs/prefs_test_files.hpp"

namespace engine {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

class PrefsDamage : public ::testing::Test {
  protected:
    TempFolder folder;
    std::string path = folder.File("profile.db");

    // A real profile with enough keys to span several pages.
    void WriteRealProfile() {
        Prefs prefs;
        ASSERT_TRUE(prefs.Open(path));
        for (int i = 0; i < 400; ++i) prefs.SetInt("Key" + std::to_string(i), i);
        ASSERT_TRUE(prefs.Commit());
    }

    // Opens the damaged file and checks the whole recovery.
    void ExpectMovedAsideAndFresh(const std::string& damagedBytes) {
        ::testing::internal::CaptureStderr();
        Prefs prefs;
        const bool opened = prefs.Open(path);
        const std::string warnings = ::testing::internal::GetCapturedStderr();

        ASSERT_TRUE(opened) << warnings;
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
        EXPECT_NE(warnings.find("warning"), std::string::npos) << warnings;
        EXPECT_NE(warnings.find("moved"), std::string::npos) << warnings;
        EXPECT_FALSE(prefs.HasKey("Key1"));
        EXPECT_FALSE(prefs.HasKey("FirstTime"));

        const auto aside = folder.Named("profile.db.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(folder.File(aside[0])) == damagedBytes) << "moved file altered";

        prefs.SetInt("FirstTime", 1);
        prefs.Close();
        ::testing::internal::CaptureStderr();
        Prefs reopened;
        EXPECT_TRUE(reopened.Open(path));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(reopened.GetInt("FirstTime"), 1);
    }
};

TEST_F(PrefsDamage, GarbageFile) {
    std::string garbage;
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    WriteBytes(path, garbage);
    ExpectMovedAsideAndFresh(garbage);
}

// One key changed in place ("Key250" to "Kez250") leaves every page sound but the keys out of
// order: a write would land beside the old row and not be read back.
TEST_F(PrefsDamage, KeysOutOfOrder) {
    WriteRealProfile();
    std::string bytes = ReadBytes(path);
    const size_t at = bytes.find("Key250");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2] = 'z';
    WriteBytes(path, bytes);
    ExpectMovedAsideAndFresh(bytes);
}

TEST_F(PrefsDamage, TextFile) {
    WriteBytes(path, "FirstTime=1\nCurrency=99999\n");
    ExpectMovedAsideAndFresh("FirstTime=1\nCurrency=99999\n");
}

// Cut inside the header, at a page boundary, and inside the data pages.
class PrefsTruncated : public PrefsDamage, public ::testing::WithParamInterface<double> {};

TEST_P(PrefsTruncated, TruncatedProfile) {
    WriteRealProfile();
    const std::string whole = ReadBytes(path);
    ASSERT_GT(whole.size(), 3 * 4096u);
    const auto keep = static_cast<std::size_t>(static_cast<double>(whole.size()) * GetParam());
    const std::string cut = whole.substr(0, std::max<std::size_t>(keep, 60));  // 60: half a header
    WriteBytes(path, cut);
    ExpectMovedAsideAndFresh(cut);
}

INSTANTIATE_TEST_SUITE_P(Cuts, PrefsTruncated, ::testing::Values(0.0, 0.25, 0.5, 0.9));

TEST_F(PrefsDamage, DatabaseOfAnotherProgram) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    const std::string foreign = ReadBytes(path);
    ExpectMovedAsideAndFresh(foreign);
}

// Our application id on a table made by hand: without its primary key, duplicate keys would
// lose coins every session.
TEST_F(PrefsDamage, OurIdOnAnotherSchema) {
    constexpr const char* kOurs =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
        " kind INTEGER NOT NULL CHECK (kind IN (0, 1)), value NOT NULL) WITHOUT ROWID;";
    const std::string schemas[] = {
        "CREATE TABLE prefs (key TEXT, kind INTEGER, value);"
        "INSERT INTO prefs VALUES ('Currency', 0, 100), ('Currency', 0, 900);",
        "CREATE TABLE prefs (key INTEGER PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
        " value NOT NULL) WITHOUT ROWID;",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
        " value) WITHOUT ROWID;",
        std::string(kOurs) + "CREATE TABLE extra (x);",
        std::string(kOurs) +
            "CREATE TRIGGER forget AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;",
    };
    for (const std::string& schema : schemas) {
        SCOPED_TRACE(schema);
        for (const std::string& name : folder.Named("profile.db")) {
            std::filesystem::remove(folder.File(name));
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, (schema + "PRAGMA application_id = 1280528454;").c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        ExpectMovedAsideAndFresh(ReadBytes(path));
    }
}

TEST_F(PrefsDamage, EmptyFileIsAFirstLaunchWithoutWarning) {
    WriteBytes(path, "");
    ::testing::internal::CaptureStderr();
    Prefs prefs;
    EXPECT_TRUE(prefs.Open(path));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(folder.Named("profile.db.corrupt-").empty());
}

}  // namespace
}  // namespace engine
