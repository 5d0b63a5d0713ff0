/*
 * Drives registry calls modelled on the Windows API and checks what they leave in a text settings
 * file on disk. Tests mostly store and read numbers through SetNumber and GetNumber, which open
 * and close their own key handle on each call, then look at the file's bytes, its permissions and
 * its neighbours in the folder. The settings folder, the write observer, the batch depth and the
 * process's copy of the file are shared state, so the fixture removes stored settings around each
 * test and begun batches must be ended. Some tests fork, to stop a write halfway or to let several
 * processes write at once.
 */
#include "platform/qt/settings/registry_file.h"
#include "platform/settings/registry.h"
#include "tests/support/test_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <ftw.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const WCHAR* const Key = u"Software\\Brannick\\Lumera";

class Registry : public testing::Test {
  protected:
    void SetUp() override { RemoveStoredSettings(); }
    void TearDown() override {
        // The observer belongs to the whole process and would go on being called in later tests.
        // BatchIsStoredInOneReplacement sets one and leaves clearing it to this line.
        SetRegistryWriteObserverForTests(nullptr);
        // UnwritableFolderFailsAndKeepsTheOldFile takes the write permission from this folder, and
        // nothing in a folder can be deleted without it. It has to come back before the settings
        // are removed, and here it does so even when an assertion ended the test early.
        QFile::setPermissions(TestConfigFolder() + QStringLiteral("/lumera"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        RemoveStoredSettings();
    }
};

// Creates the key when it is missing. Inside a batch, true means only that the value was accepted:
// storing it can still fail at EndRegistryBatch, as ReadOnlyFileIsNotOverwritten shows.
bool SetNumber(const WCHAR* key, const WCHAR* name, DWORD value) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    // The result is held until the handle is closed, so a refused write does not leak the key. The
    // size 4 is that of a DWORD in bytes.
    LONG result = RegSetValueExW(handle, name, 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), 4);
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

// The stored number, or -1 when the key or value cannot be read.
long long GetNumber(const WCHAR* key, const WCHAR* name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) {
        return -1;
    }
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    LONG result =
        RegQueryValueExW(handle, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(handle);
    return result == ERROR_SUCCESS && type == REG_DWORD ? value : -1;
}

TEST_F(Registry, MissingKeyAndValueAreNotFound) {
    HKEY handle = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Key, 0, KEY_READ, &handle), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(handle, nullptr);
    // With the key now in place, the second not-found below can come only from the missing value.
    ASSERT_TRUE(SetNumber(Key, u"Flags", 1));
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Key, 0, KEY_READ, &handle), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(handle, u"Lesson", nullptr, nullptr, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
    RegCloseKey(handle);
}

TEST_F(Registry, NamesCompareWithoutCase) {
    // The second write uses other capitals for key and name, yet must change 7 to 9 in place. The
    // file keeps the first spelling, one section header and the number as eight hex digits.
    ASSERT_TRUE(SetNumber(Key, u"LastPosition", 7));
    ASSERT_TRUE(SetNumber(u"SOFTWARE\\brannick\\LUMERA", u"lastposition", 9));
    EXPECT_EQ(GetNumber(u"software\\Brannick\\Lumera", u"LASTPOSITION"), 9);
    QByteArray text = ReadSettingsFile();
    EXPECT_EQ(text.count("[HKEY_CURRENT_USER"), 1);
    EXPECT_TRUE(text.contains("\"LastPosition\"=dword:00000009")) << text.constData();
}

