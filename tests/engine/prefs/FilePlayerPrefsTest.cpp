// The file backend: what reaches the disk and when, exact round trips, and recovery from bad files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "engine/prefs/PrefsFormat.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Engine::FilePlayerPrefs;
using Engine::PrefsTable;
using PrefsTesting::ReadFile;
using PrefsTesting::WithSuffix;
using PrefsTesting::WriteFile;

// Equality that tells float bit patterns apart (NaN payloads, -0).
bool SameBits(const PrefsTable& a, const PrefsTable& b) {
    // The sizes have to match first, because the loop stops at the end of a and would step past
    // the end of a shorter b.
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        // The type index is compared before the value, so an int 20 and a float 20.0f under one
        // key differ. It also means that std::get<float> on the other table below cannot throw.
        if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
        if (const auto* f = std::get_if<float>(&ia->second)) {
            // With == a NaN would differ from itself and -0.0f would equal 0.0f. The bits keep
            // them apart: 0x80000000 against 0x00000000.
            if (std::bit_cast<std::uint32_t>(*f) != std::bit_cast<std::uint32_t>(std::get<float>(ib->second)))
                return false;
        } else if (ia->second != ib->second) {
            return false;
        }
    }
    return true;
}

// Fixture for tests that open a store on the same path several times. Each Open() builds a new
// store from what is on the disk at that moment, so one opened beside a live store shows what a
// restarted program would load, not what the first store holds in memory. The captured log lets
// tests demand silence as well as messages.
class FilePrefsTest : public testing::Test {
protected:
    FilePrefsTest() {
        log.SetCapture(true);
        log.SetEcho(false);
    }
    // The path is read at each call, so a test may point file somewhere else before it opens a
    // store.
    std::unique_ptr<FilePlayerPrefs> Open() { return std::make_unique<FilePlayerPrefs>(file, log); }

    // The order of these members matters: file is built from folder and backup from file, and
    // members are initialised in the order they are declared.
    PrefsTesting::TempFolder folder;
    fs::path file = folder.Path() / "prefs.json";
    // Worked out once, from the first value of file. A test that changes file later still has the
    // old name here.
    fs::path backup = WithSuffix(file, ".bak");
    Engine::Log log;
};

TEST_F(FilePrefsTest, ValuesReachTheDiskOnlyAtSave) {
    auto prefs = Open();
    prefs->SetInt("coins", 10);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Open()->HasKey("coins"), false);

    ASSERT_TRUE(prefs->Save());
    // From here memory and disk disagree: 20 against the saved 10, and a key that exists in memory
    // alone. The store opened below must see the saved side of both.
    prefs->SetInt("coins", 20);
    prefs->SetString("pending", "x");
    EXPECT_TRUE(prefs->HasUnsavedChanges());
    {
        const auto other = Open();
        EXPECT_EQ(other->GetInt("coins"), 10);
        EXPECT_FALSE(other->HasKey("pending"));
    }
    ASSERT_TRUE(prefs->Save());
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    EXPECT_EQ(Open()->GetInt("coins"), 20);
    EXPECT_TRUE(log.Lines().empty());
}