TEST_F(Registry, QueryGivesSizeFirstThenData) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &handle, nullptr),
              ERROR_SUCCESS);
    // The array includes the closing zero: five letters and the zero are 6 units of 2 bytes, so 12
    // bytes are stored and 12 is the size reported below.
    const char16_t text[] = u"Arial";
    ASSERT_EQ(RegSetValueExW(handle, u"FontName", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                             sizeof text),
              ERROR_SUCCESS);
    RegCloseKey(handle);

    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Key, 0, KEY_READ, &handle), ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    // With no buffer the call gives type and size and still succeeds, which lets a caller allocate
    // before asking for the data.
    ASSERT_EQ(RegQueryValueExW(handle, u"FontName", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, sizeof text);
    // Four bytes cannot hold the 12 stored. The call fails, but still reports 12 so that the
    // caller knows how much room to make.
    BYTE small[4];
    DWORD smallSize = sizeof small;
    EXPECT_EQ(RegQueryValueExW(handle, u"FontName", nullptr, &type, small, &smallSize),
              ERROR_MORE_DATA);
    EXPECT_EQ(smallSize, sizeof text);
    char16_t read[16] = {};
    // Counted in bytes, not characters: 16 units make 32 bytes of room.
    DWORD readSize = sizeof read;
    ASSERT_EQ(RegQueryValueExW(handle, u"FontName", nullptr, &type, reinterpret_cast<BYTE*>(read),
                               &readSize),
              ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(read), u"Arial");
    // A key opened for reading cannot be written through.
    DWORD one = 1;
    EXPECT_EQ(RegSetValueExW(handle, u"X", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4),
              ERROR_ACCESS_DENIED);
    RegCloseKey(handle);
    EXPECT_TRUE(ReadSettingsFile().contains("\"FontName\"=\"Arial\""));
}

TEST_F(Registry, ValuesWrittenByHandSurviveOurWrites) {
    // The value under the other key has a type that SetNumber never writes. A write replaces the
    // whole file, so it must carry along keys and types it was not asked about, in the same text.
    WriteSettingsFile(
        "Windows Registry Editor Version 5.00\n\n"
        "[HKEY_CURRENT_USER\\Software\\Other]\n\"Kept\"=hex(b):01,02,03,04,05,06,07,08\n\n"
        "[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\n\"Flags\"=dword:00000040\n");
    ASSERT_TRUE(SetNumber(Key, u"Lesson", 12));
    QByteArray text = ReadSettingsFile();
    EXPECT_TRUE(text.contains("\"Kept\"=hex(b):01,02,03,04,05,06,07,08")) << text.constData();
    EXPECT_EQ(GetNumber(Key, u"Flags"), 0x40);
    EXPECT_EQ(GetNumber(Key, u"Lesson"), 12);
    // A well-formed file written by hand does not count as damaged, so no copy is set aside.
    EXPECT_TRUE(QDir(TestConfigFolder() + "/lumera").entryList({"user.reg.damaged-*"}).isEmpty());
}

TEST_F(Registry, DamagedFileIsKeptAsideBeforeItIsRewritten) {
    // Damaged in three ways: a first line that is no header, a value standing before any key, and
    // zz where hex digits belong. The section after them is readable. A hex escape takes in each
    // hex digit that follows it, so the letter after \x02 must not be one of a to f.
    const QByteArray garbage("\x01\x02not a registry at all\n\"Flags\"=dword:zz\n[HKEY_CURRENT_USER"
                             "\\Software\\Brannick\\Lumera]\n\"Lesson\"=dword:00000005\n");
    WriteSettingsFile(garbage);
    EXPECT_EQ(GetNumber(Key, u"Lesson"), 5); // what could be read is used
    ASSERT_TRUE(SetNumber(Key, u"Flags", 64));
    QDir folder(TestConfigFolder() + "/lumera");
    QStringList kept = folder.entryList({"user.reg.damaged-*"});
    ASSERT_EQ(kept.size(), 1);
    QFile copy(folder.filePath(kept[0]));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy has to match byte for byte, including the parts that could not be read, since the
    // rewritten file no longer holds those.
    EXPECT_EQ(copy.readAll(), garbage);
    EXPECT_EQ(GetNumber(Key, u"Lesson"), 5);
    EXPECT_EQ(GetNumber(Key, u"Flags"), 64);
    // The file is sound now, so later writes keep nothing more aside.
    ASSERT_TRUE(SetNumber(Key, u"Flags", 65));
    EXPECT_EQ(folder.entryList({"user.reg.damaged-*"}).size(), 1);
}

TEST_F(Registry, UnwritableFolderFailsAndKeepsTheOldFile) {
    // Permission bits do not hold root back, so the write below would succeed and the test would
    // fail for the wrong reason.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    ASSERT_TRUE(SetNumber(Key, u"Flags", 1));
    const QByteArray before = ReadSettingsFile();
    // Reading and searching stay allowed, so the old file can still be read. What is taken away is
    // making or renaming files here, which replacing the file needs.
    QFile::setPermissions(TestConfigFolder() + "/lumera", QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(SetNumber(Key, u"Flags", 2));
    EXPECT_EQ(ReadSettingsFile(), before);
    // The refused 2 must not linger in the process's copy either, or reads would disagree with the
    // file.
    EXPECT_EQ(GetNumber(Key, u"Flags"), 1);
}

TEST_F(Registry, WritesFailWhereNoFolderCanBeMade) {
    // A plain file takes the name the settings folder would have, so the folder can be neither
    // found nor made.
    QFile blocker(TestConfigFolder() + "/lumera");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SetNumber(Key, u"Flags", 2));
    EXPECT_EQ(GetNumber(Key, u"Flags"), -1);
    QFile::remove(TestConfigFolder() + "/lumera");
}

// A process stopped at any moment of a write leaves the old file whole.
TEST_F(Registry, CrashDuringWriteLeavesTheOldFile) {
    for (RegistryWriteStep step :
         {RegistryWriteStep::HalfWritten, RegistryWriteStep::BeforeRename}) {
        // Puts Flags back to 1 for each pass. The file is read afresh below because the second
        // pass starts with the Lesson value that the first one stored.
        ASSERT_TRUE(SetNumber(Key, u"Flags", 1));
        const QByteArray before = ReadSettingsFile();
        pid_t child = fork();
        if (child == 0) {
            // The lambda captures nothing, so the step to stop at reaches it through a static.
            static RegistryWriteStep stopAt;
            stopAt = step;
            SetRegistryWriteObserverForTests([](RegistryWriteStep now) {
                if (now == stopAt) {
                    // Leaves at once, without destructors or exit handlers, so nothing tidies up
                    // the unfinished write, much as in a crash. Status 3 proves that the step was
                    // reached; a write that ran to its end would leave with 0 below.
                    _exit(3);
                }
            });
            SetNumber(Key, u"Flags", 2);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
        EXPECT_EQ(ReadSettingsFile(), before);
        EXPECT_EQ(GetNumber(Key, u"Flags"), 1);
        // The next write clears away what the stopped one left behind.
        ASSERT_TRUE(SetNumber(Key, u"Lesson", 3));
        EXPECT_TRUE(QDir(TestConfigFolder() + "/lumera").entryList({"user.reg.tmp-*"}).isEmpty());
    }
}

// The lock file each write takes is removed with the write.
TEST_F(Registry, ThreeProcessesWritingAtOnceLoseNothingAndLeaveNoLock) {
    constexpr int PerProcess = 40;
    pid_t children[3];
    for (int p = 0; p < 3; ++p) {
        children[p] = fork();
        if (children[p] == 0) {
            // Each process rewrites the whole file, so one that stored from an old copy would drop
            // what the others had added. Names differ by process and turn: p = 1 and i = 7 give
            // Vb7, and all three together make 120 values.
            for (int i = 0; i < PerProcess; ++i) {
                std::u16string name = u"V" + std::u16string(1, static_cast<char16_t>(u'a' + p)) +
                                      QString::number(i).toStdU16String();
                // The result is not checked in the child, whose test failures would not reach the
                // parent. A write that failed shows up as a missing value when the parent reads
                // them all.
                SetNumber(Key, name.c_str(), static_cast<DWORD>(i));
            }
            _exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < PerProcess; ++i) {
            std::u16string name = u"V" + std::u16string(1, static_cast<char16_t>(u'a' + p)) +
                                  QString::number(i).toStdU16String();
            EXPECT_EQ(GetNumber(Key, name.c_str()), i);
        }
    }
    // Hidden files are listed too, so a lock or temporary file with a leading dot would also break
    // the match.
    EXPECT_EQ(QDir(TestConfigFolder() + "/lumera").entryList(QDir::Files | QDir::Hidden),
              QStringList{"user.reg"});
}

// A file that is there but cannot be read is left exactly as it was: nothing is stored over it,
// nothing is kept aside, and looking at it never waits.
TEST_F(Registry, UnreadableFileIsLeftAlone) {
    // Each maker puts something unreadable at the path and returns false when it cannot. Opening a
    // FIFO for reading normally blocks until a writer comes, which is where a careless read would
    // hang. The link to /proc/self/mem opens, but reading from its start fails because nothing is
    // mapped at address zero.
    const struct {
        const char* name;
        std::function<bool(const QByteArray& path)> make;
    } cases[] = {
        {"a FIFO", [](const QByteArray& path) { return mkfifo(path.constData(), 0600) == 0; }},
        {"a folder", [](const QByteArray& path) { return mkdir(path.constData(), 0700) == 0; }},
        {"a read error",
         [](const QByteArray& path) { return symlink("/proc/self/mem", path.constData()) == 0; }},
        {"no permission",
         [](const QByteArray& path) {
             // The user is checked before the open, so nothing is made for root. The contents are
             // a valid header, which leaves the missing permission as the only reason for the read
             // to fail.
             QFile file(QFile::decodeName(path));
             return geteuid() != 0 && file.open(QIODevice::WriteOnly) &&
                    file.write("Windows Registry Editor Version 5.00\n") > 0 &&
                    file.setPermissions({});
         }},
    };
    for (const auto& c : cases) {
        RemoveStoredSettings();
        QDir().mkpath(TestConfigFolder() + "/lumera");
        const QByteArray path = QFile::encodeName(TestSettingsFile());
        if (!c.make(path)) {
            continue; // root reads any file
        }
        // Looks at the link itself, not its target, so a link replaced by a plain file would show
        // as another inode or mode.
        struct stat before {};
        ASSERT_EQ(lstat(path.constData(), &before), 0) << c.name;
        HKEY handle = nullptr;
        EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Key, 0, KEY_READ, &handle), ERROR_ACCESS_DENIED)
            << c.name;
        EXPECT_FALSE(SetNumber(Key, u"Flags", 2)) << c.name;
        // A batch does not put off this failure: SetNumber is refused at once, unlike with a
        // readable but write-protected file, where only the end of the batch fails. The batch
        // still has to be ended to keep the depth balanced.
        BeginRegistryBatch();
        EXPECT_FALSE(SetNumber(Key, u"Lesson", 3)) << c.name;
        EXPECT_NE(EndRegistryBatch(), ERROR_SUCCESS) << c.name;
        struct stat after {};
        ASSERT_EQ(lstat(path.constData(), &after), 0) << c.name;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        // The pattern covers both temporary and set-aside names; its second dot leaves out
        // user.reg itself.
        EXPECT_TRUE(QDir(TestConfigFolder() + "/lumera").entryList({"user.reg.*"}).isEmpty())
            << c.name;
    }
}