// Flags set at every start (the consent step's) must not cost a write and two flushes each time.
TEST_F(FilePrefsTest, SettingWhatIsAlreadyThereWritesNothing) {
    auto prefs = Open();
    prefs->SetInt("coins", 20);
    prefs->SetString("name", "Morvik");
    ASSERT_TRUE(prefs->Save());
    const auto written = fs::last_write_time(file);
    // A save that puts a new file in place changes the inode number, even when two writes fall so
    // close together that their times look equal. Gives 0 if the file cannot be examined.
    const auto inode = [&] {
        struct ::stat st{};
        return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto before = inode();
    // A new store, so the values set below are compared with what was loaded from the file, not
    // with what this process set earlier.
    auto again = Open();
    again->SetInt("coins", 20);
    again->SetString("name", "Morvik");
    EXPECT_FALSE(again->HasUnsavedChanges());
    ASSERT_TRUE(again->Save());
    EXPECT_EQ(inode(), before) << "the file was not replaced";
    EXPECT_EQ(fs::last_write_time(file), written);
    // The first save had no earlier file to keep, so a backup found here could come only from the
    // second Save.
    EXPECT_FALSE(fs::exists(backup)) << "no backup made for a save that did not happen";

    again->SetFloat("coins", 20.0f);  // the same number as another type is a change
    EXPECT_TRUE(again->HasUnsavedChanges());
    ASSERT_TRUE(again->Save());
    EXPECT_NE(inode(), before);
    EXPECT_EQ(Open()->GetFloat("coins"), 20.0f);
    EXPECT_TRUE(log.Lines().empty());
}

// One store saves the values and another erases them, so DeleteAll has to cover keys that came
// from the file and not just those set in the same session.
TEST_F(FilePrefsTest, DeleteAllErasesWhatWasOnDisk) {
    {
        auto prefs = Open();
        prefs->SetInt("coins", 10);
        prefs->SetString("skin", "Rabbit");
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Open();
    prefs->DeleteAll();
    EXPECT_EQ(Open()->GetInt("coins"), 10);  // not until Save
    ASSERT_TRUE(prefs->Save());
    EXPECT_TRUE(Open()->Table().empty());
}

TEST_F(FilePrefsTest, FolderIsCreatedByTheFirstSaveNotByLoading) {
    // Two folder levels are missing, so the first Save has to create both deep and er.
    file = folder.Path() / "deep" / "er" / "prefs.json";
    auto prefs = Open();
    EXPECT_FALSE(fs::exists(file.parent_path()));
    prefs->SetInt("a", 1);
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(FilePrefsTest, SaveThatCannotWriteSaysSoAndKeepsTheValues) {
    // A regular file stands where the parent folder should be. This stops the save for every user,
    // while missing write permission would not stop root.
    WriteFile(folder.Path() / "blocker", "a file where the folder should be");
    file = folder.Path() / "blocker" / "prefs.json";
    auto prefs = Open();
    prefs->SetInt("a", 1);
    EXPECT_FALSE(prefs->Save());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains(file.string()));
    // The failed save leaves the change marked as unsaved, so a later Save still has something to
    // write.
    EXPECT_TRUE(prefs->HasUnsavedChanges());
    EXPECT_EQ(prefs->GetInt("a"), 1);
}

TEST_F(FilePrefsTest, EveryValueRoundTripsExactly) {
    // Builds a float from its raw bits, the way to name one exact NaN.
    const auto bits = [](std::uint32_t b) { return std::bit_cast<float>(b); };
    // Serves both as the input and as the expected result. 0.1f and 1.0f / 3.0f are rounded in
    // binary, so a text form with too few digits would change them, and JSON has no number for
    // infinity or NaN. Strings with a NUL inside are given their length: without the 3, "a\0b"
    // would end after the a.
    const PrefsTable values = {
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.0f},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.lowest", std::numeric_limits<float>::lowest()},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"float.-inf", -std::numeric_limits<float>::infinity()},
        {"float.nan-payload", bits(0x7fc12345u)},
        {"float.signalling-nan", bits(0xff800001u)},
        {"float.third", 1.0f / 3.0f},
        {"string.escapes", std::string("\"quoted\"\n\ttab\\ \x01")},
        {"string.unicode", std::string("\xe3\x82\xb9\xe3\x83\x86 \xf0\x9f\x90\x87")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.not-utf8", std::string("\xff\xfe\xc0\xaf\xed\xa0\x80 lone bytes")},
        {std::string("key\"with\nnewline"), 1},
        {std::string("\xe3\x82\xb9\xe3\x83\x86\xe3\x83\xbc\xe3\x82\xb8"), 2},
        {std::string("bad-key-\xff", 9), 3},
        {std::string(), std::string("empty key")},
    };
    {
        auto prefs = Open();
        for (const auto& [key, value] : values) {
            // At most one of these three tests matches an entry. A value of any other type would
            // be set by none of them, and the comparison after the save would then fail on the
            // size.
            if (const auto* i = std::get_if<std::int32_t>(&value)) prefs->SetInt(key, *i);
            if (const auto* f = std::get_if<float>(&value)) prefs->SetFloat(key, *f);
            if (const auto* s = std::get_if<std::string>(&value)) prefs->SetString(key, *s);
        }
        ASSERT_TRUE(prefs->Save());
    }
    EXPECT_TRUE(SameBits(Open()->Table(), values));
    EXPECT_TRUE(log.Lines().empty());

    // Still a readable JSON document, with the plain text left readable.
    const std::string text = ReadFile(file);
    // With false as the last argument a parse error gives a discarded value instead of an
    // exception, so bad JSON fails the expectation.
    EXPECT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded());
    EXPECT_NE(text.find("\"float.tenth\""), std::string::npos);
    EXPECT_NE(text.find("\xe3\x82\xb9\xe3\x83\x86 \xf0\x9f\x90\x87"), std::string::npos);
}

// The backup is the save before, once that one is on the disk (see PrefsFlushTest for saves that
// come faster than the disk).
TEST_F(FilePrefsTest, SaveKeepsThePreviousSaveAsTheBackup) {
    auto prefs = Open();
    prefs->SetInt("stage", 1);
    // Flush and not just Save, so that each stage is on the disk before the next is written and
    // can become the backup. Stage 1 leaves no backup, stage 2 moves 1 there, and stage 3 moves 2
    // there.
    ASSERT_TRUE(prefs->Flush());
    EXPECT_FALSE(fs::exists(backup));
    prefs->SetInt("stage", 2);
    ASSERT_TRUE(prefs->Flush());
    prefs->SetInt("stage", 3);
    ASSERT_TRUE(prefs->Flush());

    // Decodes the file directly, without a store that could fall back to the backup and hide a bad
    // main file. If decoding fails, std::get throws and the test fails.
    const auto held = [](const fs::path& p) {
        auto decoded = Engine::DecodePrefs(ReadFile(p));
        return std::get<std::int32_t>(std::get<PrefsTable>(decoded).at("stage"));
    };
    EXPECT_EQ(held(file), 3);
    EXPECT_EQ(held(backup), 2);
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_TRUE(entry.path() == file || entry.path() == backup) << "left behind: " << entry.path();
}

TEST_F(FilePrefsTest, LeftoverStagingFilesFromAKilledSaveDoNotTouchTheSaves) {
    auto prefs = Open();
    prefs->SetInt("stage", 1);
    ASSERT_TRUE(prefs->Flush());
    // A save killed between its steps can leave staging names linked to the good file.
    fs::create_hard_link(file, WithSuffix(file, ".tmp"));
    // Both leftover names now share one inode with the good save. A save that opened either of
    // them and wrote into it would change stage 1 through the link, and the backup would be lost
    // with it.
    fs::create_hard_link(file, WithSuffix(file, ".bak.tmp"));
    prefs->SetInt("stage", 2);
    ASSERT_TRUE(prefs->Save());

    EXPECT_EQ(Open()->GetInt("stage"), 2);
    // Without the main file the next Open() has to load the backup, which shows that stage 1
    // survived the save of stage 2.
    fs::remove(file);
    EXPECT_EQ(Open()->GetInt("stage"), 1);  // the backup is still the earlier save
}

// ---- bad files -----------------------------------------------------------------------------------

using nlohmann::json;

// What the main file held before it was damaged, and what the backup holds.
const PrefsTable MainValues = {{"coins", 42}, {"volume", 0.5f}, {"name", std::string("main")}};
// Differs from MainValues in coins (7 against 42) and in name, and has no volume, so a test can
// tell which file was loaded and would also notice a mix of the two.
const PrefsTable BackupValues = {{"coins", 7}, {"name", std::string("backup")}};

// Encodes the good values, changes the parsed document and writes it out again. The checksum is
// not worked out anew, so after a change to a value it still belongs to the old one. The tests ask
// that such a file is refused, not which check refuses it.
std::string Edited(const std::function<void(json&)>& edit) {
    auto doc = json::parse(Engine::EncodePrefs(MainValues));
    edit(doc);
    return doc.dump(2);
}

// Returns a reference into doc, so assigning to a field of the result changes the document itself.
json& EntryFor(json& doc, const std::string& key) {
    for (auto& e : doc["entries"])
        if (e["key"] == key) return e;
    // A misspelled key in a case stops the test here instead of leaving the file undamaged.
    throw std::runtime_error("no entry " + key);
}

struct BrokenFile {
    const char* name;
    // A function and not the finished bytes, so encoding and editing happen when the test runs,
    // not while the table is being built.
    std::function<std::string()> bytes;
};

// googletest finds this by argument lookup, so it must stay in the same namespace as BrokenFile.
// Failures then show the name of the case.
void PrintTo(const BrokenFile& b, std::ostream* os) { *os << b.name; }

// Each case must be refused as a whole. EntryLostButStillParses is valid JSON with well-formed
// entries, so the checksum is what gives the loss away. IntOutOfRange uses 2^32, which would turn
// into 0 if it were cut to 32 bits. Garbage passes its length, 15, because it has a NUL in the
// middle.
const std::vector<BrokenFile> BrokenFiles = {
    {"Empty", [] { return std::string(); }},
    {"Garbage", [] { return std::string("\x7f\x45\x4c\x46\x00\xff\xfe garbage", 15); }},
    {"TruncatedJson",
     [] {
         const auto good = Engine::EncodePrefs(MainValues);
         return good.substr(0, good.size() / 2);
     }},
    {"InvalidUtf8InJson", [] { return std::string("{\"format\":\"vellumcrest-prefs\xff\"}"); }},
    {"JsonArray", [] { return std::string("[1, 2, 3]"); }},
    {"OtherJsonObject", [] { return std::string("{\"coins\": 42}"); }},
    {"NoEntries", [] { return Edited([](json& d) { d.erase("entries"); }); }},
    {"NoChecksum", [] { return Edited([](json& d) { d.erase("checksum"); }); }},
    {"NewerVersion", [] { return Edited([](json& d) { d["version"] = 2; }); }},
    {"ChecksumMismatch", [] { return Edited([](json& d) { EntryFor(d, "coins")["value"] = 43; }); }},
    {"EntryLostButStillParses", [] { return Edited([](json& d) { d["entries"].erase(d["entries"].size() - 1); }); }},
    {"IntHoldsAString", [] { return Edited([](json& d) { EntryFor(d, "coins")["value"] = "42"; }); }},
    {"IntHoldsAFraction", [] { return Edited([](json& d) { EntryFor(d, "coins")["value"] = 42.5; }); }},
    {"IntOutOfRange", [] { return Edited([](json& d) { EntryFor(d, "coins")["value"] = 4294967296ll; }); }},
    {"FloatBitsNotHex", [] { return Edited([](json& d) { EntryFor(d, "volume")["bits"] = "zz000000"; }); }},
    {"StringHoldsANumber", [] { return Edited([](json& d) { EntryFor(d, "name")["value"] = 5; }); }},
    {"UnknownType", [] { return Edited([](json& d) { EntryFor(d, "name")["type"] = "bool"; }); }},
    {"DuplicateKey", [] { return Edited([](json& d) { d["entries"].push_back(EntryFor(d, "coins")); }); }},
    {"EntryNotAnObject", [] { return Edited([](json& d) { d["entries"].push_back(1); }); }},
};

// The bool says whether a good backup lies beside the broken file, so each damage is tried with
// and without one.
class BrokenFileTest : public FilePrefsTest, public testing::WithParamInterface<std::tuple<BrokenFile, bool>> {};

TEST_P(BrokenFileTest, LoadsTheBackupOrNothingAndKeepsTheBadFileAside) {
    const auto& [broken, withBackup] = GetParam();
    const std::string bad = broken.bytes();
    WriteFile(file, bad);
    if (withBackup) WriteFile(backup, Engine::EncodePrefs(BackupValues));

    const auto prefs = Open();

    // Nothing is rescued from the bad file: with one wrong value among three, the other two are
    // dropped as well.
    EXPECT_TRUE(SameBits(prefs->Table(), withBackup ? BackupValues : PrefsTable{}));
    const fs::path aside = WithSuffix(file, ".corrupt-1");
    EXPECT_EQ(ReadFile(aside), bad);
    // The bad file was moved and not copied, so its old name is free for the next save.
    EXPECT_FALSE(fs::exists(file));
    ASSERT_EQ(log.Lines().size(), 1u);
    const auto& line = log.Lines()[0];
    // A warning when the backup could stand in, an error when the values are lost.
    EXPECT_EQ(line.level, withBackup ? Engine::LogLevel::Warning : Engine::LogLevel::Error);
    // The closing quote is part of the search. Without it the longer names that begin with the
    // same path, prefs.json.bak and prefs.json.corrupt-1, would match too.
    EXPECT_NE(line.text.find(file.string() + "'"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(aside.string()), std::string::npos) << line.text;
    if (withBackup) {
        EXPECT_NE(line.text.find(backup.string()), std::string::npos) << line.text;
    }

    // The next Save writes a good main file again, even with nothing changed.
    ASSERT_TRUE(prefs->Save());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(ReadFile(aside), bad);
    log.ClearLines();
    const auto reopened = Open();
    EXPECT_TRUE(SameBits(reopened->Table(), withBackup ? BackupValues : PrefsTable{}));
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest, testing::Combine(testing::ValuesIn(BrokenFiles), testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as Empty_WithBackup. googletest needs them unique
                             // and made of letters, digits and underscores.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_WithBackup" : "_NoBackup");
                         });

// ---- files that are there but cannot be read --------------------------------------------------------

// Something under the save's name that is not a regular file: the open must not wait for a writer,
// and the thing stays as it is, never replaced, while the backup is played.
struct NotAFile {
    const char* name;
    // Called with the path of the main file before the store is opened.
    std::function<void(const fs::path&)> make;
    fs::file_type type;
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

class NotAFileTest : public FilePrefsTest, public testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileTest, IsLeftInPlaceWithoutBlockingAndNeverOverwritten) {
    GetParam().make(file);
    WriteFile(backup, Engine::EncodePrefs(BackupValues));
    const auto prefs = Open();
    EXPECT_TRUE(SameBits(prefs->Table(), BackupValues));
    EXPECT_TRUE(log.Contains("'" + file.string() + "' cannot be read (not a regular file); it is left as it is"));
    prefs->SetInt("coins", 8);
    // Two refused saves but one message: the count below shows that the second refusal adds no
    // line to the log.
    EXPECT_FALSE(prefs->Save());
    EXPECT_FALSE(prefs->Save());
    EXPECT_EQ(log.Count("Not saving preferences"), 1);
    EXPECT_EQ(fs::symlink_status(file).type(), GetParam().type);
    // A refused save must not touch the backup either, since it is the one readable copy left.
    EXPECT_EQ(ReadFile(backup), Engine::EncodePrefs(BackupValues));
}

// ASSERT_EQ leaves its function with a plain return, which is allowed here because the lambda
// returns nothing. A failed mkfifo marks the test as failed, but the test body still runs on.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAFileTest,
    testing::Values(NotAFile{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
                    NotAFile{"Folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory}),
    [](const auto& info) { return std::string(info.param.name); });

// Turns the calling (forked) process into an ordinary user, since root reads any file.
void RunAsOrdinaryUser(const fs::path& folder) {
    if (::geteuid() != 0) return;
    // The order counts. The folder is opened up while the process may still do so, and the group
    // is changed before the user, because a process that has given up root can no longer change
    // its group. There is no way back, so call this in a child process.
    fs::permissions(folder, fs::perms::all);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(3);
}

TEST_F(FilePrefsTest, AnIntactSaveWithoutReadPermissionIsNeverOverwritten) {
    const std::string newest = Engine::EncodePrefs(MainValues);
    WriteFile(file, newest);
    WriteFile(backup, Engine::EncodePrefs(BackupValues));
    fs::permissions(file, fs::perms::none);
    // The folder itself is writable for the child, so a refused save comes from the store's own
    // rule and not from the folder's permissions.
    fs::permissions(folder.Path(), fs::perms::all);
    EXPECT_EXIT(
        {
            RunAsOrdinaryUser(folder.Path());
            auto prefs = Open();
            bool ok = SameBits(prefs->Table(), BackupValues);
            ok = ok && log.Contains("cannot be read (cannot open: Permission denied); it is left as it is");
            prefs->SetInt("coins", 9);
            ok = ok && !prefs->Save();
            std::_Exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // The parent may be an ordinary user as well, and could not read the file back without this.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(ReadFile(file), newest) << "the newest save is still there, whole";
    EXPECT_EQ(ReadFile(backup), Engine::EncodePrefs(BackupValues));
    EXPECT_FALSE(fs::exists(WithSuffix(file, ".corrupt-1"))) << "not moved aside as damaged";
}

// Whatever holds a name a save once staged under (a folder, a leftover) must not block later saves.
TEST_F(FilePrefsTest, FoldersUnderStagingNamesDoNotBlockSaves) {
    fs::create_directory(WithSuffix(file, ".tmp"));
    fs::create_directory(WithSuffix(file, ".bak.tmp"));
    auto prefs = Open();
    // Three rounds, so that the backup is first made and then replaced: after the third, the main
    // file holds 3 and the backup 2.
    for (int stage = 1; stage <= 3; ++stage) {
        prefs->SetInt("stage", stage);
        ASSERT_TRUE(prefs->Flush()) << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
    EXPECT_EQ(Open()->GetInt("stage"), 3);
    fs::remove(file);
    EXPECT_EQ(Open()->GetInt("stage"), 2);
    // Looks for ".tmp-" with the dash, so the two folders made above, which end in ".tmp", are not
    // counted.
    std::size_t leftovers = 0;
    for (const auto& e : fs::directory_iterator(folder.Path()))
        leftovers += e.path().filename().string().find(".tmp-") != std::string::npos;
    EXPECT_EQ(leftovers, 0u) << "staging files are renamed into place or removed";
}

TEST_F(FilePrefsTest, DamagedFileAfterSavesFallsBackToTheSaveBefore) {
    {
        auto prefs = Open();
        prefs->SetInt("stage", 4);
        // Stage 4 is flushed so that the save of stage 5 can take it as the backup.
        ASSERT_TRUE(prefs->Flush());
        prefs->SetInt("stage", 5);
        ASSERT_TRUE(prefs->Save());
    }
    const auto good = ReadFile(file);
    // Cuts off the last three bytes, after the store has been closed by the end of the block, so
    // nothing writes the file again.
    WriteFile(file, good.substr(0, good.size() - 3));
    EXPECT_EQ(Open()->GetInt("stage"), 4);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A missing main file is a fresh start only if there is no backup either. With one, values were
// saved before, so the loss is logged.
TEST_F(FilePrefsTest, MissingMainFileWithABackupRestoresIt) {
    WriteFile(backup, Engine::EncodePrefs(BackupValues));
    const auto prefs = Open();
    EXPECT_TRUE(SameBits(prefs->Table(), BackupValues));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(FilePrefsTest, MissingFileIsAFreshStoreWithoutComplaint) {
    const auto prefs = Open();
    EXPECT_TRUE(prefs->Table().empty());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(prefs->Save());
}

TEST_F(FilePrefsTest, EarlierAsideCopiesAreNeverOverwritten) {
    const fs::path first = WithSuffix(file, ".corrupt-1");
    WriteFile(first, "older damage");
    WriteFile(file, "new damage");
    // The store is dropped at once: opening it is enough to move the bad file aside.
    Open();
    EXPECT_EQ(ReadFile(first), "older damage");
    // Number 1 is taken, so the next free number is used.
    EXPECT_EQ(ReadFile(WithSuffix(file, ".corrupt-2")), "new damage");
}

TEST_F(FilePrefsTest, BadBackupIsKeptAsideTooInTheSameLine) {
    WriteFile(file, "{");
    WriteFile(backup, "}");
    EXPECT_TRUE(Open()->Table().empty());
    // The numbers are counted for each name separately, so both copies end in 1:
    // prefs.json.corrupt-1 and prefs.json.bak.corrupt-1.
    EXPECT_EQ(ReadFile(WithSuffix(file, ".corrupt-1")), "{");
    EXPECT_EQ(ReadFile(WithSuffix(backup, ".corrupt-1")), "}");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains(backup.string()));
}

// ---- data folder ---------------------------------------------------------------------------------

struct FolderCase {
    // A null pointer stands for a variable that is not set.
    const char* xdg;
    const char* home;
    const char* expected;
};

TEST(DataDirectoryTest, FollowsXdgDataHomeThenHome) {
    // A relative path such as relative/data is passed over in favour of the home folder. With
    // neither variable set, the result is the bare folder name, relative to the current folder.
    const FolderCase cases[] = {
        {"/x/data", "/home/u", "/x/data/vellumcrest"},
        {nullptr, "/home/u", "/home/u/.local/share/vellumcrest"},
        {"", "/home/u", "/home/u/.local/share/vellumcrest"},
        {"relative/data", "/home/u", "/home/u/.local/share/vellumcrest"},
        {nullptr, nullptr, "vellumcrest"},
    };
    for (const auto& c : cases) {
        // Null is replaced first, because building a std::string from a null pointer is undefined.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(Engine::DataDirectoryFor(c.xdg, c.home), fs::path(c.expected));
    }
}

TEST(DataDirectoryTest, DefaultReadsTheEnvironmentAndCreatesNothing) {
    PrefsTesting::TempFolder folder;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because the setenv call below may make the pointer from getenv invalid.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    const auto dir = Engine::DefaultDataDirectory();
    // The variable is put back before anything is checked, and one that was not set is removed
    // again instead of being left empty, so later tests see the environment unchanged.
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dir, folder.Path() / "vellumcrest");
    EXPECT_FALSE(fs::exists(dir));
}

}  // namespace