TEST_F(Registry, SymlinkedFileIsWrittenThroughToItsTarget) {
    QDir().mkpath(TestConfigFolder() + "/lumera");
    QDir().mkpath(TestConfigFolder() + "/elsewhere");
    const QString target = TestConfigFolder() + "/elsewhere/kept.reg";
    // The target's folder exists but the target does not, so the link dangles until the first
    // write creates the file behind it.
    ASSERT_TRUE(QFile::link(target, TestSettingsFile()));
    ASSERT_TRUE(SetNumber(Key, u"Flags", 2));
    // Renaming a new file onto the link's own name would have replaced the link, so the write has
    // to work on the resolved path.
    EXPECT_TRUE(QFileInfo(TestSettingsFile()).isSymLink());
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("\"Flags\"=dword:00000002"));
    EXPECT_EQ(GetNumber(Key, u"Flags"), 2);
}

// Also for a process that could write it anyway.
TEST_F(Registry, ReadOnlyFileIsNotOverwritten) {
    ASSERT_TRUE(SetNumber(Key, u"Flags", 1));
    // The folder stays writable, so a rename over the file would still succeed. Only a check of
    // the file's own permission can refuse the write.
    ASSERT_TRUE(QFile::setPermissions(TestSettingsFile(), QFile::ReadOwner));
    const QByteArray before = ReadSettingsFile();
    EXPECT_FALSE(SetNumber(Key, u"Flags", 2));
    BeginRegistryBatch();
    // In a batch the value is only held in memory, so it is accepted here and the refusal comes
    // from EndRegistryBatch. Afterwards reads give 1 again, not the 3 that could not be stored.
    EXPECT_TRUE(SetNumber(Key, u"Flags", 3));
    EXPECT_NE(EndRegistryBatch(), ERROR_SUCCESS);
    EXPECT_EQ(ReadSettingsFile(), before);
    EXPECT_EQ(GetNumber(Key, u"Flags"), 1);
}

// Nested batches store once, at the outermost end; until then the file keeps its old values
// and reads give the new ones.
TEST_F(Registry, BatchIsStoredInOneReplacement) {
    ASSERT_TRUE(SetNumber(Key, u"Lesson", 1));
    const QByteArray before = ReadSettingsFile();
    static int replacements;
    // Set apart from the declaration because a static is initialised once per process, while the
    // test may be run repeatedly.
    replacements = 0;
    SetRegistryWriteObserverForTests([](RegistryWriteStep step) {
        // BeforeRename is reached once per replacement of the file, so this counts replacements
        // and not values.
        replacements += step == RegistryWriteStep::BeforeRename ? 1 : 0;
    });
    BeginRegistryBatch();
    BeginRegistryBatch();
    ASSERT_TRUE(SetNumber(Key, u"Lesson", 2));
    ASSERT_TRUE(SetNumber(u"Software\\Brannick\\Lumera\\New", u"Width", 3));
    // Ends only the inner batch: it reports success though nothing is stored yet, and the Flags
    // write after it still belongs to the outer one.
    EXPECT_EQ(EndRegistryBatch(), ERROR_SUCCESS);
    ASSERT_TRUE(SetNumber(Key, u"Flags", 4));
    EXPECT_EQ(GetNumber(Key, u"Lesson"), 2);
    EXPECT_EQ(replacements, 0);
    EXPECT_EQ(ReadSettingsFile(), before);
    EXPECT_EQ(EndRegistryBatch(), ERROR_SUCCESS);
    EXPECT_EQ(replacements, 1);
    ForgetRegistryFileForTests(); // what the file holds, not this process's copy
    EXPECT_EQ(GetNumber(Key, u"Lesson"), 2);
    EXPECT_EQ(GetNumber(u"Software\\Brannick\\Lumera\\New", u"Width"), 3);
    EXPECT_EQ(GetNumber(Key, u"Flags"), 4);
}

} // namespace

namespace {

// The names in a folder, as the system gives them.
std::vector<QByteArray> FolderEntries(const QByteArray& folder) {
    // Names are kept as raw bytes, because turning them into text could hide a difference between
    // the name asked for and the one made.
    std::vector<QByteArray> names;
    // A folder that cannot be opened gives an empty list, just like an empty one. The check after
    // RemoveTree relies on this.
    if (DIR* listing = opendir(folder.constData())) {
        while (const dirent* entry = readdir(listing)) {
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0) {
                // Copies the name, since the next readdir may overwrite the entry.
                names.emplace_back(entry->d_name);
            }
        }
        closedir(listing);
    }
    return names;
}

// Visits contents before their folder, as remove needs folders to be empty, and does not follow
// links. A failed removal stops the walk. The 8 limits how many folders are held open at once.
void RemoveTree(const QByteArray& folder) {
    nftw(
        folder.constData(),
        [](const char* path, const struct stat*, int, FTW*) { return remove(path); }, 8,
        FTW_DEPTH | FTW_PHYS);
}

// Sets an environment variable for the life of the object; the old value comes back after.
class ScopedVariable {
  public:
    // A null value unsets the variable. The old state is read in the initialisers, before the
    // change. The process's copy of the settings is dropped because it may come from the folder
    // the old environment led to.
    ScopedVariable(const char* name, const QByteArray* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        value ? qputenv(name, *value) : qunsetenv(name);
        ForgetRegistryFileForTests();
    }
    ~ScopedVariable() {
        had_ ? qputenv(name_, old_) : qunsetenv(name_);
        ForgetRegistryFileForTests();
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Tells an unset variable from one set to nothing, as qgetenv gives an empty array for both.
    bool had_;
    QByteArray old_;
};

} // namespace

// A folder named in bytes that are not UTF-8 is the one read and written, and no other appears.
TEST_F(Registry, AFolderNameThatIsNotUtf8IsKeptAsItsBytes) {
    const QByteArray root = QFile::encodeName(TestConfigFolder()) + "/names";
    const struct {
        const char* variable;
        QByteArray value;
        QByteArray file;
    } cases[] = {
        {"XDG_CONFIG_HOME", root + "/caf\xe9", root + "/caf\xe9/lumera/user.reg"},
        {"HOME", root + "/h\xf4me", root + "/h\xf4me/.config/lumera/user.reg"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(mkdir(root.constData(), 0700), 0);
        {
            // XDG_CONFIG_HOME goes before HOME, so it is unset when HOME is to decide. In the
            // other case both name the same folder, and only the path checked below, with or
            // without .config, tells which one was used.
            ScopedVariable config("XDG_CONFIG_HOME",
                                  c.variable == QByteArray("HOME") ? nullptr : &c.value);
            ScopedVariable home("HOME", &c.value);
            ASSERT_TRUE(SetNumber(Key, u"Lesson", 7)) << c.variable;
            ForgetRegistryFileForTests();
            EXPECT_EQ(GetNumber(Key, u"Lesson"), 7) << c.variable;
            struct stat status {};
            EXPECT_EQ(stat(c.file.constData(), &status), 0) << c.variable;
            // Cutting off the root and its slash leaves the bare name, caf\xe9 in the first case.
            // A folder made under a re-encoded name would appear as a different or second entry.
            EXPECT_EQ(FolderEntries(root), std::vector<QByteArray>{c.value.mid(root.size() + 1)})
                << c.variable;
        }
        // Runs after the environment is restored. The root has to be gone, or mkdir fails at the
        // next pass.
        RemoveTree(root);
        EXPECT_TRUE(FolderEntries(root).empty()) << c.variable << ": left behind";
    }
    EXPECT_EQ(GetNumber(Key, u"Lesson"), -1) << "the usual folder was not written";
}

// A link to a file in a folder that is not there is not followed by making folders: the write
// fails, as for an unwritable file, and nothing is made.
TEST_F(Registry, ALinkIntoAMissingFolderMakesNothing) {
    QDir().mkpath(TestConfigFolder() + "/lumera");
    const QByteArray missing = QFile::encodeName(TestConfigFolder()) + "/missing";
    ASSERT_EQ(symlink((missing + "/x.reg").constData(),
                      QFile::encodeName(TestSettingsFile()).constData()),
              0);
    EXPECT_FALSE(SetNumber(Key, u"Flags", 2));
    EXPECT_EQ(access(missing.constData(), F_OK), -1);
    // The dangling link is the only entry left, so the failed write leaves neither a lock nor a
    // temporary file.
    EXPECT_EQ(FolderEntries(QFile::encodeName(TestConfigFolder() + "/lumera")),
              std::vector<QByteArray>{"user.reg"});
}

TEST_F(Registry, ARewrittenFileKeepsItsPermissions) {
    ASSERT_TRUE(SetNumber(Key, u"Flags", 1));
    const QByteArray path = QFile::encodeName(TestSettingsFile());
    struct stat status {};
    ASSERT_EQ(stat(path.constData(), &status), 0);
    // The mask drops the file type and keeps the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0600u) << "a first file is the user's alone";
    // A write puts a new file in place of the old, and a new one would start at 0600. Seeing 0644
    // afterwards proves that the mode was carried over.
    ASSERT_EQ(chmod(path.constData(), 0644), 0);
    ASSERT_TRUE(SetNumber(Key, u"Flags", 2));
    ASSERT_EQ(stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

// What a write stopped by a crash left is gone once the next run has read its settings, even
// when that run stores nothing.
TEST_F(Registry, TheNextRunClearsAwayAStoppedWrite) {
    ASSERT_TRUE(SetNumber(Key, u"Flags", 1));
    // Has the form of a write's temporary name, user.reg.tmp- and a few characters, which is how
    // it is recognised as a leftover.
    const QByteArray leftover = QFile::encodeName(TestSettingsFile()) + ".tmp-Ab12Cd";
    WriteSettingsFile(ReadSettingsFile());
    QFile file(QFile::decodeName(leftover));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("half a file");
    file.close();
    EXPECT_EQ(GetNumber(Key, u"Flags"), 1);
    EXPECT_EQ(access(leftover.constData(), F_OK), -1);
}
